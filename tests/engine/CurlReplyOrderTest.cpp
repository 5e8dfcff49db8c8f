// The curl transport that waits for replies (the runner's): every exchange in flight when a frame
// polls completes in that frame, in the order the exchanges were sent, whichever reply the server
// gives first; what a completion sends completes in the next frame.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"
#include "support/Loopback.h"

namespace {

// A loopback server that answers the first `together` requests only once all of them are in, the
// last one first and each only once the client took the one before; any later request at once.
// Every reply's body is its path.
class LateFirstServer {
 public:
  explicit LateFirstServer(int together) : together_(together) {
    listen_ = testing_support::ListenOnLoopback(8, port_);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LateFirstServer() {
    {
      // Ends the waits of a server whose client went: no connection and no accept hangs on.
      std::lock_guard lock(lock_);
      stopping_ = true;
      for (const int fd : open_) ::shutdown(fd, SHUT_RDWR);
    }
    ::shutdown(listen_, SHUT_RDWR);
    thread_.join();
    ::close(listen_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }

 private:
  // The path of the request read from a connection ("" when it ends first).
  static std::string ReadPath(int fd) {
    std::string in;
    char buffer[1024];
    while (in.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return {};
      in.append(buffer, static_cast<std::size_t>(n));
    }
    const auto from = in.find(' ') + 2;
    return in.substr(from, in.find(' ', from) - from);
  }
  // Sends the reply and waits until the client, done with it, closes the connection: the next
  // reply goes out only once this one was taken.
  void Reply(int fd, const std::string& body) {
    const std::string out = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
    ::send(fd, out.data(), out.size(), MSG_NOSIGNAL);
    char buffer[256];
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    std::lock_guard lock(lock_);
    std::erase(open_, fd);
    ::close(fd);
  }
  void Serve() {
    // path -> connection, sent back last first
    std::map<std::string, int> waiting;
    std::vector<std::string> order;
    for (;;) {
      const int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) break;
      {
        std::lock_guard lock(lock_);
        if (stopping_) {
          ::close(fd);
          break;
        }
        open_.push_back(fd);
      }
      const std::string path = ReadPath(fd);
      if (static_cast<int>(order.size()) >= together_) {
        Reply(fd, path);
        continue;
      }
      waiting[path] = fd;
      order.push_back(path);
      if (static_cast<int>(order.size()) == together_)
        for (auto p = order.rbegin(); p != order.rend(); ++p) Reply(waiting[*p], *p);
    }
  }

  int together_;
  std::mutex lock_;
  bool stopping_ = false;
  std::vector<int> open_;  // the connections not yet closed
  int listen_ = -1;
  int port_ = 0;
  std::thread thread_;
};

class CurlReplyOrderTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto transport = std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{.waitForReply = true});
    curl = transport.get();
    engine::net::Http::SetTransport(std::move(transport));
  }
  void Get(const std::string& url, std::function<void(const engine::net::HttpResponse&)> done) {
    engine::net::HttpRequest request;
    request.method = "GET";
    request.url = url;
    engine::net::Http::Send(std::move(request), std::move(done));
  }
  engine::net::CurlTransport* curl = nullptr;
};

TEST_F(CurlReplyOrderTest, TheFrameAfterTheRequestsHasEveryReplyInTheOrderSent) {
  LateFirstServer server(3);
  std::vector<std::string> done;
  auto record = [&done](const engine::net::HttpResponse& r) { done.push_back(r.body); };
  for (const char* path : {"first", "second", "third"})
    Get(server.Url(path), [&, record](const engine::net::HttpResponse& r) {
      record(r);
      // A request sent from a completion is the next frame's.
      if (r.body == "first") Get(server.Url("after"), record);
    });
  EXPECT_EQ(curl->InFlight(), 3u);
  RunFrames(1);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(curl->InFlight(), 1u);
  RunFrames(1);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third", "after"}));
  EXPECT_EQ(curl->InFlight(), 0u);
}

}  // namespace
