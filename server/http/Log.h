#pragma once
// The levelled log writer of the server side: the arguments are joined by tabs ("NULL" for a
// missing one), warnings and errors are wrapped in colour tags, and every line goes to the engine
// log (and to an on-screen text when one is set).
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Format.h"

namespace engine::ui {
class ScrollRect;
class Text;
}

class Log {
 public:
  enum class Level { Trace = 1, Info = 2, Warn = 3, Error = 4 };

  // One argument's text, or none for a missing value.
  using Arg = std::optional<std::string>;

  template <class... Args>
  static void Debug(const Args&... p) {
    if (Threshold() <= 1) Play({ToArg(p)...}, {});
  }
  template <class... Args>
  static void Info(const Args&... p) {
    if (Threshold() <= 2) Play({ToArg(p)...}, {});
  }
  template <class... Args>
  static void Warning(const Args&... p) {
    if (Threshold() <= 3) Play({ToArg(p)...}, "yellow");
  }
  template <class... Args>
  static void Error(const Args&... p) {
    if (Threshold() <= 4) Play({ToArg(p)...}, "red");
  }

  // Writes one line: the arguments joined by tabs, within <color=...> tags when a colour is given.
  static void Play(const std::vector<Arg>& p, std::string_view color);
  // The line Play writes, without writing it.
  static std::string Compose(const std::vector<Arg>& p, std::string_view color);

  // The threshold: 0 at start (below every level), so every line is written.
  static int LogLevel();
  static void SetLogLevel(int level);
  // An on-screen text that receives every written line (none to stop), and the scroll view
  // around it, scrolled to the bottom after each line.
  static void SetTMP(engine::ui::Text* tmp, engine::ui::ScrollRect* scroll = nullptr);

  // Text forms of arguments: texts as they are, numbers invariant, flags "True"/"False",
  // null pointers and empty optionals missing; other types through a ToLogText(value) found by
  // argument-dependent lookup.
  static Arg ToArg(std::nullptr_t) { return std::nullopt; }
  static Arg ToArg(const char* s) { return s ? Arg(std::string(s)) : std::nullopt; }
  static Arg ToArg(const std::string& s) { return s; }
  static Arg ToArg(std::string_view s) { return std::string(s); }
  static Arg ToArg(bool b) { return std::string(b ? "True" : "False"); }
  static Arg ToArg(const Arg& a) { return a; }
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  static Arg ToArg(T v) {
    if constexpr (std::is_signed_v<T>) return engine::text::FormatInt(static_cast<int64_t>(v));
    else return std::to_string(static_cast<unsigned long long>(v));
  }
  static Arg ToArg(double v) { return engine::text::FormatGeneral(v); }
  static Arg ToArg(float v) { return engine::text::FormatGeneral(v); }
  template <class T>
  static Arg ToArg(const std::optional<T>& v) {
    return v ? ToArg(*v) : std::nullopt;
  }
  template <class T>
    requires requires(const T& t) {
      { ToLogText(t) } -> std::convertible_to<Arg>;
    }
  static Arg ToArg(const T& v) {
    return ToLogText(v);
  }

 private:
  static int Threshold() { return LogLevel(); }
};
