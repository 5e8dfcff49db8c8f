#include "housing/paint/FlatPaintBoxView.h"

#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "housing/HousingType.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/FlatPaintScrollIndex.h"
#include "housing/popups/FurnitureBoxView.h"
#include "state/records/Json_Client_Furniture.h"

void FlatPaintBoxView::Awake() {
  _recycler.makeCell = [this] {
    const int slot = static_cast<int>(_curList.size());
    engine::GameObject* object = engine::GameObject::Create("Box_FlatPaint_" + std::to_string(slot), gameObject());
    auto* box = object->AddComponent<Box_FlatPaint>();
    box->_icon = engine::GameObject::Create("Icon", object)->AddComponent<engine::ui::Image>();
    box->_seletedObj = engine::GameObject::Create("Selected", object);
    box->_seletedObj->SetActive(false);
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
    if (auto* index = _curList[static_cast<size_t>(slot)]->gameObject()->GetComponent<FlatPaintScrollIndex>())
      index->ScrollCellIndex(row);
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
