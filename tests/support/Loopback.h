#pragma once
// The IPv4 loopback address of a port, for tests that open plain sockets.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>

namespace testing_support {

inline sockaddr_in LoopbackAddress(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return addr;
}

}  // namespace testing_support
