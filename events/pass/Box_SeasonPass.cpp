/*
 * Fills one season pass entry from the pass manager's live data and the model row, then counts its
 * time down. Init drops any earlier update registration and runs the level, requirement, listing
 * and event window gates; an entry that fails one of them returns early without a countdown. The
 * time left lives in _curTime, which Init seeds from the event window and CustomUpdate lowers on
 * each tick until OnDisable takes the entry off the updater.
 */
#include "events/pass/Box_SeasonPass.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/PassDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "events/PassManager.h"
#include "events/notice/EventWindow.h"
#include "events/pass/PassLookups.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

void Box_SeasonPass::Init() {
  // Starts unregistered, so a repeated Init does not register the entry twice and each early
  // return below leaves it without ticks.
  OnDisable();
  if (PlayerLevelOr(0) < _reqLv) {
    gameObject()->SetActive(false);
    return;
  }
  if (_reqType == "Remodeling") {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    if (!player || player->Count_Remodeling < 1) {
      gameObject()->SetActive(false);
      return;
    }
  } else if (!_reqType.empty()) {
    return;
  }
  PassManager& passes = Managers::Pass();
  const Json_Model_SeasonPass model = DataFinder::Pass().FindModelSeasonPassBy(_productID);
  const SeasonPassData* pass = nullptr;
  for (const SeasonPassData& p : passes.SeasonPassList())
    if (p.PassIndex == _productID) pass = &p;
  if (!pass) {
    gameObject()->SetActive(false);
    return;
  }
  const PassExpData& exp = pass->PassExp;
  // Below the top level the bar shows the section's progress; at the top level, or once the
  // section is full, it is pinned to the full section. With SectionExp 200, 150 gives "150 / 200"
  // and a fill of 0.75, while 230 gives "200 / 200".
  const int32_t shown = exp.CurLv < model.MaxLevel && exp.SectionCurExp < exp.SectionExp ? exp.SectionCurExp : exp.SectionExp;
  if (_lvTMP) _lvTMP->SetText(fmt::format("<sprite name=\"Icon_Bread\">{0} / {1}", std::min(exp.CurLv, model.MaxLevel), model.MaxLevel));
  if (_expTMP) _expTMP->SetText(fmt::format("{0} / {1}", shown, exp.SectionExp));
  if (_expFill) _expFill->fillAmount = exp.SectionExp > 0 ? static_cast<float>(shown) / static_cast<float>(exp.SectionExp) : 0.0f;
  if (_seasonCode != "Event_Remodel") {
    const std::optional<double> left = event_window::SecondsLeft(_seasonCode);
    if (!left) {
      gameObject()->SetActive(false);
      return;
    }
    _curTime = *left;
    Managers::Updater().RegisterCustomUpdate(this);
    // Writes the timer text at once instead of waiting for the updater's first tick.
    CustomUpdate();
  } else if (_timerTMP) {
    _timerTMP->gameObject()->SetActive(false);
  }
  if (_titleTMP) _titleTMP->SetText(TranslateHandler::ReadText(_titleCode));
  // The reward check runs only when the mission check finds nothing, because || stops at the first
  // true.
  if (_notice) _notice->SetActive(passes.UpdateTargetMissionNotice(_seasonCode) || passes.UpdateTargetRewardNotice(_seasonCode));
}

void Box_SeasonPass::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void Box_SeasonPass::CustomUpdate() {
  _curTime -= engine::Time::deltaTime();
  if (_timerTMP) _timerTMP->SetText(TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(_curTime)));
}

void Box_SeasonPass::Readmore() {
  PlayButtonSound();
  UIManager& ui = Managers::UI();
  if (auto* popup = ui.PopupInstance<PopupBase>("Popup_PassList")) popup->Hide();
  const std::string code = _seasonCode;
  const int32_t id = _productID;
  ui.ShowPopupWith("SeasonPass", code, id);
}
