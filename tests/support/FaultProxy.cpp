/*
 * Relays HTTP requests to a server on the loopback interface and can withhold its replies. One
 * thread accepts connections and starts another for each, which passes a request on, reads the
 * reply and only then looks for a fault rule. A faulted request has therefore already been
 * answered by the server; just the client misses the reply. One mutex guards what these threads
 * share with the test.
 */
#include "support/FaultProxy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "support/HttpWire.h"
#include "support/Loopback.h"

namespace testing_support {
namespace {

// "POST /cash/use?type=X HTTP/1.1" -> "cash/use?type=X".
std::string Target(const std::string& head) {
  const std::size_t first = head.find(' ');
  const std::size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
  if (second == std::string::npos) return {};
  std::string target = head.substr(first + 1, second - first - 1);
  if (!target.empty() && target.front() == '/') target.erase(0, 1);
  return target;
}

}  // namespace

FaultProxy::FaultProxy(int serverPort) : serverPort_(serverPort) {
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname reads back.
  sockaddr_in addr = LoopbackAddress(0);
  socklen_t len = sizeof addr;
  if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_, 16) != 0 ||
      ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    return;
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

FaultProxy::~FaultProxy() {
  {
    // Under this lock a client is either already listed and shut down here, or Accept sees the
    // flag and closes it. The lock ends before the joins because Serve needs it to finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (int fd : clients_)
      if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
  }
  released_.notify_all();
  if (listen_ >= 0) ::shutdown(listen_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  // With the acceptor joined, nothing appends to this list any more, so it is walked without the
  // lock.
  for (std::thread& t : servers_) t.join();
  if (listen_ >= 0) ::close(listen_);
}

std::string FaultProxy::BaseUrl() const {
  return port_ ? "http://127.0.0.1:" + std::to_string(port_) + "/" : std::string();
}

void FaultProxy::Set(const std::string& pathPrefix, Fault fault) {
  std::lock_guard lock(mutex_);
  // Rules are tried in the order set and the first match wins: "cash" set before "cash/use"
  // decides for both.
  rules_.emplace_back(pathPrefix, fault);
}

void FaultProxy::Release() {
  {
    std::lock_guard lock(mutex_);
    // A count, not a flag: a request held at 2 goes on at 3, while one held afterwards waits for
    // 4.
    ++releases_;
  }
  released_.notify_all();
}

int FaultProxy::Arrivals(const std::string& pathPrefix) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(arrivals_.begin(), arrivals_.end(),
                                        [&](const std::string& t) { return t.rfind(pathPrefix, 0) == 0; }));
}

int FaultProxy::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

int FaultProxy::Connections() const {
  std::lock_guard lock(mutex_);
  // Counts closed connections too, as Serve blanks their entries instead of erasing them.
  return static_cast<int>(clients_.size());
}

bool FaultProxy::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void FaultProxy::Accept() {
  while (true) {
    const int client = ::accept(listen_, nullptr, nullptr);
    if (client < 0) return;
    std::lock_guard lock(mutex_);
    if (stopping_) {
      ::close(client);
      return;
    }
    clients_.push_back(client);
    servers_.emplace_back([this, client] { Serve(client); });
  }
}

void FaultProxy::Serve(int client) {
  std::string buffer;
  while (!Stopping()) {
    std::optional<Message> request = ReadMessage(client, buffer);
    if (!request) break;
    const std::string target = Target(request->head);
    // The server on a connection of its own for this one request.
    const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = LoopbackAddress(serverPort_);
    std::optional<Message> reply;
    std::string upstreamBuffer;
    if (upstream >= 0 && ::connect(upstream, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        SendAll(upstream, request->Bytes()))
      reply = ReadMessage(upstream, upstreamBuffer);
    if (upstream >= 0) ::close(upstream);
    if (!reply) break;
    std::optional<Fault> fault;
    {
      std::lock_guard lock(mutex_);
      arrivals_.push_back(target);
      for (const auto& [prefix, f] : rules_)
        if (target.rfind(prefix, 0) == 0) {
          fault = f;
          break;
        }
    }
    if (fault == Fault::Hold) {
      std::unique_lock lock(mutex_);
      ++held_;
      const int releases = releases_;
      released_.wait(lock, [&] { return stopping_ || releases_ != releases; });
      --held_;
    }
    // A released Hold ends here as well, closing the connection without a reply.
    if (fault || !SendAll(client, reply->Bytes())) break;
  }
  std::lock_guard lock(mutex_);
  // Blanked before the close, since the system may reuse the number and the destructor would then
  // shut down an unrelated socket.
  for (int& fd : clients_)
    if (fd == client) fd = -1;
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
}

}  // namespace testing_support
