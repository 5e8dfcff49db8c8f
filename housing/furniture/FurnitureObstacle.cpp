/*
 * Sets the picture and the tint of the marker through a sprite renderer that is looked up on first
 * use and then kept in a handle.
 */
#include "housing/furniture/FurnitureObstacle.h"

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "state/GameManager.h"

engine::SpriteRenderer* FurnitureObstacle::Renderer() {
  // While the handle is empty each call searches again, so the result can still be null and both
  // callers test it.
  if (!_renderer) _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  return _renderer.Get();
}

void FurnitureObstacle::Init(const std::string& obstacleName) {
  if (engine::SpriteRenderer* r = Renderer()) r->sprite = Managers::Resource().GetSprite(AtlasType::Obstacle, obstacleName);
}

void FurnitureObstacle::UpdateTransparency() {
  if (engine::SpriteRenderer* r = Renderer())
    r->color = Managers::Game().ShowObstacle ? engine::Color{0.5f, 1, 1, 0.5f} : engine::Color{0, 0, 0, 0};
}
