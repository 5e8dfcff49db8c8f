#pragma once
// The texts of event and pass records: flags read as truth words in any letter case and written
// "True"/"False", and the server event that names a code.
#include <optional>
#include <string>
#include <string_view>

struct EventData;

namespace event_text {

// "true" or "false" in any letter case; none for anything else.
std::optional<bool> ParseTruth(std::string_view text);
// "True" or "False".
const char* TrueFalse(bool value);
// Whether the server's event list (when it has answered) holds an event whose payload contains code.
bool IsAnnounced(std::string_view code);

}  // namespace event_text
