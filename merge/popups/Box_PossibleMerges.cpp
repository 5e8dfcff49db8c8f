/*
 * Turns an item name and a creatable flag into the box's look: the level is read from the name,
 * then the base class's shared parts show it.
 */
#include "merge/popups/Box_PossibleMerges.h"

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

Box_PossibleMerges* Box_PossibleMerges::Make(engine::GameObject* parent, std::string name, engine::Vector2 position) {
  engine::GameObject* go = popup_layout::AddPanel(parent, std::move(name), position, {160, 180});
  auto* box = go->AddComponent<Box_PossibleMerges>();
  box->BuildParts();
  return box;
}

void Box_PossibleMerges::Init(const std::string& itemName, bool isCreatable) {
  _itemName = itemName;
  _isCreatable = isCreatable;
  // The level is the number after the first underscore: "Cup_3" gives 3. No underscore, or no
  // readable number after it, gives 0.
  const std::size_t cut = itemName.find('_');
  const int level = cut == std::string::npos
                        ? 0
                        : engine::text::ParseInt32(std::string_view(itemName).substr(cut + 1)).value_or(0);
  ShowItem(itemName, level);
  UpdatePanelSpriteByItemState(level, isCreatable);
}

// The arrow shows for levels below 2, level 0 included.
void Box_PossibleMerges::UpdatePanelSpriteByItemState(int level, bool isCreatable) { ShowLook(isCreatable, level < 2); }
