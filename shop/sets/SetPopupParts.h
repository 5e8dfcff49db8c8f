#pragma once
// The parts both set popups build alike: the set's name label, the furniture boxes, and the close
// gate of their back key.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class Box_Shop_FurnitureSetLearnMore;
struct Json_Model_ShopFurnitureSlot;

namespace set_popups {

inline constexpr float kMaxNameWidth = 880;

// The set's name, its label at most 880 wide.
void ShowSetName(engine::ui::Text* label, const Json_Model_ShopFurnitureSlot& slot);
// Replaces the boxes under content with one per furniture of the set that the shop sells.
void RebuildBoxes(engine::GameObject* content, int setKind,
                  std::vector<engine::Handle<Box_Shop_FurnitureSetLearnMore>>& boxes);
// The back key's sound, then whether the popup may close: outside a tutorial, or when the
// tutorial's touch gate admits closing popups.
bool BackKeyMayClose();

}  // namespace set_popups
