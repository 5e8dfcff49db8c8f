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
  if (target) SetHole(target->transform().position(), size);
}

void HighlightArea::SetHole(engine::Vector3 position, engine::Vector2 size) {
  engine::GameObject* hole = _hole.Get();
  if (!hole) return;
  hole->transform().SetPosition(position);
  if (auto* rect = hole->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = size;
}

void HighlightArea::Enable() {
  if (auto* group = _canvasGroup.Get()) group->alpha = 1;
}

void HighlightArea::Disable() {
  if (auto* group = _canvasGroup.Get()) group->alpha = 0;
}
