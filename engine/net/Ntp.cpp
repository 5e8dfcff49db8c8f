/*
 * Asks a time server for the time over UDP, and builds and reads the 48-byte packets involved.
 * Query looks up the host, sends ClientRequest and turns the answer into milliseconds with
 * TransmitMilliseconds; it blocks the calling thread throughout. ServerAnswer is the opposite
 * side, producing a packet that the same reader decodes.
 */
#include "engine/net/Ntp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::net {
namespace {

uint32_t ReadBig32(const ntp::Packet& p, std::size_t at) {
  // Each byte is widened to 32 unsigned bits first; otherwise it would be promoted to int, and a
  // shift by 24 could reach the sign bit.
  return (uint32_t{p[at]} << 24) | (uint32_t{p[at + 1]} << 16) | (uint32_t{p[at + 2]} << 8) | uint32_t{p[at + 3]};
}

void WriteBig32(ntp::Packet& p, std::size_t at, uint32_t v) {
  p[at] = static_cast<uint8_t>(v >> 24);
  p[at + 1] = static_cast<uint8_t>(v >> 16);
  p[at + 2] = static_cast<uint8_t>(v >> 8);
  p[at + 3] = static_cast<uint8_t>(v);
}

// Closes the socket on every way out.
struct Socket {
  // Stays -1 until a socket is opened, and then there is nothing to close.
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

// Leaves ok false and milliseconds at -1. Callers build the text from errno before their Socket is
// destroyed, so the close cannot change the error reported.
NtpAnswer Fail(std::string why) {
  NtpAnswer a;
  a.error = std::move(why);
  return a;
}

}  // namespace

namespace ntp {

Packet ClientRequest() {
  Packet p{};
  p[0] = 27;
  return p;
}

double TransmitMilliseconds(const Packet& packet) {
  const uint64_t seconds = ReadBig32(packet, 40);
  const uint64_t fraction = ReadBig32(packet, 44);
  // The fraction counts in units of 1/2^32 second: 0x80000000 gives 500 ms. The product stays
  // below 2^42, and the total is small enough for a double to hold exactly.
  const uint64_t ms = seconds * 1000 + ((fraction * 1000) >> 32);
  return static_cast<double>(ms);
}

Packet ServerAnswer(const Packet& request, int64_t unixMilliseconds) {
  Packet p{};
  const int version = (request[0] >> 3) & 7;
  // The client's version is echoed, with 3 standing in for 0. A first byte of 27 has version 3, so
  // the answer starts with 3 * 8 + 4 = 28.
  p[0] = static_cast<uint8_t>((version == 0 ? 3 : version) << 3 | 4);  // leap 0, mode 4 = server
  p[1] = 1;                                                          // stratum: primary
  p[2] = request[2];
  p[3] = static_cast<uint8_t>(-20);  // about a microsecond
  p[12] = 'L', p[13] = 'O', p[14] = 'C', p[15] = 'L';
  const int64_t ms = unixMilliseconds + kUnixEpochSeconds * 1000;
  // The moment must not lie before 1900, or the remainder below would be negative. The seconds fit
  // their 32 bits until early 2036, and the exact round trip holds within that range.
  const auto seconds = static_cast<uint32_t>(ms / 1000);
  // Rounded up, so that the reader's truncation gives back the same millisecond.
  const uint64_t part = static_cast<uint64_t>(ms % 1000);
  // For 1 ms this gives 4294968, which reads back as 1; rounding down to 4294967 would read back
  // as 0.
  const auto fraction = static_cast<uint32_t>(((part << 32) + 999) / 1000);
  for (std::size_t i = 0; i < 8; ++i) p[24 + i] = request[40 + i];  // originate = client's transmit
  for (std::size_t at : {16u, 32u, 40u}) {                           // reference, receive, transmit
    WriteBig32(p, at, seconds);
    WriteBig32(p, at + 4, fraction);
  }
  return p;
}

}  // namespace ntp

NtpAnswer UdpNtpClient::Query(const std::string& host, uint16_t port, int timeoutMilliseconds) {
  if (host.empty()) return Fail("no time server host set");
  addrinfo hints{};
  // Restricting the lookup to IPv4 is what allows the result to be copied into a sockaddr_in
  // below.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0 || !found)
    return Fail(std::string("host lookup failed: ") + ::gai_strerror(rc));
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  ::freeaddrinfo(found);
  // The lookup was given no service name, so the port is set here, in network byte order.
  address.sin_port = htons(port);

  Socket s;
  s.fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (s.fd < 0) return Fail(std::string("socket: ") + std::strerror(errno));
  // Connecting a UDP socket sends nothing. It fixes the peer, so send and recv need no address and
  // datagrams from other senders are not received.
  if (::connect(s.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return Fail(std::string("connect: ") + std::strerror(errno));
  timeval tv{};
  // 1500 ms becomes 1 s and 500000 microseconds. The limit covers the wait in recv, not the host
  // lookup, and it must be above zero, because a zero timeval means waiting without limit.
  tv.tv_sec = timeoutMilliseconds / 1000;
  tv.tv_usec = (timeoutMilliseconds % 1000) * 1000;
  if (::setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
    return Fail(std::string("setsockopt: ") + std::strerror(errno));
  ntp::Packet buffer = ntp::ClientRequest();
  if (::send(s.fd, buffer.data(), buffer.size(), 0) != static_cast<ssize_t>(buffer.size()))
    return Fail(std::string("send: ") + std::strerror(errno));
  const ssize_t got = ::recv(s.fd, buffer.data(), buffer.size(), 0);
  if (got < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) return Fail("receive timed out");
    return Fail(std::string("receive: ") + std::strerror(errno));
  }
  // The answer overwrites the request in the same buffer, so after a short one the tail would
  // still hold request bytes and be read as a time.
  if (static_cast<std::size_t>(got) < buffer.size()) return Fail("short answer");
  NtpAnswer a;
  a.ok = true;
  a.milliseconds = ntp::TransmitMilliseconds(buffer);
  return a;
}

}  // namespace engine::net
