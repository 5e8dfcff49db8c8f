/*
 * Connects a scroll view to its owner popup and supplies it with cells from a last-in, first-out
 * pool. Awake runs Bind, which registers this object as both sources; the view's requests then
 * move cells between use and _pool, while _curList keeps a handle to each cell made.
 */
#include "core/widgets/recycle/RecycleViewAdapter.h"

#include "core/popups/PopupBase.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "engine/scene/SceneFile.h"

namespace Demo {

void RecycleViewAdapter::Awake() { Bind(); }

void RecycleViewAdapter::Bind() {
  // Stored even when null, so binding again replaces an owner that can no longer be found.
  KeepOwnerPopup(FindOwnerPopup());
  _view = gameObject()->GetComponent<engine::ui::RecycleScrollView>();
  if (engine::ui::RecycleScrollView* view = _view.Get()) {
    view->SetCellSource(this);
    view->SetDataSource(this);
    // Stays off until the box view has its rows ready and switches it on.
    view->SetEnabled(false);
  }
}

engine::Component* RecycleViewAdapter::FindOwnerPopup() const {
  const char* name = OwnerPopupName();
  engine::GameObject* popup = name ? engine::FindNamedInLoadedScenes(name) : nullptr;
  return popup ? popup->GetComponent<PopupBase>() : nullptr;
}

engine::GameObject* RecycleViewAdapter::GetObject(int) {
  while (!_pool.empty()) {
    // A pooled cell that has since been destroyed gives null here; it is dropped and the next one
    // tried.
    engine::GameObject* cell = _pool.back().Get();
    _pool.pop_back();
    if (!cell) continue;
    cell->SetActive(true);
    return cell;
  }
  engine::GameObject* cell = engine::Instantiate(_boxPrefab, gameObject());
  if (!cell) {
    engine::Debug::LogError("RecycleView: no cell template " + _boxPrefab);
    return nullptr;
  }
  _curList.emplace_back(cell);
  return cell;
}

void RecycleViewAdapter::ReturnObject(engine::GameObject* cell) {
  if (!cell) return;
  cell->SendMessage("ScrollCellReturn");
  cell->SetActive(false);
  cell->SetParent(gameObject(), false);
  _pool.emplace_back(cell);
}

void RecycleViewAdapter::ProvideData(engine::GameObject* cell, int idx) {
  if (!cell) return;
  if (ActivatesOnFill() && !cell->activeInHierarchy()) cell->SetActive(true);
  // A result of 0 means no component on the cell took the message, so the row stays unfilled.
  if (cell->SendMessage("ScrollCellIndex", idx) == 0)
    engine::Debug::LogError("RecycleView: " + cell->name() + " does not take ScrollCellIndex");
}

}  // namespace Demo
