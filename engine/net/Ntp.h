#pragma once
// Network time over NTP (UDP): the client query behind an interface, so tests can answer without
// sockets, and the packet forms both sides use.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::net {

struct NtpAnswer {
  bool ok = false;
  // Milliseconds since 1 January 1900 00:00 UTC (NTP era 0), from the answer's transmit timestamp.
  double milliseconds = -1;
  std::string error;  // why the query failed
};

class NtpClient {
 public:
  virtual ~NtpClient() = default;
  // One synchronous query: host-name lookup, one request, one answer within the time-out.
  virtual NtpAnswer Query(const std::string& host, uint16_t port, int timeoutMilliseconds) = 0;
};

// The real client: IPv4 UDP socket, first address of the lookup.
class UdpNtpClient : public NtpClient {
 public:
  NtpAnswer Query(const std::string& host, uint16_t port, int timeoutMilliseconds) override;
};

namespace ntp {

constexpr std::size_t kPacketSize = 48;
using Packet = std::array<uint8_t, kPacketSize>;
// Seconds from 1 January 1900 to 1 January 1970.
constexpr int64_t kUnixEpochSeconds = 2208988800;

// All zero but the first byte: 27 (leap indicator 0, version 3, mode 3 = client).
Packet ClientRequest();
// seconds * 1000 + ((fraction * 1000) >> 32) of the transmit timestamp (bytes 40 to 47, big-endian),
// in unsigned 64-bit arithmetic.
double TransmitMilliseconds(const Packet& packet);
// A server answer (mode 4, stratum 1) to a client request, stamped with the given moment in unix
// milliseconds; the request's transmit timestamp becomes the originate timestamp. The encoding
// reads back to exactly unixMilliseconds + kUnixEpochSeconds * 1000 through TransmitMilliseconds.
Packet ServerAnswer(const Packet& request, int64_t unixMilliseconds);

}  // namespace ntp
}  // namespace engine::net
