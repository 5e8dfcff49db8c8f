/*
 * Lets the player choose owned furniture to burn, previews the burn time and, once a second popup
 * has confirmed, uses the furniture up and lights the fire. SelectFurnitureBox and
 * DeselectFurnitureBox add and remove cells in _selectedBoxList, and both keep the keeper's
 * preview, the timer label and the confirm button in step with it. Confirm passes the grouped
 * choice to the asking popup, whose callback runs Confirmed; that spends the copies, stamps the
 * timer and hides the popup. _isFire tells the hiding step whether the keeper's preview still has
 * to be taken back. Register builds the layout in code and fills the fields the other methods work
 * on.
 */
#include "housing/campfire/Popup_Campfire.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "housing/campfire/NPC_Campfire.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "engine/ui/RecycleScrollView.h"
#include "housing/popups/ListCells.h"
#include "housing/popups/Popup_Housing.h"
#include "missions/MissionManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Campfire.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/camera/CameraController.h"
#include "core/TimeManager.h"

namespace {

// The tabs of the campfire popup, in order.
constexpr HousingType kTabs[] = {HousingType::All,   HousingType::Basic, HousingType::Rug,  HousingType::Landmark,
                                 HousingType::Flat,  HousingType::House, HousingType::Wall, HousingType::WallPaper};

// A null object or one without a RectTransform is passed over, so callers can hand in layout
// fields unchecked.
void SetSize(engine::GameObject* object, engine::Vector2 size) {
  if (!object) return;
  if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = size;
}

}  // namespace

// Resolved from the handle on each call, so the result can be null and the callers test it before
// use.
NPC_Campfire* Popup_Campfire::Keeper() { return Managers::Character().Campfire.Get(); }

void Popup_Campfire::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  _isFire = false;
  // With None as the current type, SelectCategory("All") below gets past the same-type return in
  // ChangeCategory, so the list is filled again on each opening.
  CurrentCategoryType = HousingType::None;
  // All tabs are deselected here because ChangeCategory only deselects the remembered one, which
  // the next line forgets.
  for (const auto& [name, tab] : _categoryDict) tab->Deseleted();
  _seletedCategory = nullptr;
  SelectCategory("All");
  // The package decides the room for chosen cells: ten cells need two columns (2 x 160 = 320,
  // inside the 324 wide view), five need one (160 inside 188).
  const bool package = Managers::IAP().Apply_FurnitureBreak;
  SetSize(_selectedBoxPanel, package ? engine::Vector2{384, 890} : engine::Vector2{220, 890});
  SetSize(_selectedBoxView, package ? engine::Vector2{324, 818} : engine::Vector2{188, 818});
  if (_iapObject) _iapObject->SetActive(package);
  if (_normalObject) _normalObject->SetActive(!package);
  _selectedMaxCount = package ? kPackageMaxCount : kMaxCount;
  ClearChosen();
  // Zeroed before SetTimer(0), which then takes its branch for an empty choice and hides the
  // timer.
  _selectedCount = 0;
  SetTimer(0);
  if (_confirmBtn) _confirmBtn->SetActive(false);
}

// The list holds plain pointers, so it is emptied together with the cells it points to. The keeper
// is not told; OnEnable resets the count itself.
void Popup_Campfire::ClearChosen() {
  for (Box_SelectedCampfire* box : _selectedBoxList) engine::Destroy(box->gameObject());
  _selectedBoxList.clear();
}

void Popup_Campfire::SelectCategory(const std::string& categoryTypeName) {
  HousingType type{};
  // A name that is no housing type leaves the current tab and list as they are.
  if (!Popup_Housing::ParseHousingType(categoryTypeName, type)) return;
  ChangeCategory(type);
}

void Popup_Campfire::ChangeCategory(HousingType type) {
  if (type == CurrentCategoryType) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  // Looked up by the same type name that Register uses as the key; a type without a tab leaves no
  // tab selected but still becomes the current type.
  const auto tab = _categoryDict.find(HousingTypeName(static_cast<int>(type)));
  _seletedCategory = tab == _categoryDict.end() ? nullptr : tab->second;
  if (_seletedCategory) _seletedCategory->Selected();
  CurrentCategoryType = type;
  engine::Handle<Popup_Campfire> self(this);
  // The refill waits two frames, and by then the popup may be gone or another tab chosen. If Rug
  // and then Flat are tapped within that time, Rug's call finds Flat as the current type and
  // returns, so only Flat fills the list.
  DeferredCallHelper::SkipFrame(
      [self, type] {
        Popup_Campfire* popup = self.Get();
        if (!popup || popup->CurrentCategoryType != type || !popup->_furnitureBoxView) return;
        popup->_furnitureBoxView->gameObject()->SetActive(true);
        popup->_furnitureBoxView->SetCategory(popup->_curSetKind);
      },
      2);
}

void Popup_Campfire::OnSelectedCategory(const std::string& categoryTypeName) {
  if (engine::Input::touchCount() > 1) return;
  PlayButtonSound();
  SelectCategory(categoryTypeName);
}

// The set is kept because ChangeCategory passes it on with each refill, so the filter holds when
// the player moves to another tab.
void Popup_Campfire::SetFilter(int setKind) {
  _curSetKind = setKind;
  if (_furnitureBoxView) _furnitureBoxView->SetCategory(_curSetKind);
}

void Popup_Campfire::SetEmpty(bool active) {
  if (_empty) _empty->SetActive(active);
}

void Popup_Campfire::SelectFurnitureBox(Box_CampfireFurniture* selectBox) {
  // Once the limit of 5 or 10 is reached, further choices are ignored until a cell is taken out.
  if (!selectBox || static_cast<int>(_selectedBoxList.size()) >= _selectedMaxCount) return;
  engine::GameObject* parent = _selectedBoxView ? _selectedBoxView : gameObject();
  engine::GameObject* object = list_cells::MakeCell(parent, "Box_SelectedCampfire", {kSelectedPitch - 20, kSelectedPitch - 20},
                                                    "Box_Furniture");
  auto* chosen = object->AddComponent<Box_SelectedCampfire>();
  chosen->_popup = this;
  chosen->_icon = list_cells::AddImage(object, "Icon", {0, 0}, {kSelectedPitch - 50, kSelectedPitch - 50});
  auto* button = object->AddComponent<engine::ui::Button>();
  // The click keeps a handle and not the pointer, so a click that comes after the cell is
  // destroyed finds nothing to deselect.
  engine::Handle<Box_SelectedCampfire> handle(chosen);
  button->onClick.Add(chosen, [handle] {
    if (Box_SelectedCampfire* box = handle.Get()) box->DeselectFurniture();
  });
  chosen->Init(selectBox->CodeName());
  _selectedBoxList.push_back(chosen);
  PlaceSelectedBoxes();
  // The new cell is already in the list when the tapped box checks its quantity again.
  selectBox->CheckSelectedQuantity();
  if (NPC_Campfire* keeper = Keeper()) keeper->SelectedFurniture(1);
  SetTimer(1);
  if (_confirmBtn) _confirmBtn->SetActive(true);
}

void Popup_Campfire::DeselectFurnitureBox(Box_SelectedCampfire* box) {
  const auto at = std::find(_selectedBoxList.begin(), _selectedBoxList.end(), box);
  // A cell that has already left the list stops here; otherwise a repeated call would lower the
  // keeper's preview and the timer count twice for one copy.
  if (at == _selectedBoxList.end()) return;
  _selectedBoxList.erase(at);
  // Hidden first, so that the cell is out of sight whenever its destruction takes effect.
  box->gameObject()->SetActive(false);
  engine::Destroy(box->gameObject());
  PlaceSelectedBoxes();
  // The chosen cell does not say which list box it came from, so the whole view checks its
  // quantities again.
  if (_furnitureBoxView) _furnitureBoxView->CheckSelectedQuantity();
  if (_selectedBoxList.empty() && _confirmBtn) _confirmBtn->SetActive(false);
  if (NPC_Campfire* keeper = Keeper()) keeper->SelectedFurniture(-1);
  SetTimer(-1);
}

// Runs after each change of the list, so that the cells behind a removed one move up and leave no
// gap.
void Popup_Campfire::PlaceSelectedBoxes() {
  // Columns of five in choosing order, side by side in the chosen panel.
  const int columns = (_selectedMaxCount + kSelectedPerColumn - 1) / kSelectedPerColumn;
  for (size_t i = 0; i < _selectedBoxList.size(); ++i) {
    // With a limit of 10 there are (10 + 4) / 5 = 2 columns. Cell 6 gets column 1, row 1, so x =
    // (1 - 0.5) * 160 = 80 and y = (2 - 1) * 160 = 160. With a limit of 5 the single column sits
    // at x = 0 and runs from y = 320 down to -320.
    const int column = static_cast<int>(i) / kSelectedPerColumn;
    const int row = static_cast<int>(i) % kSelectedPerColumn;
    if (auto* rect = _selectedBoxList[i]->gameObject()->GetComponent<engine::ui::RectTransform>())
      rect->anchoredPosition = {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kSelectedPitch,
                                (static_cast<float>(kSelectedPerColumn - 1) / 2 - static_cast<float>(row)) * kSelectedPitch};
  }
}

// The delta counts copies, not seconds: +1 for a choice, -1 for a removal and 0 to refresh the
// label. The count is widened to 64 bits before it is multiplied into seconds.
void Popup_Campfire::SetTimer(int delta) {
  _selectedCount += delta;
  if (_selectedCount <= 0) {
    if (_timer) _timer->SetActive(false);
    return;
  }
  if (_timer) _timer->SetActive(true);
  if (_timerTMP)
    _timerTMP->SetText(TimeManager::ConvertTimeText(static_cast<int64_t>(_selectedCount) * NPC_Campfire::BurnTimePerFurniture()));
}

// Choosing A, B and A again gives {A, 2} and {B, 1}. The search is linear, which is enough for at
// most ten cells.
std::vector<UseFurnitureData> Popup_Campfire::ChosenFurniture() const {
  std::vector<UseFurnitureData> list;
  for (const Box_SelectedCampfire* box : _selectedBoxList) {
    auto same = std::find_if(list.begin(), list.end(), [&](const UseFurnitureData& d) { return d.name == box->CodeName(); });
    if (same != list.end()) ++same->qty;
    else list.push_back(UseFurnitureData{box->CodeName(), 1});
  }
  return list;
}

void Popup_Campfire::Confirm() {
  PlayButtonSound();
  // This list is for the asking popup; Confirmed reads _selectedBoxList itself when it spends the
  // copies.
  const std::vector<UseFurnitureData> list = ChosenFurniture();
  engine::Handle<Popup_Campfire> self(this);
  std::function<void()> confirmed = [self] {
    if (Popup_Campfire* popup = self.Get()) popup->Confirmed();
  };
  Managers::UI().ShowPopupWith("UseFurniture", 1, list, confirmed);
}

void Popup_Campfire::Confirmed() {
  // _isFire also guards against a second confirmation, which would spend the same cells again.
  if (_isFire || _selectedBoxList.empty()) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_FurnitureBreak);
  _isFire = true;
  GameManager& game = Managers::Game();
  DataManager& data = Managers::Data();
  // Each cell stands for one copy, so a furniture chosen three times is used in three calls of
  // one. The furniture is saved once, after the loop.
  for (const Box_SelectedCampfire* box : _selectedBoxList) game.UseFurniture(box->CodeName(), 1, "Campfire", false);
  data.Save(StorableDataType::Furniture, false);
  const int count = static_cast<int>(_selectedBoxList.size());
  if (Json_Client_Campfire* record = data.CampfireData()) {
    record->State = static_cast<int32_t>(CampfireState::Fire);
    record->Count = count;
  }
  data.Save(StorableDataType::Campfire, false);
  // The timer is stamped with the burn time, so that no earlier stamp counts as time away.
  const int seconds = count * NPC_Campfire::BurnTimePerFurniture();
  Managers::Time().UpdateNowTime(NPC_Campfire::kSaveTimeName, static_cast<float>(seconds));
  NPC_Campfire* keeper = Keeper();
  // Without a keeper the campfire record and the time stamp are still written; only the calls on
  // the keeper are left out.
  if (keeper) keeper->SetTime(seconds);
  data.Save(StorableDataType::SavedTime, false);
  // Comes last, when the record already says Fire and the keeper has its time.
  if (keeper) keeper->CheckState();
  Managers::Mission().ReceiveReport("Break_Furniture", count);
  if (Json_Client_Player* player = data.PlayerData()) {
    player->IAP_Count_Campfire += 1;
    // Counting from zero, the fourth burn gives 4 > 4 and no offer, and the fifth gives 5 > 4. The
    // flag is set before the package is looked up, so this is tried once for as long as the flag
    // stays set.
    if (player->IAP_Count_Campfire > kPackageOfferAfter && !player->IAP_Open_Campfire) {
      player->IAP_Open_Campfire = true;
      const auto package = DataFinder::Shop().FindClientShopPackageBy(kPackageOfferIdx);
      if (package && package->Buy == 1)
        Managers::UI().ShowPopupWith("IAPOpen", kPackageOfferIdx, std::function<void()>());
    }
    data.Save(StorableDataType::Player, false);
  }
  Hide();
}

// After Confirmed has lit the fire the keeper is left alone; in other cases the preview built up
// through SelectedFurniture is cancelled.
void Popup_Campfire::OnHideEffects() {
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  if (!_isFire)
    if (NPC_Campfire* keeper = Keeper()) keeper->CancelFurniture();
}

void Popup_Campfire::Register() {
  PopupFacility::RegisterFactory("Popup_Campfire", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Campfire", {1080, 1700});
    auto* popup = layout.root->AddComponent<Popup_Campfire>();
    engine::GameObject* root = layout.root.get();
    engine::GameObject* tabs = AddPanel(layout.container, "Tabs", {0, 640}, {1040, 80});
    // Eight tabs 128 apart run from -448 to -448 + 7 * 128 = 448, which centres the row.
    float x = -448;
    for (HousingType type : kTabs) {
      const std::string name = HousingTypeName(static_cast<int>(type));
      // The name is captured by value because the loop's string is gone when the click comes.
      auto* button = AddButton(tabs, "Tab_" + name, {x, 0}, "Tab_" + name,
                               [owner = engine::Handle<engine::GameObject>(root), name] {
                                 if (owner) owner->GetComponent<Popup_Campfire>()->OnSelectedCategory(name);
                               });
      x += 128;
      list_cells::Resize(button->gameObject(), {120, 80});
      auto* tab = button->gameObject()->AddComponent<CampfireCategory>();
      tab->_categoryNum = static_cast<int>(type);
      popup->_categoryDict[name] = tab;
    }
    popup->_filterBtn = AddPanel(layout.container, "Btn_HousingFilter", {-330, 550}, {360, 60})->AddComponent<Btn_HousingFilter>();
    popup->_filterBtn->_isCampfire = true;
    engine::GameObject* list = AddPanel(layout.container, "FurnitureList", {-130, 90}, {800, 800});
    auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
    view->content = AddPanel(list, "Content", {0, 0}, {800, 800})->GetComponent<engine::ui::RectTransform>();
    view->cellSize = {CampfireFurnitureBoxView::kCellExtent, CampfireFurnitureBoxView::kCellExtent};
    view->lines = CampfireFurnitureBoxView::kColumns;
    popup->_furnitureBoxView = list->AddComponent<CampfireFurnitureBoxView>();
    popup->_furnitureBoxView->_boxPrefab = CampfireFurnitureBoxView::kCellTemplate;
    popup->_furnitureBoxView->_popup = popup;
    popup->_empty = AddCodeLabel(layout.container, "Txt_Empty", {-130, 90}, {700, 80}, "Campfire_Empty")->gameObject();
    popup->_normalObject = AddPanel(layout.container, "Normal", {400, 90}, {220, 890});
    popup->_iapObject = AddPanel(layout.container, "IAP", {360, 90}, {340, 890});
    // Both sizes are those without the package; OnEnable sets them again on each opening.
    popup->_selectedBoxPanel = AddPanel(layout.container, "SelectedPanel", {400, 90}, {220, 890});
    popup->_selectedBoxView = AddPanel(popup->_selectedBoxPanel, "SelectedView", {0, 0}, {188, 818});
    popup->_timer = AddPanel(layout.container, "Timer", {360, -400}, {300, 60});
    popup->_timerTMP = AddLabel(popup->_timer, "Txt_Timer", {0, 0}, {300, 60});
    popup->_confirmBtn = AddButton(layout.container, "Btn_Confirm", {360, -500}, "Confirm",
                                   OnPopup(root, &Popup_Campfire::Confirm))
                             ->gameObject();
    AddButton(layout.container, "Btn_Close", {400, 760}, "Close", OnPopup(root, &Popup_Campfire::OnClose));
    // The root is a member of a local, which a return does not move by itself. The object stays
    // where it is, so the pointers stored above remain valid.
    return std::move(layout.root);
  });
}
