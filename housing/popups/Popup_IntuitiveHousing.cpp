#include "housing/popups/Popup_IntuitiveHousing.h"


#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "core/ResourceManager.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/popups/ListCells.h"
#include "housing/HousingManager.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Popup_Housing.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"

namespace {

bool InTown() { return Managers::Scene().IsActiveScene(SceneType::Main); }

// The tab names of the quick popup, in order.
constexpr int kTabs[] = {-1, 3, 4, 1, 6, 0, 5, 7};

}  // namespace

// ---- Tabs

void IntuitiveHousingCategory::CheckCondition() {
  bool shown = true;
  if (InTown()) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    shown = !(_categoryNum == 8 && (!player || player->Level <= 4));
  } else {
    shown = _categoryNum != 0 && _categoryNum != 8;
  }
  gameObject()->SetActive(shown);
}

// ---- Cells

const list_cells::Grid kGrid{list_cells::Axis::Vertical, IntuitiveFurnitureBoxView::kViewLength,
                             IntuitiveFurnitureBoxView::kCellExtent, IntuitiveFurnitureBoxView::kCellExtent};

void Box_IntuitiveHousing::MakeParts() {
  engine::GameObject* cell = gameObject();
  const float size = IntuitiveFurnitureBoxView::kCellSize;
  _icon = list_cells::AddImage(cell, "Icon", {0, 10}, {size - 40, size - 40});
  _quantityTMP = list_cells::AddText(cell, "Txt_Quantity", {55, -65}, {60, 40});
  _selectedObj = list_cells::AddImage(cell, "Selected", {0, 0}, {size, size}, "Box_Selected")->gameObject();
  engine::Handle<Box_IntuitiveHousing> self(this);
  cell->AddComponent<engine::ui::Button>()->onClick.Add(this, [self] {
    if (Box_IntuitiveHousing* box = self.Get()) box->Select();
  });
  ShowState();
}

void Box_IntuitiveHousing::ShowState() {
  if (_icon) _icon->SetAlpha(_iconAlpha);
  if (_quantityTMP) _quantityTMP->SetText(engine::text::FormatInt(_quantity));
  if (_selectedObj) _selectedObj->SetActive(_isSelected);
}

void Box_IntuitiveHousing::Init(const std::shared_ptr<Json_Client_Furniture>& clientData) {
  _clientData = clientData;
  _furnitureName = clientData->CodeName;
  _quantity = clientData->HeldQty;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _furnitureName));
  ShowState();
}

void Box_IntuitiveHousing::CheckOwned() {
  if (_clientData && _clientData->Owned)
    _iconAlpha = _quantity <= 0 ? 0.5f : 1.0f;
  else
    _isSelected = false;
  ShowState();
}

void Box_IntuitiveHousing::Deselect() {
  _isSelected = false;
  ShowState();
}

void Box_IntuitiveHousing::Select() {
  if (!_isSelected) {
    _isSelected = true;
    ShowState();
    if (_popup) _popup->SelectBox(this);
    return;
  }
  MoveToHousingPopup();
}

void Box_IntuitiveHousing::MoveToHousingPopup() {
  if (auto* housing = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup); housing && _clientData) {
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(_furnitureName));
    const int category = row ? row->Category : -1;
    if (InTown() && (category == 5 || category == 7))
      housing->SelectCategory("House", false);
    else
      housing->GoToBox(_clientData);
  }
  if (_popup) _popup->Hide();
}

// ---- List

void IntuitiveFurnitureBoxView::Awake() {
  _recycler.makeCell = [this] {
    const int slot = static_cast<int>(_cells.size());
    engine::GameObject* object = list_cells::MakeCell(gameObject(), "Box_IntuitiveHousing_" + std::to_string(slot),
                                                      {kCellSize, kCellSize}, "Box_Furniture");
    auto* cell = object->AddComponent<Box_IntuitiveHousing>();
    cell->_popup = _popup;
    cell->MakeParts();
    _cells.push_back(cell);
    return slot;
  };
  _recycler.showCell = [this](int slot, bool shown) { _cells[static_cast<size_t>(slot)]->gameObject()->SetActive(shown); };
  _recycler.fillCell = [this](int slot, int row) {
    Box_IntuitiveHousing* cell = _cells[static_cast<size_t>(slot)];
    list_cells::Place(cell->gameObject(), kGrid, _recycler, row);
    ScrollCellIndex(cell, row);
  };
  _recycler.SetViewport(kViewLength, kCellExtent, kColumns);
}

void IntuitiveFurnitureBoxView::PlaceCells() {
  for (size_t s = 0; s < _cells.size(); ++s) {
    const int row = _recycler.RowOfSlot(static_cast<int>(s));
    if (row >= 0) list_cells::Place(_cells[s]->gameObject(), kGrid, _recycler, row);
  }
}

std::vector<std::shared_ptr<Json_Client_Furniture>> IntuitiveFurnitureBoxView::ListFor(int tab, int setKind) {
  std::vector<std::shared_ptr<Json_Client_Furniture>> list;
  FurnitureBoxView::ForEachOwned([&](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
    if (FurnitureBoxView::KeptBySetAndTab(row, setKind, tab)) list.push_back(record);
  });
  return list;
}

void IntuitiveFurnitureBoxView::SetCategory(int setKind) {
  int tab = _popup ? static_cast<int>(_popup->CurCategoryType) : -1;
  if (tab == static_cast<int>(HousingType::None)) tab = -1;
  BoxList = ListFor(tab, setKind);
  _recycler.SetTotalCount(static_cast<int>(BoxList.size()));
}

void IntuitiveFurnitureBoxView::ScrollCellIndex(Box_IntuitiveHousing* cell, int idx) {
  if (idx < 0 || idx >= static_cast<int>(BoxList.size())) return;
  cell->Init(BoxList[static_cast<size_t>(idx)]);
  cell->CheckOwned();
}

Box_IntuitiveHousing* IntuitiveFurnitureBoxView::CellOf(const std::string& furnitureName) const {
  for (size_t s = 0; s < _cells.size(); ++s)
    if (_recycler.RowOfSlot(static_cast<int>(s)) >= 0 && _cells[s]->FurnitureName() == furnitureName) return _cells[s];
  return nullptr;
}

// ---- Popup

void Popup_IntuitiveHousing::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  CurCategoryType = HousingType::None;
  _selectedBox = nullptr;
  for (IntuitiveHousingCategory* tab : _categoryList) {
    tab->Deseleted();
    tab->CheckCondition();
    tab->TryShowNotice();
  }
  _seletedCategory = nullptr;
  SelectCategory("All");
}

void Popup_IntuitiveHousing::SelectCategory(const std::string& categoryTypeName) {
  HousingType type{};
  if (!Popup_Housing::ParseHousingType(categoryTypeName, type) || type == CurCategoryType) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  const std::string wanted = HousingTypeName(static_cast<int>(type));
  for (IntuitiveHousingCategory* tab : _categoryList)
    if (HousingTypeName(tab->_categoryNum) == wanted) _seletedCategory = tab;
  // A name missing from the tabs draws the Basic tab as selected.
  if (!_seletedCategory)
    for (IntuitiveHousingCategory* tab : _categoryList)
      if (tab->_categoryNum == static_cast<int>(HousingType::Basic)) _seletedCategory = tab;
  if (_seletedCategory) _seletedCategory->Selected();
  CurCategoryType = type;
  SetFurnitureBox();
}

void Popup_IntuitiveHousing::SetFurnitureBox() {
  engine::Handle<Popup_IntuitiveHousing> self(this);
  const HousingType tab = CurCategoryType;
  DeferredCallHelper::SkipFrame(
      [self, tab] {
        Popup_IntuitiveHousing* popup = self.Get();
        if (!popup || popup->CurCategoryType != tab || !popup->_furnitureBoxView) return;
        popup->_furnitureBoxView->gameObject()->SetActive(true);
        popup->_furnitureBoxView->SetCategory(-1);
      },
      2);
}

void Popup_IntuitiveHousing::SelectBox(Box_IntuitiveHousing* box) {
  if (_selectedBox && _selectedBox != box) _selectedBox->Deselect();
  _selectedBox = box;
}

void Popup_IntuitiveHousing::OnHideEffects() {
  if (auto* housing = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup)) {
    housing->HousingPanelUp();
    housing->ShowButtons();
  }
}

void Popup_IntuitiveHousing::Register() {
  PopupFacility::RegisterFactory("Popup_IntuitiveHousing", [] {
    using namespace boot_popups;
    PopupLayout layout = MakePopup("IntuitiveHousing", {1080, 1200});
    auto* popup = layout.root->AddComponent<Popup_IntuitiveHousing>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* tabs = AddPanel(layout.container, "Tabs", {0, 420}, {1040, 80});
    float x = -448;
    for (int number : kTabs) {
      const std::string name = HousingTypeName(number);
      auto* button = AddButton(tabs, "Tab_" + name, {x, 0}, "Tab_" + name,
                               [owner = engine::Handle<engine::GameObject>(root), name] {
                                 if (owner) owner->GetComponent<Popup_IntuitiveHousing>()->SelectCategory(name);
                               });
      x += 128;
      list_cells::Resize(button->gameObject(), {120, 80});
      auto* tab = button->gameObject()->AddComponent<IntuitiveHousingCategory>();
      tab->_categoryNum = number;
      tab->_notice = AddPanel(button->gameObject(), "Notice", {48, 30}, {20, 20});
      popup->_categoryList.push_back(tab);
    }
    engine::GameObject* list = AddPanel(layout.container, "FurnitureList", {0, -100}, {1000, 800});
    popup->_furnitureBoxView = list->AddComponent<IntuitiveFurnitureBoxView>();
    popup->_furnitureBoxView->_popup = popup;
    AddButton(layout.container, "Btn_Close", {400, 530}, "Close", OnPopup(root, &Popup_IntuitiveHousing::OnClose));
    return std::move(layout.root);
  });
}
