/*
 * Keeps a row-ordered list of shown cells in step with the scroll position. Changes to the count
 * or the lines go through RefillCells, which returns every cell first, while scrolling and
 * dragging only exchange the rows at the edges. Both routes end in Layout, which clamps the
 * scroll, sizes the content, and then returns, takes, places and fills cells. The setters store
 * their values even while the component is off, and OnEnable lays out from them.
 */
#include "engine/ui/RecycleScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

// The cast is only a test here: the handle keeps the component, and cellSource() casts again at
// each use. Setting a source does not lay out the view.
void RecycleScrollView::SetCellSource(Component* source) {
  _cellSource = dynamic_cast<IRecycleCellSource*>(source) ? Handle<Component>(source) : Handle<Component>();
}

void RecycleScrollView::SetDataSource(Component* source) {
  _dataSource = dynamic_cast<IRecycleDataSource*>(source) ? Handle<Component>(source) : Handle<Component>();
}

IRecycleCellSource* RecycleScrollView::cellSource() const { return dynamic_cast<IRecycleCellSource*>(_cellSource.Get()); }

IRecycleDataSource* RecycleScrollView::dataSource() const { return dynamic_cast<IRecycleDataSource*>(_dataSource.Get()); }

// With nothing shown the first index is -1, so filling starts at row 0; otherwise it resumes at
// the line of the first shown row.
void RecycleScrollView::OnEnable() { RefillCells(FirstShownIndex() < 0 ? 0 : FirstShownIndex()); }

// Drops the handles without calling ReturnObject.
void RecycleScrollView::OnDestroy() { _shown.clear(); }

int RecycleScrollView::LineCount() const {
  const int across = std::max(1, lines);
  return (_totalCount + across - 1) / across;
}

float RecycleScrollView::ViewLength() const {
  const RectTransform* own = gameObject()->GetComponent<RectTransform>();
  if (!own) return 0;
  // The unscaled rectangle is in the same units as cellSize, so the two can be compared directly.
  const Rect r = own->rect();
  return vertical ? r.height : r.width;
}

float RecycleScrollView::MaxScroll() const {
  return std::max(0.0f, static_cast<float>(LineCount()) * LineExtent() - ViewLength());
}

void RecycleScrollView::SetTotalCount(int count) {
  _totalCount = std::max(0, count);
  if (IsActiveAndEnabled()) RefillCells(0);
}

void RecycleScrollView::SetLines(int count) {
  const int first = std::max(0, FirstShownIndex());
  lines = std::max(1, count);
  if (IsActiveAndEnabled()) RefillCells(first);
}

void RecycleScrollView::ReturnAll() {
  std::vector<Shown> shown;
  // The list is emptied before the calls, so a source that queries the view from ReturnObject
  // finds no shown rows.
  shown.swap(_shown);
  IRecycleCellSource* source = cellSource();
  for (const Shown& s : shown)
    if (GameObject* cell = s.cell.Get(); cell && source) source->ReturnObject(cell);
}

void RecycleScrollView::RefillCells(int first) {
  ReturnAll();
  const int across = std::max(1, lines);
  // Snaps to the start of a line: row 7 with 3 across and an extent of 100 gives 200, or less when
  // the content ends sooner.
  _scroll = std::clamp(static_cast<float>(std::max(0, first) / across) * LineExtent(), 0.0f, MaxScroll());
  Layout();
}

void RecycleScrollView::RefreshCells() {
  IRecycleDataSource* data = dataSource();
  if (!data || !IsActiveAndEnabled()) return;
  for (const Shown& s : _shown)
    if (GameObject* cell = s.cell.Get()) data->ProvideData(cell, s.index);
}

void RecycleScrollView::SetScrollPosition(float position) {
  _scroll = std::clamp(position, 0.0f, MaxScroll());
  if (IsActiveAndEnabled()) Layout();
}

void RecycleScrollView::ScrollToCell(int index) {
  const int across = std::max(1, lines);
  SetScrollPosition(static_cast<float>(std::max(0, index) / across) * LineExtent());
}

std::vector<int> RecycleScrollView::ShownIndices() const {
  std::vector<int> out;
  for (const Shown& s : _shown) out.push_back(s.index);
  return out;
}

GameObject* RecycleScrollView::CellOf(int index) const {
  for (const Shown& s : _shown)
    if (s.index == index) return s.cell.Get();
  return nullptr;
}

// Relies on Layout keeping _shown sorted by index.
int RecycleScrollView::FirstShownIndex() const { return _shown.empty() ? -1 : _shown.front().index; }

void RecycleScrollView::SizeContent() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float across = static_cast<float>(std::max(1, lines));
  const float along = static_cast<float>(LineCount()) * LineExtent();
  if (vertical) {
    // Anchor and pivot share the top edge, so an offset of 0 shows the first line and a positive y
    // lifts the content by the scroll. The horizontal case mirrors this from the left edge with a
    // negative x.
    c->anchorMin = c->anchorMax = {0.5f, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {across * cellSize.x, along};
    c->anchoredPosition = {0, _scroll};
  } else {
    c->anchorMin = c->anchorMax = {0, 0.5f};
    c->pivot = {0, 0.5f};
    c->sizeDelta = {along, across * cellSize.y};
    c->anchoredPosition = {-_scroll, 0};
  }
}

void RecycleScrollView::Place(GameObject* cell, int index) const {
  RectTransform* rt = cell->GetComponent<RectTransform>();
  if (!rt) return;
  const int across = std::max(1, lines);
  const int line = index / across;
  const int col = index % across;
  // Column offset from the middle, in cells: 3 across give -1, 0 and 1; 2 across give -0.5 and
  // 0.5.
  const float centre = (static_cast<float>(col) + 0.5f - static_cast<float>(across) * 0.5f);
  rt->pivot = {0.5f, 0.5f};
  if (vertical) {
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->anchoredPosition = {centre * cellSize.x, -(static_cast<float>(line) + 0.5f) * cellSize.y};
  } else {
    rt->anchorMin = rt->anchorMax = {0, 0.5f};
    // The minus sign puts column 0 at the top, as y grows upwards.
    rt->anchoredPosition = {(static_cast<float>(line) + 0.5f) * cellSize.x, -centre * cellSize.y};
  }
  rt->sizeDelta = cellSize;
}

void RecycleScrollView::Layout() {
  _scroll = std::clamp(_scroll, 0.0f, MaxScroll());
  SizeContent();
  const int across = std::max(1, lines);
  // Keeps the divisions below from dividing by zero when the cell size is not set.
  const float extent = LineExtent() > 0 ? LineExtent() : 1.0f;
  // Lines that overlap the viewport.
  const int firstLine = static_cast<int>(std::floor(_scroll / extent));
  const int endLine = static_cast<int>(std::ceil((_scroll + ViewLength()) / extent));
  const int first = std::max(0, firstLine * across);
  const int end = std::min(_totalCount, std::max(first, endLine * across));

  // Rows that left go back first, so their cells can come again for the rows coming in.
  IRecycleCellSource* source = cellSource();
  std::vector<Shown> kept;
  for (const Shown& s : _shown) {
    GameObject* cell = s.cell.Get();
    // A destroyed cell is dropped from the list, so its row counts as missing and gets a new cell
    // below.
    if (!cell) continue;
    if (s.index >= first && s.index < end) kept.push_back(s);
    else if (source) source->ReturnObject(cell);
  }
  _shown.swap(kept);
  if (!source) return;
  for (int index = first; index < end; ++index) {
    if (CellOf(index)) continue;
    GameObject* cell = source->GetObject(index);
    if (!cell) continue;
    if (RectTransform* c = content.Get()) cell->SetParent(c->gameObject(), false);
    Place(cell, index);
    // Inserts before the first higher index, which keeps row order when scrolling back: row 3 goes
    // in front of 4 and 5.
    const auto at = std::find_if(_shown.begin(), _shown.end(), [index](const Shown& s) { return s.index > index; });
    _shown.insert(at, Shown{index, Handle<GameObject>(cell)});
    // Filled last, when the cell is placed and CellOf already finds it.
    if (IRecycleDataSource* data = dataSource()) data->ProvideData(cell, index);
  }
}

// Nothing to prepare, since OnDrag works from each event's delta.
void RecycleScrollView::OnBeginDrag(PointerEventData&) {}

void RecycleScrollView::OnDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  // Screen pixels to the view's own units; moving the finger up (or left) brings later rows in.
  const RectTransform* own = gameObject()->GetComponent<RectTransform>();
  if (!own) return;
  const Rect screen = own->ScreenRect();
  const Rect local = own->rect();
  if (vertical) {
    // Units per pixel: a view 300 units high covering 600 pixels gives 0.5, so a 20 pixel drag
    // scrolls 10 units.
    const float unit = screen.height > 0 ? local.height / screen.height : 1.0f;
    SetScrollPosition(_scroll + data.delta.y * unit);
  } else {
    const float unit = screen.width > 0 ? local.width / screen.width : 1.0f;
    SetScrollPosition(_scroll - data.delta.x * unit);
  }
}

}  // namespace engine::ui
