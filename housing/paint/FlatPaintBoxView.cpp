/*
 * Feeds the recycled list with the player's floor tiles and brings a wanted tile into view. SetBox
 * collects the rows and gives the scroll view their count; FlatPaintScrollIndex then fills a cell
 * from BoxList by its row number. GotoBox starts a routine that checks BoxList once a frame and
 * ends in JumpTo, so a jump may be asked for before the list is filled.
 */
#include "housing/paint/FlatPaintBoxView.h"

#include <algorithm>
#include <stdexcept>

#include "core/DeferredCallHelper.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingType.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/FlatPaintScrollIndex.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/ListCells.h"
#include "state/records/Json_Client_Furniture.h"

void FlatPaintBoxView::RegisterCellTemplate() {
  engine::Engine::Get().templates.Register(kCellTemplate, [] {
    auto root = engine::GameObject::CreateDetached("Box_FlatPaint");
    engine::GameObject* object = root.get();
    object->SetLayer(engine::ui::kUILayer);
    object->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCellSize, kCellSize};
    object->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
    auto* box = object->AddComponent<Box_FlatPaint>();
    box->_icon = list_cells::AddImage(object, "Icon", {0, 0}, {kCellSize - 40, kCellSize - 40});
    box->_seletedObj = list_cells::AddImage(object, "Selected", {0, 0}, {kCellSize, kCellSize}, "Box_Selected")->gameObject();
    // Cells begin unmarked; Init or the controller shows the mark later.
    box->_seletedObj->SetActive(false);
    engine::Handle<Box_FlatPaint> tapped(box);
    object->AddComponent<engine::ui::Button>()->onClick.Add(box, [tapped] {
      if (Box_FlatPaint* cell = tapped.Get()) cell->Select();
    });
    // This component is the way from a row number to the cell's Init; without it the cell would
    // stay empty.
    object->AddComponent<FlatPaintScrollIndex>()->_flatPaintBox = box;
    return root;
  });
}

void FlatPaintBoxView::OnEnable() { SetBox(); }

void FlatPaintBoxView::OnDisable() {
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
}

void FlatPaintBoxView::SetBox() {
  // Cleared first, because SetBox runs at every enabling and would otherwise list the same tiles
  // again.
  BoxList.clear();
  FurnitureBoxView::ForEachOwned(
      [this](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
        if (row.Category == static_cast<int>(HousingType::Flat)) BoxList.push_back(record);
      });
  engine::ui::RecycleScrollView* view = View();
  if (!view) return;
  // The count is set before the view is enabled, so that the view starts with its rows known.
  view->SetTotalCount(static_cast<int>(BoxList.size()));
  if (!view->enabled()) view->SetEnabled(true);
}

void FlatPaintBoxView::JumpTo(int idx) {
  IsMovable = true;
  _targetID = idx;
  // The shown cells are filled again, so that the chosen tile's cell shows its mark.
  if (engine::ui::RecycleScrollView* view = View()) {
    view->ScrollToCell(idx);
    view->RefreshCells();
  }
}

std::vector<Box_FlatPaint*> FlatPaintBoxView::Cells() const {
  std::vector<Box_FlatPaint*> cells;
  for (const auto& handle : CurList())
    if (engine::GameObject* cell = handle.Get())
      if (auto* box = cell->GetComponent<Box_FlatPaint>()) cells.push_back(box);
  return cells;
}

Box_FlatPaint* FlatPaintBoxView::CellOf(const std::string& flatName) const {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return nullptr;
  for (int idx : view->ShownIndices())
    if (engine::GameObject* cell = view->CellOf(idx))
      if (auto* box = cell->GetComponent<Box_FlatPaint>(); box && box->FurnitureName() == flatName) return box;
  return nullptr;
}

namespace {

// Both arguments are taken by value: the coroutine runs on after GotoBox returns, when a reference
// could dangle.
engine::Routine GotoRoutine(engine::Handle<FlatPaintBoxView> view, std::string flatName) {
  for (;;) {
    // Read anew each frame, as the list may be destroyed or hidden between two checks; either ends
    // the wait.
    FlatPaintBoxView* v = view.Get();
    if (!v || !v->gameObject()->activeInHierarchy()) co_return;
    const auto& list = v->BoxList;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->CodeName == flatName; });
    if (it != list.end()) {
      // The iterator's distance is the row: with codes A, B, C and C wanted, JumpTo gets 2.
      v->JumpTo(static_cast<int>(it - list.begin()));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

void FlatPaintBoxView::GotoBox(const std::string& flatName) {
  // An earlier wait is dropped, so two requests in a row end at the later tile.
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
  _targetID = 0;
  _gotoRoutine = DeferredCallHelper::StartRoutine(GotoRoutine(engine::Handle<FlatPaintBoxView>(this), flatName));
}

void FlatPaintBoxView::GotoBox(std::shared_ptr<Json_Client_Furniture>) {
  throw std::logic_error("FlatPaintBoxView.GotoBox(Json_Client_Furniture) is not implemented");
}
