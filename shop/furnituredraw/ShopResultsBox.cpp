/*
 * Plays the end of the box's opening and undoes it for the next draw. Awake looks up the handles,
 * and Opend and ShowClosed then work on the picture alone, skipping whatever handle is empty.
 */
#include "shop/furnituredraw/ShopResultsBox.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "shop/furnituredraw/Popup_ShopGacha.h"

void ShopResultsBox::Awake() {
  _image = gameObject()->GetComponent<engine::ui::Image>();
  _shopResultsPopup = gameObject()->GetComponentInParent<Popup_ShopGacha>();
}

void ShopResultsBox::Opend() {
  if (engine::ParticleSystem* effect = _boxEffect.Get()) effect->Play();
  if (engine::ui::Image* image = _image.Get()) engine::tween::Fade(*image, 0, kFadeSeconds);
}

// Only alpha returns to 1; the picture's tint is kept.
void ShopResultsBox::ShowClosed() {
  if (engine::ui::Image* image = _image.Get()) {
    engine::Color c = image->color;
    c.a = 1;
    image->color = c;
  }
}
