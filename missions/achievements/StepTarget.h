#pragma once
// The step targets of a mission row: decimal numbers, such as those an achievement row joins by
// "/" in its SuccessCount.
#include <optional>
#include <string>
#include <string_view>

namespace step_target {

// The target written in text, or nullopt when the text is no finite decimal number.
std::optional<double> Read(std::string_view text);
// A count reaches a target at or below it; a target that cannot be read is never reached.
bool IsReached(double count, const std::optional<double>& target);
// Plain digits: a whole number as an integer ("10", "3000000000"), any other as its shortest
// decimal ("10.5").
std::string PlainText(double target);

}  // namespace step_target
