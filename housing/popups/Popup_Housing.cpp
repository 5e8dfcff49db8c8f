/*
 * Runs housing mode behind the bottom panel: OnEnable registers the popup with the housing
 * manager, resets the tabs and defers the first tab choice by a frame. A tab choice goes through
 * SelectCategory, which parses and gates it, then ChangeCategory, which moves the highlight, sets
 * the filter and redraws the grid, while the furniture list fills two frames later. Delete mode
 * and floor painting save the current filter at their start and put it back at their end.
 * OnHideEffects undoes the opening, saves and moves a running lesson on. Register builds the
 * objects and wires the pointers that the other methods use.
 */
#include "housing/popups/Popup_Housing.h"

#include <charconv>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "housing/expansion/UI_PlacementArea.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/scene/FindInScenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "housing/UI_FurnitureController.h"
#include "housing/HousingController.h"
#include "housing/furniture/Furniture.h"
#include "housing/house/HouseController.h"
#include "housing/residents/popups/Popup_ResidentHousing.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/HousingTutorialHandler.h"
#include "housing/popups/ListCells.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/camera/CameraController.h"
#include "world/grid/GridManager.h"
#include "world/scenes/SceneController.h"

namespace {

bool InTown() { return Managers::Scene().IsActiveScene(SceneType::Main); }

SceneController* FindSceneController() {
  engine::GameObject* object = engine::GameObject::FindGlobal("SceneController");
  return object ? object->GetComponent<SceneController>() : nullptr;
}

// Looks the static row up by code name; a furniture without a row gives -1, which GoToBox sends to
// the All tab.
int StaticCategory(const Json_Client_Furniture& furniture) {
  const auto row = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(furniture.CodeName));
  return row ? row->Category : -1;
}

// The tab of a furniture category: a category without a tab shows All.
std::string TabNameOf(int category) {
  const std::string name = HousingTypeName(category);
  return name.empty() || category == 99 ? "All" : name;
}

}  // namespace

// ---- List size

void ResizeViewButton::OnSelected() {
  // The sound comes before the tutorial gate, so a tap that the gate refuses still clicks.
  PlayButtonSound();
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  Selected();
}

// A toggle: the flag is true while two lines show. The two layout methods don't touch the flag, so
// a caller that sets a layout directly must make sure the flag already agrees with it.
void ResizeViewButton::Selected() {
  _isSelected = !_isSelected;
  if (_isSelected)
    SetMultiLineLayout();
  else
    SetSingleLineLayout();
}

void ResizeViewButton::SetSingleLineLayout() {
  _panelHeight = _singleHeight;
  if (_list) _list->SetLines(1);
}

void ResizeViewButton::SetMultiLineLayout() {
  _panelHeight = _multiHeight;
  if (_list) _list->SetLines(2);
}

// ---- Tabs

void HousingCategory::Start() {
  CheckCondition();
  TryShowNotice();
}

// In the town, tabs 5 and 7 are hidden, and tab 8 needs a loaded player of level 5 or more: level
// 4 hides it, and so does missing player data. Elsewhere tabs 8 and 0 are hidden and the rest
// show. The method switches the tab's own object, so it has to run again when the level or the
// scene may have changed.
void HousingCategory::CheckCondition() {
  bool shown = true;
  if (InTown()) {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    if (_categoryNum == 5 || _categoryNum == 7) shown = false;
    if (_categoryNum == 8 && (!player || player->Level < kResidentTabLevel)) shown = false;
  } else {
    shown = _categoryNum != 8 && _categoryNum != 0;
  }
  gameObject()->SetActive(shown);
}

void HousingCategory::TryShowNotice() {
  if (!_notice) return;
  // Switched off first, so a tab whose last new item has been seen loses its dot. The loop then
  // stops at the first match, and a record whose code name has no static row lights no dot.
  _notice->SetActive(false);
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  for (const auto& record : Managers::Data().Client_FurnitureList) {
    if (!record || record->Notice != 1) continue;
    const auto row = furniture.FindServerFurnitureBy(std::string_view(record->CodeName));
    if (row && row->Category == _categoryNum) {
      _notice->SetActive(true);
      return;
    }
  }
}

// ---- Popup

bool Popup_Housing::ParseHousingType(std::string_view name, HousingType& out) {
  // Names are tried before numbers. The list holds the values that have a name to compare, and 2
  // is not among them.
  for (int v : {-1, 0, 1, 3, 4, 5, 6, 7, 8, 99})
    if (HousingTypeName(v) == name) {
      out = static_cast<HousingType>(v);
      return true;
    }
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [ptr, ec] = std::from_chars(name.data(), end, number);
  // The whole text must be a number: "12x" stops before the end and fails, as do an empty text and
  // a number too large for int. The value is not checked against the enum, so "42" parses, and
  // ChangeCategory then finds no tab for it and turns to All. On failure out is left as it was.
  if (name.empty() || ec != std::errc() || ptr != end) return false;
  out = static_cast<HousingType>(number);
  return true;
}

void Popup_Housing::OnEnable() {
  SystemPopup::OnEnable();
  _isHide = false;
  HousingManager& housing = Managers::Housing();
  housing.IsHousing = true;
  housing.HousingPopup = this;
  // -1 again, so a set filter chosen during the last opening does not carry over into this one.
  _curSetKind = -1;
  // The scene's touch handler stays off outside housing mode.
  _housingController = engine::FindInLoadedScenes<HousingController>(true);
  _sceneController = engine::Handle<SceneController>(FindSceneController());
  _houseController = housing.HouseController;
  SetTouchHandlerActive(true);
  if (UI_PlacementArea* layer = Managers::UI().PlacementArea.Get()) layer->Disable();
  // ChangeCategory ignores the type that is already current. Without this reset, a popup closed on
  // All would skip the deferred choice of All, and its list would not be filled again.
  CurrentCategoryType = HousingType::None;
  JumpingBox = nullptr;
  IsTutorial = false;
  IsCategoryBtnBlock = false;
  // The last closing hid the button row; outside the lessons (whose steps keep it hidden) it shows
  // again.
  if (!Managers::Tutorial().IsTutorial) ShowButtons();
  _seletedCategory = nullptr;
  for (HousingCategory* tab : _categoryList)
    if (tab) {
      // The tab chosen in the last opening still has its flag set, so all of them are cleared.
      // Visibility and dots are worked out again because the level, the scene or the new items may
      // differ by now.
      tab->Deseleted();
      tab->CheckCondition();
      tab->TryShowNotice();
    }
  // Marks this opening for the callbacks below. If it is 1 here, closing makes it 2 and reopening
  // 3, so a callback still holding 1 returns without acting on the new opening. The handle covers
  // the other case, a popup destroyed in the meantime.
  const uint64_t serial = ++_openSerial;
  engine::Handle<Popup_Housing> self(this);
  DeferredCallHelper::SkipFrame([self, serial] {
    Popup_Housing* popup = self.Get();
    if (!popup || popup->_openSerial != serial || popup->_isHide) return;
    HousingManager& h = Managers::Housing();
    h.FurnitureBoxDic.clear();
    // Housing mode may have been entered by a long press on a furniture; that one gets its control
    // button, while in other cases the selection is cleared.
    SceneController* scene = popup->_sceneController.Get();
    if (scene && scene->LongPressedFurniture)
      scene->LongPressedFurniture->EnableControlButton();
    else
      h.DeselectFurniture();
    popup->SelectCategory("All", false);
    Managers::Observer().eHousingStart.Invoke();
    DeferredCallHelper::SkipFrame(
        [self, serial] {
          Popup_Housing* p = self.Get();
          // Checked again because the popup may have closed during these two frames; the counter
          // that closing brought back would otherwise be hidden on the main screen.
          if (!p || p->_openSerial != serial || p->_isHide) return;
          if (UI_Coin* coin = Managers::UI().Coin.Get()) coin->Disable();
        },
        2);
  });
}

void Popup_Housing::SetTouchHandlerActive(bool active) {
  if (HousingController* controller = _housingController.Get()) controller->gameObject()->SetActive(active);
}

void Popup_Housing::OnDestroy() {
  // Cleared only while it still points here, so destroying an old popup does not cut off a newer
  // one that has registered since.
  if (Managers::Housing().HousingPopup == this) Managers::Housing().HousingPopup = nullptr;
}

void Popup_Housing::OnShowFinished() {
  SystemPopup::OnShowFinished();
  if (_tutorialHandler) _tutorialHandler->OnPopupOpenAnimationComplete();
}

void Popup_Housing::OnSelectedCategory(const std::string& categoryTypeName) {
  // A tap made while more than one finger is down is ignored. The check is here and not in
  // SelectCategory, so choices made by code are not held up by it.
  if (engine::Input::touchCount() > 1) return;
  SelectCategory(categoryTypeName, true);
}

void Popup_Housing::SelectCategory(const std::string& categoryTypeName, bool playSFX) {
  HousingType type{};
  if (!ParseHousingType(categoryTypeName, type)) {
    engine::Debug::LogWarning("Unknown housing type: " + categoryTypeName);
    return;
  }
  // While a lesson blocks the tabs, the one way through is the resident tab, and that only when
  // the tutorial holds the PurchaseResident key. This also stops choices made by code, such as
  // those of GoToBox.
  if (IsCategoryBtnBlock) {
    if (type != HousingType::ResidentHousing || !Managers::Tutorial().ContainsKey(TutorialKey::PurchaseResident)) return;
    engine::Debug::Log("Tutorial Purchase ResidentHousing");
  }
  if (playSFX) PlayButtonSound();
  // Gets the tab being left, so it must run before ChangeCategory overwrites CurrentCategoryType.
  DataFinder::Furniture().Check_Tap_Notice_Furniture_Category(static_cast<int>(CurrentCategoryType));
  ChangeCategory(type);
}

HousingCategory* Popup_Housing::GetCategory(HousingType type) const {
  for (HousingCategory* tab : _categoryList)
    if (tab && tab->_categoryNum == static_cast<int>(type)) return tab;
  return nullptr;
}

void Popup_Housing::ChangeCategory(HousingType type) {
  if (type == CurrentCategoryType) return;
  if (_seletedCategory) _seletedCategory->Deseleted();
  HousingCategory* tab = GetCategory(type);
  if (!tab) {
    // A category without a tab is shown as All.
    type = HousingType::All;
    if (type == CurrentCategoryType) return;
    tab = GetCategory(type);
  }
  _seletedCategory = tab;
  if (tab) {
    tab->Selected();
    tab->TryShowNotice();
  }
  CurrentCategoryType = type;
  if (type == HousingType::ResidentHousing) {
    // Selected() is a toggle, so it may be called only when two lines are showing; with one line
    // it would switch to two. Both branches end with one line and the flag false.
    if (_resizeViewBtn) {
      // One line, and the next tap gives two.
      if (_resizeViewBtn->IsSelected())
        _resizeViewBtn->Selected();
      else
        _resizeViewBtn->SetSingleLineLayout();
      _resizeViewBtn->Disable();
    }
    if (_filterBtn) {
      _filterBtn->SetPrevText();
      _filterBtn->SetResidentStatus();
    }
  } else {
    // Brings the button back but not the layout: after the resident tab the list stays at one line
    // until the button is tapped.
    if (_resizeViewBtn) _resizeViewBtn->Enable();
    if (_filterBtn) _filterBtn->SetDefault();
  }
  switch (type) {
    case HousingType::All: SetFurnitureBox(FilterType::ALL); break;
    case HousingType::House:
      SetFurnitureBox(FilterType::ALL);
      if (CameraController* cam = Managers::Game().Camera.Get()) cam->Focus({-2.5f, 10, 0}, 0.3f, -1, nullptr, false);
      break;
    case HousingType::Landmark:
    case HousingType::Basic:
    case HousingType::Rug: SetFurnitureBox(FilterType::CommonFurniture); break;
    case HousingType::Wall: SetFurnitureBox(FilterType::Wall); break;
    case HousingType::Flat: SetFurnitureBox(FilterType::Flat); break;
    case HousingType::WallPaper: SetFurnitureBox(FilterType::WallPaper); break;
    case HousingType::ResidentHousing: SetResidentAreaBox(); break;
    default: SetFurnitureBox(FilterType::ALL); break;
  }
  // SetFurnitureBox has set the filter by now, although its list fill is still waiting, so the
  // grid is shown again under the new filter.
  Managers::Grid().HideGrid();
  Managers::Grid().ShowGrid();
}

// The filter changes at once and the list two frames later. The tab is captured and compared, so
// after a quick change from Wall to Flat the callback for Wall finds another tab current and
// leaves the list alone.
void Popup_Housing::SetFurnitureBox(FilterType filter) {
  Managers::Housing().CurFilterType = filter;
  engine::Handle<Popup_Housing> self(this);
  const HousingType tab = CurrentCategoryType;
  DeferredCallHelper::SkipFrame(
      [self, tab] {
        Popup_Housing* popup = self.Get();
        if (!popup || popup->CurrentCategoryType != tab || !popup->_furnitureBoxView) return;
        popup->_furnitureBoxView->Enable();
        // The set kind is read here and not captured, so a filter picked during the two frames
        // still counts.
        popup->_furnitureBoxView->SetCategory(popup->_curSetKind);
      },
      2);
}

void Popup_Housing::SetResidentAreaBox() {
  // The furniture list stays off until a furniture tab's deferred fill enables it again.
  // CurFilterType is not changed here and keeps the value of the tab shown before.
  if (_furnitureBoxView) _furnitureBoxView->Disable();
  // The resident-plot list is its own screen, opened by name.
  Managers::UI().ShowPopup("ResidentHousing");
  if (auto* residents = Managers::UI().PopupInstance<Popup_ResidentHousing>("Popup_ResidentHousing"))
    _residentHousingBoxView = engine::Handle<ResidentHousingBoxView>(residents->_boxView);
  if (Managers::Tutorial().IsTutorial && _tutorialHandler) _tutorialHandler->StartTutorial_PurchaseResident_01();
}

void Popup_Housing::CheckCategoryNotice(HousingType type) {
  if (HousingCategory* tab = GetCategory(type)) tab->TryShowNotice();
}

void Popup_Housing::PanelUpOrDown(PanelPosition state) {
  if (state == PanelPosition::Collapsed)
    HousingPanelDown();
  else
    HousingPanelUp();
}

void Popup_Housing::HousingPanelUp() {
  ShowButtons();
  _panelDown = false;
  if (_housingPanel) _housingPanel->SetActive(true);
}

void Popup_Housing::HousingPanelDown() {
  // The drop-down is closed while its button is still enabled, since HideButtons disables the
  // button.
  if (_filterBtn) _filterBtn->CloseDropDownMenu();
  HideButtons();
  _panelDown = true;
  if (_housingPanel) _housingPanel->SetActive(false);
}

void Popup_Housing::ShowButtons() {
  // This is the popup's own flag, separate from the tutorial manager's: the first keeps the whole
  // row hidden, while the second, read below, holds back just the delete button.
  if (IsTutorial) return;
  _buttonsShown = true;
  if (_filterBtn) _filterBtn->Enable();
  for (engine::GameObject* b : {_intuitiveBtn, _hideBtn}) if (b) b->SetActive(true);
  if (_deleteModeBtn) _deleteModeBtn->SetActive(!Managers::Tutorial().IsTutorial);
}

void Popup_Housing::HideButtons() {
  _buttonsShown = false;
  if (_filterBtn) _filterBtn->Disable();
  for (engine::GameObject* b : {_intuitiveBtn, _hideBtn, _deleteModeBtn}) if (b) b->SetActive(false);
}

void Popup_Housing::ScrollViewLock(bool hold) {
  if (_furnitureBoxView) _furnitureBoxView->ScrollLocked = hold;
}

void Popup_Housing::SetFilter(int setKind) {
  // Stored even on the resident tab, where nothing is refilled; the next furniture tab then fills
  // its list with this kind.
  _curSetKind = setKind;
  if (CurrentCategoryType == HousingType::ResidentHousing) return;
  SetFurnitureBox(Managers::Housing().CurFilterType);
}

void Popup_Housing::StartDeleteMode() {
  HideButtons();
  SetTouchHandlerActive(false);
  // One field serves delete mode and floor painting, so each start needs its end before the other
  // mode begins; a second start would overwrite the filter waiting to be restored.
  _prevFilterType = Managers::Housing().CurFilterType;
  Managers::Housing().DeselectFurniture();
  if (InTown()) Managers::Grid().HideExpandableArea();
}

void Popup_Housing::EndDeleteMode() {
  ShowButtons();
  SetTouchHandlerActive(true);
  Managers::Housing().CurFilterType = _prevFilterType;
  if (InTown()) Managers::Grid().ShowExpandArea();
}

void Popup_Housing::StartFlatPaintMode() {
  HideButtons();
  SetTouchHandlerActive(false);
  _prevFilterType = Managers::Housing().CurFilterType;
  // Set after the old filter is saved and before the grid is hidden and shown again, so the grid
  // comes up under the floor filter.
  Managers::Housing().CurFilterType = FilterType::Flat;
  Managers::Housing().DeselectFurniture();
  Managers::Grid().HideGrid();
  Managers::Grid().ShowGrid();
  if (InTown()) Managers::Grid().HideExpandableArea();
  if (HouseController* house = _houseController.Get()) house->HideHouse();
}

void Popup_Housing::EndFlatPaintMode() {
  ShowButtons();
  SetTouchHandlerActive(true);
  // The house was hidden for painting and has to come back here; the handle is empty in scenes
  // that have none.
  if (HouseController* house = _houseController.Get()) house->ShowHouse();
  Managers::Housing().CurFilterType = _prevFilterType;
  if (InTown()) Managers::Grid().ShowExpandArea();
}

void Popup_Housing::ShowIntuitiveHousing() {
  if (Managers::Tutorial().IsTutorial) return;
  HideButtons();
  HousingPanelDown();
  Managers::UI().ShowPopup("IntuitiveHousing");
}

void Popup_Housing::OpenDeleteMode() {
  if (Managers::Tutorial().IsTutorial) return;
  // The popup's buttons, touch handler and filter stay in their delete-mode state until
  // EndDeleteMode is called; this method does not call it.
  StartDeleteMode();
  Managers::UI().ShowPopup("DeleteMode");
}

void Popup_Housing::OpenHousingPage() {
  PlayButtonSound();
  if (Managers::Tutorial().IsTutorial) return;
  if (UI_FurnitureController* control = Managers::Housing().ControlUI.Get()) control->Disable();
  Managers::UI().ShowPopup("HousingPage");
}

void Popup_Housing::GoToBox(std::shared_ptr<Json_Client_Furniture> clientData) {
  if (!clientData) return;
  // Only categories 0, 5, 6 and 7 go to a tab of their own. Others, including -1 for a furniture
  // without a static row, are looked for under All.
  switch (StaticCategory(*clientData)) {
    case 0: SelectCategory("House", false); break;
    case 5: SelectCategory("Wall", false); break;
    case 6: SelectCategory("Flat", false); break;
    case 7: SelectCategory("WallPaper", false); break;
    default: SelectCategory("All", false); break;
  }
  engine::Handle<Popup_Housing> self(this);
  // The tab choice above fills the list two frames later, so the jump to the cell has to wait for
  // it. The captured shared pointer keeps the record alive until then.
  DeferredCallHelper::DelayCallBack(
      0.1f,
      [self, clientData] {
        if (Popup_Housing* popup = self.Get(); popup && popup->_furnitureBoxView)
          popup->_furnitureBoxView->GotoBox(clientData);
      },
      true);
}

void Popup_Housing::GoToBoxFromOthers(const std::shared_ptr<Json_Client_Furniture>& target) {
  engine::Handle<Popup_Housing> self(this);
  DeferredCallHelper::DelayCallBack(
      0.5f,
      [self, target] {
        Popup_Housing* popup = self.Get();
        if (!popup || !target) return;
        // GoToBox chooses a tab again and has the last word: category 0 stays on House, while
        // category 1 ends on All.
        popup->SelectCategory(TabNameOf(StaticCategory(*target)), false);
        popup->GoToBox(target);
      },
      true);
}

void Popup_Housing::Instant_SelectFurniture(const std::shared_ptr<Json_Client_Furniture>& target) {
  if (Managers::Tutorial().IsTutorial || !target) return;
  engine::Handle<Popup_Housing> self(this);
  DeferredCallHelper::DelayCallBack(
      0.3f,
      [self, target] {
        Popup_Housing* popup = self.Get();
        if (!popup) return;
        popup->SelectCategory(TabNameOf(StaticCategory(*target)), false);
        DeferredCallHelper::DelayCallBack(
            0.2f,
            [self, target] {
              Popup_Housing* p = self.Get();
              if (!p) return;
              // GoToBox adds its own 0.1 s, so the list reaches the cell about 0.6 s after the
              // call (0.3 + 0.2 + 0.1), after the placement below has been tried at about 0.5 s.
              p->GoToBox(target);
              const auto row = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(target->CodeName));
              if (!row) return;
              // Category 0 is the house itself: it is swapped with an animation and not placed on
              // the grid.
              if (row->Category == 0) {
                if (HouseController* house = p->_houseController.Get())
                  house->PlayChangeHouseAnimation(target->CodeName, nullptr);
                return;
              }
              auto record = std::make_shared<Json_Client_PlacementFurniture>();
              record->Name = target->CodeName;
              record->Layer = row->Layer;
              IntVector2 found{};
              // The search is given cell {0, 0}, and found is used only when the result is
              // Fitness. When nothing fits, no furniture is placed and the player is just taken to
              // its cell.
              if (Managers::Grid().FindCommonFits({0, 0}, record->GetFits(false), record->Layer, found) ==
                  GhostRangeState::Fitness)
                Managers::Housing().PlaceFurniture(record, found);
            },
            true);
      },
      true);
}

void Popup_Housing::ChangeEventListenerCondition(HousingBoxInteractionType condition) {
  if (HousingController* controller = _housingController.Get()) controller->EventListenerCondition = condition;
}

// Keeps the list still and out of the way while a ghost is out. OnGhostEnded must follow, since it
// undoes both the lock and the collapse.
void Popup_Housing::OnGhostStarted() {
  ScrollViewLock(true);
  PanelUpOrDown(PanelPosition::Collapsed);
}

void Popup_Housing::OnGhostEnded() {
  ScrollViewLock(false);
  PanelUpOrDown(PanelPosition::Expanded);
}

void Popup_Housing::CheckQuantity(const std::string& furnitureName) {
  if (_furnitureBoxView) _furnitureBoxView->CheckQuantity(furnitureName);
}

void Popup_Housing::OnHideEffects() {
  // Makes the callbacks left waiting by OnEnable stale, so none of them can choose a tab or hide
  // the coin counter after closing.
  ++_openSerial;
  if (SceneController* scene = _sceneController.Get()) scene->LongPressedFurniture.Reset();
  // The bounce's stop handlers leave the touch channel; the touch handler keeps its own.
  if (_furnitureBoxView)
    for (Box_Furniture* cell : _furnitureBoxView->Cells()) cell->StopJump(TouchEvtType::Down);
  JumpingBox = nullptr;
  // Housing mode off; a move still pending goes back to where it started.
  Managers::Housing().EndHousing();
  SetTouchHandlerActive(false);
  Managers::Observer().eHousingEnd.Invoke();
  Managers::Observer().eApartFloorUnfocus.Invoke();
  DataFinder::Furniture().Check_Notice_Btn_MainHousing();
  Managers::Grid().HideGrid();
  if (InTown()) Managers::Grid().HideExpandableArea();
  if (UI_PlacementArea* layer = Managers::UI().PlacementArea.Get()) layer->Enable();
  // The coin counter hidden for housing mode comes back with the main screen.
  if (UI_Coin* coin = Managers::UI().Coin.Get()) coin->Enable();
  DataManager& data = Managers::Data();
  // Saved after EndHousing, so a pending move has already gone back before the placements are
  // written. The compare-save follows both saves.
  data.Save(StorableDataType::Player, false);
  data.Save(StorableDataType::PlacementFurniture, false);
  if (ServerManager* server = Managers::Server()) server->CompareSave(false);
  HideButtons();
  // Closing can itself be the step a lesson waits for. The tutorial moves on last, when housing
  // mode has ended and the records are saved.
  if (IsTutorial) Managers::Tutorial().NextTutorial(false);
}

void Popup_Housing::Register() {
  // The factory key is "Popup_" followed by the name given to the SystemPopup constructor.
  PopupFacility::RegisterFactory("Popup_MainHousing", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("MainHousing", {1080, 1920});
    // The town behind the popup takes housing touches: neither the backdrop nor the full-screen
    // frame blocks them.
    for (engine::GameObject* layer : {layout.root.get(), layout.container})
      if (auto* image = layer->GetComponent<engine::ui::Image>()) image->raycastTarget = false;
    auto* popup = layout.root->AddComponent<Popup_Housing>();
    // A borrowed pointer: layout.root owns the object until it is handed over at the end. The
    // button callbacks hold handles instead, so a tap after the popup is gone does nothing.
    engine::GameObject* root = layout.root.get();
    popup->_housingPanel = AddPanel(layout.container, "HousingPanel", {0, -700}, {1080, 520});
    engine::GameObject* tabs = AddPanel(popup->_housingPanel, "Tabs", {0, 200}, {1080, 80});
    for (size_t i = 0; i < kTabOrder.size(); ++i) {
      const std::string name = HousingTypeName(static_cast<int>(kTabOrder[i]));
      // Nine tabs 118 apart, centred on the panel: the first is at -472, the last at -472 + 118 *
      // 8 = 472. At 112 wide they leave gaps of 6 and reach from -528 to 528 inside the 1080
      // panel.
      auto* button = AddButton(tabs, "Tab_" + name, {-472.0f + 118.0f * static_cast<float>(i), 0}, "Tab_" + name,
                               [owner = engine::Handle<engine::GameObject>(root), name] {
                                 if (owner) owner->GetComponent<Popup_Housing>()->OnSelectedCategory(name);
                               });
      list_cells::Resize(button->gameObject(), {112, 80});
      auto* tab = button->gameObject()->AddComponent<HousingCategory>();
      tab->_categoryNum = static_cast<int>(kTabOrder[i]);
      tab->_notice = AddPanel(button->gameObject(), "Notice", {45, 30}, {20, 20});
      popup->_categoryList[i] = tab;
    }
    engine::GameObject* list = AddPanel(popup->_housingPanel, "FurnitureList", {0, -60}, {1000, 400});
    auto* view = list->AddComponent<engine::ui::RecycleScrollView>();
    view->content = AddPanel(list, "Content", {0, 0}, {1000, 400})->GetComponent<engine::ui::RectTransform>();
    view->vertical = false;
    view->cellSize = {FurnitureBoxView::kCellExtent, FurnitureBoxView::kCellExtent};
    popup->_furnitureBoxView = list->AddComponent<FurnitureBoxView>();
    popup->_furnitureBoxView->_boxPrefab = FurnitureBoxView::kCellTemplate;
    popup->_hideBtn = AddButton(layout.container, "Btn_Close", {400, 860}, "Close",
                                OnPopup(root, &Popup_Housing::OnClose))
                          ->gameObject();
    popup->_intuitiveBtn = AddButton(layout.container, "Btn_Intuitive", {405, -370}, "Intuitive",
                                     OnPopup(root, &Popup_Housing::ShowIntuitiveHousing))
                               ->gameObject();
    popup->_deleteModeBtn = AddButton(layout.container, "Btn_DeleteMode", {135, -370}, "DeleteMode",
                                      OnPopup(root, &Popup_Housing::OpenDeleteMode))
                                ->gameObject();
    popup->_filterBtn = AddPanel(popup->_housingPanel, "Btn_HousingFilter", {-300, 120}, {360, 60})
                            ->AddComponent<Btn_HousingFilter>();
    auto* resize = AddButton(popup->_housingPanel, "Btn_ResizeView", {405, 120}, "Housing_ResizeView",
                             [owner = engine::Handle<engine::GameObject>(root)] {
                               // _resizeViewBtn is read when the tap comes, not when the button is
                               // built; it is assigned just below, after this callback has been
                               // made.
                               if (owner) owner->GetComponent<Popup_Housing>()->_resizeViewBtn->OnSelected();
                             });
    popup->_resizeViewBtn = resize->gameObject()->AddComponent<ResizeViewButton>();
    popup->_resizeViewBtn->_list = popup->_furnitureBoxView;
    popup->_resizeViewBtn->_panel = popup->_housingPanel;
    // The handler borrows objects built above, so it is set up after the buttons, the list and the
    // tabs exist.
    popup->_tutorialHandler = root->AddComponent<HousingTutorialHandler>();
    popup->_tutorialHandler->_hideBtn = popup->_hideBtn;
    popup->_tutorialHandler->_closeGuidePoint = AddPanel(layout.container, "CloseGuidePoint", {100, 660}, {10, 10});
    popup->_tutorialHandler->_furnitureBoxContent = list;
    // Index 8 is ResidentHousing in kTabOrder; a change to that order must change this index too.
    popup->_tutorialHandler->_residentHousingCategory = popup->_categoryList[8]->gameObject();
    AddButton(layout.container, "Btn_HousingPage", {-135, -370}, "HousingPage",
              OnPopup(root, &Popup_Housing::OpenHousingPage));
    // The root is a member of a local, which a return does not move by itself, so the move is
    // needed to pass ownership to the caller. The pointers taken from it stay valid, as the object
    // itself does not move.
    return std::move(layout.root);
  });
}
