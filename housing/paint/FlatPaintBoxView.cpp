#include "housing/paint/FlatPaintBoxView.h"

#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingType.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/FlatPaintScrollIndex.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/ListCells.h"
#include "state/records/Json_Client_Furniture.h"

void FlatPaintBoxView::Awake() {
  _recycler.makeCell = [this] {
    const int slot = static_cast<int>(_curList.size());
    engine::GameObject* object =
        list_cells::MakeCell(gameObject(), "Box_FlatPaint_" + std::to_string(slot), {kCellSize, kCellSize}, "Box_Furniture");
    auto* box = object->AddComponent<Box_FlatPaint>();
    box->_icon = list_cells::AddImage(object, "Icon", {0, 0}, {kCellSize - 40, kCellSize - 40});
    box->_seletedObj = list_cells::AddImage(object, "Selected", {0, 0}, {kCellSize, kCellSize}, "Box_Selected")->gameObject();
    box->_seletedObj->SetActive(false);
    engine::Handle<Box_FlatPaint> tapped(box);
    object->AddComponent<engine::ui::Button>()->onClick.Add(box, [tapped] {
      if (Box_FlatPaint* cell = tapped.Get()) cell->Select();
    });
    auto* index = object->AddComponent<FlatPaintScrollIndex>();
    index->_boxView = this;
    index->_flatPaintBox = box;
    _curList.push_back(box);
    return slot;
  };
  _recycler.showCell = [this](int slot, bool shown) {
    _curList[static_cast<size_t>(slot)]->gameObject()->SetActive(shown);
  };
  _recycler.fillCell = [this](int slot, int row) {
    engine::GameObject* cell = _curList[static_cast<size_t>(slot)]->gameObject();
    list_cells::Place(cell, {list_cells::Axis::Horizontal, kViewLength, kCellExtent, kCellExtent}, _recycler, row);
    if (auto* index = cell->GetComponent<FlatPaintScrollIndex>()) index->ScrollCellIndex(row);
  };
  _recycler.SetViewport(kViewLength, kCellExtent, 1);
}

void FlatPaintBoxView::OnEnable() { SetBox(); }

void FlatPaintBoxView::OnDisable() {
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
}

void FlatPaintBoxView::SetBox() {
  BoxList.clear();
  FurnitureBoxView::ForEachOwned(
      [this](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
        if (row.Category == static_cast<int>(HousingType::Flat)) BoxList.push_back(record);
      });
  _recycler.SetTotalCount(static_cast<int>(BoxList.size()));
}

void FlatPaintBoxView::JumpTo(int idx) {
  IsMovable = true;
  _targetID = idx;
  _recycler.ScrollTo(idx);
}

Box_FlatPaint* FlatPaintBoxView::CellOf(const std::string& flatName) const {
  for (size_t s = 0; s < _curList.size(); ++s)
    if (_recycler.RowOfSlot(static_cast<int>(s)) >= 0 && _curList[s]->FurnitureName() == flatName) return _curList[s];
  return nullptr;
}

namespace {

engine::Routine GotoRoutine(engine::Handle<FlatPaintBoxView> view, std::string flatName) {
  for (;;) {
    FlatPaintBoxView* v = view.Get();
    if (!v || !v->gameObject()->activeInHierarchy()) co_return;
    const auto& list = v->BoxList;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->CodeName == flatName; });
    if (it != list.end()) {
      v->JumpTo(static_cast<int>(it - list.begin()));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

void FlatPaintBoxView::GotoBox(const std::string& flatName) {
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
  _targetID = 0;
  _gotoRoutine = DeferredCallHelper::StartRoutine(GotoRoutine(engine::Handle<FlatPaintBoxView>(this), flatName));
}

void FlatPaintBoxView::GotoBox(const std::shared_ptr<Json_Client_Furniture>& target) {
  if (target) GotoBox(target->CodeName);
}
