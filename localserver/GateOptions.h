#pragma once
// What the local service gate and sign-in answer, so that tests and the command line can make the
// boot road meet maintenance, a required or recommended update, a ban, or a failing endpoint.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// Requests to path (without the leading "/" or the query, such as "auth/login" or
// "ox/gate/info") are answered with status and {"message": "INJECTED_FAILURE"} instead of being
// served; times < 0 for every request, else that many requests.
struct EndpointFault {
  std::string path;
  int status = 500;
  int times = -1;
};

struct GateOptions {
  std::string countryCode = "KR";  // the country look-up's answer
  // Client keys the gate accepts; empty accepts any non-empty key.
  std::vector<std::string> clientKeys;
  bool maintenance = false;  // the game server's state 0
  bool master = false;       // "is_master": passes maintenance
  std::string limitVersion = "1.0.0";
  std::string recommendedVersion = "1.0.0";
  std::string updateUrl = "https://store.cattown.invalid/app/cattown";
  // The options offer the web shop and the coupon to an app below this version: above the app's own
  // (1.0.0), so a player finds them; "1.0.0" hides them.
  std::string couponVersion = "1.0.1";
  std::string stopTitle = "Maintenance";
  std::string stopMessage = "The town is being tidied up. \r Please come back soon.";
  std::string stopLink = "https://cattown.invalid/notice";
  // A ban in every sign-in's answer: "" none; "0" refuses the sign-in; any other type is only
  // reported. banEndAt: unix seconds as text, "-1" for a ban without end.
  std::string banType;
  std::string banEndAt = "-1";
  std::vector<EndpointFault> faults;
};

// Reads a failing endpoint as the command lines give it, "PATH=STATUS[:TIMES]" (STATUS 100 to 599,
// TIMES 1 to 1000000); false when it is malformed.
inline bool ReadEndpointFault(std::string_view text, EndpointFault& out) {
  auto number = [](std::string_view digits, int min, int max, int& value) {
    if (digits.empty() || digits.size() > 7 || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value >= min && value <= max;
  };
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  std::string_view rest = text.substr(eq + 1);
  int times = -1;
  if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
    if (!number(rest.substr(colon + 1), 1, 1000000, times)) return false;
    rest = rest.substr(0, colon);
  }
  int status = 0;
  if (!number(rest, 100, 599, status)) return false;
  out = EndpointFault{std::string(text.substr(0, eq)), status, times};
  return true;
}

// Reads a ban as the command lines give it, "TYPE[:END_AT]", into the options.
inline void ReadBan(std::string_view text, GateOptions& options) {
  const std::size_t colon = text.find(':');
  options.banType = std::string(text.substr(0, colon));
  if (colon != std::string_view::npos) options.banEndAt = std::string(text.substr(colon + 1));
}

// The options shared with the server's request threads.
class GateState {
 public:
  explicit GateState(GateOptions options = {}) : options_(std::move(options)) {}
  GateOptions Get() const {
    std::lock_guard lock(mutex_);
    return options_;
  }
  void Set(GateOptions options) {
    std::lock_guard lock(mutex_);
    options_ = std::move(options);
  }
  // The status a request to path must fail with, if any (one use of a counted fault is taken).
  std::optional<int> TakeFault(const std::string& path) {
    std::lock_guard lock(mutex_);
    for (auto it = options_.faults.begin(); it != options_.faults.end(); ++it) {
      if (it->path != path || it->times == 0) continue;
      const int status = it->status;
      if (it->times > 0 && --it->times == 0) options_.faults.erase(it);
      return status;
    }
    return std::nullopt;
  }

 private:
  mutable std::mutex mutex_;
  GateOptions options_;
};

}  // namespace localserver
