#pragma once
// Plays the game headless against a game server: boots from the title scene, answers the boot
// popups as a player would, presses start when "Touchtostart" shows, stays a while in the town,
// quits as the application would, and prints what happened.
#include <string>

namespace town {

struct PlayOptions {
  bool local = false;        // start an in-process local server
  std::string serverUrl;     // or play against this server (its gate under "ox/")
  std::string dataDir;       // persistent data folder (empty: the default)
  std::string settingsFile;  // settings over content/settings.json
  double seconds = 60;       // simulated seconds in the town
  double bootLimit = 120;    // simulated seconds the boot may take
  bool verbose = false;      // echo the game's log lines
};

class PlayRunner {
 public:
  explicit PlayRunner(PlayOptions options) : options_(std::move(options)) {}
  // The exit code: 0 when the town was reached and the server accepted the quit upload.
  int Run();

 private:
  PlayOptions options_;
};

}  // namespace town
