#pragma once
// The platform's Thai text shaping for display. The headless platform shapes nothing: the text
// comes back as it was given.
#include <string>
#include <string_view>

namespace engine::text {

std::string ShapeThai(std::string_view text);

}  // namespace engine::text
