/*
 * Lets a test talk to a local server over real HTTP while controlling its content folder, its
 * clock and the session used. SetUp writes the tables, starts the server, installs the transport
 * and creates a session, in that order. The request helpers build a request and pass it to
 * Exchange, which steps frames until the reply is in. A test that needs other content writes its
 * files and calls StartServer again, which replaces the server but keeps the folder, the clock and
 * the cookie.
 */
#pragma once
// A host with the local server running in-process on a free loopback port, the curl transport as
// the host's HTTP client, and sample tables in a private content folder.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "localserver/LocalServer.h"
#include "support/EngineFixture.h"

namespace testing_support {

class LocalServerTest : public EngineTest {
 protected:
  // 1 March 2024 12:00:00 UTC.
  static constexpr int64_t kStartMs = 1709294400000;

  void SetUp() override {
    EngineTest::SetUp();
    WriteTable("Furniture", R"([{"Index":1,"CodeName":"Sofa_01"},{"Index":2,"CodeName":"Lamp_02"}])");
    WriteTable("Cookware", R"([{"Index":10,"CodeName":"Grill"}])");
    WriteTable("Quest", R"([])");
    StartServer();
    UseCurl();
    // The session is made directly on the server, without a sign-in request; the returned text is
    // sent as the Cookie header.
    cookie = server->CreateSession("Tester");
    ASSERT_FALSE(cookie.empty());
  }

  void TearDown() override {
    // The client first, so its kept-alive connections close before the server stops.
    engine::net::Http::SetTransport(nullptr);
    // Http owned the transport and has just been told to drop it, so this plain pointer must not
    // be used any longer.
    curl = nullptr;
    if (server) server->Stop();
    EngineTest::TearDown();
  }

  // Replaces a running server. The content folder, the clock and the test endpoints are set here
  // in any case, so a caller's values for those three are lost.
  void StartServer(localserver::LocalServerOptions options = {}) {
    if (server) server->Stop();
    options.contentRoot = content.path();
    // The server reads the time through this function, so a test moves it by changing now: adding
    // 60000 puts the server one minute ahead.
    options.clock = [this] { return now.load(); };
    options.testEndpoints = true;
    server = std::make_unique<localserver::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }

  void UseCurl() {
    auto t = std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{.frameWaitMilliseconds = 20, .waitForReply = true});
    // Taken before the move, after which t is empty.
    curl = t.get();
    engine::net::Http::SetTransport(std::move(t));
  }

  // The project's price table and every static table, for the rules that read them.
  void UseProjectPriceTable() {
    namespace fs = std::filesystem;
    // Copies the project's files over the samples, replacing tables of the same name. The running
    // server is not restarted here.
    const fs::path project = engine::DefaultContentRoot();
    fs::create_directories(content.path() + "/server");
    fs::copy_file(project / "server/diamond_prices.json", content.path() + "/server/diamond_prices.json",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(content.path() + "/tables");
    for (const auto& table : fs::directory_iterator(project / "tables"))
      fs::copy_file(table.path(), fs::path(content.path()) / "tables" / table.path().filename(),
                    fs::copy_options::overwrite_existing);
  }

  void WriteTable(const std::string& key, const std::string& text) {
    std::filesystem::create_directories(content.path() + "/tables");
    std::ofstream(content.path() + "/tables/" + key + ".json", std::ios::binary) << text;
  }

  // One exchange through the host's transport, stepping frames until it completes.
  engine::net::HttpResponse Exchange(engine::net::HttpRequest request) {
    // Shared with the callback because the wait can give up after its limit of 20. A late reply
    // then still writes to live memory and not to a variable of a function that has returned.
    auto result = std::make_shared<std::optional<engine::net::HttpResponse>>();
    engine::net::Http::Send(std::move(request), [result](const engine::net::HttpResponse& r) { *result = r; });
    // A fatal assertion cannot be used in a function that returns a value, so a timeout is
    // recorded here and the caller gets a failure response.
    EXPECT_TRUE(RunUntil([&] { return result->has_value(); }, 20)) << "no reply";
    return result->value_or(engine::net::HttpResponse::Failure("no reply"));
  }

  engine::net::HttpRequest FormRequest(const std::string& path, engine::net::FormFields fields,
                                       const std::optional<std::string>& withCookie) {
    engine::net::HttpRequest r;
    r.url = server->BaseUrl() + path;
    r.SetForm(std::move(fields));
    // Without a cookie the header is left out altogether, which is how PostAs with nullopt sends a
    // request as nobody.
    if (withCookie) r.headers.emplace_back("Cookie", *withCookie);
    return r;
  }

  engine::net::HttpResponse Post(const std::string& path, engine::net::FormFields fields = {}) {
    return Exchange(FormRequest(path, std::move(fields), cookie));
  }
  engine::net::HttpResponse PostAs(const std::optional<std::string>& who, const std::string& path,
                                   engine::net::FormFields fields = {}) {
    return Exchange(FormRequest(path, std::move(fields), who));
  }
  engine::net::HttpResponse PostJson(const std::string& path, const std::string& body,
                                     const std::optional<std::string>& who) {
    engine::net::HttpRequest r;
    r.url = server->BaseUrl() + path;
    r.SetRawBody(body, "application/json; charset=UTF-8");
    if (who) r.headers.emplace_back("Cookie", *who);
    return Exchange(std::move(r));
  }
  engine::net::HttpResponse PostJson(const std::string& path, const std::string& body) {
    return PostJson(path, body, cookie);
  }

  // The reply's "response" member (or the member named) as compact JSON text.
  static std::string Member(const engine::net::HttpResponse& r, const std::string& name = "response") {
    auto doc = engine::json::Document::Parse(r.body);
    if (!doc) return "<not json>";
    engine::json::In m = doc->Root().Member(name);
    return m.Missing() ? "<missing>" : m.Serialize();
  }

  // Declared before the server, so it is destroyed after it and the folder outlasts the server
  // that uses it.
  TempDir content;
  // Milliseconds since 1970. Atomic, so that it can be read from another thread while a test
  // changes it.
  std::atomic<int64_t> now{kStartMs};
  std::unique_ptr<localserver::LocalServer> server;
  engine::net::CurlTransport* curl = nullptr;
  std::string cookie;
};

}  // namespace testing_support
