/*
 * Moves the hole of the dimming overlay and switches the overlay through its opacity, so its
 * object stays active while hidden.
 */
#include "missions/guides/HighlightArea.h"

#include "core/Managers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialManager.h"

void HighlightArea::Awake() {
  Managers::Tutorial().HighlightArea = this;
  _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
}

void HighlightArea::SetHole(engine::GameObject* target, engine::Vector2 size) {
  if (!target) return;
  SetHole(target->transform().position(), size);
  // Set last, because the position overload called above clears the target.
  _target = engine::Handle<engine::GameObject>(target);
}

void HighlightArea::SetHole(engine::Vector3 position, engine::Vector2 size) {
  // A bare position has no object, so the earlier target must not linger.
  _target = {};
  engine::GameObject* hole = _hole.Get();
  if (!hole) return;
  hole->transform().SetPosition(position);
  if (auto* rect = hole->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = size;
}

void HighlightArea::Enable() {
  if (auto* group = _canvasGroup.Get()) group->alpha = 1;
}

bool HighlightArea::IsShown() const {
  const engine::ui::CanvasGroup* group = _canvasGroup.Get();
  // Without a canvas group, being active in the hierarchy is enough to count as shown.
  return gameObject()->activeInHierarchy() && (!group || group->alpha > 0);
}

void HighlightArea::Disable() {
  if (auto* group = _canvasGroup.Get()) group->alpha = 0;
}
