/*
 * Lights up a target by moving and scaling one hole image inside a dark overlay. The world forms
 * go through ShowAt and the UI form places the hole itself, but all of them end in Show, which
 * scales the hole, raises and activates the overlay and then refits the touch block. Bound parts
 * are looked up at each use, so a missing one is skipped while the others are still updated.
 */
#include "core/widgets/UI_SpotLight.h"

#include <algorithm>

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

// Null both when no mask is bound and when its object has no RectTransform, so callers test just
// the result.
engine::ui::RectTransform* UI_SpotLight::HoleRect() const {
  const engine::ui::Image* hole = _spotLightMask.Get();
  return hole ? hole->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

engine::ui::RectTransform* UI_SpotLight::OverlayRect() const {
  const engine::GameObject* overlay = _spotLightObj.Get();
  return overlay ? overlay->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void UI_SpotLight::SetShape(const std::string&) {
  // Every shape ("circle", "oval", "rectangle") keeps the hole's own picture and size: sprites carry
  // no pixel size to reset the hole to.
}

void UI_SpotLight::SpotLight(engine::GameObject* target, float size, const std::string& shape) {
  if (!target) return;
  SetShape(shape);
  ShowAt(target->transform().position(), size);
}

void UI_SpotLight::SpotLight(engine::Vector3 targetPos, float size, const std::string& shape) {
  SetShape(shape);
  ShowAt(targetPos, size);
}

void UI_SpotLight::SpotLight(engine::ui::RectTransform* target, float size, const std::string& shape) {
  if (!target) return;
  SetShape(shape);
  // Anchors go to the overlay and the anchored position to the hole, because an anchored position
  // only has meaning relative to anchors.
  if (engine::ui::RectTransform* overlay = OverlayRect()) {
    overlay->anchorMin = target->anchorMin;
    overlay->anchorMax = target->anchorMax;
  }
  if (engine::ui::RectTransform* hole = HoleRect()) hole->anchoredPosition = target->anchoredPosition;
  // The UI range is lower than the world one: a size of 4 becomes 3 here but stays 4 in ShowAt.
  Show(std::clamp(size, kUIMin, kUIMax));
}

void UI_SpotLight::ShowAt(engine::Vector3 worldPos, float size) {
  if (engine::ui::Image* hole = _spotLightMask.Get()) hole->transform().SetPosition(worldPos);
  Show(std::clamp(size, kWorldMin, kWorldMax));
}

void UI_SpotLight::Show(float scale) {
  if (engine::ui::Image* hole = _spotLightMask.Get()) hole->transform().SetLocalScale({scale, scale, scale});
  if (engine::GameObject* overlay = _spotLightObj.Get()) {
    // Later siblings draw over earlier ones, so this lifts the overlay above the others under its
    // parent.
    overlay->transform().SetAsLastSibling();
    overlay->SetActive(true);
  }
  // Runs last because it copies the hole's rectangle, which the callers have placed before Show.
  SetTouchBlock();
}

void UI_SpotLight::SetTouchBlock() {
  engine::ui::RectTransform* block = _touchBlock.Get();
  const engine::ui::RectTransform* hole = HoleRect();
  if (!block || !hole) return;
  block->sizeDelta = hole->sizeDelta;
  block->anchoredPosition = hole->anchoredPosition;
}

void UI_SpotLight::HideSpotLight() {
  if (engine::ui::RectTransform* overlay = OverlayRect()) {
    // The world forms never write anchors, so those taken from a UI target would otherwise stay
    // for the next world target.
    overlay->anchorMin = kCentre;
    overlay->anchorMax = kCentre;
  }
  if (engine::GameObject* overlay = _spotLightObj.Get()) overlay->SetActive(false);
}
