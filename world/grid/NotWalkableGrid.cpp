/*
 * Looks the sprite renderer up on first use and keeps it; without one, Show and Hide do nothing.
 */
#include "world/grid/NotWalkableGrid.h"

#include "engine/core/GameObject.h"

engine::SpriteRenderer* NotWalkableGrid::Renderer() {
  if (!_renderer) _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  return _renderer.Get();
}

void NotWalkableGrid::Show() {
  if (engine::SpriteRenderer* r = Renderer()) r->SetEnabled(true);
}

void NotWalkableGrid::Hide() {
  if (engine::SpriteRenderer* r = Renderer()) r->SetEnabled(false);
}
