#pragma once
// Pieces of the customisation popups' code-built layouts: a dressed portrait and a name field
// (8 UTF-16 units, markup shown as typed).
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

}  // namespace customize_layout
