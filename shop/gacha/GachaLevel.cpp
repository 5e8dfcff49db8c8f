/*
 * Reads the level straight from the player record at each call, keeping no copy.
 */
#include "shop/gacha/GachaLevel.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"

namespace gacha {

int32_t GachaLevel() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->GachaLevel : 1;
}

}  // namespace gacha
