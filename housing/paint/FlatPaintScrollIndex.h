#pragma once
// Sits on a floor-tile cell: the list fills the cell with a row through it ("ScrollCellIndex"). The
// list is the floor-tile list the cell sits under.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Box_FlatPaint;
class FlatPaintBoxView;

class FlatPaintScrollIndex : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  // The cell's Init with the code name of row idx (nothing for a row outside the list).
  void ScrollCellIndex(int idx);

  engine::Handle<FlatPaintBoxView> _boxView;
  engine::Handle<Box_FlatPaint> _flatPaintBox;
};
