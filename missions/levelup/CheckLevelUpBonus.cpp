/*
 * Compares each past level's saved bonus record with its table row in one pass and saves the
 * records once after the loop.
 */
#include "missions/levelup/CheckLevelUpBonus.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_LevelUpBonus.h"
#include "state/records/Json_Client_Player.h"

void CheckLevelUpBonus::GainLevelUpBonus() {
  DataManager& data = Managers::Data();
  const Json_Client_Player* player = data.PlayerData();
  const int32_t level = player ? player->Level : 0;
  const GeneralDataHandler& general = DataFinder::General();
  // At level 4 this checks 2, 3 and 4; without a player row the level is 0 and nothing is checked.
  for (int32_t lv = 2; lv <= level; ++lv) {
    const auto record = general.FindClientLevelUpBonusBy(lv);
    if (!record) continue;
    const Json_Model_LevelUpBonus row = general.FindModelLevelUpBonusBy(lv);
    if (!record->Owned01 && !record->Owned02 && !record->Owned03 && !row.Bonus01.empty())
      Managers::Game().UpdateFurnitureQty(row.Bonus01, 1, "Reward_LevelUp", false, false);
    // Set with or without a grant; it keeps a second run from giving the same level's furniture
    // again.
    record->Owned01 = true;
  }
  data.Save(StorableDataType::LevelUpBonus, false);
}
