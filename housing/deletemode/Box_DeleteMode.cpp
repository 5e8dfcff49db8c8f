/*
 * A list cell that reports its tap to the popup above it, which switches the cell on and off;
 * IsActivated and the object's active state change together.
 */
#include "housing/deletemode/Box_DeleteMode.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "housing/deletemode/Popup_DeleteMode.h"

void Box_DeleteMode::Init(const std::string& furnitureName) {
  _furnitureName = furnitureName;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, furnitureName));
}

void Box_DeleteMode::OnSelected() {
  if (!IsActivated) return;
  // Found on the first tap and kept; it is looked up again only if the handle is empty.
  if (!_deleteModePopup) _deleteModePopup = gameObject()->GetComponentInParent<Popup_DeleteMode>();
  if (Popup_DeleteMode* popup = _deleteModePopup.Get()) popup->RemoveFurnitureBox(this);
}

void Box_DeleteMode::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void Box_DeleteMode::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}
