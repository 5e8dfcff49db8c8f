#pragma once
// The food market's waypoints bound to the scene: the children of the tour parent and of the exit
// parent, in walking order, and each station under its waypoint (found by its object's name).
// Registers as FoodMarketManager::PathController when created, then binds. The three tables
// enumerate in insertion order.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "restaurant/paths/MovePath.h"

class Cookware;

class FoodMarketPathController : public engine::Component {
 public:
  template <class Key, class T>
  using Table = std::vector<std::pair<Key, engine::Handle<T>>>;

  engine::Handle<engine::GameObject> _movePathParent;
  engine::Handle<engine::GameObject> _exitParent;

  template <class V>
  void Visit(V& v) {
    v("_movePathParent", _movePathParent);
    v("_exitParent", _exitParent);
  }

  void Awake() override;

  const Table<MovePath, engine::GameObject>& MovePathDict() const { return _movePathDict; }
  const Table<ExitPath, engine::GameObject>& ExitDict() const { return _exitDict; }
  const Table<MovePath, Cookware>& CookwareDict() const { return _cookwareDict; }

 private:
  Table<MovePath, engine::GameObject> _movePathDict;
  Table<ExitPath, engine::GameObject> _exitDict;
  Table<MovePath, Cookware> _cookwareDict;
};
