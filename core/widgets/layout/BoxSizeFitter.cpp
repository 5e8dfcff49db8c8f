/*
 * Compares the parent's size at two moments: Awake stores a baseline and Start scales the box by
 * the change since then. A resize after Start has no effect, as nothing measures again.
 */
#include "core/widgets/layout/BoxSizeFitter.h"

#include "engine/core/GameObject.h"
#include "core/utils/Mathz.h"

void BoxSizeFitter::Awake() {
  _rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  engine::GameObject* parent = gameObject()->parent();
  _parentRect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (engine::ui::RectTransform* rect = _rect.Get()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
  }
  if (const engine::ui::RectTransform* parentRect = _parentRect.Get()) {
    _originRectSizeX = parentRect->sizeDelta.x;
    _originRectSizeY = parentRect->sizeDelta.y;
  }
}

void BoxSizeFitter::Start() {
  const engine::ui::RectTransform* parentRect = _parentRect.Get();
  if (!parentRect) return;
  const engine::Vector2 now = parentRect->sizeDelta;
  // With a baseline of 100 x 50, a parent of 200 x 50 stops here, while 200 x 100 gives the scale
  // (2, 2, 1).
  if (now.x == _originRectSizeX || now.y == _originRectSizeY) return;
  using Murkhollow::Mathz::Math;
  transform().SetLocalScale({Math::Percent(now.x, _originRectSizeX), Math::Percent(now.y, _originRectSizeY), 1});
}
