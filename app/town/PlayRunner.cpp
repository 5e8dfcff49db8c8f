#include "app/town/PlayRunner.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/town/RunReport.h"
#include "core/GameStartup.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/ui/UITree.h"
#include "localserver/LocalServer.h"
#include "server/BootSettings.h"
#include "server/LoadingController.h"
#include "server/TitleController.h"
#include "state/records/Json_Client_Player.h"

namespace town {
namespace {

// Settings that point the game at one server (its gate under "ox/", the country look-up at its
// root, and, for the local server, its time answer).
std::string ServerSettings(const std::string& base, int ntpPort) {
  std::string s = fmt::format(R"({{"development": true, "serviceGate": {{"development": "{0}ox/"}}, "geolocation": "{0}")", base);
  if (ntpPort > 0)
    s += fmt::format(R"(, "ntp": {{"first": {{"host": "127.0.0.1", "port": {0}}}, "second": {{"host": "127.0.0.1", "port": {0}}}}})",
                     ntpPort);
  return s + "}";
}

// The boot popups a player answers on the way to the town.
bool AnswerPopups(RunReport& report) {
  if (!Managers::Instance()) return false;
  UIManager& ui = Managers::UI();
  if (ui.IsPopupVisible("TermsofUse") && engine::ui::Press("Popup_TermsofUse/Container/Btn_AllAgree")) {
    report.Note("agreed to the terms of use");
    return true;
  }
  return false;
}

}  // namespace

int PlayRunner::Run() {
  namespace fs = std::filesystem;
  const std::string dataDir = options_.dataDir.empty() ? engine::DefaultDataPath() : options_.dataDir;
  std::error_code ec;
  fs::create_directories(dataDir, ec);

  std::unique_ptr<localserver::LocalServer> server;
  std::string base = options_.serverUrl;
  int ntpPort = 0;
  if (options_.local) {
    localserver::LocalServerOptions so;
    so.databasePath = (fs::path(dataDir) / "localserver.sqlite").string();
    server = std::make_unique<localserver::LocalServer>(so);
    std::string error;
    if (!server->Start(&error)) {
      std::fprintf(stderr, "town: the local server did not start: %s\n", error.c_str());
      return 1;
    }
    base = server->BaseUrl();
    ntpPort = server->NtpPort();
  }
  if (!base.empty() && base.back() != '/') base += '/';

  engine::HostOptions ho;
  ho.dataPath = dataDir;
  engine::Host host(ho);
  engine::Debug::SetEcho(false);
  auto transport = std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{20});
  engine::net::CurlTransport* curl = transport.get();
  engine::net::Http::SetTransport(std::move(transport));

  RunReport report;
  report.SetEchoLog(options_.verbose);
  std::printf("town: playing against %s, data in %s\n", base.empty() ? "the configured servers" : base.c_str(),
              dataDir.c_str());
  GameStartup::OnProgramLoad();
  std::string settingsFile = options_.settingsFile;
  if (!base.empty()) {
    // The server's own address comes last, over the content's and the given settings.
    const std::string path = (fs::path(dataDir) / "play-settings.json").string();
    engine::Engine::Get().files.WriteAllText(path, ServerSettings(base, ntpPort));
    if (!settingsFile.empty()) {
      std::string error;
      if (!BootSettings::Load(settingsFile, &error)) {
        std::fprintf(stderr, "town: settings: %s\n", error.c_str());
        return 1;
      }
      // The given file's members stay; the server address is read over them.
      BootSettingsData data = BootSettings::Get();
      if (!BootSettings::ReadOver(*engine::Engine::Get().files.ReadAllText(path), data, &error)) {
        std::fprintf(stderr, "town: settings: %s\n", error.c_str());
        return 1;
      }
      BootSettings::Apply(data);
      settingsFile.clear();
    } else {
      settingsFile = path;
    }
  }
  if (!settingsFile.empty() || !BootSettings::IsLoaded()) {
    std::string error;
    if (!BootSettings::Load(settingsFile, &error)) {
      std::fprintf(stderr, "town: settings: %s\n", error.c_str());
      return 1;
    }
  }

  report.Attach();
  report.Section("boot");
  host.LoadScene("Title");
  bool quitEarly = false;
  auto step = [&] {
    host.Step();
    report.Poll();
    AnswerPopups(report);
    if (engine::Application::QuitRequested()) quitEarly = true;
  };

  bool ready = false;
  for (double t = 0; t < options_.bootLimit && !quitEarly; t += host.frameDelta()) {
    step();
    if (TitleController::IsReadyToStart()) {
      ready = true;
      break;
    }
  }
  bool inTown = false;
  if (ready) {
    report.Note("\"Touchtostart\" is showing");
    if (Json_Client_Player* player = Managers::Data().PlayerData(); player && player->IsFirstStart) {
      // The first customisation popup is not built yet: its choices are taken as made.
      player->IsFirstStart = false;
      report.Note("first customisation is not built yet: skipped");
    }
    TitleController::PressStart();
    report.Note("pressed start");
    for (double t = 0; t < 30 && !quitEarly; t += host.frameDelta()) {
      step();
      if (LoadingController::IsInScene(SceneType::Main)) {
        inTown = true;
        break;
      }
    }
  }
  if (inTown) {
    report.Section(fmt::format("town ({} simulated seconds)", options_.seconds));
    for (double t = 0; t < options_.seconds && !quitEarly; t += host.frameDelta()) step();
  } else if (!quitEarly) {
    report.Note(ready ? "the town was not reached" : "the title never became ready");
  }

  report.Section(quitEarly ? "quit (asked by the game)" : "quit");
  const int uploadsBefore = report.acceptedUploads();
  host.Quit();
  // The quit upload is on its way: wait for it (real time, bounded).
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (curl->InFlight() > 0 && std::chrono::steady_clock::now() < until) {
    curl->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A refused or unanswered quit upload leaves the server behind the device: the run failed.
  const bool uploaded = report.acceptedUploads() > uploadsBefore;
  report.Note(uploaded ? "the quit upload was accepted" : "the quit upload did not reach the server");
  report.PrintSaves(dataDir);
  report.PrintSummary();
  report.Detach();
  if (server) server->Stop();
  return inTown && uploaded ? 0 : 1;
}

}  // namespace town
