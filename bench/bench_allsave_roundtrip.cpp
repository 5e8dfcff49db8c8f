// One whole-state upload (AllSave: all sixty kinds in one "data/dump/save") to the local server
// running in-process on loopback, from the call until the server's reply has been taken in.
// Two players: fresh default rows, and a long-time player (1,000 owned furniture rows, 2,000
// placements). Counters: requests per upload, bytes of the request body, bytes stored.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/LongTimePlayer.h"
#include "bench/support/TitleHost.h"
#include "core/GameStartup.h"
#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/host/Host.h"
#include "engine/log/Debug.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "localserver/LocalServer.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"

namespace {

// Passes every request on and counts them and their body bytes.
class CountingTransport : public engine::net::HttpTransport {
 public:
  explicit CountingTransport(std::unique_ptr<engine::net::HttpTransport> inner) : inner_(std::move(inner)) {}
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    ++requests;
    bytes += request.body.size();
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight(); }
  int64_t requests = 0;
  int64_t bytes = 0;

 private:
  std::unique_ptr<engine::net::HttpTransport> inner_;
};

class Session {
 public:
  explicit Session(bool longTimePlayer) : host_("cat-town-bench-allsave-roundtrip") {
    localserver::LocalServerOptions serverOptions;
    serverOptions.ntp = false;
    serverOptions.testEndpoints = true;
    server_ = std::make_unique<localserver::LocalServer>(serverOptions);
    ok_ = server_->Start();
    auto t = std::make_unique<CountingTransport>(
        std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{20}));
    transport_ = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Main, server_->BaseUrl());
    bool signedIn = false;
    HttpManager::Request("test/session", true, [&](const Response& r) {
      signedIn = r.Success;
      r.Json["player_id"].GetInt64(account_);
    });
    host().RunUntil([&] { return signedIn; }, 20);
    ok_ = ok_ && signedIn;

    DataManager& data = Managers::Data();
    data.SetupPath();
    engine::Engine::Get().files.CreateDirectory(data.DumpPath);
    for (const auto& table : ModelCatalog::Tables()) data.*table.flag = true;
    data.FirstDumpLoad();
    data.PlayerData()->CurrentUID = "bench";
    if (longTimePlayer) AddLongTimePlayerRows(data);
    data.AllSave();  // every kind in the version table
    ok_ = ok_ && OxtelService::DumpLists.size() == 60;
  }
  ~Session() {
    engine::net::Http::SetTransport(nullptr);
    server_->Stop();
  }
  bool ok() const { return ok_; }
  engine::Host& host() { return host_.host(); }
  CountingTransport& transport() { return *transport_; }
  localserver::LocalServer& server() { return *server_; }
  int64_t account() const { return account_; }

 private:
  TitleHost host_;
  std::unique_ptr<localserver::LocalServer> server_;
  CountingTransport* transport_ = nullptr;
  bool ok_ = false;
  int64_t account_ = 0;
};

void BM_AllSaveRoundTrip(benchmark::State& state) {
  Session session(state.range(0) != 0);
  if (!session.ok()) {
    state.SkipWithError("the local server or the session could not start");
    return;
  }
  ServerManager& manager = *Managers::Server();
  const int64_t requestsBefore = session.transport().requests;
  const int64_t bytesBefore = session.transport().bytes;
  int64_t uploads = 0;
  for (auto _ : state) {
    manager.AllSave();
    session.host().RunUntil([&] { return session.transport().InFlight() == 0; }, 30);
    ++uploads;
    state.PauseTiming();
    session.host().RunFor(0.25);  // the local re-saves that follow every upload
    state.ResumeTiming();
  }
  const double n = static_cast<double>(uploads);
  state.counters["requests/upload"] = static_cast<double>(session.transport().requests - requestsBefore) / n;
  state.counters["bytes/upload"] = static_cast<double>(session.transport().bytes - bytesBefore) / n;
  state.counters["kinds stored"] = static_cast<double>(session.server().store().DumpVersions(session.account()).size());
}
BENCHMARK(BM_AllSaveRoundTrip)->ArgName("long_time_player")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
