/*
 * Turns the owned furniture into rows of a recycled list and works out how many copies of each can
 * still be chosen. SetCategory builds BoxList, and each cell is then filled by row number: the
 * index component on the cell finds the list, hands it the popup and asks for the row. Chosen
 * copies are not tracked here but recounted from the popup's chosen boxes, so
 * CheckSelectedQuantity has to run again whenever that choice changes.
 */
#include "housing/campfire/CampfireFurnitureBoxView.h"

#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "housing/HousingType.h"
#include "housing/campfire/Popup_Campfire.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/ListCells.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "state/records/Json_Client_Furniture.h"

// ---- Cells

const std::string& Box_CampfireFurniture::CodeName() const {
  // Returned by reference, so the fallback has to outlive the call.
  static const std::string kNone;
  return _clientFurniture ? _clientFurniture->CodeName : kNone;
}

void Box_CampfireFurniture::Init(const std::shared_ptr<Json_Client_Furniture>& clientFurniture) {
  _clientFurniture = clientFurniture;
  _serverFurniture = clientFurniture ? DataFinder::Furniture().FindServerFurnitureBy(std::string_view(clientFurniture->CodeName))
                                     : nullptr;
  if (_icon) _icon->SetSprite(clientFurniture ? Managers::Resource().GetSprite(AtlasType::Icon, clientFurniture->CodeName) : nullptr);
  // The held count comes first because CheckSelectedQuantity subtracts from _quantity. A null
  // record counts as 0 held and hides the cell.
  CheckQuantity();
  CheckSelectedQuantity();
}

void Box_CampfireFurniture::CheckQuantity() {
  _quantity = _clientFurniture ? _clientFurniture->HeldQty : 0;
  if (_quantityTMP) _quantityTMP->SetText(engine::text::FormatInt(_quantity));
  if (_quantity <= 0) gameObject()->SetActive(false);
}

void Box_CampfireFurniture::CheckSelectedQuantity() {
  // Recounted from zero by code name, one chosen box per copy: with 3 held and 2 chosen,
  // _curQuantity becomes 1.
  _selectedQuantity = 0;
  if (_popup)
    for (const Box_SelectedCampfire* chosen : _popup->SelectedBoxes())
      if (chosen->CodeName() == CodeName()) ++_selectedQuantity;
  if (_selectedQuantityTMP) {
    _selectedQuantityTMP->gameObject()->SetActive(_selectedQuantity > 0);
    _selectedQuantityTMP->SetText(_selectedQuantity > 0 ? engine::text::FormatInt(_selectedQuantity) : std::string());
  }
  _curQuantity = _quantity - _selectedQuantity;
}

void Box_CampfireFurniture::Select() {
  if (_curQuantity <= 0) return;
  if (_icon) {
    // A tap during the 0.3 s punch ends the running one and restores the scale, so the new punch
    // starts from full size rather than mid-swing.
    if (_punch) _punch->Kill();
    engine::Transform& t = _icon->gameObject()->transform();
    t.SetLocalScale({1, 1, 1});
    _punch = engine::tween::PunchScale(t, {kPunch, kPunch, kPunch}, 0.3f, 3, 1);
  }
  // The counts are not changed here; _curQuantity moves only when CheckSelectedQuantity runs
  // again.
  if (_popup) _popup->SelectFurnitureBox(this);
}

void Box_SelectedCampfire::Init(const std::string& codeName) {
  _codeName = codeName;
  if (_icon) _icon->sprite = codeName;
}

void Box_SelectedCampfire::DeselectFurniture() {
  if (_popup) _popup->DeselectFurnitureBox(this);
}

// ---- List

void CampfireFurnitureScrollIndex::ScrollCellIndex(int idx) {
  // The list may be several levels up, so the search climbs the parents until one carries it. The
  // handle keeps the result, and the climb is repeated only while the handle is empty.
  if (!_boxView)
    for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
      if (auto* list = g->GetComponent<CampfireFurnitureBoxView>()) {
        _boxView = engine::Handle<CampfireFurnitureBoxView>(list);
        break;
      }
  CampfireFurnitureBoxView* view = _boxView.Get();
  Box_CampfireFurniture* box = _campfireBox.Get();
  if (!view || !box) return;
  // Set before the cell is filled, because Init counts the chosen copies through _popup and would
  // find 0 without it.
  box->_popup = view->_popup;
  view->ScrollCellIndex(box, idx);
}

void CampfireFurnitureBoxView::RegisterCellTemplate() {
  engine::Engine::Get().templates.Register(kCellTemplate, [] {
    auto root = engine::GameObject::CreateDetached("Box_CampfireFurniture");
    engine::GameObject* object = root.get();
    object->SetLayer(engine::ui::kUILayer);
    object->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCellSize, kCellSize};
    object->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
    auto* cell = object->AddComponent<Box_CampfireFurniture>();
    cell->_icon = list_cells::AddImage(object, "Icon", {0, 10}, {kCellSize - 40, kCellSize - 40});
    cell->_quantityTMP = list_cells::AddText(object, "Txt_Quantity", {55, -65}, {60, 40});
    cell->_selectedQuantityTMP = list_cells::AddText(object, "Txt_Selected", {-55, 65}, {60, 40});
    // The tap goes through a handle that is checked on each click, not through a bare pointer.
    engine::Handle<Box_CampfireFurniture> tapped(cell);
    object->AddComponent<engine::ui::Button>()->onClick.Add(cell, [tapped] {
      if (Box_CampfireFurniture* box = tapped.Get()) box->Select();
    });
    object->AddComponent<CampfireFurnitureScrollIndex>()->_campfireBox = tapped;
    return root;
  });
}

// One pass sorts the records into two lists that are then joined, keeping record order within
// each: held counts of 2, 0, 5 give rows 2, 5, 0.
std::vector<std::shared_ptr<Json_Client_Furniture>> CampfireFurnitureBoxView::ListFor(int tab, int setKind, bool* anyHeld) {
  std::vector<std::shared_ptr<Json_Client_Furniture>> held, none;
  FurnitureBoxView::ForEachOwned([&](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
    if (FurnitureBoxView::KeptBySetAndTab(row, setKind, tab)) (record->HeldQty > 0 ? held : none).push_back(record);
  });
  // Read before the join, since afterwards the held list also contains furniture with no copy.
  if (anyHeld) *anyHeld = !held.empty();
  held.insert(held.end(), none.begin(), none.end());
  return held;
}

void CampfireFurnitureBoxView::SetCategory(int _setKind) {
  int tab = _popup ? static_cast<int>(_popup->CurrentCategoryType) : -1;
  // The None category and a missing popup both end up as tab -1.
  if (tab == static_cast<int>(HousingType::None)) tab = -1;
  bool anyHeld = false;
  // The rows must be in place before the view gets its new total, because cells are filled from
  // BoxList by index.
  BoxList = ListFor(tab, _setKind, &anyHeld);
  if (engine::ui::RecycleScrollView* view = View()) {
    view->SetTotalCount(static_cast<int>(BoxList.size()));
    if (!view->enabled()) view->SetEnabled(true);
  }
  // Empty means that no copy is held, not that there are no rows: a tab with only zero-count rows
  // still counts as empty, as its cells hide themselves.
  if (_popup) _popup->SetEmpty(!anyHeld);
  CheckSelectedQuantity();
}

void CampfireFurnitureBoxView::ScrollCellIndex(Box_CampfireFurniture* cell, int idx) {
  if (idx < 0 || idx >= static_cast<int>(BoxList.size())) return;
  cell->gameObject()->SetName("Box_CampfireFurniture_" + std::to_string(idx));
  cell->Init(BoxList[static_cast<size_t>(idx)]);
}

void CampfireFurnitureBoxView::CheckSelectedQuantity() {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return;
  // Rows out of view need no recount, since Init counts again when a cell is filled with them.
  for (int idx : view->ShownIndices())
    if (engine::GameObject* cell = view->CellOf(idx))
      if (auto* box = cell->GetComponent<Box_CampfireFurniture>()) box->CheckSelectedQuantity();
}

Box_CampfireFurniture* CampfireFurnitureBoxView::CellOf(const std::string& codeName) const {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return nullptr;
  // Cells that hid themselves for lack of copies are passed over, and furniture scrolled out of
  // view also gives null.
  for (int idx : view->ShownIndices())
    if (engine::GameObject* cell = view->CellOf(idx); cell && cell->activeSelf())
      if (auto* box = cell->GetComponent<Box_CampfireFurniture>(); box && box->CodeName() == codeName) return box;
  return nullptr;
}

void CampfireFurnitureBoxView::GotoBox(std::shared_ptr<Json_Client_Furniture> target) {
  TargetFurniture = target;
  // The search compares pointers, so target has to be the very record held in BoxList; another
  // object with the same code name falls back to row 0. The row is worked out now, not when the
  // delay ends.
  const auto at = std::find(BoxList.begin(), BoxList.end(), target);
  const int row = at == BoxList.end() ? 0 : static_cast<int>(at - BoxList.begin());
  // The list may be destroyed during the delay; the handle then yields null and the callback does
  // nothing.
  engine::Handle<CampfireFurnitureBoxView> self(this);
  DeferredCallHelper::DelayCallBack(
      kGotoDelay,
      [self, row] {
        CampfireFurnitureBoxView* list = self.Get();
        engine::ui::RecycleScrollView* view = list ? list->View() : nullptr;
        if (!view) return;
        view->ScrollToCell(row);
        view->RefreshCells();
      },
      true);
}
