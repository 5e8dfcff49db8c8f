#include "support/FaultProxy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "support/Loopback.h"

namespace testing_support {
namespace {

// One HTTP message read off a socket: the head (through the blank line) and the body.
struct Message {
  std::string head;
  std::string body;
  std::string Bytes() const { return head + body; }
};

bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::size_t> ContentLength(const std::string& head) {
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return std::nullopt;
  std::size_t i = at + 17;
  while (i < lower.size() && lower[i] == ' ') ++i;
  std::size_t length = 0;
  bool digits = false;
  for (; i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])); ++i, digits = true)
    length = length * 10 + static_cast<std::size_t>(lower[i] - '0');
  if (!digits) return std::nullopt;
  return length;
}

// Reads one message; buffer keeps what came after it (the next request on a kept connection). A
// message without a length runs to the end of the connection. None when the peer closed first.
std::optional<Message> ReadMessage(int fd, std::string& buffer) {
  char chunk[4096];
  auto more = [&] {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
  };
  std::size_t end;
  while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
    if (!more()) return std::nullopt;
  Message m;
  m.head = buffer.substr(0, end + 4);
  buffer.erase(0, end + 4);
  if (const std::optional<std::size_t> length = ContentLength(m.head)) {
    while (buffer.size() < *length)
      if (!more()) return std::nullopt;
    m.body = buffer.substr(0, *length);
    buffer.erase(0, *length);
  } else if (m.head.rfind("HTTP/", 0) == 0) {
    while (more()) {
    }
    m.body = std::move(buffer);
    buffer.clear();
  }
  return m;
}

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
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (int fd : clients_)
      if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
  }
  released_.notify_all();
  if (listen_ >= 0) ::shutdown(listen_, SHUT_RDWR);
  if (acceptor_.joinable()) acceptor_.join();
  for (std::thread& t : servers_) t.join();
  if (listen_ >= 0) ::close(listen_);
}

std::string FaultProxy::BaseUrl() const {
  return port_ ? "http://127.0.0.1:" + std::to_string(port_) + "/" : std::string();
}

void FaultProxy::Set(const std::string& pathPrefix, Fault fault) {
  std::lock_guard lock(mutex_);
  rules_.emplace_back(pathPrefix, fault);
}

void FaultProxy::Release() {
  {
    std::lock_guard lock(mutex_);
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
    if (fault || !SendAll(client, reply->Bytes())) break;
  }
  std::lock_guard lock(mutex_);
  for (int& fd : clients_)
    if (fd == client) fd = -1;
  ::shutdown(client, SHUT_RDWR);
  ::close(client);
}

}  // namespace testing_support
