#pragma once
// A town land or a room floor: an N x N diamond of cells around its position, its flat centres, its
// walls (rooms), and for town lands the bought / clearing state with the land cover ("...Land...")
// and "Small Ground" children.
//   Start: bought -> Completed (cells, felling, cover hidden); clearing -> the land-clearing timer
//   resumes; otherwise nothing until the land is exposed (EnableLand) or bought.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementArea.h"

namespace engine {
class SortingGroup;
}

class FloorArea : public PlacementArea {
 public:
  std::vector<engine::Handle<PlacementArea>> _wallAreas;
  int _slotNumber = 0;
  bool _isFelled = false;
  std::vector<engine::Vector2> FlatSlotList;
  engine::Handle<engine::GameObject> _land;
  engine::Handle<engine::GameObject> _smallGround;

  // The tree band cleared around a land: GetUnderBorder(position, N, kFellingBorder).
  static constexpr int kFellingBorder = 6;

  void Awake() override;
  void Start() override;
  void Init() override;
  void ShowEmptySlots() override;
  void Completed() override;
  void EnableGrid() override;
  void DisableGrid() override;
  // Collider on, into the area lists, "Small Ground" shown.
  void Enable() override;

  // A visited player's land is never clearing.
  bool IsRunning() const;
  // Saves the PlacementArea records.
  void SetIsRunning(bool value);
  int SlotQty() const { return _slotNumber; }
  engine::SortingGroup* LandGroup() const;
  // The player starts clearing this land.
  void StartRunning();
  void SetGrid();
  void SetWallArea();
  void SetFlatGrid();
  void SetWalkableGrid();
  // Adds the key as free unless the table has it.
  static void AddSlotIfNotExists(GridManager::SlotDictionary& slotDictionary, const std::string& slotKey);
  // The expansion button over an unbought land (from the pool, with the price).
  void SetButton();
  void DisableLand();
  // An exposed unbought land: trees felled, cover and "Small Ground" shown.
  void EnableLand();
  void ShowPlacedSlots();
  void ShowFlatGrid();
  // Fells the tree band two frames later (once, in a town scene).
  void StartFelling();

  template <class V>
  void Visit(V& v) {
    v("_showGizmo", _showGizmo);
    v("_isGridDisable", _isGridDisable);
    v("_wallAreas", _wallAreas);
    v("_slotNumber", _slotNumber);
    v("_isFelled", _isFelled);
  }

 private:
  engine::Routine Felling();
  void NotifyAreaUpdater(bool isStart);
};
