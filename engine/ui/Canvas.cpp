/*
 * Walks up an object's parents to find its canvases and to combine the canvas groups over it. The
 * root and sorting searches count disabled canvases too, while CanvasOf and the group functions
 * pass over disabled components. Nothing is cached here, so a call sees the hierarchy as it
 * stands.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Canvas::Awake() { EventSystem::Ensure(); }

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (Canvas* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

int Canvas::EffectiveSortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  // The nearest canvas above answers for itself, so the search climbs until one overrides or is
  // the root: a plain canvas inside an overriding one of order 5 gets 5, whatever the root's
  // order.
  for (const GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (const Canvas* c = g->GetComponent<Canvas>()) return c->EffectiveSortingOrder();
  return sortingOrder;
}

Canvas* CanvasOf(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (Canvas* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

bool GroupsBlockRaycasts(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    for (const CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!cg->blocksRaycasts) return false;
      if (cg->ignoreParentGroups) return true;
    }
  }
  return true;
}

bool GroupsInteractable(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    for (const CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!cg->interactable) return false;
      if (cg->ignoreParentGroups) return true;
    }
  }
  return true;
}

float GroupsAlpha(const GameObject& object) {
  float a = 1.0f;
  for (const GameObject* g = &object; g; g = g->parent()) {
    for (const CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      a *= cg->alpha;
      // This group's own alpha is already in the product: 0.5 under another 0.5 gives 0.25, but
      // stays 0.5 when the lower group ignores its parents.
      if (cg->ignoreParentGroups) return a;
    }
  }
  return a;
}

}  // namespace engine::ui
