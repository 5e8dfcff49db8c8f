/*
 * Records whether the tab is selected and swaps the sprite to match; a tab without an image still
 * keeps the flag.
 */
#include "restaurant/management/InformationCategory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void InformationCategory::Selected() {
  _isSelected = true;
  if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->sprite = kOnSprite;
}

void InformationCategory::Deselected() {
  _isSelected = false;
  if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) image->sprite = kOffSprite;
}
