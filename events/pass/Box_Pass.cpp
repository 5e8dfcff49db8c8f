/*
 * Fills a pass entry's title, progress text and red dot, choosing the source by _passType, and
 * opens the pass popup on a tap.
 */
#include "events/pass/Box_Pass.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupBase.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/pass/PassLookups.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Cookware.h"

void Box_Pass::Init() {
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_titleCode));
  SetProgress();
  CheckNotice();
}

void Box_Pass::SetProgress() {
  if (!_progressTMP) return;
  if (_passType == PassType::Level) {
    _progressTMP->SetText(fmt::format("<sprite=6> {0}/{1}", PlayerLevelOr(0), kLevelSteps));
  } else if (_passType == PassType::Cookware) {
    int found = 0;
    int all = 0;
    for (const auto& station : Managers::Data().Client_CookwareList) {
      // Empty entries count in neither number: 12 entries with one empty and 5 found print 5/11.
      if (!station) continue;
      ++all;
      if (station->IsFound) ++found;
    }
    _progressTMP->SetText(fmt::format("<sprite=6> {0}/{1}", found, all));
  }
}

void Box_Pass::CheckNotice() {
  if (!_notice) return;
  PassManager& passes = Managers::Pass();
  // Stays off for a pass type that neither branch handles.
  bool on = false;
  if (_passType == PassType::Level) on = passes.CheckLevelPassRewardNotice();
  else if (_passType == PassType::Cookware) on = passes.CheckCookwarePassRewardNotice();
  _notice->SetActive(on);
}

void Box_Pass::Readmore() {
  PlayButtonSound();
  UIManager& ui = Managers::UI();
  // The list is hidden before the pass popup opens. The popup receives the code and id, which tell
  // it which pass to show.
  if (auto* popup = ui.PopupInstance<PopupBase>("Popup_PassList")) popup->Hide();
  const std::string code = _passCode;
  const int32_t id = _passId;
  ui.ShowPopupWith("Pass", code, id);
}
