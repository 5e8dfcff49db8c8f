#pragma once
// Fixtures for the record and table transfers: a game with its store's folders set up, either
// against an in-memory game server (handlers by path, every request recorded) or against the local
// server running in-process on loopback with the curl transport and a signed-in session.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "data/ModelCatalog.h"
#include "engine/io/Resources.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "localserver/LocalServer.h"
#include "localserver/Tables.h"
#include "server/DumpLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "support/LosingTransport.h"
#include "support/RecordFixture.h"
#include "state/records/Json_Client_TutorialLog.h"

namespace testing_support {

// The records of "data/dump/save" bodies.
inline std::vector<DumpData> SavedRecords(const engine::net::HttpRequest& request) {
  std::vector<DumpData> list;
  EXPECT_TRUE(engine::json::FromJson(request.body, list)) << request.body;
  return list;
}

inline std::vector<std::string> KeysOf(const std::vector<DumpData>& list) {
  std::vector<std::string> keys;
  for (const auto& d : list) keys.push_back(d.key);
  return keys;
}

// The values of a form's "key" fields, in order.
inline std::vector<std::string> FormKeys(const engine::net::HttpRequest& request) {
  std::vector<std::string> keys;
  for (const auto& [k, v] : request.form)
    if (k == "key") keys.push_back(v);
  return keys;
}

// A transport that records every request and passes it on.
class RecordingTransport : public engine::net::HttpTransport {
 public:
  explicit RecordingTransport(std::unique_ptr<engine::net::HttpTransport> inner) : inner_(std::move(inner)) {}
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    requests.push_back(request);
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight(); }
  std::vector<engine::net::HttpRequest> To(const std::string& path) const {
    std::vector<engine::net::HttpRequest> out;
    for (const auto& r : requests)
      if (engine::net::MemoryTransport::Matches(r.url, path)) out.push_back(r);
    return out;
  }
  std::vector<engine::net::HttpRequest> requests;

 private:
  std::unique_ptr<engine::net::HttpTransport> inner_;
};

// The game's store and server manager against an in-memory game server.
class MemorySyncTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    engine::Engine::Get().clock.SetNow(engine::DateTime(2027, 3, 1, 12, 0, 0));
    auto t = std::make_unique<engine::net::MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("data/dump/save", 200, R"({"response":{}})");
    mem->Reply("log/client", 200, R"({"response":{}})");
  }
  ServerManager& server() { return *Managers::Server(); }
  int64_t Now() const { return engine::Engine::Get().clock.Now().ToUnixSeconds(); }
  std::vector<engine::net::HttpRequest> Saves() const { return mem->RequestsTo("data/dump/save"); }
  // Every kind bound from its defaults and saved once locally (all sixty in the version table);
  // the player row names its account, so it loads back from its file, and the tutorial log holds
  // the row play gives it first (an empty one would ask the server for its copy).
  void SaveEveryKind() {
    data().FirstDumpLoad();
    data().PlayerData()->CurrentUID = "Google_1";
    auto log = std::make_shared<Json_Client_TutorialLog>();
    log->Index = 100;
    log->CodeName = "TutoBreakFurniture";
    log->SuccessCount = 1;
    data().Client_TutorialLogList = {log};
    MakeDumpFolder();
    data().AllSave();
  }
  engine::net::MemoryTransport* mem = nullptr;
};

// The game against the local server on loopback, signed in.
class LocalSyncTest : public RecordTest {
 protected:
  // 1 March 2027 12:00:00 UTC.
  static constexpr int64_t kStartMs = 1803902400000;

  void SetUp() override {
    RecordTest::SetUp();
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixSeconds(kStartMs / 1000));
    CopyServerTables();
    StartServer();
    UseCurl();
    SignIn();
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    recorder = nullptr;
    losing = nullptr;
    if (localServer) localServer->Stop();
    RecordTest::TearDown();
  }

  // The server serves a private copy of the project's tables, so single files can change.
  void CopyServerTables() {
    namespace fs = std::filesystem;
    fs::create_directories(serverContent.path() + "/tables");
    for (const auto& entry : fs::directory_iterator(fs::path(engine::DefaultContentRoot()) / "tables"))
      fs::copy_file(entry.path(), fs::path(serverContent.path()) / "tables" / entry.path().filename());
  }
  void WriteServerTable(const std::string& key, const std::string& text) {
    std::ofstream(serverContent.path() + "/tables/" + key + ".json", std::ios::binary) << text;
  }
  void StartServer() {
    localserver::LocalServerOptions options;
    options.contentRoot = serverContent.path();
    options.clock = [] { return kStartMs; };
    options.testEndpoints = true;
    options.ntp = false;
    localServer = std::make_unique<localserver::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(localServer->Start(&error)) << error;
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Main, localServer->BaseUrl());
  }
  // Curl under a transport that can drop replies (losing) under the recording one.
  void UseCurl() {
    auto lose = std::make_unique<LosingTransport>(
        std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{.frameWaitMilliseconds = 20, .waitForReply = true}));
    losing = lose.get();
    auto rec = std::make_unique<RecordingTransport>(std::move(lose));
    recorder = rec.get();
    engine::net::Http::SetTransport(std::move(rec));
  }
  // The session cookie comes back in the reply and stays in the transport's jar.
  void SignIn() {
    bool done = false;
    HttpManager::Request("test/session", true, [&](const Response& r) {
      EXPECT_TRUE(r.Success);
      r.Json["player_id"].GetInt64(account);
      done = true;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 20));
    recorder->requests.clear();
  }
  // Frames until nothing is in flight any more.
  bool Settle(double limitSeconds = 20) {
    return RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, limitSeconds);
  }
  ServerManager& server() { return *Managers::Server(); }

  TempDir serverContent;
  int64_t account = 0;
  std::unique_ptr<localserver::LocalServer> localServer;
  RecordingTransport* recorder = nullptr;
  LosingTransport* losing = nullptr;
};

// Against the in-memory server: the version list is answered as given and "data/dump/load" hands
// back serverCopies (key -> version and rows) for the keys asked.
class DumpListTest : public MemorySyncTest {
 protected:
  void SetUp() override {
    MemorySyncTest::SetUp();
    MarkAllTablesBound();
    mem->On("data/dump/load", [this](const engine::net::HttpRequest& r) {
      std::string dump;
      for (const auto& key : FormKeys(r)) {
        auto it = serverCopies.find(key);
        if (it == serverCopies.end()) continue;
        if (!dump.empty()) dump += ",";
        dump += R"({"key":")" + key + R"(","version":)" + std::to_string(it->second.first) + R"(,"data":)" +
                engine::json::Quote(it->second.second) + "}";
      }
      return engine::net::HttpResponse::Reply(200, R"({"response":{"dump":[)" + dump + "]}}");
    });
  }
  // The server's version list; then the whole decision and its downloads.
  void List(const std::map<std::string, int64_t>& versions) {
    std::string body;
    for (const auto& [k, v] : versions) body += (body.empty() ? "" : ",") + ("\"" + k + "\":" + std::to_string(v));
    mem->Reply("data/dump/list", 200, R"({"response":{"dump_version":{)" + body + "}}}");
    DumpLogic::DumpList();
    RunFrames(4);
  }
  std::vector<engine::net::HttpRequest> Loads() const { return mem->RequestsTo("data/dump/load"); }
  std::map<std::string, int64_t> AllKeysAt(int64_t v) {
    std::map<std::string, int64_t> m;
    for (const auto& key : DumpLogic::SetupDumpList()) m[key] = v;
    return m;
  }
  std::map<std::string, std::pair<int64_t, std::string>> serverCopies;
};

// Against the local server: one start's table step at a time.
class TableStepTest : public LocalSyncTest {
 protected:
  void SetUp() override {
    LocalSyncTest::SetUp();
    data().InitComplete();
  }
  bool AllBound() {
    for (const auto& table : ModelCatalog::Tables())
      if (!(data().*table.flag)) return false;
    return true;
  }
  // One start's table step: the list request and whatever downloads it causes.
  void Start() {
    recorder->requests.clear();
    if (clearLogEachStart) engine::Debug::ClearLines();
    data().InitComplete();
    DumpLogic::ModelList();
    ASSERT_TRUE(Settle());
  }
  bool clearLogEachStart = false;
};

}  // namespace testing_support
