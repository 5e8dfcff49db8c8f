/*
 * Switches a tab's image, icon and label between two looks. Selected and Deseleted mirror each
 * other, and each sets the flag behind IsOn before it touches any part, so the flag changes even
 * when no part is set.
 */
#include "core/widgets/Category.h"

#include "core/FontManager.h"
#include "core/Managers.h"

void Category::Selected() {
  _isOn = true;
  engine::ui::Image* button = _buttonImage.Get();
  if (!_on.empty() && button) button->sprite = _on;
  // Unlike the button's sprite, the icon's is assigned even when its name is empty.
  if (engine::ui::Image* icon = _icon.Get()) icon->sprite = _on_icon;
  if (engine::ui::Text* text = _text.Get()) {
    text->color = _on_text;
    if (!_on_Material.empty() && Managers::Instance()) {
      const FontManager& fonts = Managers::Font();
      // "Brown" is tested first, so a name holding both words takes the brown outline.
      if (_on_Material.find("Brown") != std::string::npos) {
        if (fonts.OutlineBrown()) text->SetMaterial(fonts.OutlineBrown()->name);
      } else if (_on_Material.find("White") != std::string::npos) {
        if (fonts.OutlineWhite()) text->SetMaterial(fonts.OutlineWhite()->name);
      }
    }
  }
  if (_isColor && button) button->color = _on_color;
}

void Category::Deseleted() {
  _isOn = false;
  engine::ui::Image* button = _buttonImage.Get();
  if (!_off.empty() && button) button->sprite = _off;
  if (engine::ui::Image* icon = _icon.Get()) icon->sprite = _off_icon;
  if (engine::ui::Text* text = _text.Get()) {
    text->color = _off_text;
    // The name in _off_Material serves as a switch here: its text does not choose the material.
    if (!_off_Material.empty() && Managers::Instance()) text->SetMaterial(Managers::Font().BaseMaterial());
  }
  if (_isColor && button) button->color = _off_color;
}
