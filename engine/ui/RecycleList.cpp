/*
 * Maps a long run of rows onto a small set of numbered slots. Each public change updates the size,
 * count or scroll and then calls Layout, which frees slots and hands them to rows through the
 * callbacks. _slotRow, indexed by slot, is the shared record, with -1 marking a free slot.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void RecycleList::SetViewport(float length, float cellExtent, int lines) {
  _length = std::max(0.0f, length);
  _extent = cellExtent > 0 ? cellExtent : 1;
  _lines = std::max(1, lines);
  Layout(true);
}

void RecycleList::SetLines(int lines) {
  _lines = std::max(1, lines);
  _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
  Layout(true);
}

void RecycleList::SetTotalCount(int count) {
  _total = std::max(0, count);
  _scroll = 0;
  Layout(true);
}

float RecycleList::MaxScroll() const {
  // Rounds up so that a partly filled last line counts: 10 rows in lines of 3 give 4.
  const int layoutLines = (_total + _lines - 1) / _lines;
  return std::max(0.0f, static_cast<float>(layoutLines) * _extent - _length);
}

void RecycleList::SetScroll(float position) {
  _scroll = std::clamp(position, 0.0f, MaxScroll());
  Layout(false);
}

void RecycleList::ScrollTo(int row) {
  // The integer division picks the line before scaling: row 7 in lines of 3 starts at 2 * _extent.
  _scroll = std::clamp(static_cast<float>(std::max(0, row) / _lines) * _extent, 0.0f, MaxScroll());
  Layout(true);
}

void RecycleList::Refill() { Layout(true); }

int RecycleList::FirstRow() const { return static_cast<int>(std::floor(_scroll / _extent)) * _lines; }

int RecycleList::SlotOfRow(int row) const {
  for (size_t s = 0; s < _slotRow.size(); ++s)
    if (_slotRow[s] == row) return static_cast<int>(s);
  return -1;
}

void RecycleList::Layout(bool refillAll) {
  // Rows in view, with one layout line of margin on each side.
  const int firstLine = std::max(0, static_cast<int>(std::floor(_scroll / _extent)) - 1);
  const int lastLine = static_cast<int>(std::ceil((_scroll + _length) / _extent));
  const int first = firstLine * _lines;
  const int end = std::min(_total, (lastLine + 1) * _lines);

  // Cells whose row left the view go to the pool.
  for (size_t s = 0; s < _slotRow.size(); ++s) {
    int& row = _slotRow[s];
    if (row >= 0 && (row < first || row >= end || refillAll)) {
      row = -1;
      if (showCell) showCell(static_cast<int>(s), false);
    }
  }
  for (int row = first; row < end; ++row) {
    if (SlotOfRow(row) >= 0) continue;
    // Free slots hold -1, so the row lookup finds one too.
    int slot = SlotOfRow(-1);
    if (slot < 0) {
      if (!makeCell) return;
      slot = makeCell();
      if (slot >= static_cast<int>(_slotRow.size())) _slotRow.resize(static_cast<size_t>(slot) + 1, -1);
    }
    _slotRow[static_cast<size_t>(slot)] = row;
    if (showCell) showCell(slot, true);
    if (fillCell) fillCell(slot, row);
  }
}

}  // namespace engine::ui
