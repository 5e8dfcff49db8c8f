/*
 * Limits where a piece fits during a placement lesson and marks the allowed cells in the town.
 * StartLesson undoes the lesson before it through Disable, swaps the outline's points, hands the
 * lesson's cells to SetGrid and then asks for the touch guide. SetGrid and Disable share one pool
 * of cell markers, in which a hidden marker counts as free.
 */
#include "missions/PlacementGuide.h"

#include <algorithm>

#include "core/Managers.h"
#include "engine/scene/SceneFile.h"
#include "missions/TutorialManager.h"
#include "world/grid/GridManager.h"

void PlacementGuide::Awake() {
  Managers::Grid().Guide = this;
  if (engine::GameObject* level = engine::GameObject::FindGlobal("Level_01")) {
    if (auto* outline = level->GetComponentInChildren<engine::PolygonCollider2D>(true)) {
      _areaCol = outline;
      // Copied before a lesson changes the outline, because Disable puts these points back.
      _originPoints = outline->points;
    }
  }
}

GhostRangeState PlacementGuide::GuideFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize) const {
  for (const FitCell& offset : fitSize) {
    const IntVector2 cell{gridPos.x + offset.x, gridPos.y + offset.y};
    // With cells (3,4) and (4,4) in force, the footprint (0,0),(1,0) fits at (3,4) but not at
    // (4,4), where its second cell is (5,4). An empty footprint fits anywhere.
    if (std::find(_curFitsPositions.begin(), _curFitsPositions.end(), cell) == _curFitsPositions.end())
      return GhostRangeState::OutOfBound;
  }
  return GhostRangeState::Fitness;
}

void PlacementGuide::SetGrid(const std::vector<IntVector2>& positions) {
  IsActivated = true;
  for (const IntVector2& cell : positions)
    if (engine::GameObject* marker = GetGrid())
      marker->transform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
  _curFitsPositions = positions;
}

engine::GameObject* PlacementGuide::GetGrid() {
  for (const auto& handle : _guideGridObjList) {
    engine::GameObject* cell = handle.Get();
    if (cell && !cell->activeSelf()) {
      // Showing the marker takes it out of the free ones, so the next call in SetGrid's loop
      // returns another.
      cell->SetActive(true);
      return cell;
    }
  }
  const engine::GameObject* original = _guideGridObj.Get();
  if (!original) return nullptr;
  engine::GameObject* cell = engine::Instantiate(*original, gameObject());
  if (!cell) return nullptr;
  cell->SetActive(true);
  _guideGridObjList.emplace_back(cell);
  return cell;
}

void PlacementGuide::Disable() {
  if (engine::PolygonCollider2D* outline = _areaCol.Get()) outline->points = _originPoints;
  IsActivated = false;
  for (const auto& handle : _guideGridObjList)
    if (engine::GameObject* cell = handle.Get()) cell->SetActive(false);
}

void PlacementGuide::StartLesson(int lesson) {
  const std::vector<engine::Vector2>* points[] = {&_guitarPoints, &_campingChairPoints, &_cauldronPoints};
  const std::vector<engine::Vector2>* cells[] = {&_guideGrid_01, &_guideGrid_02, &_guideGrid_03};
  // Hides the markers of the lesson before, which frees them for this one.
  Disable();
  if (engine::PolygonCollider2D* outline = _areaCol.Get()) outline->points = *points[lesson];
  std::vector<IntVector2> positions;
  for (const engine::Vector2& cell : *cells[lesson])
    positions.emplace_back(static_cast<int>(cell.x), static_cast<int>(cell.y));
  SetGrid(positions);
  const LessonGuide& guide = kLessonGuides[lesson];
  engine::GameObject* self = gameObject();
  // Without that child only the pointer is left out; the cells and the outline stay in force.
  if (guide.child >= self->childCount()) return;
  Managers::Tutorial().ShowTouchGuide(self->transform().GetChild(guide.child)->gameObject(), 0, guide.size,
                                      guide.offsetX, guide.offsetY, "", false, false, false, TouchGuideDir::Right);
}
