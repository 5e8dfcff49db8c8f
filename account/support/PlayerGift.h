#pragma once
// A one-time diamond gift marked by a flag of the player row: the server is asked with a copy of
// the player record in which the flag is already set; only once it accepted is the live row marked
// and saved locally. A gift still waiting for its reply is refused by the wallet; one the server
// answers it paid before (409 "ALREADY_CLAIMED") is taken as accepted, with no error popup.
#include <functional>
#include <string>

struct Json_Client_Player;

namespace player_gift {

using Flag = bool Json_Client_Player::*;

// Asks for the gift; accepted runs once the server accepted. False when nothing was sent.
bool Earn(const std::string& type, double amount, const std::string& cause, Flag flag,
          std::function<void()> accepted);
// Sets the flag in the live player row and saves the player record locally.
void Mark(Flag flag);

}  // namespace player_gift
