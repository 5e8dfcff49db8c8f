#pragma once
// Plays the game headless against a game server: boots from the title scene, answers the boot
// popups as a player would, presses start when "Touchtostart" shows, stays a while in the town,
// quits as the application would, and prints what happened.
#include <cstdint>
#include <memory>
#include <string>

#include "app/town/RunClock.h"
#include "localserver/GateOptions.h"

namespace engine {
class Host;
namespace net {
class CurlTransport;
}
}  // namespace engine
namespace localserver {
class LocalServer;
}

namespace town {

struct PlayOptions {
  bool local = false;        // start an in-process local server
  std::string serverUrl;     // or play against this server (its gate under "ox/")
  std::string dataDir;       // persistent data folder (empty: the default)
  std::string settingsFile;  // settings over content/settings.json
  double seconds = 60;       // simulated seconds in the town
  bool secondsGiven = false; // seconds was asked for (with a script the town stays only that long after it)
  std::string scriptFile;    // steps to play once the town has started
  double bootLimit = 120;    // simulated seconds the boot may take
  bool verbose = false;      // echo the game's log lines
  std::string account;       // with local: a sample account of content/server/accounts to play
  bool accountGiven = false; // account was asked for (an empty name is refused, not ignored)
  int clockAtMinute = -1;    // with local: the run's clock starts today at this minute of the day (UTC)
  int clockDay = 0;          // with clockAtMinute: that many days after today
  bool followGuides = false; // continue the tutorial's dialogues and touch what its guides point at
  bool freePlayer = false;   // with followGuides: play between the lessons as a player who pays nothing (FreePlayer.h)
  bool screenCheck = false;  // check the shown screens after every script step (ScreenCheck.h)
  double crashAt = -1;       // when not negative: the run ends as a crash step does once this many
                             // simulated seconds have passed since the boot began (boot included)
  // With local: what the in-process server's gate and sign-in answer (maintenance, the limit and
  // coupon versions, a ban, failing endpoints).
  localserver::GateOptions gate;
  int explorePresses = 0;    // when above 0: explores the town's screens with at most this many presses (Explorer.h)
};

class FreePlayer;
class GuideFollower;
class PlayScript;
class RunReport;
class TownReport;

class PlayRunner {
 public:
  explicit PlayRunner(PlayOptions options);
  ~PlayRunner();
  // The exit code: 0 when the town was reached and the server accepted the quit upload; 2 when the
  // script cannot be read or holds a line that is no step (nothing boots), a step could not run or
  // an expectation did not hold, the guide follower found a guide pointing at nothing a touch can
  // use, or the run logged a call mismatch or a second registration (the quit road still saves);
  // kCrashExitCode when a script's crash step ended the process.
  int Run();
  static constexpr int kCrashExitCode = 3;
  // Exchanges within this long of the last one's end go over its connection.
  static constexpr int kKeptConnectionMilliseconds = 500;

 private:
  // The stages of Run, in order.
  // The headless host, the HTTP transport and the report.
  void StartHost();
  // Sets the store stand-in's products from the content.
  void LoadStoreProducts();
  // The content's settings and the given file over them; false with a message when a settings
  // file cannot be read or cannot boot.
  bool LoadSettings();
  // Starts the in-process local server when asked, as the settings' development or live server;
  // false when it does not start.
  bool StartServer();
  // The server's address over the settings (whichever server they choose); false with a message
  // when they cannot boot.
  bool PointAtServer();
  // With a sample account: stores its records on the local server as this device's account;
  // false with a message when it cannot.
  bool SeedAccount();
  // Loads the title scene and plays until "Touchtostart" shows; false when it never does.
  bool BootToTitle();
  // Presses start and plays until the town scene is shown; false when it is not reached. At the
  // first start it goes through the first customisation on the way.
  bool EnterTown();
  // The first customisation as a player makes it: a hair and a skin cell for each character,
  // both names, confirm; false when a control could not be pressed in time.
  bool MakeFirstCustomization();
  // Plays until the control at path can be pressed and presses it (at most seconds); false with
  // a note when it never could.
  bool PressWhenReady(const std::string& path, double seconds = 5);
  // Plays the given seconds in the town.
  void StayInTown();
  // Runs the script's steps; false when one could not run.
  bool RunScript();
  // Explores the screens from the town (Explorer.cpp); false when it found a fault.
  bool RunExplorer();
  // Plays simulated seconds or frames.
  void Play(double seconds);
  void PlayFrames(int frames);
  // Ends the process at once, as a kill would: no quit road, no save, no held file write; only the
  // run's clock is stored. Does not return.
  [[noreturn]] void Crash();
  // Crashes at the given point of the next commit that replaces files (the script's
  // crash-in-commit step).
  void CrashInCommit(int point);
  // Quits as the application would and waits for the quit upload; whether the server accepted it.
  bool QuitAndUpload();

  // One frame: the host's step, the report, the popups a player answers.
  void Step();

  PlayOptions options_;
  std::string dataDir_;
  std::string base_;  // the server's address, ending in "/" (empty: the configured servers)
  int ntpPort_ = 0;
  RunClock clock_;  // the device's, the game's and the local server's one clock
  std::unique_ptr<localserver::LocalServer> server_;
  std::unique_ptr<engine::Host> host_;
  engine::net::CurlTransport* curl_ = nullptr;
  std::unique_ptr<RunReport> report_;
  std::unique_ptr<TownReport> town_;
  std::unique_ptr<PlayScript> script_;  // read and checked before the boot
  std::unique_ptr<GuideFollower> follower_;  // with followGuides, once in the town
  std::unique_ptr<FreePlayer> freePlayer_;   // with freePlayer, once in the town
  std::string bootStoppedAt_;  // the popup of a server's answer that stopped the boot, if any
  bool quitEarly_ = false;  // the game asked to quit
  bool scriptQuit_ = false;  // the script's quit step ended it
};

}  // namespace town
