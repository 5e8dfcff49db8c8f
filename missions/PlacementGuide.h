#pragma once
// The placement lessons' guide in the town's world: while activated (from SetGrid until Disable), a
// footprint fits only on the guide's cells, each cell marked by a pooled cell object, and the
// placement area's outline (the first polygon outline under "Level_01", when the scene has one)
// takes the lesson's points. It registers as GridManager::Guide when created. Only the scene's own
// bindings start the lessons.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "housing/FitSizeData.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

class PlacementGuide : public engine::Component {
 public:
  // One lesson's touch guide: the child of the guide it points at, its size and offset.
  struct LessonGuide {
    std::size_t child = 0;
    float size = 1;
    float offsetX = 0;
    float offsetY = 0;
  };
  static constexpr LessonGuide kLessonGuides[3] = {{4, 1.2f, 0, 0}, {3, 1.3f, -20, -10}, {6, 1.3f, -20, -10}};

  // The template of one marked cell.
  engine::Handle<engine::GameObject> _guideGridObj;
  // The cells of lessons 1, 2 and 3, as (x, y) integers.
  std::vector<engine::Vector2> _guideGrid_01, _guideGrid_02, _guideGrid_03;
  // The placement area's outline during lessons 1, 2 and 3.
  std::vector<engine::Vector2> _guitarPoints, _campingChairPoints, _cauldronPoints;

  template <class V>
  void Visit(V& v) {
    v("_guideGridObj", _guideGridObj);
    v("_guideGrid_01", _guideGrid_01);
    v("_guideGrid_02", _guideGrid_02);
    v("_guideGrid_03", _guideGrid_03);
    v("_guitarPoints", _guitarPoints);
    v("_campingChairPoints", _campingChairPoints);
    v("_cauldronPoints", _cauldronPoints);
  }

  bool IsActivated = false;

  void Awake() override;
  // Fitness when every footprint cell (gridPos + offset) is a cell in force, else OutOfBound.
  GhostRangeState GuideFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize) const;
  // Activates the guide with these cells, each marked by a cell object at (x, y, 0).
  void SetGrid(const std::vector<IntVector2>& positions);
  // The first hidden cell object, shown again, or a new one from the template under the guide.
  engine::GameObject* GetGrid();
  // The outline's own points back, no cells in force, every cell object hidden.
  void Disable();
  void StartTutorial_01() { StartLesson(0); }
  void StartTutorial_02() { StartLesson(1); }
  void StartTutorial_03() { StartLesson(2); }

  const std::vector<IntVector2>& CurFitsPositions() const { return _curFitsPositions; }
  const std::vector<engine::Handle<engine::GameObject>>& GuideGridObjList() const { return _guideGridObjList; }
  engine::PolygonCollider2D* AreaCol() const { return _areaCol.Get(); }

 private:
  void StartLesson(int lesson);

  engine::Handle<engine::PolygonCollider2D> _areaCol;
  std::vector<engine::Handle<engine::GameObject>> _guideGridObjList;
  std::vector<IntVector2> _curFitsPositions;
  std::vector<engine::Vector2> _originPoints;
};
