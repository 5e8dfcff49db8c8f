#pragma once
// The headless measure of a label's text: nothing is drawn, so every character is taken to be half
// the font size wide (an inline sprite tag, "<sprite=N>", one font size); other tags take no room.
// A line break starts a new line; the preferred width is that of the widest line.
#include <string_view>

namespace engine::ui {

class Text;

float PreferredWidth(std::string_view text, float fontSize);
float PreferredWidth(const Text& label);

}  // namespace engine::ui
