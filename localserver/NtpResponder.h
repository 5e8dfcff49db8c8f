#pragma once
// Answers NTP client requests on a loopback UDP port from its own thread, stamped with the
// server's clock.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace localserver {

class NtpResponder {
 public:
  // nowUnixMilliseconds is called from the responder's thread.
  explicit NtpResponder(std::function<int64_t()> nowUnixMilliseconds) : now_(std::move(nowUnixMilliseconds)) {}
  ~NtpResponder() { Stop(); }
  NtpResponder(const NtpResponder&) = delete;

  // Binds 127.0.0.1:port (0: any free port) and starts answering.
  bool Start(uint16_t port, std::string* error = nullptr);
  void Stop();
  uint16_t Port() const { return port_; }
  int Answered() const { return answered_.load(); }

 private:
  void Run();
  std::function<int64_t()> now_;
  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> running_{false};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

}  // namespace localserver
