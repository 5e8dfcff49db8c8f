#pragma once
// Cells of a list popup are kept and reused: the first hidden cell moves to the end of the list
// and of its siblings; with none hidden, make() builds a new one, appended.
#include <vector>

#include "engine/core/GameObject.h"

template <class Cell, class Make>
Cell* TakeReusableCell(std::vector<Cell*>& cells, Make&& make) {
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    if ((*it)->gameObject()->activeSelf()) continue;
    Cell* cell = *it;
    cells.erase(it);
    cells.push_back(cell);
    cell->gameObject()->transform().SetAsLastSibling();
    return cell;
  }
  Cell* cell = make();
  cells.push_back(cell);
  return cell;
}
