/*
 * Folds a page by geometry alone, with no state kept between frames. Awake sizes the back to this
 * object's own rectangle, and LateUpdate derives the poses of back, mask and shading from where
 * the back now lies.
 */
#include "core/widgets/PageEffect.h"

#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

void PageEffect::Awake() {
  const auto* own = gameObject()->GetComponent<engine::ui::RectTransform>();
  engine::GameObject* back = mTrf_Back.Get();
  auto* backRect = back ? back->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (own && backRect) {
    const engine::Rect r = own->rect();
    backRect->sizeDelta = {r.width, r.height};
  }
}

void PageEffect::LateUpdate() {
  // The corner moves first because the mask's midpoint is taken from its new position.
  if (engine::GameObject* target = mTrf_Target.Get()) transform().SetPosition(target->transform().position());
  transform().SetLocalEulerAngles({0, 0, 0});
  engine::GameObject* back = mTrf_Back.Get();
  if (!back) return;
  const engine::Vector3 local = back->transform().localPosition();
  const float angle = std::atan2(local.y, local.x) * 180.0f / std::numbers::pi_v<float>;
  // At 0 or 90 degrees and beyond, back, mask and shading keep their last pose. Example: a local
  // position of (1, 1) gives 45 degrees, so the back turns -90, the mask -45 and the shading 45.
  if (!(angle > 0 && angle < 90)) return;
  const float turn = (90.0f - angle) * -2.0f;
  back->transform().SetLocalEulerAngles({0, 0, turn});
  engine::GameObject* mask = mTrf_LidMask.Get();
  if (!mask) return;
  const engine::Vector3 corner = transform().position();
  const engine::Vector3 backAt = back->transform().position();
  mask->transform().SetPosition({(corner.x + backAt.x) * 0.5f, (corner.y + backAt.y) * 0.5f, (corner.z + backAt.z) * 0.5f});
  mask->transform().SetLocalEulerAngles({0, 0, turn * 0.5f});
  if (engine::GameObject* shading = mTrf_GradOutter.Get()) {
    shading->transform().SetPosition(mask->transform().position());
    shading->transform().SetLocalEulerAngles({0, 0, turn * 0.5f + 90.0f});
  }
}
