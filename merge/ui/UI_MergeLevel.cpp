/*
 * Draws the badge from the records: each redraw first reads level and experience again, from the
 * player for "Normal" and from the merge event otherwise, so the stored numbers are just the last
 * reading. InitData switches the board, and the experience event repeats the redraw.
 */
#include "merge/ui/UI_MergeLevel.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/MergeEventData.h"
#include "merge/MergeEventManager.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Player.h"

void UI_MergeLevel::OnEnable() { Managers::Observer().eGainMergeExp.Add(this, [this] { UpdateLevelUI(); }); }

void UI_MergeLevel::OnDisable() {
  // Skips the removal when the managers are already gone, as there is then no observer to ask.
  if (Managers::Instance()) Managers::Observer().eGainMergeExp.Remove(this);
}

void UI_MergeLevel::InitData(const std::string& eventCode, const std::string& sprite) {
  if (engine::ui::Image* icon = _levelIcon.Get()) icon->sprite = sprite;
  _eventCode = eventCode;
  UpdateLevelData();
  UpdateLevelUI();
}

void UI_MergeLevel::UpdateLevelData() {
  // Zeroed first, so a missing player record or an unknown event shows level 0 and an empty bar.
  _level = 0;
  _curExp = 0;
  if (_eventCode == "Normal") {
    if (const Json_Client_Player* player = Managers::Data().PlayerData()) {
      _level = player->MergeLevel;
      _curExp = player->MergeExp;
    }
  } else if (const auto event = Managers::MergeEvent().FindMergeEvent(_eventCode)) {
    _level = event->MergeEventLv;
    _curExp = event->MergeEventExp;
  }
  // The level table's rows + 1, never past the level a board can reach.
  _maxLevel = std::min(static_cast<int32_t>(Managers::Data().Model_MergeLvList.size()) + 1,
                       MergeDataHandler::kMaxMergeLevel);
  _maxExp = DataFinder::Merge().GetMergeMaxExp(_level);
}

void UI_MergeLevel::UpdateLevelUI() {
  UpdateLevelData();
  if (engine::ui::Text* label = _levelTMP.Get()) label->SetText(engine::text::FormatInt(_level));
  if (engine::ui::Image* fill = _progressFill.Get())
    fill->fillAmount = _curExp == 0 || _maxExp == 0 ? 0.0f : static_cast<float>(_curExp) / static_cast<float>(_maxExp);
  // Has to follow the ratio, because it overwrites it: a table of 19 rows gives top level 20,
  // where the bar is full whatever the experience.
  if (_level >= _maxLevel) DisplayMaxLevelUI();
}

void UI_MergeLevel::DisplayMaxLevelUI() {
  if (engine::ui::Image* fill = _progressFill.Get()) fill->fillAmount = 1.0f;
}

void UI_MergeLevel::OnSeletected() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial) (void)tutorial.ContainsKeyByTouch(TutorialKey::None);
}
