#pragma once
// The explorer's runs in the suite (ExplorerPlayTest plays each) and popups each must reach; the
// popup coverage test counts them as reached from a player's road (PopupCoverageTest). The runs
// play on the play-throughs' fixed clock and repeat alike: a popup a run no longer reaches fails it.
#include <ostream>
#include <string>
#include <vector>

namespace app_test {

struct ExploreRun {
  const char* name;
  const char* arguments;  // for the runner, beside --local, --screen-check and the clock
  std::vector<std::string> popups;
};

// The run's name and arguments in test names and messages.
inline void PrintTo(const ExploreRun& run, std::ostream* out) { *out << run.name << " (" << run.arguments << ")"; }

inline const std::vector<ExploreRun>& ExploreRuns() {
  static const std::vector<ExploreRun> kRuns = {
      {"sample", "--account sample --explore 400",
       {"Popup_TermsofUse", "Popup_ApplicationQuit", "Popup_LockPlayerHouse", "Popup_ResidentWaitingAD",
        "Popup_RecipeMission", "Popup_CookwareSkin", "Popup_TotalAbility", "Popup_Shop", "Popup_Profile"}},
      {"housing", "--account housing --explore 250",
       {"Popup_TermsofUse", "Popup_ApplicationQuit", "Popup_AdvertisingBalloon", "Popup_Campfire", "Popup_Travel"}},
      {"live", "--account profile --settings content/settings_live.json --explore 200",
       {"Popup_TermsofUse", "Popup_ApplicationQuit", "Popup_LockPlayerHouse", "Popup_CookwareMission", "Popup_Shop"}},
  };
  return kRuns;
}

}  // namespace app_test
