#pragma once
// A fixed row x column block of cells for a remodelable floor decoration, from the component's
// local position; built on first use and kept.
#include <vector>

#include "engine/core/Component.h"
#include "world/grid/IntVector2.h"

class GridArea : public engine::Component {
 public:
  bool _showGizmo = false;
  int _row = 0;
  int _column = 0;

  const std::vector<IntVector2>& GridList();

  template <class V>
  void Visit(V& v) {
    v("_showGizmo", _showGizmo);
    v("_row", _row);
    v("_column", _column);
  }

 private:
  std::vector<IntVector2> _gridList;
};
