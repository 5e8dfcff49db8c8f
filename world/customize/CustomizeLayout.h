#pragma once
// Pieces of the customisation popups' code-built layouts: a dressed portrait and a name field
// (8 UTF-16 units, markup shown as typed), and the grid of a cell list.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

class SpineController;
namespace engine::ui {
class InputField;
}

namespace customize_layout {

SpineController* AddPortrait(engine::GameObject* parent, std::string name, std::string character,
                             engine::Vector2 position);
engine::ui::InputField* AddNameField(engine::GameObject* parent, std::string name, engine::Vector2 position);
// Places the shown children of parent in rows of perRow cells of pitch units, left to right from
// the top left, in sibling order.
void ArrangeCells(engine::GameObject* parent, float pitch, int perRow);

}  // namespace customize_layout
