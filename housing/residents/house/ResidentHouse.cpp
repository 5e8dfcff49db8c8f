/*
 * Gives a house its finished look and rebuilds its furniture pieces from templates. Handles are
 * checked before use, so an empty one is skipped.
 */
#include "housing/residents/house/ResidentHouse.h"

#include <vector>

#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/residents/house/Box_ResidentHouse.h"
#include "housing/residents/house/ResidentHouseFurniture.h"

void ResidentHouse::SetWallpaper() {
  for (const auto& handle : _wallRenderers)
    if (engine::SpriteRenderer* wall = handle.Get())
      wall->sprite = Managers::Resource().GetSprite(AtlasType::Furniture, _wallPaperName);
}

void ResidentHouse::SetFloor() {
  if (engine::GameObject* flat = _flat.Get()) flat->SetActive(true);
}

void ResidentHouse::UpdateFurniture() {
  engine::GameObject* parent = _furnitureParent.Get();
  if (!parent) return;
  // The children are copied first because the loop adds and destroys children of the same parent,
  // which would shift a live index.
  std::vector<engine::GameObject*> pieces;
  for (std::size_t i = 0; i < parent->childCount(); ++i) pieces.push_back(parent->child(i));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::GameObject* old = pieces[i];
    const std::string name = old->name();
    const std::string path = "GameObject/Furniture/" + std::string(PoolManager::Prefix(name)) + "/" + name;
    engine::GameObject* made = Managers::Resource().Instantiate(path, parent);
    if (!made) {
      engine::Debug::LogWarning("[ResidentHouse] no furniture template for " + name);
      // The old piece still stands at index i, so the pieces after it keep their places.
      continue;
    }
    made->SetName(name);
    made->transform().SetLocalPosition(old->transform().localPosition());
    made->transform().SetLocalScale(old->transform().localScale());
    // The town furniture's behaviour gives way to the house piece's.
    for (Furniture* furniture : made->GetComponents<Furniture>())
      if (!dynamic_cast<ResidentHouseFurniture*>(furniture)) engine::Destroy(furniture);
    if (!made->GetComponent<ResidentHouseFurniture>()) made->AddComponent<ResidentHouseFurniture>();
    // The old piece goes at once, so the new one can take over index i: with A, B, C, the new B
    // lands at 1 and C stays at 2.
    engine::DestroyImmediate(old);
    made->SetSiblingIndex(i);
  }
}
