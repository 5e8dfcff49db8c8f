/*
 * Looks the record up afresh on each call; the registry test has to come before Managers::Data()
 * is used.
 */
#include "state/PlayerLevel.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"

int32_t PlayerLevelOr(int32_t withoutRecord) {
  if (!Managers::Instance()) return withoutRecord;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player ? player->Level : withoutRecord;
}
