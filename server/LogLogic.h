#pragma once
// The client audit log on the wire: one "log/client" per line, a form of "type", "value" and
// "user_data". Sending is fire-and-forget; only four reply statuses show the player anything.
#include <optional>
#include <string>
#include <utility>

class Response;

// The body of a change line: {"prev_value", "change_value", "now_value", "cause"}, all texts
// (a missing one is written as null).
struct LogData {
  std::optional<std::string> prev_value;
  std::optional<std::string> change_value;
  std::optional<std::string> now_value;
  std::optional<std::string> cause;

  LogData() = default;
  LogData(std::optional<std::string> prev, std::optional<std::string> change, std::optional<std::string> now,
          std::optional<std::string> cause_)
      : prev_value(std::move(prev)), change_value(std::move(change)), now_value(std::move(now)),
        cause(std::move(cause_)) {}

  template <class V>
  void Visit(V& v) {
    v("prev_value", prev_value);
    v("change_value", change_value);
    v("now_value", now_value);
    v("cause", cause);
  }

  std::string ToJson() const;
};

class LogLogic {
 public:
  // Sends one line; a missing data leaves "user_data" out of the form.
  static void ClientLogSave(const std::string& type, const std::string& value, const std::optional<std::string>& data);
  static void SuccessClientLog(const Response& res);
  // 401, 403, 409 and 503 open the server error popup; any other status is dropped.
  static void CheckError(int status);
  static void LogEditor(const std::string& msg);
};
