#pragma once
// The scene's list of walkable cells, from which wandering characters pick their targets. It
// registers as GridManager::WalkableSlotFinder when created. The list keeps insertion order and no
// duplicates. Cells the list was built from (its base) are remembered, so that a cell freed by a
// furniture can go back only where the scene's own build had put one.
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "world/grid/IntVector2.h"

class WalkableSlotFinder : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _notWalkableSlotParent;
  std::vector<IntVector2> _walkableSlotList;
  std::vector<IntVector2> _notWalkableSlotList;

  void Awake() override;
  // A uniformly drawn walkable cell; (0, 0) when there is none.
  virtual engine::Vector2 GetRandomPosition();
  // The walkable cell nearest to pos (the earlier listed on a tie); (0, 0) when there is none.
  virtual engine::Vector2 GetNearestPosition(engine::Vector2 pos);
  // Adds a land's cells.
  virtual void SetWalkablePosition(IntVector2 areaPos, int slotNum) = 0;

  void AddWalkablePosition(IntVector2 pos);
  void RemoveWalkablePosition(IntVector2 pos);
  // Reads (and destroys) the not-walkable markers under _notWalkableSlotParent.
  void UpdateNotWalkableSlots();
  // Puts a freed cell back when the list was built from it and no marker blocks it.
  void ReturnWalkablePosition(IntVector2 pos);

  const std::vector<IntVector2>& WalkableSlotList() const { return _walkableSlotList; }

 protected:
  // Adds a cell of the scene's own build.
  void AddBaseCell(IntVector2 pos);
  void ClearBase() { _baseCells.clear(); }

 private:
  std::unordered_set<IntVector2> _baseCells;
};
