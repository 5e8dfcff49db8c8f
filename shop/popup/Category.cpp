/*
 * Switches a tab button between its two looks; Selected and Deseleted both go through ShowLook, so
 * IsOn matches the look last applied.
 */
#include "shop/popup/Category.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void Category::Selected() { ShowLook(true); }

void Category::Deseleted() { ShowLook(false); }

void Category::ShowLook(bool on) {
  _isOn = on;
  if (_buttonImage) _buttonImage->sprite = on ? _on : _off;
  if (_icon) _icon->sprite = on ? _on_icon : _off_icon;
  if (_text) {
    _text->color = on ? _on_text : _off_text;
    const std::string& material = on ? _on_Material : _off_Material;
    // An empty material name keeps the label's current material.
    if (!material.empty()) _text->SetMaterial(material);
  }
  if (_isColor && _buttonImage) _buttonImage->color = on ? _on_color : _off_color;
}
