/*
 * Fills the local server with a prepared account read from a JSON content file. The whole file is
 * checked and turned into dump records before the server's store is touched, so a malformed file
 * leaves no account behind. Then the account is looked up or created under the identity the game
 * will sign in with, and only a newly created one receives the records and the balance.
 */
#include "app/town/SampleAccount.h"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/SignIn.h"
#include "localserver/AuthStore.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "state/StorableDataType.h"

namespace town {
namespace {

// The name becomes part of a file path, so slashes and dots are refused, which keeps the lookup
// inside the accounts folder.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// Returns false so that a caller can set the message and leave in one statement; a null error
// drops the message.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

bool SeedSampleAccount(localserver::LocalServer& server, const std::string& name, std::string* error, bool* kept) {
  if (kept) *kept = false;
  if (!IsPlainName(name)) return Fail(error, "the account name \"" + name + "\" is not a plain name");
  const std::filesystem::path path =
      std::filesystem::path(engine::DefaultContentRoot()) / "server" / "accounts" / (name + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "no sample account " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  const boost::json::value doc = boost::json::parse(text.str(), ec);
  // A parse error, a root that is no object and a missing "records" all end as a null pointer, so
  // the one check below covers them. Past it, root is known to be non-null.
  const boost::json::object* root = ec ? nullptr : doc.if_object();
  const boost::json::value* records = root ? root->if_contains("records") : nullptr;
  if (!records || !records->is_object()) return Fail(error, path.string() + " holds no \"records\" object");

  // The server's clock counts milliseconds and the records take seconds; this one stamp serves the
  // account and all its records.
  const int64_t now = server.NowMilliseconds() / 1000;
  std::vector<localserver::DumpRecord> dumps;
  for (const auto& [key, rows] : records->as_object()) {
    const std::string kind(key);
    const std::optional<StorableDataType> type = ParseStorableDataType(kind);
    if (!type || !rows.is_array())
      return Fail(error, path.string() + ": \"" + kind + "\" is not a list of a record kind");
    std::string json = boost::json::serialize(rows);
    // Some kinds are saved compressed, so their rows are packed here into the form that kind is
    // stored in.
    if (ServerManager::IsCompressedSave(*type)) json = Compression::CCompress(json);
    dumps.push_back({ServerManager::GetKeyString(*type), now, std::move(json)});
  }
  const boost::json::value* diamonds = root->if_contains("diamonds");
  // Only a JSON integer passes: 50 does, while 50.0, "50" and null are refused. Leaving the member
  // out means no balance is set.
  if (diamonds && !diamonds->is_int64()) return Fail(error, path.string() + ": \"diamonds\" is not a balance");
  localserver::AuthStore auth(server.store());
  // The game signs in with the platform account when the sign-in gives one, else with the device.
  const std::string& network = engine::platform::SignIn::UserId();
  bool created = false;
  const int64_t account =
      network.empty() ? auth.AccountFor("device", engine::platform::DeviceInfo::Facts().deviceUniqueIdentifier, now, &created)
                      : auth.AccountFor("network", network, now, &created);
  if (account == 0) return Fail(error, "the local server did not store the sample account");
  // A folder that played before keeps what it has: its balance and what it bought.
  if (!created) {
    if (kept) *kept = true;
    return true;
  }
  if (!server.store().SaveDumps(account, dumps, now))
    return Fail(error, "the local server did not store the sample account");
  // An optional diamond balance for the account.
  if (diamonds && !localserver::CashLedger(server.store()).SetBalance(account, diamonds->as_int64()))
    return Fail(error, path.string() + ": \"diamonds\" is not a balance");
  return true;
}

}  // namespace town
