#pragma once
// The boot road against the local server in-process on loopback: the project's content (tables,
// texts, events), the curl transport behind a recorder that can also make chosen paths fail as a
// server that is down would (no reply at all), boot settings that point the gate, the country
// look-up and the network clock at the local server, and the title scene started.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/popups/Popup_CheckError.h"
#include "core/GameStartup.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/UITree.h"
#include "localserver/LocalServer.h"
#include "server/BootSettings.h"
#include "server/TitleController.h"
#include "core/popups/PopupFacility.h"
#include "support/EngineFixture.h"

namespace testing_support {

// Records every request; requests to the paths in down get no reply (delivered in a later frame).
// Requests to the paths in lost reach the server and their callers see no reply (a time-out);
// requests to the paths in held reach the server and their replies are kept (never delivered);
// requests to the paths in stalled are kept unsent (a connection that never opens).
class BootTransport : public engine::net::HttpTransport {
 public:
  explicit BootTransport(std::unique_ptr<engine::net::CurlTransport> inner) : inner_(std::move(inner)) {
    engine_ = &engine::Engine::Get();
    std::weak_ptr<bool> alive = alive_;
    hook_ = engine_->AddFrameHook([this, alive] {
      if (auto a = alive.lock(); a && *a) DeliverFailures();
    });
  }
  ~BootTransport() override {
    *alive_ = false;
    if (engine::Engine::Current() == engine_) engine_->RemoveFrameHook(hook_);
  }
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    requests.push_back(request);
    auto named = [&request](const std::set<std::string>& paths) {
      for (const auto& path : paths)
        if (engine::net::MemoryTransport::Matches(request.url, path)) return true;
      return false;
    };
    if (named(down)) {
      failing_.push_back(std::move(done));
      return;
    }
    if (named(stalled)) {
      ++stalledCount;
      return;
    }
    if (named(lost)) {
      inner_->Send(std::move(request), [done = std::move(done)](const engine::net::HttpResponse&) {
        done(engine::net::HttpResponse::Failure("Operation timed out"));
      });
      return;
    }
    if (named(held)) {
      inner_->Send(std::move(request), [this](const engine::net::HttpResponse&) { ++heldReplies; });
      return;
    }
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight() + failing_.size(); }
  engine::net::CurlTransport& curl() { return *inner_; }

  std::vector<engine::net::HttpRequest> requests;
  std::set<std::string> down;
  std::set<std::string> lost;
  std::set<std::string> held;
  std::set<std::string> stalled;
  int heldReplies = 0;
  int stalledCount = 0;

 private:
  void DeliverFailures() {
    auto now = std::move(failing_);
    failing_.clear();
    for (auto& done : now) done(engine::net::HttpResponse::Failure("Couldn't connect to server"));
  }
  std::unique_ptr<engine::net::CurlTransport> inner_;
  std::deque<engine::net::HttpCallback> failing_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Engine* engine_ = nullptr;
  int hook_ = 0;
};

class BootTest : public EngineTest {
 protected:
  // 1 March 2027 12:00:00 UTC.
  static constexpr int64_t kStartMs = 1803902400000;

  void SetUp() override {
    EngineTest::SetUp();
    StartServer(ServerOptions());
  }

  localserver::LocalServerOptions ServerOptions() {
    localserver::LocalServerOptions options;
    options.contentRoot = engine::DefaultContentRoot();
    options.clock = [this] { return serverNow.load(); };
    return options;
  }
  // Starts the server (again) with these options.
  void StartServer(const localserver::LocalServerOptions& options) {
    if (server) server->Stop();
    server = std::make_unique<localserver::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }

  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    transport = nullptr;
    if (server) server->Stop();
    EngineTest::TearDown();
  }

  // The settings a runner would load for this server.
  BootSettingsData Settings() const {
    BootSettingsData s;
    s.development = true;
    s.clientKey = {"prerel0cattown0key20", "devel0cattown0key020", "live00cattown0key00022"};
    s.serviceGate.development = server->BaseUrl() + "ox/";
    s.reward.development = server->BaseUrl() + "reward/";
    s.geolocation = server->BaseUrl();
    s.ntp.first = {"127.0.0.1", server->NtpPort()};
    s.ntp.second = {"127.0.0.1", server->NtpPort()};
    return s;
  }

  // A run of the game: the program load, the settings, the transport and the title scene.
  void StartGame(engine::net::CurlOptions curlOptions = {.frameWaitMilliseconds = 20, .waitForReply = true}) {
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixMilliseconds(serverNow.load()));
    auto t = std::make_unique<BootTransport>(std::make_unique<engine::net::CurlTransport>(curlOptions));
    transport = t.get();
    engine::net::Http::SetTransport(std::move(t));
    GameStartup::OnProgramLoad();
    BootSettings::Apply(Settings());
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Title"));
  }

  // Quits (the quit road's upload is sent and answered), then starts a new run on the same data
  // folder, or on a new one.
  void QuitAndRestart(bool newDataFolder = false, int64_t laterMs = 3600 * 1000) {
    QuitGame();
    transport = nullptr;
    StopHost();
    if (newDataFolder) std::filesystem::remove_all(dataDir() + "/data");
    serverNow += laterMs;
    StartHost();
  }

  void QuitGame() {
    host().Quit();
    // The frame loop has stopped: the transport is polled until the quit's upload is answered.
    for (int i = 0; i < 500 && transport && transport->curl().InFlight() > 0; ++i) transport->curl().Poll();
  }

  // Runs until done() holds, accepting the terms of use whenever they are asked.
  bool BootUntil(const std::function<bool()>& done, double limitSeconds = 30) {
    return RunUntil(
        [&] {
          if (Managers::Instance() && Managers::UI().Popups().StateOf(TermsPopup()) ==
                                          PopupFacility::State::Shown) {
            ++termsShown;
            engine::ui::Press("Popup_TermsofUse/Container/Btn_AllAgree");
          }
          return done();
        },
        limitSeconds);
  }
  bool BootToReady(double limitSeconds = 60) {
    return BootUntil([] { return TitleController::IsReadyToStart(); }, limitSeconds);
  }

  engine::GameObject* TermsPopup() const {
    return Managers::Instance() ? Managers::UI().Popups().Instance("Popup_TermsofUse") : nullptr;
  }

  // The paths asked, in order ("ox/gate/info", "auth/login", ...), without the query.
  std::vector<std::string> Paths(bool withAudit = false) const {
    std::vector<std::string> out;
    for (const auto& r : transport->requests) {
      std::string path = engine::net::MemoryTransport::PathOf(r.url);
      if (!path.empty() && path.front() == '/') path.erase(0, 1);
      if (!withAudit && path == "log/client") continue;
      out.push_back(path);
    }
    return out;
  }
  int Count(const std::string& path) const {
    const auto p = Paths(true);
    return static_cast<int>(std::count(p.begin(), p.end(), path));
  }

  // The error popup when it is up.
  Popup_CheckError* ErrorPopup() const {
    if (!Managers::Instance() || !Managers::UI().IsPopupVisible("CheckError")) return nullptr;
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_CheckError");
    return go ? go->GetComponent<Popup_CheckError>() : nullptr;
  }
  bool WaitForPopup(const std::string& name, double limitSeconds = 30) {
    return RunUntil(
        [&] {
          return Managers::Instance() && Managers::UI().Popups().StateOf(Managers::UI().Popups().Instance("Popup_" + name)) ==
                                             PopupFacility::State::Shown;
        },
        limitSeconds);
  }

  std::atomic<int64_t> serverNow{kStartMs};
  std::unique_ptr<localserver::LocalServer> server;
  BootTransport* transport = nullptr;
  int termsShown = 0;
};

}  // namespace testing_support
