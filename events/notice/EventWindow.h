#pragma once
// Whether a server-announced event runs: the first event of the server's list whose payload
// contains the code decides; its start and end (unix seconds, taken as UTC calendar times) are
// compared with the game clock as plain date and time, both ends included.
#include <optional>
#include <string_view>

namespace event_window {

// The seconds the event of that code still runs (end minus now), or none when no event names the
// code or it does not run now.
std::optional<double> SecondsLeft(std::string_view eventCode);
// Whether some event names the code (whether or not it runs).
bool IsListed(std::string_view eventCode);

}  // namespace event_window
