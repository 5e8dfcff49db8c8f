// The curl transport's connections: by default one for each exchange; kept, one to the host for
// exchange after exchange, in the order sent. Either way a request reaches the server once: when
// the server takes a request on a connection used before and closes it without a reply, curl's own
// sending of it again on a new connection is refused and the exchange ends with no status.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"
#include "support/HttpWire.h"
#include "support/Loopback.h"

namespace {

// A loopback server that serves one connection at a time and keeps each open for the next request.
// Every reply's body is the request's path; a request to "/drop" is taken and its connection closed
// with no reply. It notes each request it takes, with the number of the connection it came on.
class KeepingServer {
 public:
  struct Taken {
    std::string method;
    std::string path;
    std::string body;
    int connection;
  };

  KeepingServer() {
    listen_ = testing_support::ListenOnLoopback(16, port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~KeepingServer() {
    {
      std::lock_guard lock(lock_);
      stopping_ = true;
      if (open_ >= 0) ::shutdown(open_, SHUT_RDWR);
    }
    ::shutdown(listen_, SHUT_RDWR);
    thread_.join();
    ::close(listen_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }
  std::vector<Taken> taken() {
    std::lock_guard lock(lock_);
    return taken_;
  }
  int accepted() {
    std::lock_guard lock(lock_);
    return accepted_;
  }

 private:
  // One request from the connection, false when it ends first.
  static bool Read(int fd, std::string& pending, Taken& out) {
    const std::optional<testing_support::Message> request = testing_support::ReadMessage(fd, pending);
    if (!request) return false;
    const std::string& head = request->head;
    out.method = head.substr(0, head.find(' '));
    const auto from = head.find(' ') + 1;
    out.path = head.substr(from, head.find(' ', from) - from);
    out.body = request->body;
    return true;
  }
  void Serve() {
    for (int connection = 1;; ++connection) {
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) return;
      {
        std::lock_guard lock(lock_);
        if (stopping_) {
          ::close(fd);
          return;
        }
        ++accepted_;
        open_ = fd;
      }
      std::string pending;
      Taken t;
      while (Read(fd, pending, t)) {
        t.connection = connection;
        {
          std::lock_guard lock(lock_);
          taken_.push_back(t);
        }
        if (t.path == "/drop") break;
        const std::string body = t.path.substr(1);
        const std::string out = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
      }
      std::lock_guard lock(lock_);
      open_ = -1;
      ::close(fd);
    }
  }

  std::mutex lock_;
  bool stopping_ = false;
  int open_ = -1;
  int accepted_ = 0;
  std::vector<Taken> taken_;
  int listen_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class CurlKeptConnectionTest : public testing_support::EngineTest {
 protected:
  void UseTransport(engine::net::CurlOptions options) {
    auto transport = std::make_unique<engine::net::CurlTransport>(options);
    curl = transport.get();
    engine::net::Http::SetTransport(std::move(transport));
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    EngineTest::TearDown();
  }
  void Send(const std::string& method, const std::string& url, std::vector<engine::net::HttpResponse>& into) {
    engine::net::HttpRequest request;
    request.method = method;
    request.url = url;
    if (method != "GET") request.SetRawBody("{\"grant\":1}", "application/json");
    engine::net::Http::Send(std::move(request), [&into](const engine::net::HttpResponse& r) { into.push_back(r); });
  }
  engine::net::CurlTransport* curl = nullptr;
};

// Requests sent in one frame and then one after another, on fresh or on kept connections.
struct ConnectionCase {
  const char* name;
  int keptMilliseconds;
  int accepted;
};

class ConnectionsOfExchanges : public CurlKeptConnectionTest, public testing::WithParamInterface<ConnectionCase> {};

TEST_P(ConnectionsOfExchanges, EachHasItsOwnOrAllShareTheKeptOneInTheOrderSent) {
  const ConnectionCase& c = GetParam();
  UseTransport({.waitForReply = true, .keptConnectionMilliseconds = c.keptMilliseconds});
  KeepingServer server;
  std::vector<engine::net::HttpResponse> done;
  for (const char* path : {"a", "b", "c"}) Send("POST", server.Url(path), done);
  RunFrames(1);
  Send("GET", server.Url("d"), done);
  RunFrames(1);
  Send("POST", server.Url("e"), done);
  RunFrames(1);
  ASSERT_EQ(done.size(), 5u);
  std::string bodies;
  for (const auto& r : done) {
    EXPECT_TRUE(r.success) << r.error;
    bodies += r.body;
  }
  EXPECT_EQ(bodies, "abcde") << "the replies come in the order sent";
  EXPECT_EQ(server.accepted(), c.accepted);
  EXPECT_EQ(server.taken().size(), 5u);
  if (c.keptMilliseconds > 0) {
    std::string order;
    for (const auto& t : server.taken()) order += t.path.substr(1);
    EXPECT_EQ(order, "abcde") << "the server takes them in the order sent";
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, ConnectionsOfExchanges,
                         testing::Values(ConnectionCase{"Fresh", 0, 5}, ConnectionCase{"Kept", 60000, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A request the server takes on the kept connection and then closes it without a reply.
class TakenThenClosed : public CurlKeptConnectionTest, public testing::WithParamInterface<const char*> {};

TEST_P(TakenThenClosed, ReachesTheServerOnceAndEndsWithNoStatus) {
  const std::string method = GetParam();
  UseTransport({.waitForReply = true, .keptConnectionMilliseconds = 60000});
  KeepingServer server;
  std::vector<engine::net::HttpResponse> done;
  Send("POST", server.Url("first"), done);
  RunFrames(1);
  Send(method, server.Url("drop"), done);
  RunFrames(1);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_TRUE(done[0].success);
  EXPECT_TRUE(done[1].delivered) << "the server was reached";
  EXPECT_EQ(done[1].status, 0);
  EXPECT_FALSE(done[1].success);
  EXPECT_EQ(done[1].error, "the connection closed before the reply; the request is not sent again");
  // The next exchange goes out on a new connection.
  Send("POST", server.Url("next"), done);
  RunFrames(1);
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[2].body, "next");
  std::vector<std::string> taken;
  for (const auto& t : server.taken())
    taken.push_back(t.method + " " + t.path + (t.connection == 1 ? " on the first connection" : " on a later one"));
  EXPECT_EQ(taken, (std::vector<std::string>{"POST /first on the first connection", method + " /drop on the first connection",
                                             "POST /next on a later one"}));
}

INSTANTIATE_TEST_SUITE_P(Methods, TakenThenClosed, testing::Values("POST", "GET"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
