#pragma once
// A recycling list view: a long list of rows shown through a few cell objects. The view keeps a
// cell only for each row that overlaps its viewport; it asks its cell source for a cell when a row
// scrolls in (GetObject), gives a cell back when its row scrolls out (ReturnObject), and asks its
// data source to fill a cell with a row (ProvideData). Where cells come from and where they go
// between uses is the sources' business; the view places a taken cell under its content.
//
// Rows run down from the top (vertical) or right from the left edge (horizontal), `lines` cells
// across each layout line, every cell `cellSize` big. The scroll position is the distance of the
// viewport's leading edge from the first line, in the content's units, clamped to the content.
// While the component is switched off it takes and gives back no cells and ignores drags;
// switching it on fills the viewport afresh. A drag scrolls the list with the finger.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class IRecycleCellSource {
 public:
  virtual ~IRecycleCellSource() = default;
  // A cell for the row at index, shown.
  virtual GameObject* GetObject(int index) = 0;
  // A cell whose row left the view.
  virtual void ReturnObject(GameObject* cell) = 0;
};

class IRecycleDataSource {
 public:
  virtual ~IRecycleDataSource() = default;
  virtual void ProvideData(GameObject* cell, int index) = 0;
};

class RecycleScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  bool vertical = true;
  Vector2 cellSize{100, 100};
  int lines = 1;

  template <class V>
  void Visit(V& v) {
    v("content", content);
    v("vertical", vertical);
    v("cellSize", cellSize);
    v("lines", lines);
  }

  void OnEnable() override;
  void OnDestroy() override;

  // The sources are components (held by handle: a destroyed source reads as none) implementing
  // the interface; anything else clears the source.
  void SetCellSource(Component* source);
  void SetDataSource(Component* source);
  IRecycleCellSource* cellSource() const;
  IRecycleDataSource* dataSource() const;

  int totalCount() const { return _totalCount; }
  // Sets the row count; while switched on the viewport is filled afresh from the first row.
  void SetTotalCount(int count);
  // Gives every shown cell back, then fills the viewport from the line of row `first`.
  void RefillCells(int first = 0);
  // Fills every shown cell again with its row.
  void RefreshCells();
  void SetLines(int count);

  float scrollPosition() const { return _scroll; }
  void SetScrollPosition(float position);
  // Scrolls so that the row's line leads the viewport (as far as the content allows).
  void ScrollToCell(int index);
  float MaxScroll() const;
  // The viewport's length along the scroll axis, in the content's units.
  float ViewLength() const;

  // The rows shown now, in row order, and the cell of a row (null when it is not shown).
  std::vector<int> ShownIndices() const;
  GameObject* CellOf(int index) const;
  int FirstShownIndex() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override {}

 private:
  struct Shown {
    int index;
    Handle<GameObject> cell;
  };
  float LineExtent() const { return vertical ? cellSize.y : cellSize.x; }
  int LineCount() const;
  void ReturnAll();
  void Layout();
  void Place(GameObject* cell, int index) const;
  void SizeContent();

  Handle<Component> _cellSource;
  Handle<Component> _dataSource;
  int _totalCount = 0;
  float _scroll = 0;
  std::vector<Shown> _shown;  // in row order
};

}  // namespace engine::ui
