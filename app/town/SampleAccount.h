#pragma once
// Sample accounts for the runner: content/server/accounts/<name>.json holds
// {"records": {"<record key>": [rows...], ...}, "diamonds": N}. Seeding stores those records (and the
// optional diamond balance) on the local server
// as the account this game signs in to, newer than anything the device holds, so the boot
// downloads them.
#include <string>

namespace localserver {
class LocalServer;
}

namespace town {

// False, with the reason, when the name is not a plain content name (letters, digits, "_", "-"),
// the file is missing or malformed, or the server does not store the records.
bool SeedSampleAccount(localserver::LocalServer& server, const std::string& name, std::string* error);

}  // namespace town
