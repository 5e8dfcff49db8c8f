/*
 * Decides whether a graphic can take touches, from its own state, its nearest enabled canvas and
 * the canvas groups over it, and tests points against its screen rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return CanvasOf(*gameObject()); }

bool Graphic::TakesRaycasts() const {
  if (!raycastTarget || !IsActiveAndEnabled()) return false;
  const Canvas* c = canvas();
  // Graphics on world-space canvases are refused whatever their groups allow.
  if (!c || !c->IsActiveAndEnabled() || c->renderMode == RenderMode::WorldSpace) return false;
  return GroupsBlockRaycasts(*gameObject());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  return TakesRaycasts() && ScreenRectOf(*gameObject()).Contains(screenPoint);
}

}  // namespace engine::ui
