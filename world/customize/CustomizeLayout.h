#pragma once
// Pieces shared by the customisation popups: a dressed portrait, the name fields (8 UTF-16 units,
// markup shown as typed) with the names they show and store, and the grid of a cell list.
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
// Readies both name fields (8 units, markup shown as typed) and shows the stored names that are
// not empty.
void ShowStoredNames(engine::ui::InputField* player, engine::ui::InputField* partner);
// Stores both typed names in the player row (customize_names::StoredName with the default names
// "Player" and "Partner") and saves the row locally; false without a player row.
bool StoreNames(const engine::ui::InputField* player, const engine::ui::InputField* partner, bool trim);
// Places the shown children of parent in rows of perRow cells of pitch units, left to right from
// the top left, in sibling order.
void ArrangeCells(engine::GameObject* parent, float pitch, int perRow);

}  // namespace customize_layout
