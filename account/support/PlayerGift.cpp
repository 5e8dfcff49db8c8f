/*
 * Splits a gift into a request and a later commit. Earn sets the flag in a copy and leaves the
 * live row alone, so a refused request has nothing to roll back; the caller's accepted callback
 * has to call Mark itself.
 */
#include "account/support/PlayerGift.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "server/DumpData.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace player_gift {

bool Earn(const std::string& type, double amount, const std::string& cause, Flag flag,
          std::function<void()> accepted) {
  DataManager& data = Managers::Data();
  // The round trip through JSON yields separate row objects. Copying the list alone would copy
  // pointers, and the flag set below would reach the live row before the server's answer.
  RecordList<Json_Client_Player> copy = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!copy.empty() && copy.front()) (*copy.front()).*flag = true;
  Dump dump = ServerManager::CreateDump("Player", RecordRowsToJson(copy));
  // Held once ever: a claim the server paid before (a second press, a reply a cut lost) is paid.
  return Managers::Game().EarnDiamond({.type = type,
                                       .subId = 0,
                                       .value = static_cast<double>(amount),
                                       .cause = cause,
                                       .dump = std::move(dump),
                                       .done = std::move(accepted),
                                       .isEffect = true,
                                       .claimedIsPaid = true});
}

void Mark(Flag flag) {
  DataManager& data = Managers::Data();
  if (Json_Client_Player* player = data.PlayerData()) player->*flag = true;
  data.Save(StorableDataType::Player, false);
}

}  // namespace player_gift
