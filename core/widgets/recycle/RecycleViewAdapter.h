#pragma once
// The owner of a recycling list view (engine::ui::RecycleScrollView on the same object): it makes
// and pools the cells and has them show rows by index. Each list screen's adapter derives from it,
// and that screen's box view derives from the adapter, fills its row list, tells the view the row
// count and switches the view on.
//
// - Binding (when created, and again on the profile adapters' Init): find the owner popup, take the
//   view on the same object, become its cell and data source and switch it off.
// - GetObject: a pooled cell (the last given back first), shown; else a new cell from _boxPrefab.
// - ReturnObject: the cell hears "ScrollCellReturn" (if it has it), hides, moves under this object
//   (keeping its local placement) and waits in the pool.
// - ProvideData: the cell hears "ScrollCellIndex" with the row index and shows that row; some
//   lists first show a cell that is hidden.
// Cells are never destroyed here: each is in the view or in the pool, and CurList holds them all.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/RecycleScrollView.h"

namespace Demo {

class RecycleViewAdapter : public engine::Component,
                           public engine::ui::IRecycleCellSource,
                           public engine::ui::IRecycleDataSource {
 public:
  // The template path of a cell.
  std::string _boxPrefab;
  bool IsMovable = false;

  template <class V>
  void Visit(V& v) {
    v("_boxPrefab", _boxPrefab);
  }

  void Awake() override;

  engine::GameObject* GetObject(int index) override;
  void ReturnObject(engine::GameObject* cell) override;
  void ProvideData(engine::GameObject* cell, int idx) override;

  engine::ui::RecycleScrollView* View() const { return _view.Get(); }
  // The popup that shows the list, or null when none was found (each adapter keeps it in its own
  // field).
  virtual engine::Component* OwnerPopup() const = 0;
  // Every cell made for this list, in making order.
  const std::vector<engine::Handle<engine::GameObject>>& CurList() const { return _curList; }
  std::size_t PooledCount() const { return _pool.size(); }
  int TargetID() const { return _targetID; }

 protected:
  void Bind();
  // The popup that shows the list: by default the popup on the scene object named OwnerPopupName.
  virtual engine::Component* FindOwnerPopup() const;
  virtual const char* OwnerPopupName() const { return nullptr; }
  virtual void KeepOwnerPopup(engine::Component* popup) = 0;
  // Whether a cell is shown before it is filled.
  virtual bool ActivatesOnFill() const { return false; }
  int _targetID = 0;

 private:
  engine::Handle<engine::ui::RecycleScrollView> _view;
  std::vector<engine::Handle<engine::GameObject>> _curList;
  std::vector<engine::Handle<engine::GameObject>> _pool;
};

}  // namespace Demo
