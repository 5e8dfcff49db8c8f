#include "housing/furniture/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"

bool Furniture::IsPoolable() const { return gameObject() && !gameObject()->activeSelf(); }

int32_t Furniture::GetLayer() const {
  const auto* group = gameObject()->GetComponentInChildren<engine::SortingGroup>(true);
  return group ? group->sortingOrder : 0;
}

float Furniture::GetYPos() const { return transform().position().y; }
