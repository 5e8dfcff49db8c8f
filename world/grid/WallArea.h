#pragma once
// One wall of a room of the player's house: _columnNum rows of _rowNum cells up from its position,
// along (+2, +1) for a left wall (_flip) or (-2, +1) for a right wall. Its room's floor starts it
// (Init) when the floor is bought.
#include "world/grid/PlacementArea.h"

class WallArea : public PlacementArea {
 public:
  int _rowNum = 0;
  int _columnNum = 0;
  bool _flip = false;

  void Init() override;
  void ShowEmptySlots() override;
  // The footprint is redrawn as empty wall.
  void RemoveFurniture(Furniture* furniture) override;
  void Completed() override {}
  // Collider on, into the area lists.
  void Enable() override;
  void ShowPlacedSlots();

  template <class V>
  void Visit(V& v) {
    v("_showGizmo", _showGizmo);
    v("_isGridDisable", _isGridDisable);
    v("_rowNum", _rowNum);
    v("_columnNum", _columnNum);
    v("_flip", _flip);
  }

 private:
  TilebaseType EmptyTile() const { return _flip ? TilebaseType::EmptyLeftWall : TilebaseType::EmptyRightWall; }
  TilebaseType FilledTile() const { return _flip ? TilebaseType::FilledLeftWall : TilebaseType::FilledRightWall; }
};
