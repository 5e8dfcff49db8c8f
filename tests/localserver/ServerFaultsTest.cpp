// The local server under hostile or broken clients: chunked bodies beyond the cap, stalled
// connections, calls with the wrong media type or body, expired sessions.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "LocalServerFixture.h"
#include <fmt/format.h>
#include "support/Loopback.h"

namespace {

using engine::net::FormFields;
using testing_support::LocalServerTest;

// A plain TCP client on loopback that sends exactly what it is given.
class RawClient {
 public:
  // A failure is only recorded here, since a constructor cannot return it; callers check
  // connected() or the result of Send.
  explicit RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = testing_support::LoopbackAddress(port);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would hold the same descriptor, and both objects would close it.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  // One send call may take only part of the text, so it is repeated from where the last one
  // stopped. MSG_NOSIGNAL turns a connection closed by the server into a false result; otherwise
  // the signal could end the whole test program.
  bool Send(const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  // What the server sends until it closes the connection, waiting at most waitMs for each part.
  std::string ReadUntilClosed(int waitMs = 10000) {
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      // A wait that runs out, an error and a closed connection all end the loop the same way, and
      // the caller gets whatever arrived until then.
      if (::poll(&p, 1, waitMs) <= 0) break;
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  // Whether the server still holds the connection open without having answered.
  bool StillWaiting() {
    char c;
    // Looks without blocking and without removing the byte, so the check can be repeated. A result
    // of 0 means the server has closed the connection and 1 that it has sent something; only
    // "nothing yet" counts as waiting.
    const ssize_t n = ::recv(fd_, &c, 1, MSG_DONTWAIT | MSG_PEEK);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// The length is written in hexadecimal, as chunked encoding requires: 600 bytes start with "258".
// Empty data would produce the end mark of the body, so it must not be passed for an ordinary
// chunk.
std::string Chunk(const std::string& data) { return fmt::format("{:x}\r\n{}\r\n", data.size(), data); }

class ServerFaultsTest : public LocalServerTest {
 protected:
  // Sends no Content-Length, so the server can learn the size only by counting as it reads. The
  // text ends with the empty line after the headers, and the caller adds the chunks.
  std::string ChunkedHead(const std::string& path) const {
    return "POST /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie +
           "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
  }
  // The versions of the saved records as the server lists them; comparing them before and after
  // shows whether a save took effect.
  std::string Versions() { return Member(Post("data/dump/list")); }
};

TEST_F(ServerFaultsTest, ChunkedBodiesAreCappedAsBodiesWithALengthAre) {
  localserver::LocalServerOptions o;
  o.maxBodyBytes = 1024;
  StartServer(o);
  // The session has to be created again because the server was replaced by one with other options.
  cookie = server->CreateSession();

  // Within the cap a chunked body is read whole.
  RawClient small(server->Port());
  ASSERT_TRUE(small.connected());
  // The chunk border falls in the middle of the JSON object, so the body can be parsed only after
  // the chunks are joined.
  ASSERT_TRUE(small.Send(ChunkedHead("data/dump/save") + Chunk(R"([{"version":3,"data":"x",)") +
                         Chunk(R"("key":"Player"}])") + "0\r\n\r\n"));
  const std::string ok = small.ReadUntilClosed();
  EXPECT_EQ(ok.rfind("HTTP/1.1 200", 0), 0u) << ok;
  EXPECT_EQ(Versions(), R"({"dump_version":{"Player":3}})");

  // Beyond it the answer comes as soon as the cap is passed: the body never ends here, so a server
  // that read on would not answer at all.
  RawClient big(server->Port());
  ASSERT_TRUE(big.connected());
  // The first chunk has 622 bytes and is within the cap of 1024; the second brings the total to
  // 1222. Version 9 would show up in the list below if any of it had been saved.
  ASSERT_TRUE(big.Send(ChunkedHead("data/dump/save") + Chunk(R"([{"version":9,"data":")" + std::string(600, 'x')) +
                       Chunk(std::string(600, 'x'))));
  const std::string refused = big.ReadUntilClosed();
  EXPECT_EQ(refused.rfind("HTTP/1.1 413", 0), 0u) << refused;
  EXPECT_NE(refused.find(R"({"message":"PAYLOAD_TOO_LARGE"})"), std::string::npos) << refused;
  EXPECT_EQ(Versions(), R"({"dump_version":{"Player":3}})");
}

TEST_F(ServerFaultsTest, OnePlayerIsAnsweredWhileSixtyFourClientsStall) {
  localserver::LocalServerOptions o;
  o.readTimeoutMilliseconds = 120000;  // the stalled clients hold on for the whole test
  StartServer(o);
  cookie = server->CreateSession();
  std::vector<std::unique_ptr<RawClient>> stalled;
  for (int i = 0; i < 64; ++i) {
    auto c = std::make_unique<RawClient>(server->Port());
    ASSERT_TRUE(c->connected());
    ASSERT_TRUE(c->Send("POST /model/list HTTP/1.1\r\nHost: 127.0.0.1\r\n"));  // headers never end
    // The list keeps the clients alive; destroying one would close its connection and end the
    // stall.
    stalled.push_back(std::move(c));
  }
  EXPECT_EQ(Post("model/list").status, 200);
  int waiting = 0;
  // Counting the open connections shows that the player was not served by dropping stalled
  // clients.
  for (auto& c : stalled) waiting += c->StillWaiting() ? 1 : 0;
  EXPECT_EQ(waiting, 64) << "the stalled clients were still being waited for";
}

TEST_F(ServerFaultsTest, StalledClientsAreLetGoAfterTheReadTimeOut) {
  localserver::LocalServerOptions o;
  o.readTimeoutMilliseconds = 200;
  o.maxConnections = 2;  // both workers taken by stalled clients
  StartServer(o);
  cookie = server->CreateSession();
  RawClient first(server->Port()), second(server->Port());
  ASSERT_TRUE(first.Send("POST /model/list HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  ASSERT_TRUE(second.Send("POST /model/list HTTP/1.1\r\n"));
  // The call has to wait until a stalled client passes its 200 ms limit and frees a worker.
  EXPECT_EQ(Post("model/list").status, 200) << "answered once a worker is free again";
  // Takes in anything the server still sends and waits for the close, so the checks below see the
  // final state of each connection.
  first.ReadUntilClosed();
  second.ReadUntilClosed();
  EXPECT_FALSE(first.StillWaiting());
  EXPECT_FALSE(second.StillWaiting());
}

TEST_F(ServerFaultsTest, ResignAndTheEventCallsCheckTheirMediaTypeAndBody) {
  const int64_t account = *server->AccountOf(cookie);
  // Starts from a normal signed-in form request and replaces its body and media type, so the type
  // is the reason for the refusal and not a missing session.
  auto asJson = [&](const std::string& path) {
    engine::net::HttpRequest r = FormRequest(path, {}, cookie);
    r.SetRawBody("{}", "application/json");
    return Exchange(std::move(r));
  };
  struct Case {
    const char* path;
    FormFields fields;
    bool json;
    int status;
    const char* message;
  };
  // Each path is tried twice: with a JSON body, refused for its type, and as a form with a field
  // the call does not know. In the event/apply case id is valid in the address but unknown as a
  // form field.
  const Case cases[] = {
      {"auth/resign", {}, true, 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"auth/resign", {{"player_id", "1"}}, false, 400, "UNKNOWN_FIELD"},
      {"event/page", {}, true, 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"event/page", {{"page", "2"}}, false, 400, "UNKNOWN_FIELD"},
      {"event/apply?id=1", {}, true, 415, "UNSUPPORTED_MEDIA_TYPE"},
      {"event/apply?id=1", {{"id", "1"}}, false, 400, "UNKNOWN_FIELD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = c.json ? asJson(c.path) : Post(c.path, c.fields);
    EXPECT_EQ(r.status, c.status) << r.body;
    EXPECT_EQ(Member(r, "message"), std::string("\"") + c.message + "\"");
  }
  EXPECT_TRUE(server->store().AccountName(account)) << "a refused resign deletes nothing";
  // The good event call must come before the good resign, which deletes the account and would
  // leave the session without one.
  EXPECT_EQ(Post("event/page").status, 200);
  EXPECT_EQ(Post("auth/resign").status, 200);
  EXPECT_FALSE(server->store().AccountName(account));
}

TEST_F(ServerFaultsTest, ASessionExpiresAfterItsLifetimeByTheServersClock) {
  localserver::LocalServerOptions o;
  o.sessionLifetimeSeconds = 3600;
  StartServer(o);
  cookie = server->CreateSession();
  // One second before the end the session still works. These calls do not extend it: one second
  // later, at exactly 3600 seconds, it is refused.
  now += 3599 * 1000;
  EXPECT_EQ(Post("util/time").status, 200);
  EXPECT_EQ(Post("data/single/get/all").status, 200);
  now += 1000;
  // Different groups of calls are tried, since each must refuse the expired session, even one as
  // simple as util/time.
  for (const char* path : {"util/time", "data/single/get/all", "player/info", "event/page"}) {
    auto r = Post(path);
    EXPECT_EQ(r.status, 401) << path;
    EXPECT_EQ(Member(r, "message"), "\"UNAUTHORIZED\"") << path;
  }
  EXPECT_FALSE(server->AccountOf(cookie));
  cookie = server->CreateSession();
  EXPECT_EQ(Post("util/time").status, 200) << "a new sign-in starts a new lifetime";
}

}  // namespace
