/*
 * Builds a tabbed grid of owned furniture and turns taps into moves to the housing popup. Picking
 * a tab stores its type and, two frames later, has the list view gather matching records into
 * BoxList. The recycling scroll view then asks cells for rows by index, and each cell loads its
 * furniture by code name from BoxList. Taps travel the other way: a cell marks itself, reports to
 * the popup so that the former selection is dropped, and on a further tap drives the housing popup
 * before closing this one. Factory and cell template must both be registered before the popup can
 * be shown with its cells.
 */
#include "housing/popups/Popup_IntuitiveHousing.h"


#include <algorithm>

#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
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
#include "engine/input/Input.h"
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
  // In the town just number 8 is conditional: it needs a player record at kResidentTabLevel or
  // above, so a missing record hides it. Outside the town numbers 0 and 8 are both hidden,
  // whatever the level.
  bool shown = true;
  if (InTown()) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    shown = !(_categoryNum == 8 && (!player || player->Level < kResidentTabLevel));
  } else {
    shown = _categoryNum != 0 && _categoryNum != 8;
  }
  if (shown)
    Enable();
  else
    Disable();
}

void IntuitiveHousingCategory::Enable() {
  gameObject()->SetActive(true);
  // _houseIcon stays null on tabs built without one, hence the check here and in the selection
  // methods. The scene is read on each call, so the icon follows a scene change when the popup is
  // next enabled.
  if (_houseIcon) _houseIcon->gameObject()->SetActive(InTown());
}

void IntuitiveHousingCategory::Disable() { gameObject()->SetActive(false); }

void IntuitiveHousingCategory::Selected() {
  HousingCategory::Selected();
  if (_houseIcon) _houseIcon->sprite = _houseIconOn;
}

void IntuitiveHousingCategory::Deseleted() {
  HousingCategory::Deseleted();
  if (_houseIcon) _houseIcon->sprite = _houseIconOff;
}

// ---- Cells

void Box_IntuitiveHousing::MakeParts() {
  // Needs the component to be on its object already, since the parts are added as children of that
  // object. The closing ShowState brings the new parts in line with the default state: count 0,
  // full alpha, frame and shortcut hidden.
  engine::GameObject* cell = gameObject();
  const float size = IntuitiveFurnitureBoxView::kCellSize;
  _icon = list_cells::AddImage(cell, "Icon", {0, 10}, {size - 40, size - 40});
  mTxt_Quantity = list_cells::AddText(cell, "Txt_Quantity", {55, -65}, {60, 40});
  _outline = list_cells::AddImage(cell, "Outline", {0, 0}, {size, size}, "Box_Selected")->gameObject();
  _shortcuts = list_cells::AddImage(cell, "Shortcuts", {0, 70}, {60, 40}, "Arrow_Shortcut")->gameObject();
  // The click handler holds a handle instead of a bare this, so a tap arriving after the component
  // is gone finds null and does nothing.
  engine::Handle<Box_IntuitiveHousing> self(this);
  cell->AddComponent<engine::ui::Button>()->onClick.Add(this, [self] {
    if (Box_IntuitiveHousing* box = self.Get()) box->Select();
  });
  ShowState();
}

// Copies the cell's fields to its visible parts. Methods that change _quantity, _iconAlpha or
// _isSelected have to call it afterwards, or the cell keeps its old look.
void Box_IntuitiveHousing::ShowState() {
  if (_icon) _icon->SetAlpha(_iconAlpha);
  if (mTxt_Quantity) Managers::Font().WriteText(mTxt_Quantity, engine::text::FormatInt(_quantity));
  for (engine::GameObject* part : {_outline, _shortcuts})
    if (part) part->SetActive(_isSelected);
}

Popup_IntuitiveHousing* Box_IntuitiveHousing::IntuitivePopup() {
  // The popup the cell sits in.
  for (engine::GameObject* g = gameObject()->parent(); g && !_intuitiveHousingPopup; g = g->parent())
    if (auto* popup = g->GetComponent<Popup_IntuitiveHousing>()) _intuitiveHousingPopup = engine::Handle<Popup_IntuitiveHousing>(popup);
  // The loop stops as soon as the handle is filled, and later calls skip the climb. Without such a
  // parent the result is null, which callers must check.
  return _intuitiveHousingPopup.Get();
}

// Rebinds the cell to another furniture, as recycling reuses one cell for many rows. Both records
// are looked up afresh by name and either may come back null; the count then falls to 0 when the
// player's record is missing. Follow it with CheckOwned, which sets the icon's alpha from the
// count loaded here.
void Box_IntuitiveHousing::Init(const std::string& furnitureName) {
  FurnitureName = furnitureName;
  IsIncludedCategory = true;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, FurnitureName));
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  _clientData = furniture.FindClientFurnitureBy(std::string_view(FurnitureName), false);
  _modelData = furniture.FindServerFurnitureBy(std::string_view(FurnitureName));
  _quantity = _clientData ? _clientData->HeldQty : 0;
  ShowState();
}

void Box_IntuitiveHousing::CheckOwned() {
  // Ownership and held count are separate: an owned furniture with a count of 0 is drawn at alpha
  // 0.5, one with a count of 3 at 1.0. A furniture that isn't owned can't stay selected.
  if (_clientData && _clientData->Owned)
    _iconAlpha = _quantity <= 0 ? 0.5f : 1.0f;
  else
    _isSelected = false;
  ShowState();
}

// Changes just the cell. The popup's _selectedBox is left alone, because SelectBox calls this on
// the old cell while it is replacing that pointer.
void Box_IntuitiveHousing::Deselect() {
  _isSelected = false;
  ShowState();
}

void Box_IntuitiveHousing::Select() {
  // The first tap ends here, so it can't also trigger the move. The cell marks itself before
  // telling the popup, which then clears the previously selected cell.
  if (!_isSelected) {
    _isSelected = true;
    ShowState();
    if (Popup_IntuitiveHousing* popup = IntuitivePopup()) popup->SelectBox(this);
    return;
  }
  MoveToHousingPopup();
}

void Box_IntuitiveHousing::MoveToHousingPopup() {
  if (auto* housing = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup); housing && _clientData) {
    // A missing table row gives -1, which is no indoor category, so the cell takes the GoToBox
    // road. In the town categories 5 and 7 open the House tab instead; category 3 goes to its own
    // box in either scene.
    const int category = _modelData ? _modelData->Category : -1;
    if (InTown() && IntuitiveFurnitureBoxView::IsIndoorFurniture(category))
      housing->SelectCategory("House", false);
    else
      housing->GoToBox(_clientData);
  }
  // Closes the quick popup even when there was no housing popup or no player record to go to.
  if (Popup_IntuitiveHousing* popup = IntuitivePopup()) popup->Hide();
}

// ---- List

void IntuitiveFurnitureScrollIndex::ScrollCellIndex(int idx) {
  // The list is searched for on the first fill, not at creation: the template is built detached
  // and has no parent to climb yet. The handle keeps the result for later fills.
  if (!_boxView)
    for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
      if (auto* list = g->GetComponent<IntuitiveFurnitureBoxView>()) {
        _boxView = engine::Handle<IntuitiveFurnitureBoxView>(list);
        break;
      }
  IntuitiveFurnitureBoxView* view = _boxView.Get();
  Box_IntuitiveHousing* box = _intuitiveBox.Get();
  // The index comes from the scroll view, while BoxList may have been replaced by a shorter one,
  // so both ends of the range are checked. With 12 rows, 0 to 11 are accepted and 12 leaves the
  // cell as it was.
  if (!view || !box || idx < 0 || idx >= static_cast<int>(view->BoxList.size())) return;
  box->gameObject()->SetName("Box_IntuitiveHousing_" + std::to_string(idx));
  box->Init(view->BoxList[static_cast<size_t>(idx)]->CodeName);
  // Must come after Init, as it judges the record and count that Init has just loaded.
  box->CheckOwned();
}

// Stores a builder under kCellTemplate, the same key the popup's list gets as _boxPrefab. The root
// stays detached until it is handed over, and the scroll index is given its box here because
// ScrollCellIndex does nothing without one.
void IntuitiveFurnitureBoxView::RegisterCellTemplate() {
  engine::Engine::Get().templates.Register(kCellTemplate, [] {
    auto root = engine::GameObject::CreateDetached("Box_IntuitiveHousing");
    root->SetLayer(engine::ui::kUILayer);
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCellSize, kCellSize};
    root->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
    auto* box = root->AddComponent<Box_IntuitiveHousing>();
    box->MakeParts();
    root->AddComponent<IntuitiveFurnitureScrollIndex>()->_intuitiveBox = engine::Handle<Box_IntuitiveHousing>(box);
    return root;
  });
}

// ForEachOwned supplies each record with its table row, and KeptBySetAndTab decides from the row
// alone. The result shares the records with their owner instead of copying them.
std::vector<std::shared_ptr<Json_Client_Furniture>> IntuitiveFurnitureBoxView::ListFor(int tab, int setKind) {
  std::vector<std::shared_ptr<Json_Client_Furniture>> list;
  FurnitureBoxView::ForEachOwned([&](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
    if (FurnitureBoxView::KeptBySetAndTab(row, setKind, tab)) list.push_back(record);
  });
  return list;
}

void IntuitiveFurnitureBoxView::SetCategory(int setKind) {
  // Without a popup, or before a tab has been chosen, the tab falls back to -1.
  int tab = _popup ? static_cast<int>(_popup->CurCategoryType) : -1;
  if (tab == static_cast<int>(HousingType::None)) tab = -1;
  // The list is replaced before the count is announced: cells read BoxList by index, so the
  // reverse order could fill them from the old rows.
  BoxList = ListFor(tab, setKind);
  engine::ui::RecycleScrollView* view = View();
  if (!view) return;
  view->SetTotalCount(static_cast<int>(BoxList.size()));
  if (!view->enabled()) view->SetEnabled(true);
}

void IntuitiveFurnitureBoxView::GotoBox(std::shared_ptr<Json_Client_Furniture> _target) {
  TargetFurniture = _target;
  IsMovable = true;
  // Row 0 is the fallback for a null target or one absent from the current tab. Rows are matched
  // by code name, so a different record object for the same furniture still counts. The index
  // holds for the present BoxList, so SetCategory has to run first.
  _targetID = 0;
  if (_target) {
    const auto it = std::find_if(BoxList.begin(), BoxList.end(),
                                 [&](const auto& row) { return row && row->CodeName == _target->CodeName; });
    if (it != BoxList.end()) _targetID = static_cast<int>(it - BoxList.begin());
  }
  engine::Handle<IntuitiveFurnitureBoxView> self(this);
  DeferredCallHelper::DelayCallBack(
      kGotoDelay,
      [self] {
        // The target is read when the delay ends, not captured. Two calls within 0.1 seconds
        // therefore both scroll to the later target.
        if (IntuitiveFurnitureBoxView* list = self.Get())
          if (engine::ui::RecycleScrollView* view = list->View()) view->ScrollToCell(list->TargetID());
      },
      true);
}

void IntuitiveFurnitureBoxView::Enable() { gameObject()->SetActive(true); }

void IntuitiveFurnitureBoxView::Disable() { gameObject()->SetActive(false); }

// Searches just the rows on display, so null can also mean that the furniture is in the list but
// scrolled out of view.
Box_IntuitiveHousing* IntuitiveFurnitureBoxView::CellOf(const std::string& furnitureName) const {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return nullptr;
  for (int idx : view->ShownIndices())
    if (engine::GameObject* cell = view->CellOf(idx))
      if (auto* box = cell->GetComponent<Box_IntuitiveHousing>(); box && box->FurnitureName == furnitureName) return box;
  return nullptr;
}

// Handles whose object is gone are skipped, so the result may be shorter than CurList.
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
  engine::Input::SetMultiTouchEnabled(false);
  _isHide = false;
  // SelectCategory ignores the type already in force. Without this reset, reopening a popup last
  // left on "All" would return early and leave the list unfilled.
  CurCategoryType = HousingType::None;
  _selectedBox = nullptr;
  // Selection looks are cleared before visibility is judged, so that SelectCategory below starts
  // with no tab drawn as selected.
  for (IntuitiveHousingCategory* tab : _categoryList) {
    tab->Deseleted();
    tab->CheckCondition();
    tab->TryShowNotice();
  }
  _seletedCategory = nullptr;
  SelectCategory("All");
}

void Popup_IntuitiveHousing::OnDisable() { engine::Input::SetMultiTouchEnabled(true); }

void Popup_IntuitiveHousing::SelectCategory(const std::string& categoryTypeName) {
  HousingType type{};
  // An unknown name leaves the current tab untouched, and so does a tap on the open tab.
  if (!Popup_Housing::ParseHousingType(categoryTypeName, type) || type == CurCategoryType) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  _seletedCategory = nullptr;
  // Both sides are compared by name, not number, so numbers sharing a name lead to the same tab.
  const std::string wanted = HousingTypeName(static_cast<int>(type));
  for (IntuitiveHousingCategory* tab : _categoryList)
    if (HousingTypeName(tab->_categoryNum) == wanted) _seletedCategory = tab;
  // A name missing from the tabs draws the Basic tab as selected.
  if (!_seletedCategory)
    for (IntuitiveHousingCategory* tab : _categoryList)
      if (tab->_categoryNum == static_cast<int>(HousingType::Basic)) _seletedCategory = tab;
  if (_seletedCategory) _seletedCategory->Selected();
  CurCategoryType = type;
  // Needs CurCategoryType set first, since the delayed fill compares against it.
  SetFurnitureBox();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_IntuitiveHousing::SetFurnitureBox() {
  engine::Handle<Popup_IntuitiveHousing> self(this);
  const HousingType tab = CurCategoryType;
  DeferredCallHelper::SkipFrame(
      [self, tab] {
        Popup_IntuitiveHousing* popup = self.Get();
        // Drops a fill that has been overtaken. If a second tab is tapped within the two frames,
        // the first callback sees a different CurCategoryType and leaves, so the list is built
        // once, for the later tab.
        if (!popup || popup->CurCategoryType != tab || !popup->_furnitureBoxView) return;
        popup->_furnitureBoxView->Enable();
        popup->_furnitureBoxView->SetCategory(-1);
      },
      2);
}

void Popup_IntuitiveHousing::SelectBox(Box_IntuitiveHousing* box) {
  // Keeps at most one cell marked. The comparison stops a cell that reports itself again from
  // being deselected.
  if (_selectedBox && _selectedBox != box) _selectedBox->Deselect();
  _selectedBox = box;
}

void Popup_IntuitiveHousing::OnHideEffects() {
  // The cast gives null when no housing popup is set or the link is of another type, and there is
  // then nothing to restore.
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
    // Eight tabs at steps of 128 run from -448 to 448, centred in the panel. Adding an entry to
    // kTabs means reworking the start and the step; at a width of 120 the gap is 8.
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
      if (FurnitureBoxView::IsIndoorFurniture(number)) {
        tab->_houseIcon = list_cells::AddImage(button->gameObject(), "HouseIcon", {-44, 26}, {24, 24},
                                               IntuitiveHousingCategory::kHouseIconOff);
      }
      popup->_categoryList.push_back(tab);
    }
    engine::GameObject* list = AddPanel(layout.container, "FurnitureList", {0, -100}, {1000, 800});
    auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
    view->content = AddPanel(list, "Content", {0, 0}, {1000, 800})->GetComponent<engine::ui::RectTransform>();
    // Five columns of 200 fill the list's width of 1000 exactly. The cells are 180 wide, which
    // leaves 20 between neighbours.
    view->cellSize = {IntuitiveFurnitureBoxView::kCellExtent, IntuitiveFurnitureBoxView::kCellExtent};
    view->lines = IntuitiveFurnitureBoxView::kColumns;
    popup->_furnitureBoxView = list->AddComponent<IntuitiveFurnitureBoxView>();
    popup->_furnitureBoxView->_boxPrefab = IntuitiveFurnitureBoxView::kCellTemplate;
    // SetCategory reads the chosen tab through this pointer; left null, each tab would be filled
    // as -1.
    popup->_furnitureBoxView->_popup = popup;
    AddButton(layout.container, "Btn_Close", {400, 530}, "Close", OnPopup(root, &Popup_IntuitiveHousing::OnClose));
    // The move is needed because root is a member of a local, which a return statement doesn't
    // move by itself.
    return std::move(layout.root);
  });
}
