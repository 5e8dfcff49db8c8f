#pragma once
// A recycling list: rows of a fixed extent along one axis, shown through a viewport. Cells are made
// only for the rows in view (plus one row on each side); a cell whose row leaves the view goes to a
// pool and is refilled for the next row that comes in. Several cells can share a row of the
// layout (lines > 1: a grid filled line by line across).
#include <functional>
#include <vector>

namespace engine::ui {

class RecycleList {
 public:
  // Makes a new cell and answers its slot number (0, 1, ...).
  std::function<int()> makeCell;
  // Fills a slot with a row.
  std::function<void(int slot, int row)> fillCell;
  // Shows or hides a slot.
  std::function<void(int slot, bool shown)> showCell;

  void SetViewport(float length, float cellExtent, int lines = 1);
  void SetLines(int lines);
  int Lines() const { return _lines; }
  // Sets the row count and refills from row 0 (scroll at 0).
  void SetTotalCount(int count);
  int TotalCount() const { return _total; }
  // Scroll position along the axis (clamped to the content).
  void SetScroll(float position);
  float Scroll() const { return _scroll; }
  // Scrolls so that the row's layout line is first in view, with no animation, and fills every
  // shown cell again.
  void ScrollTo(int row);
  // Fills every shown cell again from the current first row.
  void Refill();
  // The first row in view.
  int FirstRow() const;

  int CellsMade() const { return static_cast<int>(_slotRow.size()); }
  // The row a slot shows, or -1 when pooled.
  int RowOfSlot(int slot) const { return _slotRow[static_cast<size_t>(slot)]; }
  // The slot showing a row, or -1.
  int SlotOfRow(int row) const;

 private:
  void Layout(bool refillAll);
  float MaxScroll() const;

  float _length = 0;
  float _extent = 1;
  int _lines = 1;
  int _total = 0;
  float _scroll = 0;
  std::vector<int> _slotRow;
};

}  // namespace engine::ui
