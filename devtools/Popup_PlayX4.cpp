/*
 * Builds the demo state in two stages. SetupPlayX4 first edits and saves the player's records in
 * place, then starts an ink transition to the Main scene and hands it a callback that grants the
 * furniture and customize items. SetupPlayX4 and Continue share the _isHide flag, so whichever
 * runs first turns the other into a no-op.
 */
#include "devtools/Popup_PlayX4.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Customize.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/math/BigNumber.h"
#include "missions/LevelUpMissionManager.h"
#include "restaurant/CookwareManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware_Skin.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {
constexpr const char* kCause = "Reward_PlayX4";
}

void Popup_PlayX4::OnEnable() { SystemPopup::OnEnable(); }

void Popup_PlayX4::SetupPlayX4() {
  if (_isHide) return;
  // Set before any grant, so a second press cannot add the money and items again.
  _isHide = true;
  DataManager& data = Managers::Data();
  for (const auto& row : data.Client_TutorialList)
    if (row) row->Clear = true;
  data.Save(StorableDataType::Tutorial, false);
  if (Json_Client_Player* player = data.PlayerData()) {
    // Without a player record the level and area count are skipped, but the rest of the set-up
    // still runs.
    player->Level = 20;
    player->ResidentAreaPurchaseCount = 3;
  }
  data.Save(StorableDataType::Player, false);
  // Runs once the level is already 20 and saved; TestController::ChangeLevel keeps the same order
  // of level, save, Init.
  Managers::LevelUpMission().Init();
  GameManager& game = Managers::Game();
  for (MoneyType type : {MoneyType::Coin, MoneyType::Diamond, MoneyType::FishCoin})
    game.GainMoney(type, engine::BigNumber(999999), kCause, nullptr, false);
  for (const char* piece : {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"})
    game.GainPlayerItem(piece, kCause, engine::BigNumber(500));
  // The format pads to three digits, so i = 1 to 7 gives Guest_Gift_001 to Guest_Gift_007 and
  // Gift_001 to Gift_007, 500 of each.
  for (int i = 1; i <= 7; ++i) {
    game.GainPlayerItem(fmt::format("Guest_Gift_{0:03}", i), kCause, engine::BigNumber(500));
    game.GainPlayerItem(fmt::format("Gift_{0:03}", i), kCause, engine::BigNumber(500));
  }
  Managers::Cookware().CompleteCookware();
  for (const auto& row : data.Client_CookwareSkinList)
    if (row) row->State = 2;
  data.Save(StorableDataType::Cookware_Skin, false);
  for (const auto& row : data.Client_ResidentList)
    if (row) row->Status = 1;
  data.Save(StorableDataType::Resident, false);
  for (const auto& row : data.Client_ResidentSlotList)
    if (row) row->State = 1;
  data.Save(StorableDataType::ResidentSlot, false);
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_14, nullptr, [] {
    // The callback captures nothing and looks the managers up again, so it does not depend on this
    // popup still existing; it gives up if the managers are gone.
    if (!Managers::Instance()) return;
    DataManager& d = Managers::Data();
    // Walks the model table, not the player's own list, so a piece the player has never owned is
    // granted too. One save after the loop covers all the rows.
    for (const auto& row : d.Model_FurnitureList)
      if (row) Managers::Game().GainFurniture_Cheat(row->CodeName, 5);
    d.Save(StorableDataType::Furniture, false);
    for (const auto& row : d.Model_CustomizeList)
      if (row) Managers::Game().GainCustomize_Cheat(row->CodeName);
    d.Save(StorableDataType::Customize, false);
  });
}

void Popup_PlayX4::Continue() {
  if (_isHide) return;
  _isHide = true;
  Managers::UI().HidePopup("PlayX4");
}
