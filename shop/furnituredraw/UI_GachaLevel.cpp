/*
 * Draws the player's gacha level, experience and progress from the player record and the level
 * table. Showing the object subscribes it to the experience event and redraws at once, and hiding
 * it unsubscribes, so gains made while hidden are picked up at the next showing. Without a player
 * record the labels stay as they are.
 */
#include "shop/furnituredraw/UI_GachaLevel.h"

#include <fmt/format.h>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Player.h"

void UI_GachaLevel::OnEnable() {
  if (!Managers::Instance()) return;
  Managers::Observer().eGainGachaExp.Add(this, [this] { UpdateLevelUI(); });
  UpdateLevelUI();
}

void UI_GachaLevel::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eGainGachaExp.Remove(this);
}

void UI_GachaLevel::UpdateLevelUI() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  const int32_t level = player->GachaLevel;
  const Json_Model_GachaLevel next = DataFinder::Shop().FindGachaLevelBy(level + 1);
  if (_levelTMP) {
    std::string text = TranslateHandler::ReadText("Lv");
    if (const auto at = text.find("{L}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    _levelTMP->SetText(text);
    Managers::Font().SetupFont(*_levelTMP);
  }
  if (_expTMP) {
    _expTMP->SetText(fmt::format("{0}/{1}", player->GachaExp, next.Exp));
    Managers::Font().SetupFont(*_expTMP);
  }
  // Both zero cases give an empty bar, which also keeps the division away from a row with Exp 0;
  // 30 of 120 fills 0.25.
  if (_progressFill)
    _progressFill->fillAmount =
        (player->GachaExp == 0 || next.Exp == 0) ? 0.0f : static_cast<float>(player->GachaExp) / static_cast<float>(next.Exp);
  // Comes last because it overwrites the fraction and fill written above. With 9 rows in the
  // table, "MAX" shows from level 10.
  if (level >= static_cast<int32_t>(Managers::Data().Model_GachaLevelList.size()) + 1) DisplayMaxLevelUI();
}

void UI_GachaLevel::DisplayMaxLevelUI() {
  if (_expTMP) _expTMP->SetText("MAX");
  if (_progressFill) _progressFill->fillAmount = 1;
}

void UI_GachaLevel::OnSeletected() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Managers::UI().ShowPopup("GachaLevelInfo");
}
