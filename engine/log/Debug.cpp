/*
 * Keeps one process-wide list of log lines and passes each new line on to standard error and to an
 * optional listener. The public logging calls and RunLogged funnel into Write, which stores,
 * echoes and notifies in that order. Lines, Contains and Count read the same stored list.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <exception>
#include <string>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
  std::function<void(const LogLine&)> listener;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "";
  }
}

}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::RunLogged(std::string_view what, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogError(std::string(what) + " threw: " + e.what());
  } catch (...) {
    LogError(std::string(what) + " threw");
  }
}

void Debug::Write(LogLevel level, std::string_view text) {
  // The size test runs before the push, so the list never holds more than 200000 lines. Dropping
  // 100000 at once makes the costly shift of the remaining lines rare.
  auto& s = State();
  // Long runs keep the most recent lines only.
  if (s.lines.size() >= 200000) s.lines.erase(s.lines.begin(), s.lines.begin() + 100000);
  s.lines.push_back(LogLine{level, std::string(text)});
  // A string_view need not end in a null byte, so the length is passed explicitly.
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  if (s.listener) s.listener(s.lines.back());
}

const std::vector<LogLine>& Debug::Lines() { return State().lines; }
void Debug::ClearLines() { State().lines.clear(); }

bool Debug::Contains(std::string_view text) { return Count(text) > 0; }

int Debug::Count(std::string_view text) {
  int n = 0;
  for (const auto& l : State().lines)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

void Debug::SetEcho(bool echo) { State().echo = echo; }
void Debug::SetListener(std::function<void(const LogLine&)> listener) { State().listener = std::move(listener); }

}  // namespace engine
