/*
 * Keeps a list of pending grants as text in the player row and turns its entries into real gains.
 * Owe appends an entry and saves; Pay finds the first entry of a key, makes it and clears it. Most
 * kinds are made within the call, while diamonds wait for the server and are cleared in its
 * answer. Changes go through Owed, which parses the text into copies, and Write, which replaces
 * the whole text, so a changed copy means nothing until it is written back.
 */
#include "core/rewards/OwedGrants.h"

#include <map>
#include <memory>
#include <optional>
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

// Nothing escapes the separators, so no field may contain "@" or "/": a "/" inside a cause would
// give six fields, and ParseGrant turns such an entry away.
constexpr char kEntrySeparator = '@';
constexpr char kFieldSeparator = '/';
constexpr char kCauseSeparator = ':';
constexpr const char* kMoney = "Money";
constexpr const char* kDiamond = "Diamond";
constexpr const char* kItem = "Item";
constexpr const char* kCostume = "Costume";
constexpr const char* kFurniture = "Furniture";

// The map is built on first use, so a payer registered while the program loads finds it ready
// whatever the order of initialisation.
std::map<std::string, Payer>& Payers() {
  static std::map<std::string, Payer> payers;
  return payers;
}

std::optional<Grant> ParseGrant(std::string_view entry) {
  std::vector<std::string> fields = engine::text::Split(entry, kFieldSeparator);
  // Key and kind must have text, since they drive the lookup and the choice of payer; id and cause
  // are not checked. "k/Money/2/50/Gift" reads as key "k", kind "Money", id "2", amount 50 and
  // cause "Gift".
  if (fields.size() != 5 || fields[0].empty() || fields[1].empty()) return std::nullopt;
  const std::optional<engine::BigNumber> amount = engine::BigNumber::Parse(fields[3]);
  if (!amount) return std::nullopt;
  return Grant{std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), *amount, std::move(fields[4])};
}

std::string Entry(const Grant& grant) {
  return engine::text::Join({grant.key, grant.kind, grant.id, grant.amount.ToString(), grant.cause},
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
  // Saves only when an entry was removed, so clearing a key that is not owed costs no write.
  if (player && Clear(*player, key)) Managers::Data().Save(StorableDataType::Player, false);
}

// The diamonds of an owed grant, asked with the player row as it will be: the grant no longer owed.
void AskDiamonds(const Grant& grant, engine::GameObject* effectTarget, bool isEffect, std::function<void(bool)> done) {
  DataManager& data = Managers::Data();
  // Going through JSON gives a separate copy of the rows. The entry is removed from that copy
  // alone, so the live row still owes the diamonds until the server answers.
  auto players = ParseRecordRows<Json_Client_Player>(RecordRowsToJson(data.Client_PlayerList));
  if (!players.empty() && players.front()) Clear(*players.front(), grant.key);
  // Both answers and the unsent case below need the same callback, so it is shared rather than
  // moved into one of them.
  auto finish = std::make_shared<std::function<void(bool)>>(std::move(done));
  const std::string key = grant.key;
  const auto colon = grant.cause.find(kCauseSeparator);
  // "Ad:Daily" gives reason "Ad" and cause "Daily". Without a colon, substr takes the whole text
  // and "Ad" serves as both.
  const std::string reason = grant.cause.substr(0, colon);
  const std::string cause = colon == std::string::npos ? grant.cause : grant.cause.substr(colon + 1);
  DiamondEarn earn{.type = reason,
                   .subId = engine::text::ParseInt32(grant.id).value_or(0),
                   .value = engine::text::ParseDouble(grant.amount.ToString()).value_or(0),
                   .cause = cause,
                   .dump = ServerManager::CreateDump("Player", RecordRowsToJson(players)),
                   .isEffect = isEffect,
                   .effectTarget = effectTarget};
  earn.done = [key, finish] {
    // The entry is cleared before the callback runs: PayOwed continues from there and would
    // otherwise pick this same grant again.
    ClearLive(key);
    if (*finish) (*finish)(true);
  };
  earn.refused = [key, finish] {
    // Paid already (the claim reached the server before a cut): nothing is owed any more.
    if (PlayerLogic::LastCashRefusal() == 409) ClearLive(key);
    if (*finish) (*finish)(false);
  };
  const bool sent = Managers::Game().EarnDiamond(std::move(earn));
  // A call that was not sent is reported at once as not paid, and the entry stays in the row.
  if (!sent && *finish) (*finish)(false);
}

// Makes a grant that is not diamonds; false when its kind is unknown (it stays owed).
bool Make(const Grant& grant, engine::GameObject* effectTarget, bool isEffect) {
  if (grant.kind == kMoney) {
    const std::optional<int64_t> type = engine::text::ParseInt(grant.id);
    // The number is checked against the enum's range before the cast. An unreadable or foreign one
    // returns false, so Pay leaves the grant owed.
    if (!type || *type < 0 || *type > static_cast<int64_t>(MoneyType::EventCurrency)) return false;
    Managers::Game().GainMoney(static_cast<MoneyType>(*type), grant.amount, grant.cause, effectTarget, isEffect);
    return true;
  }
  if (grant.kind == kItem) {
    Managers::Game().GainPlayerItem(grant.id, grant.cause, grant.amount);
    return true;
  }
  if (grant.kind == kFurniture) {
    Managers::Game().UpdateFurnitureQty(grant.id,
                                        engine::text::ParseInt32(grant.amount.ToString()).value_or(0),
                                        grant.cause, true, true);
    return true;
  }
  if (grant.kind == kCostume) {
    Managers::Game().GainCustomize(grant.id, grant.cause);
    return true;
  }
  // The built-in kinds are tested first, so a payer registered under one of their names is not
  // reached here.
  const auto payer = Payers().find(grant.kind);
  if (payer == Payers().end()) {
    engine::Debug::LogWarning("[Owed] No payer for " + grant.kind + " : " + grant.key);
    return false;
  }
  payer->second(grant, effectTarget, isEffect);
  return true;
}

}  // namespace

// Registering a kind a second time replaces its payer.
void RegisterPayer(const std::string& kind, Payer payer) { Payers()[kind] = std::move(payer); }

std::vector<Grant> Owed(const Json_Client_Player& player) {
  std::vector<Grant> grants;
  if (player.OwedGrants.empty()) return grants;
  for (const std::string& entry : engine::text::Split(player.OwedGrants, kEntrySeparator))
    if (std::optional<Grant> grant = ParseGrant(entry)) grants.push_back(std::move(*grant));
  return grants;
}

void Owe(Grant grant) {
  Json_Client_Player* player = LivePlayer();
  if (!player) return;
  std::vector<Grant> grants = Owed(*player);
  // Keys are not made unique: a second grant of the same key becomes a second entry, and Clear
  // removes one entry per call.
  grants.push_back(std::move(grant));
  Write(*player, grants);
  Managers::Data().Save(StorableDataType::Player, false);
}

Grant MoneyGrant(std::string_view key, MoneyType type, const engine::BigNumber& amount, std::string_view cause) {
  if (type == MoneyType::Diamond) return Grant{std::string(key), kDiamond, "0", amount, std::string(cause)};
  return Grant{std::string(key), kMoney, engine::text::FormatInt(static_cast<int64_t>(type)), amount,
               std::string(cause)};
}

Grant DiamondGrant(std::string_view key, std::string_view reason, int32_t subId, const engine::BigNumber& amount,
                   std::string_view cause) {
  std::string both(reason);
  // AskDiamonds splits at the first colon, so the reason itself must not contain one.
  if (cause != reason) both += kCauseSeparator + std::string(cause);
  return Grant{std::string(key), kDiamond, engine::text::FormatInt(subId), amount, std::move(both)};
}

Grant ItemGrant(std::string_view key, std::string_view item, const engine::BigNumber& amount, std::string_view cause) {
  return Grant{std::string(key), kItem, std::string(item), amount, std::string(cause)};
}

Grant FurnitureGrant(std::string_view key, std::string_view furniture, int32_t qty, std::string_view cause) {
  return Grant{std::string(key), kFurniture, std::string(furniture), engine::BigNumber(qty), std::string(cause)};
}

Grant CostumeGrant(std::string_view key, std::string_view costume, std::string_view cause) {
  // The amount only fills the entry's fourth field; Make does not read it for a costume.
  return Grant{std::string(key), kCostume, std::string(costume), engine::BigNumber(1), std::string(cause)};
}

void OweMoney(std::string_view key, MoneyType type, const engine::BigNumber& amount, std::string_view cause) {
  Owe(MoneyGrant(key, type, amount, cause));
}

bool Clear(Json_Client_Player& player, std::string_view key) {
  std::vector<Grant> grants = Owed(player);
  for (auto it = grants.begin(); it != grants.end(); ++it) {
    if (it->key != key) continue;
    // Erasing invalidates the iterator, so the loop must end here; later entries with the same key
    // stay owed.
    grants.erase(it);
    Write(player, grants);
    return true;
  }
  return false;
}

bool IsOwed(std::string_view key) {
  const Json_Client_Player* player = LivePlayer();
  if (!player) return false;
  for (const Grant& grant : Owed(*player))
    if (grant.key == key) return true;
  return false;
}

void Settle(std::string_view key) { ClearLive(std::string(key)); }

void Pay(std::string_view key, engine::GameObject* effectTarget, bool isEffect, std::function<void(bool paid)> done) {
  Json_Client_Player* player = LivePlayer();
  std::optional<Grant> grant;
  if (player)
    for (Grant& owed : Owed(*player))
      if (owed.key == key) {
        // Moved out of the parsed copy; the row's own text still holds the entry.
        grant = std::move(owed);
        break;
      }
  if (!grant) {
    if (done) done(false);
    return;
  }
  // Diamonds leave before the clearing below, because their outcome is known only when the answer
  // comes.
  if (grant->kind == kDiamond) {
    AskDiamonds(*grant, effectTarget, isEffect, std::move(done));
    return;
  }
  const bool made = Make(*grant, effectTarget, isEffect);
  // ClearLive reads the row afresh, so grants that a payer recorded during Make are kept.
  if (made) ClearLive(grant->key);
  if (done) done(made);
}

void PayOwed() {
  Json_Client_Player* player = LivePlayer();
  if (!player) return;
  // The loop walks a copy taken before the first payment, so Pay can rewrite the row meanwhile.
  for (const Grant& grant : Owed(*player)) {
    if (grant.kind == kDiamond) continue;
    engine::Debug::Log("[Owed] " + grant.key + " : " + grant.amount.ToString() + " " + grant.cause + " made now");
    Pay(grant.key, nullptr, false);
  }
  // The diamonds one at a time (a payer above may have owed some): the same claim is not asked
  // again while it waits.
  player = LivePlayer();
  // Searched in the row as it stands after the loop, which no longer holds the grants just made.
  std::optional<Grant> diamonds;
  if (player)
    for (const Grant& grant : Owed(*player))
      if (grant.kind == kDiamond) {
        diamonds = grant;
        break;
      }
  if (!diamonds) return;
  engine::Debug::Log("[Owed] " + diamonds->key + " : " + diamonds->amount.ToString() + " diamonds asked now");
  Pay(diamonds->key, nullptr, false, [](bool paid) {
    // Each paid claim starts the whole pass again, so three diamond entries become three claims in
    // turn. An answer of false ends the chain and leaves the rest for a later call.
    if (paid) PayOwed();
  });
}

}  // namespace owed_grants
