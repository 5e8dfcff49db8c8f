/*
 * Runs a UDP socket on the loopback address with one thread that waits for a packet, checks it and
 * sends back an answer stamped by the clock callback. Start opens the socket before it launches
 * the thread, and Stop ends the thread before it closes the socket, so the loop never polls a
 * closed descriptor.
 */
#include "localserver/NtpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/net/Ntp.h"

namespace localserver {

bool NtpResponder::Start(uint16_t port, std::string* error) {
  // Allows a restart: assigning to a thread that is still joinable would terminate the program.
  Stop();
  fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (fd_ < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  socklen_t len = sizeof a;
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    // Read before close, which may change errno.
    if (error) *error = std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  // With port 0 the system picks the port, and getsockname has written it into a.
  port_ = ntohs(a.sin_port);
  running_ = true;
  thread_ = std::thread([this] { Run(); });
  return true;
}

void NtpResponder::Stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void NtpResponder::Run() {
  namespace ntp = engine::net::ntp;
  while (running_) {
    pollfd p{fd_, POLLIN, 0};
    // The timeout lets the loop see running_ change within about 50 ms when no packets come.
    if (::poll(&p, 1, 50) <= 0) continue;
    ntp::Packet request{};
    sockaddr_in from{};
    socklen_t len = sizeof from;
    const ssize_t n =
        ::recvfrom(fd_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
    // Only whole client packets (mode 3) get an answer.
    if (n != static_cast<ssize_t>(request.size()) || (request[0] & 7) != 3) continue;
    const ntp::Packet answer = ntp::ServerAnswer(request, now_());
    ::sendto(fd_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    ++answered_;
  }
}

}  // namespace localserver
