#pragma once
// The engine log: info, warning and error lines to standard error and to a sink tests can read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // Runs f; an exception it throws goes no further and is logged as the error
  // what + " threw: " + its message (what + " threw" when it has none).
  static void RunLogged(std::string_view what, const std::function<void()>& f);

  // Lines written since the last ClearLines (kept for tests and the runner).
  static const std::vector<LogLine>& Lines();
  static void ClearLines();
  static bool Contains(std::string_view text);
  static int Count(std::string_view text);

  // Standard error echo; off in tests unless TOWN_LOG_ECHO is set.
  static void SetEcho(bool echo);
  // Extra listener (the runner's report); empty function removes it.
  static void SetListener(std::function<void(const LogLine&)> listener);
};

}  // namespace engine
