#pragma once
// Parts shared by the message lines: the object's group alpha (added, invisible, when the layout
// has none) and a message label made for a line whose layout has none.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
class CanvasGroup;
}  // namespace engine::ui

namespace hud_panels {

engine::Handle<engine::ui::CanvasGroup> GroupOf(engine::GameObject& object);
// A child "Txt_Message" with a label.
engine::Handle<engine::ui::Text> AddMessageLabel(engine::GameObject& object);

}  // namespace hud_panels
