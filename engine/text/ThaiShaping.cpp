/*
 * Returns an owned copy, so the result may outlive the viewed text.
 */
#include "engine/text/ThaiShaping.h"

namespace engine::text {

std::string ShapeThai(std::string_view text) { return std::string(text); }

}  // namespace engine::text
