#include "housing/residents/house/ResidentHouse.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/render/SpriteRenderer.h"

void ResidentHouse::SetWallpaper() {
  for (const auto& handle : _wallRenderers)
    if (engine::SpriteRenderer* wall = handle.Get())
      wall->sprite = Managers::Resource().GetSprite(AtlasType::Furniture, _wallPaperName);
}

void ResidentHouse::SetFloor() {
  if (engine::GameObject* flat = _flat.Get()) flat->SetActive(true);
}
