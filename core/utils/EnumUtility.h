#pragma once
// Text to enumeration value. An enumeration takes part by specialising EnumNames with its
// declared names and values, in declaration order:
//   template <> struct Murkhollow::Utils::EnumNames<Sound> {
//     static constexpr std::array<std::pair<std::string_view, int>, 2> values{{{"Click", 0}, {"Coin", 1}}};
//   };
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/Format.h"

namespace Murkhollow::Utils {

template <class E>
struct EnumNames;

class EnumUtility {
 public:
  // The value whose declared name is `s` (case-sensitive, surrounding white space ignored);
  // a number (optional sign) gives the value with that number; names joined by commas give the
  // bitwise union of their values. Anything else throws std::invalid_argument.
  template <class T>
  static T Parse(std::string_view s) {
    static_assert(std::is_enum_v<T>, "Parse needs an enumeration");
    using U = std::underlying_type_t<T>;
    const std::string_view text = Trim(s);
    if (text.empty()) throw std::invalid_argument("Must specify valid information for parsing in the string.");
    const char c = text.front();
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
      if (const auto number = engine::text::ParseInt(text); number && std::in_range<U>(*number))
        return static_cast<T>(static_cast<U>(*number));
    }
    U result = 0;
    for (std::string_view rest = text;;) {
      const size_t comma = rest.find(',');
      const std::string_view name = Trim(rest.substr(0, comma));
      bool found = false;
      for (const auto& [declared, value] : EnumNames<T>::values) {
        if (declared == name) {
          result = static_cast<U>(result | static_cast<U>(value));
          found = true;
          break;
        }
      }
      if (!found) throw std::invalid_argument("Requested value '" + std::string(s) + "' was not found.");
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return static_cast<T>(result);
  }

  // The value whose declared name is exactly `name`; none for any other text (numbers included).
  template <class T>
  static std::optional<T> FindMember(std::string_view name) {
    for (const auto& [declared, value] : EnumNames<T>::values)
      if (declared == name) return static_cast<T>(value);
    return std::nullopt;
  }

  // The declared name of a value; empty for a value outside the list.
  template <class T>
  static constexpr std::string_view MemberName(T value) {
    for (const auto& [declared, v] : EnumNames<T>::values)
      if (v == static_cast<int>(value)) return declared;
    return {};
  }

 private:
  static constexpr std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
  }
};

}  // namespace Murkhollow::Utils
