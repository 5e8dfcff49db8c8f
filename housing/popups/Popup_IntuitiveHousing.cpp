#include "housing/popups/Popup_IntuitiveHousing.h"


#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"
#include "housing/popups/ListCells.h"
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
    shown = !(_categoryNum == 8 && (!player || player->Level < kResidentTabLevel));
  } else {
    shown = _categoryNum != 0 && _categoryNum != 8;
  }
  gameObject()->SetActive(shown);
}

// ---- Cells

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

void Box_IntuitiveHousing::ScrollCellIndex(int idx) {
  for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
    if (auto* view = g->GetComponent<IntuitiveFurnitureBoxView>()) {
      _popup = view->_popup;
      view->ScrollCellIndex(this, idx);
      return;
    }
}

void IntuitiveFurnitureBoxView::RegisterCellTemplate() {
  engine::Engine::Get().templates.Register(kCellTemplate, [] {
    auto root = engine::GameObject::CreateDetached("Box_IntuitiveHousing");
    root->SetLayer(engine::ui::kUILayer);
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCellSize, kCellSize};
    root->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
    root->AddComponent<Box_IntuitiveHousing>()->MakeParts();
    return root;
  });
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
  engine::ui::RecycleScrollView* view = View();
  if (!view) return;
  view->SetTotalCount(static_cast<int>(BoxList.size()));
  if (!view->enabled()) view->SetEnabled(true);
}

void IntuitiveFurnitureBoxView::ScrollCellIndex(Box_IntuitiveHousing* cell, int idx) {
  if (idx < 0 || idx >= static_cast<int>(BoxList.size())) return;
  cell->Init(BoxList[static_cast<size_t>(idx)]);
  cell->CheckOwned();
}

Box_IntuitiveHousing* IntuitiveFurnitureBoxView::CellOf(const std::string& furnitureName) const {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return nullptr;
  for (int idx : view->ShownIndices())
    if (engine::GameObject* cell = view->CellOf(idx))
      if (auto* box = cell->GetComponent<Box_IntuitiveHousing>(); box && box->FurnitureName() == furnitureName) return box;
  return nullptr;
}

std::vector<Box_IntuitiveHousing*> IntuitiveFurnitureBoxView::Cells() const {
  std::vector<Box_IntuitiveHousing*> cells;
  for (const auto& handle : CurList())
    if (engine::GameObject* cell = handle.Get())
      if (auto* box = cell->GetComponent<Box_IntuitiveHousing>()) cells.push_back(box);
  return cells;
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
    using namespace popup_layout;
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
    auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
    view->content = AddPanel(list, "Content", {0, 0}, {1000, 800})->GetComponent<engine::ui::RectTransform>();
    view->cellSize = {IntuitiveFurnitureBoxView::kCellExtent, IntuitiveFurnitureBoxView::kCellExtent};
    view->lines = IntuitiveFurnitureBoxView::kColumns;
    popup->_furnitureBoxView = list->AddComponent<IntuitiveFurnitureBoxView>();
    popup->_furnitureBoxView->_boxPrefab = IntuitiveFurnitureBoxView::kCellTemplate;
    popup->_furnitureBoxView->_popup = popup;
    AddButton(layout.container, "Btn_Close", {400, 530}, "Close", OnPopup(root, &Popup_IntuitiveHousing::OnClose));
    return std::move(layout.root);
  });
}
