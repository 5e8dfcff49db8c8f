// Network time: the packet forms, the UDP client against the local server's answer, a silent and a
// closed port, and the game clock synchronising over loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "LocalServerFixture.h"
#include "engine/net/Ntp.h"
#include "server/ServerTime.h"

namespace {

namespace ntp = engine::net::ntp;
using engine::DateTime;
using engine::TimeSpan;
using testing_support::LocalServerTest;

// A bound UDP socket that never answers; closed with the object.
struct SilentPort {
  // Binding with port 0 lets the system choose a free port, and getsockname then reads back which
  // one it was. As the socket is bound but never read, a query to it runs into its time limit
  // instead of being refused.
  SilentPort() {
    fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~SilentPort() { ::close(fd); }
  int fd = -1;
  uint16_t port = 0;
};

TEST(NtpPacket, TheClientRequestIsVersionThreeModeThree) {
  const ntp::Packet p = ntp::ClientRequest();
  // The first byte holds the version in bits 3 to 5 and the mode in the lowest three: 3 * 8 + 3 =
  // 27.
  EXPECT_EQ(p[0], 27);
  for (std::size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i], 0) << i;
}

TEST(NtpPacket, TheTransmitTimestampReadsAsWholeMilliseconds) {
  ntp::Packet p{};
  // seconds 3 913 056 000, fraction 2 147 483 648 (half a second)
  const uint32_t s = 3913056000u, f = 2147483648u;
  // Writes both numbers with the highest byte first, as the network order requires: the shifts are
  // 24, 16, 8 and 0. Seconds go to bytes 40 to 43 and the fraction to 44 to 47.
  for (int i = 0; i < 4; ++i) {
    p[40 + i] = static_cast<uint8_t>(s >> (24 - 8 * i));
    p[44 + i] = static_cast<uint8_t>(f >> (24 - 8 * i));
  }
  EXPECT_EQ(ntp::TransmitMilliseconds(p), 3913056000500.0);
  p[44] = p[45] = p[46] = p[47] = 0xFF;  // just under a second: truncated
  EXPECT_EQ(ntp::TransmitMilliseconds(p), 3913056000999.0);
}

TEST(NtpPacket, ServerAnswersReadBackToTheSameMillisecond) {
  ntp::Packet request = ntp::ClientRequest();
  // Marks the first and last byte of the request's transmit timestamp, so the checks on bytes 24
  // and 31 show that all eight bytes were copied to the right place.
  request[40] = 0xAB;
  request[47] = 0xCD;
  for (int64_t ms : {int64_t{0}, int64_t{1}, int64_t{999}, int64_t{1709294400123}, int64_t{2082758399999}}) {  // up to the end of NTP era 0 (2036)
    const ntp::Packet a = ntp::ServerAnswer(request, ms);
    EXPECT_EQ(a[0] & 7, 4);             // server
    EXPECT_EQ((a[0] >> 3) & 7, 3);      // the client's version
    EXPECT_EQ(a[24], 0xAB);             // originate = the client's transmit timestamp
    EXPECT_EQ(a[31], 0xCD);
    // NTP counts from 1900, so the Unix time is moved by kUnixEpochSeconds. The values with odd
    // milliseconds, such as 1, 999 and 123, would come back one too low if the fraction were
    // rounded down on both sides.
    EXPECT_EQ(ntp::TransmitMilliseconds(a), static_cast<double>(ms + ntp::kUnixEpochSeconds * 1000)) << ms;
  }
}

TEST(UdpNtpClient, FailsWithoutAnswer) {
  engine::net::UdpNtpClient client;
  SilentPort silent;
  const auto quiet = client.Query("127.0.0.1", silent.port, 100);
  EXPECT_FALSE(quiet.ok);
  EXPECT_EQ(quiet.error, "receive timed out");
  EXPECT_EQ(quiet.milliseconds, -1);

  // The inner scope closes the socket before the query, leaving a port number on which nothing
  // listens.
  uint16_t closed;
  {
    SilentPort gone;
    closed = gone.port;
  }
  const auto refused = client.Query("127.0.0.1", closed, 1000);
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.error.find("receive"), std::string::npos);

  EXPECT_FALSE(client.Query("", 123, 100).ok);
}

class NtpServerTest : public LocalServerTest {};

TEST_F(NtpServerTest, TheLocalServerAnswersWithItsClock) {
  engine::net::UdpNtpClient client;
  // The extra 250 ms show that the answer carries the fraction of a second and not only whole
  // seconds.
  now = kStartMs + 250;
  const auto a = client.Query("127.0.0.1", static_cast<uint16_t>(server->NtpPort()), 1000);
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.milliseconds, static_cast<double>(kStartMs + 250 + ntp::kUnixEpochSeconds * 1000));
  // "localhost" goes through the host-name lookup.
  const auto b = client.Query("localhost", static_cast<uint16_t>(server->NtpPort()), 1000);
  EXPECT_TRUE(b.ok) << b.error;
}

TEST_F(NtpServerTest, TheGameClockSynchronisesAfterTheFirstServerTimesOut) {
  SilentPort silent;
  // The silent port comes first in the list and the real server second, with a limit of 100 ms for
  // each query.
  ServerTime::SetSettings({{"127.0.0.1", silent.port}, {"localhost", static_cast<uint16_t>(server->NtpPort())}, 100});
  auto& device = engine().clock;
  // The device clock is set years away from the server's, and to a zone other than UTC, so the
  // checks can tell which clock Now() uses and whether the zone is applied.
  device.SetUtcOffset(TimeSpan::FromHours(-5));
  device.SetUtcNow(DateTime(2020, 1, 1));
  device.SetFollowsFrames(false);

  // One Init call tries one server. The first call fails and raises failNum to 1; the second goes
  // on to the next entry.
  ServerTime::Init();
  EXPECT_FALSE(ServerTime::Clock().isInitialized);
  EXPECT_EQ(ServerTime::Clock().failNum, 1);
  EXPECT_TRUE(LogContains("Could not get 127.0.0.1 time"));
  EXPECT_TRUE(LogContains("receive timed out"));
  // Until a server has answered, Now() falls back to the device clock: midnight UTC on 1 January
  // less five hours is 19:00 the day before.
  EXPECT_EQ(ServerTime::Now(), DateTime(2019, 12, 31, 19, 0, 0));

  ServerTime::Init();
  ASSERT_TRUE(ServerTime::Clock().isInitialized);
  EXPECT_TRUE(LogContains("Time pulled from localhost"));
  // The server's 1 March 2024 12:00 UTC, in the device's zone.
  EXPECT_EQ(ServerTime::Now(), DateTime(2024, 3, 1, 7, 0, 0));
}

}  // namespace
