/*
 * Places the active children that have a RectTransform in a centred grid, overwriting their
 * anchors, pivot, size and position on each run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::SetLayout() {
  std::vector<RectTransform*> cells;
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
    GameObject* child = gameObject()->child(i);
    if (!child->activeSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
  }
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  // With count at least 1 here, columns is too, so the divisions below are defined. A short single
  // row is centred by its real number of cells.
  const int columns = constraintCount > 0 ? std::min(constraintCount, count) : count;
  // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const float width = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  const float height = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  for (int i = 0; i < count; ++i) {
    RectTransform* rt = cells[static_cast<std::size_t>(i)];
    const int col = i % columns;
    const int row = i / columns;
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = cellSize;
    // Three columns of 100 with spacing 10 are 320 wide, so the centres fall at -110, 0 and 110.
    // Later rows get a smaller y.
    rt->anchoredPosition = {-width * 0.5f + cellSize.x * 0.5f + static_cast<float>(col) * (cellSize.x + spacing.x),
                            height * 0.5f - cellSize.y * 0.5f - static_cast<float>(row) * (cellSize.y + spacing.y)};
  }
}

}  // namespace engine::ui
