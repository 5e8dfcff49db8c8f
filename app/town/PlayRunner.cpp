#include "app/town/PlayRunner.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include <unistd.h>

#include "app/town/FreePlayer.h"
#include "app/town/GuideFollower.h"
#include "app/town/PlayScript.h"
#include "app/town/RunReport.h"
#include "app/town/ScreenCheck.h"
#include "missions/TutorialManager.h"
#include "app/town/SampleAccount.h"
#include "app/town/TownReport.h"
#include "core/GameStartup.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "localserver/LocalServer.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Store.h"
#include "server/BootSettings.h"
#include "server/LoadingController.h"
#include "server/ServerTime.h"
#include "server/TitleController.h"
#include "state/records/Json_Client_Player.h"

namespace town {
namespace {

// Settings that point the game at one server (its gate under "ox/" whichever server the settings
// choose, the country look-up at its root, and, for the local server, its time answer).
std::string ServerSettings(const std::string& base, int ntpPort) {
  std::string s = fmt::format(R"({{"serviceGate": {{"development": "{0}ox/", "live": "{0}ox/"}}, "geolocation": "{0}")", base);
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

PlayRunner::PlayRunner(PlayOptions options) : options_(std::move(options)) {}
PlayRunner::~PlayRunner() = default;

int PlayRunner::Run() {
  // The script is read and checked before anything boots.
  if (!options_.scriptFile.empty()) {
    script_ = std::make_unique<PlayScript>();
    std::string error;
    if (!script_->Load(options_.scriptFile, error)) {
      std::fprintf(stderr, "town: %s\n", error.c_str());
      return 2;
    }
  }
  dataDir_ = options_.dataDir.empty() ? engine::DefaultDataPath() : options_.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  std::string clockError;
  if (!clock_.Start(dataDir_, options_.local, options_.clockAtMinute, options_.clockDay, &clockError)) {
    std::fprintf(stderr, "town: %s\n", clockError.c_str());
    return 1;
  }
  StartHost();
  if (!LoadSettings() || !StartServer() || !PointAtServer() || !SeedAccount()) return 1;

  report_->Attach();
  report_->Section("boot");
  const bool inTown = BootToTitle() && EnterTown();
  if (inTown) {
    // The tutorial's own trace: what ran so far, then every new line.
    TutorialManager& tutorial = Managers::Tutorial();
    for (const std::string& line : tutorial.Trace()) report_->Note("tutorial: " + line);
    tutorial.SetTraceListener([this](const std::string& line) { report_->Note("tutorial: " + line); });
  }
  bool scriptRan = true;
  if (inTown && options_.followGuides) follower_ = std::make_unique<GuideFollower>();
  if (inTown && options_.freePlayer) freePlayer_ = std::make_unique<FreePlayer>();
  if (inTown) town_->Start([this](const std::string& line) { report_->Town(line); });
  // A boot the server's answer stopped plays the script on the popup it stopped at.
  if ((inTown || !bootStoppedAt_.empty()) && script_) scriptRan = RunScript();
  if (inTown && scriptRan && options_.explorePresses > 0) scriptRan = RunExplorer();
  if (inTown && scriptRan && !scriptQuit_ &&
      ((options_.scriptFile.empty() && options_.explorePresses == 0) || options_.secondsGiven))
    StayInTown();
  // A guide that pointed at nothing a touch can use fails the run, as a step that cannot run does.
  const bool guidesSound = !follower_ || follower_->Findings().empty();
  if (!guidesSound) {
    const std::string error = fmt::format("the guide follower found {} fault(s), the first: {}", follower_->Findings().size(),
                                          follower_->Findings().front());
    report_->Note(error);
    std::fprintf(stderr, "town: %s\n", error.c_str());
  }
  town_->Finish();
  const bool uploaded = QuitAndUpload();
  if (inTown && Managers::Instance()) Managers::Tutorial().SetTraceListener(nullptr);
  report_->StopWatchingRegistry();
  // A call by name that did not fit or a type registered twice fails the run.
  const std::vector<std::string>& faults = report_->registryFaults();
  if (!faults.empty())
    std::fprintf(stderr, "town: the run logged %zu call mismatch or second registration line(s), the first: %s\n",
                 faults.size(), faults.front().c_str());
  report_->Detach();
  // The kept connection goes first: the server would wait for it to close.
  curl_->CloseIdleConnections();
  if (server_) server_->Stop();
  if (!clock_.Store(host_->engine().files)) std::fprintf(stderr, "town: the clock could not be stored\n");
  if (!scriptRan || !guidesSound || !faults.empty()) return 2;
  return inTown && uploaded ? 0 : 1;
}

bool PlayRunner::StartServer() {
  base_ = options_.serverUrl;
  if (options_.local) {
    localserver::LocalServerOptions so;
    so.databasePath = (std::filesystem::path(dataDir_) / "localserver.sqlite").string();
    // The in-process server serves as the server the settings choose: a development server, whose
    // developer grants are honoured, unless they are live.
    so.development = BootSettings::Get().development;
    so.clock = clock_.Reader();
    so.gate = options_.gate;
    server_ = std::make_unique<localserver::LocalServer>(so);
    std::string error;
    if (!server_->Start(&error)) {
      std::fprintf(stderr, "town: the local server did not start: %s\n", error.c_str());
      return false;
    }
    base_ = server_->BaseUrl();
    ntpPort_ = server_->NtpPort();
  }
  if (!base_.empty() && base_.back() != '/') base_ += '/';
  return true;
}

bool PlayRunner::SeedAccount() {
  if (!options_.accountGiven || !server_) return true;
  std::string error;
  bool kept = false;
  if (!SeedSampleAccount(*server_, options_.account, &error, &kept)) {
    std::fprintf(stderr, "town: %s\n", error.c_str());
    return false;
  }
  std::printf("town: playing the sample account \"%s\"%s\n", options_.account.c_str(),
              kept ? " (the local server's account of this device is kept as it is)" : "");
  return true;
}

void PlayRunner::StartHost() {
  engine::HostOptions ho;
  ho.dataPath = dataDir_;
  host_ = std::make_unique<engine::Host>(ho);
  clock_.SetDevice(host_->clock());
  engine::Debug::SetEcho(false);
  // One connection to the server, kept between the exchanges while they follow each other within
  // half a second (the local server keeps an idle connection for a second).
  auto transport = std::make_unique<engine::net::CurlTransport>(
      engine::net::CurlOptions{.waitForReply = true, .keptConnectionMilliseconds = kKeptConnectionMilliseconds});
  curl_ = transport.get();
  engine::net::Http::SetTransport(std::move(transport));
  report_ = std::make_unique<RunReport>();
  // The game's types register when the program loads: the watch starts before.
  report_->WatchRegistry();
  town_ = std::make_unique<TownReport>();
  report_->SetEchoLog(options_.verbose);
  std::printf("town: the clock starts at %s UTC, %s\n",
              engine::text::FormatDateTime(host_->clock().UtcNow()).c_str(), clock_.Origin().c_str());
  GameStartup::OnProgramLoad();
  LoadStoreProducts();
}

namespace {

// The store stand-in's products ("store.json" of the content): what the phone's store would sell.
struct StoreFileProduct {
  std::string id;
  double price = 0;
  std::string currency;
  std::string title;
  template <class V>
  void Visit(V& v) {
    v("id", id);
    v("price", price);
    v("currency", currency);
    v("title", title);
  }
};
struct StoreFile {
  std::vector<StoreFileProduct> products;
  template <class V>
  void Visit(V& v) {
    v("products", products);
  }
};

}  // namespace

void PlayRunner::LoadStoreProducts() {
  const std::optional<std::string> text = engine::Resources::Load("store.json");
  StoreFile file;
  if (!text || !engine::json::FromJson(*text, file)) return;
  std::vector<engine::platform::StoreProduct> products;
  for (const StoreFileProduct& p : file.products) products.push_back({p.id, p.price, p.currency, p.title});
  engine::platform::Store::SetProducts(std::move(products));
  // The store signs with its own key, which the game's content does not hold.
  engine::platform::Store::SetSigningKey(
      engine::FileSystem().ReadAllText(engine::platform::Store::DefaultSigningKeyFile()).value_or(std::string()));
  // The phone's store keeps its unfinished purchases on the device, apart from the game's data.
  engine::platform::Store::SetStateFile((std::filesystem::path(dataDir_) / "Store" / "Purchases.json").string());
}

namespace {

bool SettingsFailed(const std::string& error) {
  std::fprintf(stderr, "town: settings: %s\n", error.c_str());
  return false;
}

}  // namespace

bool PlayRunner::LoadSettings() {
  std::string error;
  if (!BootSettings::Load(options_.settingsFile, &error)) return SettingsFailed(error);
  return true;
}

bool PlayRunner::PointAtServer() {
  std::printf("town: playing against %s (%s settings), data in %s\n",
              base_.empty() ? "the configured servers" : base_.c_str(),
              BootSettings::Get().development ? "development" : "live", dataDir_.c_str());
  if (base_.empty()) return true;
  // The server's own address comes last, over the content's and the given settings.
  BootSettingsData data = BootSettings::Get();
  std::string error;
  if (!BootSettings::ReadOver(ServerSettings(base_, ntpPort_), data, &error)) return SettingsFailed(error);
  if (std::string invalid = BootSettings::Validate(data); !invalid.empty()) return SettingsFailed(invalid);
  BootSettings::Apply(data);
  return true;
}

void PlayRunner::Step() {
  host_->Step();
  clock_.Follow(host_->clock());
  report_->Poll();
  if (options_.crashAt >= 0 && engine::Time::unscaledTimeAsDouble() >= options_.crashAt) Crash();
  town_->Poll();
  // What the runner's player does after the frame is one input: its writes commit as one.
  host_->HandleInput([&] {
    AnswerPopups(*report_);
    if (follower_) {
      const std::string done = follower_->Frame(host_->frameDelta());
      if (!done.empty()) report_->Note(done);
      for (const std::string& finding : follower_->TakeNewFindings()) report_->Note(finding);
    }
    if (freePlayer_)
      if (const std::string done = freePlayer_->Frame(host_->frameDelta()); !done.empty()) report_->Note(done);
  });
  if (engine::Application::QuitRequested()) quitEarly_ = true;
}

bool PlayRunner::BootToTitle() {
  host_->HandleInput([&] { host_->LoadScene("Title"); });
  for (double t = 0; t < options_.bootLimit && !quitEarly_; t += host_->frameDelta()) {
    Step();
    if (TitleController::IsReadyToStart()) return true;
    // The popups of a server's answer that ends the boot: a player reads them and goes no further.
    for (const char* stop : {"UserBan", "RequireUpdate", "CheckServer", "CheckError"})
      if (Managers::Instance() && Managers::UI().IsPopupVisible(stop)) {
        bootStoppedAt_ = std::string("Popup_") + stop;
        report_->Note("the boot stopped at " + bootStoppedAt_);
        // Its show takes a few frames before it takes presses.
        PlayFrames(PopupFacility::kShowFrames + 2);
        return false;
      }
  }
  if (!quitEarly_) report_->Note("the title never became ready");
  return false;
}

bool PlayRunner::EnterTown() {
  report_->Note("\"Touchtostart\" is showing");
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool firstStart = player && player->IsFirstStart;
  host_->HandleInput([] { TitleController::PressStart(); });
  report_->Note("pressed start");
  if (firstStart && !MakeFirstCustomization()) return false;
  for (double t = 0; t < 30 && !quitEarly_; t += host_->frameDelta()) {
    Step();
    if (LoadingController::IsInScene(SceneType::Main)) return true;
  }
  if (!quitEarly_) report_->Note("the town was not reached");
  return false;
}

bool PlayRunner::PressWhenReady(const std::string& path, double seconds) {
  engine::ui::PressResult result;
  for (double t = 0; t < seconds && !quitEarly_; t += host_->frameDelta()) {
    result = host_->HandleInput([&] { return engine::ui::Press(path); });
    if (result) return true;
    Step();
  }
  if (!quitEarly_) report_->Note("could not press " + path + ": " + result.Describe());
  return false;
}

bool PlayRunner::MakeFirstCustomization() {
  const std::string popup = "Popup_FirstCustomize/Container/";
  // Types a name into a field as a player would: focus, type, leave the field.
  auto type = [&](const std::string& field, const std::string& name) {
    if (!PressWhenReady(popup + field)) return false;
    engine::GameObject* go = engine::ui::FindUIObject(popup + field);
    auto* input = go ? go->GetComponent<engine::ui::InputField>() : nullptr;
    if (!input) return false;
    host_->HandleInput([&] {
      input->SetText(name);
      input->DeactivateInputField();
    });
    return true;
  };
  // The first shown cell of a list.
  auto firstCell = [&](const std::string& content) -> std::string {
    engine::GameObject* parent = engine::ui::FindUIObject(popup + content);
    if (!parent) return {};
    for (std::size_t i = 0; i < parent->transform().childCount(); ++i) {
      engine::GameObject* cell = parent->transform().GetChild(i)->gameObject();
      if (cell->activeInHierarchy()) return popup + content + "/" + cell->name();
    }
    return {};
  };
  auto dress = [&](const char* who) {
    for (const char* content : {"HairContent", "SkinContent"}) {
      const std::string cell = firstCell(content);
      if (cell.empty() || !PressWhenReady(cell)) return false;
    }
    report_->Note(std::string("first customisation: chose the ") + who + "'s hair and skin");
    return true;
  };
  // The popup opens behind the title's ink transition.
  if (!PressWhenReady(popup + "InputField_Player", 10)) return false;
  if (!dress("player") || !type("InputField_Player", "Biscuit")) return false;
  if (!PressWhenReady(popup + "Btn_Next") || !dress("partner") || !type("InputField_Partner", "Pumpkin")) return false;
  if (!PressWhenReady(popup + "Btn_Confirm") || !PressWhenReady("Popup_FirstCustomizeConfirm/Container/Btn_Confirm"))
    return false;
  report_->Note("first customisation: named the two and confirmed");
  return true;
}

void PlayRunner::StayInTown() {
  report_->Section(fmt::format("town ({} simulated seconds)", options_.seconds));
  Play(options_.seconds);
}

void PlayRunner::Play(double seconds) {
  for (double t = 0; t < seconds && !quitEarly_; t += host_->frameDelta()) Step();
}

void PlayRunner::PlayFrames(int frames) {
  for (int i = 0; i < frames && !quitEarly_; ++i) Step();
}

bool PlayRunner::RunScript() {
  report_->Section("script " + options_.scriptFile);
  ScriptHost host;
  host.play = [this](double seconds) { Play(seconds); };
  host.frames = [this](int frames) { PlayFrames(frames); };
  host.note = [this](const std::string& text) { report_->Note(text); };
  host.open = [this](const std::string& name) {
    // Opening a popup by name is a developer's way in: live settings leave a player the game's own.
    if (!BootSettings::Get().development) {
      report_->Note("open " + name + ": refused on live settings");
      return false;
    }
    if (!PopupFacility::Exists("Popup_" + name)) return false;
    Managers::UI().ShowPopup(name);
    return true;
  };
  host.resume = [this] {
    host_->Pause();
    host_->Resume();
  };
  host.away = [this](double seconds) {
    host_->Pause();
    host_->clock().AdvanceSeconds(seconds);
    clock_.Follow(host_->clock());
    ServerTime::State& clock = ServerTime::Clock();
    clock.cachedTime = clock.cachedTime.AddSeconds(seconds);
    if (clock.simulatedTime) clock.simulatedServerTime = clock.simulatedServerTime.AddSeconds(seconds);
    host_->Resume();
  };
  host.popupOpen = [](const std::string& name) { return Managers::Instance() && Managers::UI().IsPopupVisible(name); };
  host.openPopups = [] {
    return Managers::Instance() ? Managers::UI().Popups().QueueNames() : std::vector<std::string>{};
  };
  host.quit = [this] { scriptQuit_ = true; };
  host.crash = [this] { Crash(); };
  host.input = [this](const std::function<void()>& handle) { host_->HandleInput(handle); };
  host.crashInCommit = [this](int point) { CrashInCommit(point); };
  host.frameDelta = host_->frameDelta();
  std::unique_ptr<ScreenCheck> screens;
  if (options_.screenCheck) {
    screens = std::make_unique<ScreenCheck>(std::filesystem::path(options_.scriptFile).filename().string());
    screens->Attach(host);
  }
  std::string error;
  bool ok = script_->Run(host, error);
  if (screens) {
    const std::vector<std::string> faults = screens->Faults();
    for (const std::string& fault : faults) report_->Note("screen check: " + fault);
    if (ok && !faults.empty()) {
      ok = false;
      error = fmt::format("the screen check found {} fault(s), the first: {}", faults.size(), faults.front());
    }
  }
  if (!ok) {
    report_->Note("the script ended: " + error);
    std::fprintf(stderr, "town: %s\n", error.c_str());
  }
  return ok;
}

void PlayRunner::Crash() {
  report_->Note("crash: the process ends here, saving nothing more");
  // The world's clock goes on past a crash: the next run on this folder starts where it stopped.
  // Written apart from the game's files, so that no write the game still holds gets out with it.
  engine::FileSystem clockFiles;
  if (!clock_.Store(clockFiles)) std::fprintf(stderr, "town: the clock could not be stored\n");
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(kCrashExitCode);
}

void PlayRunner::CrashInCommit(int point) {
  engine::FileSystem& files = host_->engine().files;
  files.SetCommitProbe([this, point, &files](int at, const std::vector<std::string>& paths) {
    auto names = [&] {
      std::string out;
      for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + std::filesystem::path(p).filename().string();
      return out;
    };
    const int last = static_cast<int>(paths.size()) + 1;
    if (at == point) {
      report_->Note(fmt::format("crash in a commit of {} file(s) ({}) at its point {} of 0 to {}", paths.size(), names(),
                                point, last));
      Crash();
    }
    if (at < last) return;
    report_->Note(fmt::format("crash-in-commit {}: the commit of {} file(s) ({}) ends at point {}; the run goes on",
                              point, paths.size(), names(), last));
    files.SetCommitProbe(nullptr);
  });
}

bool PlayRunner::QuitAndUpload() {
  report_->Section(quitEarly_ ? "quit (asked by the game)" : "quit");
  const int uploadsBefore = report_->acceptedUploads();
  // The game uploads at quit only from a played scene; from the title (after an account deletion,
  // say) there is nothing to upload.
  const bool expectUpload = !Managers::Instance() || Managers::Scene().CurrentSceneType != SceneType::Title;
  host_->Quit();
  // The quit upload is on its way: wait for it (real time, bounded).
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (curl_->InFlight() > 0 && std::chrono::steady_clock::now() < until) {
    curl_->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A refused or unanswered quit upload leaves the server behind the device: the run failed.
  const bool uploaded = report_->acceptedUploads() > uploadsBefore;
  if (!expectUpload && !uploaded) report_->Note("the game quit from the title: nothing to upload");
  else report_->Note(uploaded ? "the quit upload was accepted" : "the quit upload did not reach the server");
  report_->PrintSaves(dataDir_);
  report_->PrintSummary();
  return uploaded || !expectUpload;
}

}  // namespace town
