/*
 * Ties the food market's waypoints to scene objects in one pass when the component awakes, leaving
 * out whatever the scene lacks.
 */
#include "restaurant/paths/FoodMarketPathController.h"

#include "core/Managers.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/stations/Cookware.h"

namespace {

// A child's index becomes its key, so child order in the scene matters: child 2 becomes
// MovePath_003. Children past N are ignored, and missing ones leave the table shorter.
template <class Key, int N>
void BindChildren(engine::GameObject* parent, FoodMarketPathController::Table<Key, engine::GameObject>& table) {
  if (!parent) return;
  for (int i = 0; i < N && static_cast<std::size_t>(i) < parent->childCount(); ++i)
    table.emplace_back(static_cast<Key>(i), parent->child(static_cast<std::size_t>(i)));
}

}  // namespace

void FoodMarketPathController::Awake() {
  Managers::FoodMarket().PathController = this;
  BindChildren<MovePath, kMovePathCount>(_movePathParent.Get(), _movePathDict);
  BindChildren<ExitPath, kExitPathCount>(_exitParent.Get(), _exitDict);
  for (const auto& [name, path] : kCookwareWaypoints) {
    engine::GameObject* go = engine::GameObject::FindGlobal(name);
    if (Cookware* cookware = go ? go->GetComponent<Cookware>() : nullptr) _cookwareDict.emplace_back(path, cookware);
  }
}
