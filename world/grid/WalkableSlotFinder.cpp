/*
 * Keeps the walkable cells and answers random and nearest queries from them. Derived classes feed
 * cells through AddBaseCell, which records them in the base as well as the list; removal touches
 * the list only. That difference lets ReturnWalkablePosition tell a freed cell of the build from
 * one that never belonged to it.
 */
#include "world/grid/WalkableSlotFinder.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "engine/random/Random.h"
#include "world/grid/GridManager.h"

void WalkableSlotFinder::Awake() { Managers::Grid().WalkableSlotFinder = this; }

engine::Vector2 WalkableSlotFinder::GetRandomPosition() {
  if (_walkableSlotList.empty()) return {};
  // The upper bound has to be exclusive, as the result is used directly as an index.
  const int index = engine::Random::Range(0, static_cast<int>(_walkableSlotList.size()));
  return _walkableSlotList[static_cast<std::size_t>(index)];
}

engine::Vector2 WalkableSlotFinder::GetNearestPosition(engine::Vector2 pos) {
  if (_walkableSlotList.empty()) return {};
  const IntVector2* best = nullptr;
  float bestDistance = 0;
  for (const IntVector2& cell : _walkableSlotList) {
    const float d = engine::Vector2::Distance(cell, pos);
    // The strict comparison keeps the earlier cell on a tie; best is set by the first cell, so it
    // is not null after the loop.
    if (!best || d < bestDistance) {
      best = &cell;
      bestDistance = d;
    }
  }
  return *best;
}

void WalkableSlotFinder::AddWalkablePosition(IntVector2 pos) {
  if (std::find(_walkableSlotList.begin(), _walkableSlotList.end(), pos) == _walkableSlotList.end())
    _walkableSlotList.push_back(pos);
}

void WalkableSlotFinder::RemoveWalkablePosition(IntVector2 pos) {
  auto it = std::find(_walkableSlotList.begin(), _walkableSlotList.end(), pos);
  if (it != _walkableSlotList.end()) _walkableSlotList.erase(it);
}

void WalkableSlotFinder::AddBaseCell(IntVector2 pos) {
  _baseCells.insert(pos);
  AddWalkablePosition(pos);
}

// A cell outside the base or listed as blocked is ignored, and one already walkable is not added
// twice.
void WalkableSlotFinder::ReturnWalkablePosition(IntVector2 pos) {
  if (!_baseCells.count(pos)) return;
  if (std::find(_notWalkableSlotList.begin(), _notWalkableSlotList.end(), pos) != _notWalkableSlotList.end()) return;
  AddWalkablePosition(pos);
}

void WalkableSlotFinder::UpdateNotWalkableSlots() {
  engine::GameObject* parent = _notWalkableSlotParent.Get();
  if (!parent) return;
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* marker = parent->child(i);
    // A marker already read stays marked for destruction, so a second call does not record it
    // again. Markers are only noted as blocked here; _walkableSlotList itself does not change.
    if (marker->IsDestroyRequested()) continue;
    const engine::Vector3 p = marker->transform().position();
    _notWalkableSlotList.emplace_back(static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y)));
    engine::Destroy(marker);
  }
}
