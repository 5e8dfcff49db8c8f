#pragma once
// The local server's player and diamond endpoints:
//   "player/info"                        -> {"player": {"id", "character_code", "name"},
//                                             "player_cash": {"cash"}}
//   "cash/earn?type=R[&sub_id=N]"        JSON body {"dump": [{"version", "data", "key"}, ...]}
//   "cash/use?type=R&sub_id=N"           the same body
// The amount of a cash call comes from the price table (content/server/diamond_prices.json) by
// reason code and sub id; a reason the table does not name, or a sub id its rule does not price,
// is refused (400), and so is a call that names its reason or sub id more than once (400
// "REPEATED_FIELD"). A spend above the balance is refused (422 "NOT_ENOUGH_CASH") and
// changes nothing; an accepted call changes the balance and stores the dumps in one transaction
// and answers {"player_cash": {"cash": new balance}}. Every endpoint needs the session cookie.
// A grant is counted against its reason's claim rule (DiamondPrices.h) in the same transaction:
// a repeat its rule does not allow is refused (409 "ALREADY_CLAIMED"), one that needs a checked
// store purchase the account lacks too (403 "NOT_PURCHASED"), and a rule that tells claims apart
// by a record the call does not carry refuses it (400 "MISSING_RECORD"), and a reward for progress
// whose proof the account's stored records do not meet is refused (422 "NOT_EARNED", the failing
// check's reason in "reason", which the server logs too); a refusal pays nothing.
// The developer tools' reasons ("Cheat" and those starting with "Cheat_", such as "Cheat_Diamond") are
// accepted only by a development server; any other server answers 403 "DEVELOPMENT_ONLY".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "localserver/Store.h"


namespace localserver {

class Store;
class Routes;

// The price table's file under a content root.
std::string DiamondPricesPath(const std::string& contentRoot);
// The public code by which another client fetches an account's town (16 characters).
std::string CharacterCodeOf(int64_t accountId);

// The versions a stored record may carry: unix seconds from the first second after the epoch to the
// last second of the year 9999 (400 "INVALID_VERSION" outside).
inline constexpr int64_t kMinDumpVersion = 1;
inline constexpr int64_t kMaxDumpVersion = engine::DateTime::kMaxUnixSeconds;

// The records of a body {"dump": [{"version": n, "data": text, "key": valid key}, ...]}; none (and
// the failure's message) for anything else.
std::optional<std::vector<DumpRecord>> ReadDumpBody(const std::string& body, std::string& message);
// The same records given as the body's JSON array itself ("data/dump/save").
std::optional<std::vector<DumpRecord>> ReadDumpArray(const std::string& body, std::string& message);

// contentRoot empty: the project's content folder. nowSeconds: the server's clock.
void RegisterCashEndpoints(Routes& routes, Store& store, const std::string& contentRoot,
                           std::function<int64_t()> nowSeconds, bool development);

}  // namespace localserver
