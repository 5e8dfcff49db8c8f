/*
 * Switches an option's flag and, through one helper, its picture, label text and label position,
 * so that state and looks change together.
 */
#include "account/profile/OptionSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

void Show(OptionSelect& option, std::size_t sprite, const char* text, float x) {
  // With too few sprites the old picture stays, but the label still changes.
  if (engine::ui::Image* img = option._img.Get(); img && sprite < option._btnSprites.size())
    img->sprite = option._btnSprites[sprite];
  if (engine::ui::Text* label = option._txt.Get()) {
    label->SetText(text);
    label->gameObject()->transform().SetLocalPosition({x, 0, 0});
  }
}

}  // namespace

void OptionSelect::Selected() {
  _isOn = true;
  Show(*this, 1, "ON", -40);
}

void OptionSelect::Deselected() {
  _isOn = false;
  Show(*this, 0, "OFF", 40);
}
