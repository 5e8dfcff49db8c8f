#include "restaurant/FoodMarketManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "restaurant/paths/FoodMarketPathController.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"

namespace {

template <class Key>
engine::Vector2 PositionIn(const FoodMarketPathController::Table<Key, engine::GameObject>& table, Key key) {
  for (const auto& [k, go] : table)
    if (k == key && go) return go->transform().position().xy();
  return {};
}

template <class Key>
Key NearestIn(const FoodMarketPathController::Table<Key, engine::GameObject>& table, engine::Vector3 pos) {
  float best = std::numeric_limits<float>::max();
  Key result = static_cast<Key>(0);
  for (const auto& [key, go] : table) {
    if (!go) continue;
    const engine::Vector3 at = go->transform().position();
    const float dx = pos.x - at.x, dy = pos.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance < best) {
      best = distance;
      result = key;
    }
  }
  return result;
}

}  // namespace

engine::Vector2 FoodMarketManager::GetPositionBy(MovePath path) const {
  const FoodMarketPathController* paths = PathController.Get();
  return paths ? PositionIn(paths->MovePathDict(), path) : engine::Vector2{};
}

engine::Vector2 FoodMarketManager::GetPositionBy(ExitPath path) const {
  const FoodMarketPathController* paths = PathController.Get();
  return paths ? PositionIn(paths->ExitDict(), path) : engine::Vector2{};
}

MovePath FoodMarketManager::GetNearestMovePath(engine::Vector3 pos) const {
  const FoodMarketPathController* paths = PathController.Get();
  return paths ? NearestIn(paths->MovePathDict(), pos) : MovePath::MovePath_001;
}

ExitPath FoodMarketManager::GetNearestExitPath(engine::Vector3 pos) const {
  const FoodMarketPathController* paths = PathController.Get();
  return paths ? NearestIn(paths->ExitDict(), pos) : ExitPath::Exit_001;
}

Cookware* FoodMarketManager::GetCookware(MovePath path) const {
  const FoodMarketPathController* paths = PathController.Get();
  if (!paths) return nullptr;
  for (const auto& [key, cookware] : paths->CookwareDict())
    if (key == path) return cookware && cookware->IsActivated ? cookware.Get() : nullptr;
  return nullptr;
}

Cookware* FoodMarketManager::FindCookware(MovePath curPath) const {
  for (int i = static_cast<int>(curPath) + 1; i < kMovePathCount; ++i)
    if (Cookware* cookware = GetCookware(static_cast<MovePath>(i))) return cookware;
  return nullptr;
}

CookwareWaitingHandler* FoodMarketManager::GetWaitingHandlerBy(const Cookware* cookware) const {
  return cookware ? cookware->gameObject()->GetComponentInParent<CookwareWaitingHandler>() : nullptr;
}

void FoodMarketManager::Clear() {
  SpecialDecoList.clear();
  RidesList.clear();
  TipCoinList.clear();
  TipPocketList.clear();
}
