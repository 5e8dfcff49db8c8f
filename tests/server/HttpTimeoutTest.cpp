// The boot road against a server that takes the connection and never answers: the HTTP client's
// time-outs end the exchange as a failure with status 0, and the player sees the error popup.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "server/BootFixture.h"
#include "support/Loopback.h"

namespace {

using testing_support::BootTest;

// A loopback port whose connections the kernel accepts and nobody ever reads or answers; once
// clients of its own fill its backlog, later connections are not even accepted.
class SilentServer {
 public:
  explicit SilentServer(int backlog) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = testing_support::LoopbackAddress(0);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, backlog) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port_ = ntohs(addr.sin_port);
  }
  ~SilentServer() {
    for (int c : fillers_) ::close(c);
    if (fd_ >= 0) ::close(fd_);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int port() const { return port_; }
  // Connects count clients of its own, so the backlog holds no room for another.
  void FillBacklog(int count) {
    sockaddr_in addr = testing_support::LoopbackAddress(port_);
    for (int i = 0; i < count; ++i) {
      const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
      fillers_.push_back(c);
    }
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

class HttpTimeoutTest : public BootTest {
 protected:
  // Starts the game as StartGame does, with the service gate on the silent port and the given
  // time-outs.
  void BootAgainstSilentGate(int port, int connectMs, int lowSpeedSeconds) {
    BootSettingsData s = Settings();
    s.serviceGate.development = "http://127.0.0.1:" + std::to_string(port) + "/ox/";
    s.http.connectTimeoutMilliseconds = connectMs;
    s.http.lowSpeedTimeSeconds = lowSpeedSeconds;
    engine::Engine::Get().clock.SetUtcNow(engine::DateTime::FromUnixMilliseconds(serverNow.load()));
    auto t = std::make_unique<testing_support::BootTransport>(
        std::make_unique<engine::net::CurlTransport>(engine::net::CurlOptions{20}));
    transport = t.get();
    engine::net::Http::SetTransport(std::move(t));
    GameStartup::OnProgramLoad();
    BootSettings::Apply(s);
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Title"));
  }
};

TEST_F(HttpTimeoutTest, ASilentServerEndsInTheErrorPopupAfterTheLowSpeedTime) {
  SilentServer silent(16);
  ASSERT_GT(silent.port(), 0);
  BootAgainstSilentGate(silent.port(), 10000, 1);
  // The time-out runs on the wall clock; each frame waits for the network up to 20 ms, so 30
  // simulated seconds are far more than the one second it takes.
  ASSERT_TRUE(BootUntil([&] { return ErrorPopup() != nullptr; }, 30));
  EXPECT_EQ(ErrorPopup()->Status(), 0);
  EXPECT_EQ(Count("ox/gate/info"), 1);
  EXPECT_EQ(Count("ox/gate/locale/get"), 0);
  EXPECT_TRUE(LogContains("Error! invalid uri!"));
  EXPECT_FALSE(TitleController::IsReadyToStart());
}

TEST_F(HttpTimeoutTest, AConnectionNobodyTakesEndsInTheErrorPopupAfterTheConnectTime) {
  SilentServer silent(0);
  ASSERT_GT(silent.port(), 0);
  silent.FillBacklog(4);
  BootAgainstSilentGate(silent.port(), 300, 600);
  ASSERT_TRUE(BootUntil([&] { return ErrorPopup() != nullptr; }, 30));
  EXPECT_EQ(ErrorPopup()->Status(), 0);
  EXPECT_EQ(Count("ox/gate/info"), 1);
}

}  // namespace
