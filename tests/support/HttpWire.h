#pragma once
// HTTP/1.1 messages over a plain socket, for the tests' own loopback servers and proxies.
#include <cstddef>
#include <optional>
#include <string>

namespace testing_support {

// One HTTP message read off a socket: the head (through the blank line) and the body.
struct Message {
  std::string head;
  std::string body;
  std::string Bytes() const { return head + body; }
};

// Sends all of bytes; false when the peer went first.
bool SendAll(int fd, const std::string& bytes);
// The head's Content-Length, in any case; none without one.
std::optional<std::size_t> ContentLength(const std::string& head);
// Reads one message; buffer keeps what came after it (the next request on a kept connection). A
// reply without a length runs to the end of the connection. None when the peer closed first.
std::optional<Message> ReadMessage(int fd, std::string& buffer);

}  // namespace testing_support
