#pragma once
// Sample accounts for the runner: content/server/accounts/<name>.json holds
// {"records": {"<record key>": [rows...], ...}, "diamonds": N}. Seeding stores those records (and the
// optional diamond balance) on the local server as the account this game signs in to, newer than
// anything the device holds, so the boot downloads them. An account the local server already has
// for this device (a data folder that played before) is kept as it is.
#include <string>

namespace localserver {
class LocalServer;
}

namespace town {

// False, with the reason, when the name is not a plain content name (letters, digits, "_", "-"),
// the file is missing or malformed, or the server does not store the records. kept is set when the
// server already had the account and nothing was seeded.
bool SeedSampleAccount(localserver::LocalServer& server, const std::string& name, std::string* error,
                       bool* kept = nullptr);

}  // namespace town
