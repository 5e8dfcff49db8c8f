#pragma once
// Remodel tests against the in-process local server: the town loaded with seven found stations
// whose levels add up to a given sum (100 by default: 30, 20, 15, 12, 10, 8, 5), the player past
// the first remodel with five remodels left and the cool-down over, and helpers to open the
// remodeling popup and to follow the mission reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "core/TimeManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/MissionManager.h"
#include "remodeling/RemodelingManager.h"
#include "remodeling/cycle/Popup_Remodeling.h"
#include "remodeling/cycle/RemodelingPanel.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "support/SignedInServerFixture.h"

namespace testing_support {

class RemodelingTest : public SignedInServerTest {
 protected:
  static constexpr int kLevels[7] = {30, 20, 15, 12, 10, 8, 5};

  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    StandInPopup::Register("Shop_NotEnough_Moneys");
    // A player past every lesson; a lesson's own test opens its lines again.
    for (const auto& line : Managers::Data().Client_TutorialList)
      if (line) line->Clear = true;
    Listen();
  }
  // Follows the mission reports (again after a scene change, which drops the listeners).
  void Listen() {
    Managers::Mission().eMissionProgressReported.Remove(this);
    Managers::Mission().eMissionProgressReported.Add(
        this, [this](std::string key, int32_t count) { reports.push_back(key + ":" + std::to_string(count)); });
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    SignedInServerTest::TearDown();
  }

  // Stations, player row and cool-down as described above (the last station carries the
  // difference to sum), then the town.
  void LoadTown(int sum = 100, int remodels = 1, int left = 5, double diamonds = kStartBalance) {
    std::vector<int> levels(std::begin(kLevels), std::end(kLevels));
    int given = 0;
    for (size_t i = 0; i + 1 < levels.size(); ++i) given += levels[i];
    levels.back() = sum - given;
    LoadTownWithLevels(levels, remodels, left, diamonds);
  }
  // The first stations found at these levels, the others not found.
  void LoadTownWithLevels(const std::vector<int>& levels, int remodels = 1, int left = 5,
                          double diamonds = kStartBalance) {
    DataManager& data = Managers::Data();
    for (size_t i = 0; i < data.Client_CookwareList.size(); ++i) {
      auto& row = data.Client_CookwareList[i];
      row->IsFound = i < levels.size();
      row->CookwareLv = i < levels.size() ? levels[i] : 1;
    }
    player().Count_Remodeling = remodels;
    player().Count_DailyRemodelingable = left;
    testing_support::GreetingsDone();
    CoolTime()->SavedTime = RemodelingPanel::kHalfHour;
    LoadTownWithBalance(diamonds);
    if (HasFatalFailure()) return;
    RunFrames(2);
    ServerManager::ClearAuditLines();
  }
  // Runs the reset and the reload to the end step.
  void WaitForReset() {
    ASSERT_TRUE(RunUntil([] { return Managers::Remodeling().IsResetting(); }, 5));
    ASSERT_TRUE(RunUntil([] { return !Managers::Remodeling().IsResetting(); }, 15));
    Listen();
  }

  static Json_Client_Player& player() { return *Managers::Data().PlayerData(); }
  static std::shared_ptr<Json_Client_SavedTime> CoolTime() {
    return DataFinder::General().FindSavedTimeBy(RemodelingPanel::kSavedTimeName, true);
  }
  static engine::GameObject* Instance(std::string_view name) { return Managers::UI().Popups().Instance(name); }
  static bool Shown(std::string_view name) {
    engine::GameObject* popup = Instance(name);
    return popup && Managers::UI().Popups().StateOf(popup) == PopupFacility::State::Shown;
  }
  template <class T>
  T* OpenPopup(std::string_view shortName) {
    Managers::UI().ShowPopup(shortName);
    const std::string full = "Popup_" + std::string(shortName);
    EXPECT_TRUE(RunUntil([&] { return Shown(full); }, 2)) << full;
    engine::GameObject* popup = Instance(full);
    return popup ? popup->GetComponent<T>() : nullptr;
  }
  RemodelingPanel* OpenPanel() {
    auto* popup = OpenPopup<Popup_Remodeling>("Remodeling");
    return popup ? popup->_remodelingPanel : nullptr;
  }
  static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Breaks count balloons of the fever as they rise (each touched touches times).
  void Break(Popup_Remodeling_Fever* fever, int count, int touches = 1) {
    for (int i = 0; i < count; ++i) {
      Box_RemodelingBalloon* target = nullptr;
      ASSERT_TRUE(RunUntil(
          [&] {
            for (Box_RemodelingBalloon* b : fever->BalloonLists())
              if (!b->IsBreak() && b->gameObject()->activeInHierarchy()) target = b;
            return target != nullptr;
          },
          5));
      for (int t = 0; t < touches; ++t) target->TouchBalloon();
    }
  }
  int Reported(const std::string& entry) const {
    int n = 0;
    for (const auto& r : reports) n += r == entry;
    return n;
  }

  std::vector<std::string> reports;
};

}  // namespace testing_support
