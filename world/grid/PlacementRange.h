#pragma once
// The placement range: one cell sprite per footprint offset, blue where the furniture fits and red
// where it does not. It registers as HousingManager::Range when created. Once shown it keeps its
// footprint and sprites until hidden; renderers are made once per offset and reused.
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/FitSizeData.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;

class PlacementRange : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> _floorRange;
  std::shared_ptr<const engine::Sprite> _leftWallRange;
  std::shared_ptr<const engine::Sprite> _rightWallRange;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  engine::Color _blueColor{0, 0, 1, 0.5f};
  engine::Color _redColor{1, 0, 0, 0.5f};
  bool _isActivated = false;
  std::unordered_map<IntVector2, engine::Handle<engine::SpriteRenderer>> _rangeDict;
  std::vector<engine::Handle<engine::SpriteRenderer>> _curRangeList;

  void Awake() override;

  // Shows the record's footprint at the cell, tests it with GridManager::CommonFits and colours the
  // ghost and the range by the verdict; the range moves to (x, y + 1, 0).
  void MoveToRange(IntVector2 gridPos, Json_Client_PlacementFurniture& furnitureData);
  // Nothing while shown.
  void Enable(const std::vector<FitCell>& fitSize);
  void Disable();
  engine::SpriteRenderer* GetRange(IntVector2 pos);
  void SetLayer(int order);
  bool IsActivated() const { return _isActivated; }

  template <class V>
  void Visit(V& v) {
    v("_floorRange", _floorRange);
    v("_leftWallRange", _leftWallRange);
    v("_rightWallRange", _rightWallRange);
  }

};
