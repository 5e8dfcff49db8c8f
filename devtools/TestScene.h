#pragma once
// The developers' test scene: listed by the development settings only, and opened from the
// profile's cheat tab. Its own GameCheet button (six taps) reboots to the title.
#include <string>

namespace devtools {

// The test scene the settings list for this server; empty on a live server or when none is built.
std::string ListedTestScene();
// Closes every popup and starts loading the listed test scene; false (with a warning) when there is
// none.
bool OpenTestScene();

}  // namespace devtools
