#include "support/HttpWire.h"

#include <sys/socket.h>

#include <algorithm>
#include <cctype>

namespace testing_support {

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

}  // namespace testing_support
