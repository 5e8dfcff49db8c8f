#include "core/rewards/OwedGrants.h"

#include <memory>
#include <utility>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "server/DumpData.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace owed_grants {
namespace {

constexpr char kEntrySeparator = '@';
constexpr char kFieldSeparator = '/';

std::optional<Grant> ParseGrant(std::string_view entry) {
  const std::vector<std::string> fields = engine::text::Split(entry, kFieldSeparator);
  if (fields.size() != 4 || fields[0].empty()) return std::nullopt;
  const std::optional<int64_t> type = engine::text::ParseInt(fields[1]);
  const std::optional<engine::BigNumber> amount = engine::BigNumber::Parse(fields[2]);
  if (!type || *type < 0 || *type > static_cast<int64_t>(MoneyType::EventCurrency) || !amount) return std::nullopt;
  return Grant{fields[0], static_cast<MoneyType>(*type), *amount, fields[3]};
}

std::string Entry(const Grant& grant) {
  return engine::text::Join({grant.key, engine::text::FormatInt(static_cast<int64_t>(grant.type)), grant.amount.ToString(),
                             grant.cause},
                            std::string_view(&kFieldSeparator, 1));
}

void Write(Json_Client_Player& player, const std::vector<Grant>& grants) {
  std::vector<std::string> entries;
  for (const Grant& grant : grants) entries.push_back(Entry(grant));
  player.OwedGrants = engine::text::Join(entries, std::string_view(&kEntrySeparator, 1));
}

Json_Client_Player* LivePlayer() { return Managers::Instance() ? Managers::Data().PlayerData() : nullptr; }

void ClearLive(const std::string& key) {
  Json_Client_Player* player = LivePlayer();
  if (player && Clear(*player, key)) Managers::Data().Save(StorableDataType::Player, false);
}

// The diamonds of an owed grant, asked with the player row as it will be: the grant no longer owed.
void AskDiamonds(const Grant& grant, engine::GameObject* effectTarget, bool isEffect, std::function<void(bool)> done) {
  DataManager& data = Managers::Data();
  auto players = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!players.empty() && players.front()) Clear(*players.front(), grant.key);
  auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
  const std::string key = grant.key;
  const bool sent = Managers::Game().EarnDiamond(
      grant.cause, 0, engine::text::ParseDouble(grant.amount.ToString()).value_or(0), grant.cause,
      ServerManager::CreateDump("Player", RecordRowsToJson(players)),
      [key, finish] {
        ClearLive(key);
        if (*finish) (*finish)(true);
      },
      isEffect, effectTarget,
      [key, finish] {
        // Paid already (the claim reached the server before a cut): nothing is owed any more.
        if (PlayerLogic::LastCashRefusal() == 409) ClearLive(key);
        if (*finish) (*finish)(false);
      });
  if (!sent && *finish) (*finish)(false);
}

}  // namespace

std::vector<Grant> Owed(const Json_Client_Player& player) {
  std::vector<Grant> grants;
  if (player.OwedGrants.empty()) return grants;
  for (const std::string& entry : engine::text::Split(player.OwedGrants, kEntrySeparator))
    if (std::optional<Grant> grant = ParseGrant(entry)) grants.push_back(std::move(*grant));
  return grants;
}

void Owe(std::string_view key, MoneyType type, const engine::BigNumber& amount, std::string_view cause) {
  Json_Client_Player* player = LivePlayer();
  if (!player) return;
  std::vector<Grant> grants = Owed(*player);
  grants.push_back(Grant{std::string(key), type, amount, std::string(cause)});
  Write(*player, grants);
  Managers::Data().Save(StorableDataType::Player, false);
}

bool Clear(Json_Client_Player& player, std::string_view key) {
  std::vector<Grant> grants = Owed(player);
  for (auto it = grants.begin(); it != grants.end(); ++it) {
    if (it->key != key) continue;
    grants.erase(it);
    Write(player, grants);
    return true;
  }
  return false;
}

void Pay(std::string_view key, engine::GameObject* effectTarget, bool isEffect, std::function<void(bool paid)> done) {
  Json_Client_Player* player = LivePlayer();
  std::optional<Grant> grant;
  if (player)
    for (Grant& owed : Owed(*player))
      if (owed.key == key) {
        grant = std::move(owed);
        break;
      }
  if (!grant) {
    if (done) done(false);
    return;
  }
  if (grant->type == MoneyType::Diamond) {
    AskDiamonds(*grant, effectTarget, isEffect, std::move(done));
    return;
  }
  Managers::Game().GainMoney(grant->type, grant->amount, grant->cause, effectTarget, isEffect);
  ClearLive(grant->key);
  if (done) done(true);
}

void PayOwed() {
  Json_Client_Player* player = LivePlayer();
  if (!player) return;
  std::optional<Grant> diamonds;
  for (const Grant& grant : Owed(*player)) {
    if (grant.type == MoneyType::Diamond) {
      if (!diamonds) diamonds = grant;
      continue;
    }
    engine::Debug::Log("[Owed] " + grant.key + " : " + grant.amount.ToString() + " " + grant.cause + " paid now");
    Pay(grant.key, nullptr, false);
  }
  if (!diamonds) return;
  // The diamonds one at a time: the same claim is not asked again while it waits.
  engine::Debug::Log("[Owed] " + diamonds->key + " : " + diamonds->amount.ToString() + " diamonds asked now");
  Pay(diamonds->key, nullptr, false, [](bool paid) {
    if (paid) PayOwed();
  });
}

}  // namespace owed_grants
