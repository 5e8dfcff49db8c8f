#include "housing/campfire/CampfireFurnitureBoxView.h"

#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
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
  static const std::string kNone;
  return _clientFurniture ? _clientFurniture->CodeName : kNone;
}

void Box_CampfireFurniture::Init(const std::shared_ptr<Json_Client_Furniture>& clientFurniture) {
  _clientFurniture = clientFurniture;
  _serverFurniture = clientFurniture ? DataFinder::Furniture().FindServerFurnitureBy(std::string_view(clientFurniture->CodeName))
                                     : nullptr;
  if (_icon) _icon->SetSprite(clientFurniture ? Managers::Resource().GetSprite(AtlasType::Icon, clientFurniture->CodeName) : nullptr);
  CheckQuantity();
  CheckSelectedQuantity();
}

void Box_CampfireFurniture::CheckQuantity() {
  _quantity = _clientFurniture ? _clientFurniture->HeldQty : 0;
  if (_quantityTMP) _quantityTMP->SetText(engine::text::FormatInt(_quantity));
  if (_quantity <= 0) gameObject()->SetActive(false);
}

void Box_CampfireFurniture::CheckSelectedQuantity() {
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
    if (_punch) _punch->Kill();
    engine::Transform& t = _icon->gameObject()->transform();
    t.SetLocalScale({1, 1, 1});
    _punch = engine::tween::PunchScale(t, {kPunch, kPunch, kPunch}, 0.3f, 3, 1);
  }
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

namespace {

const list_cells::Grid kGrid{list_cells::Axis::Vertical, CampfireFurnitureBoxView::kViewLength,
                             CampfireFurnitureBoxView::kCellExtent, CampfireFurnitureBoxView::kCellExtent};

}  // namespace

void CampfireFurnitureBoxView::Awake() {
  _recycler.makeCell = [this] {
    const int slot = static_cast<int>(_cells.size());
    engine::GameObject* object = list_cells::MakeCell(gameObject(), "Box_CampfireFurniture_" + std::to_string(slot),
                                                      {kCellSize, kCellSize}, "Box_Furniture");
    auto* cell = object->AddComponent<Box_CampfireFurniture>();
    cell->_popup = _popup;
    cell->_icon = list_cells::AddImage(object, "Icon", {0, 10}, {kCellSize - 40, kCellSize - 40});
    cell->_quantityTMP = list_cells::AddText(object, "Txt_Quantity", {55, -65}, {60, 40});
    cell->_selectedQuantityTMP = list_cells::AddText(object, "Txt_Selected", {-55, 65}, {60, 40});
    object->AddComponent<engine::ui::Button>()->onClick.Add(cell, [cell] { cell->Select(); });
    _cells.push_back(cell);
    return slot;
  };
  // A filled cell decides for itself whether it shows (none held: hidden).
  _recycler.showCell = [this](int slot, bool shown) {
    if (!shown) _cells[static_cast<size_t>(slot)]->gameObject()->SetActive(false);
  };
  _recycler.fillCell = [this](int slot, int row) {
    Box_CampfireFurniture* cell = _cells[static_cast<size_t>(slot)];
    cell->gameObject()->SetActive(true);
    list_cells::Place(cell->gameObject(), kGrid, _recycler, row);
    ScrollCellIndex(cell, row);
  };
  _recycler.SetViewport(kViewLength, kCellExtent, kColumns);
}

std::vector<std::shared_ptr<Json_Client_Furniture>> CampfireFurnitureBoxView::ListFor(int tab, int setKind, bool* anyHeld) {
  std::vector<std::shared_ptr<Json_Client_Furniture>> held, none;
  FurnitureBoxView::ForEachOwned([&](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
    if (FurnitureBoxView::KeptBySetAndTab(row, setKind, tab)) (record->HeldQty > 0 ? held : none).push_back(record);
  });
  if (anyHeld) *anyHeld = !held.empty();
  held.insert(held.end(), none.begin(), none.end());
  return held;
}

void CampfireFurnitureBoxView::SetCategory(int setKind) {
  int tab = _popup ? static_cast<int>(_popup->CurrentCategoryType) : -1;
  if (tab == static_cast<int>(HousingType::None)) tab = -1;
  bool anyHeld = false;
  BoxList = ListFor(tab, setKind, &anyHeld);
  _recycler.SetTotalCount(static_cast<int>(BoxList.size()));
  if (_popup) _popup->SetEmpty(!anyHeld);
  CheckSelectedQuantity();
}

void CampfireFurnitureBoxView::ScrollCellIndex(Box_CampfireFurniture* cell, int idx) {
  if (idx < 0 || idx >= static_cast<int>(BoxList.size())) return;
  cell->Init(BoxList[static_cast<size_t>(idx)]);
}

void CampfireFurnitureBoxView::CheckSelectedQuantity() {
  for (size_t s = 0; s < _cells.size(); ++s)
    if (_recycler.RowOfSlot(static_cast<int>(s)) >= 0) _cells[s]->CheckSelectedQuantity();
}

Box_CampfireFurniture* CampfireFurnitureBoxView::CellOf(const std::string& codeName) const {
  for (size_t s = 0; s < _cells.size(); ++s)
    if (_recycler.RowOfSlot(static_cast<int>(s)) >= 0 && _cells[s]->gameObject()->activeSelf() &&
        _cells[s]->CodeName() == codeName)
      return _cells[s];
  return nullptr;
}

void CampfireFurnitureBoxView::GotoBox(const std::shared_ptr<Json_Client_Furniture>& target) {
  TargetFurniture = target;
  const auto at = std::find(BoxList.begin(), BoxList.end(), target);
  const int row = at == BoxList.end() ? 0 : static_cast<int>(at - BoxList.begin());
  engine::Handle<CampfireFurnitureBoxView> self(this);
  DeferredCallHelper::DelayCallBack(
      kGotoDelay,
      [self, row] {
        if (CampfireFurnitureBoxView* view = self.Get()) view->_recycler.ScrollTo(row);
      },
      true);
}
