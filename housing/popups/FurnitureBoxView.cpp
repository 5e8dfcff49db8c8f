/*
 * Shows the player's owned furniture as a scrolling list of recycled cells and turns touches on a
 * cell into placing, house changes or painting. SetCategory builds BoxList for a tab and set and
 * gives the scroll view its length; each row is then filled through ScrollCellIndex, which calls
 * the cell's Init. A cell passes its pointer events to one of five listeners, picked by furniture
 * category. GotoBox waits until a furniture is in BoxList, then scrolls to it and makes its cell
 * bounce. Since cells are reused for other rows, a cell's state belongs to a row only until the
 * next Init.
 */
#include "housing/popups/FurnitureBoxView.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/input/Input.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/FindInScenes.h"
#include "housing/HousingManager.h"
#include "housing/popups/Popup_Housing.h"
#include "housing/ApartmentController.h"
#include "housing/house/HouseController.h"
#include "housing/popups/ListCells.h"
#include "core/ResourceManager.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/camera/CameraController.h"
#include "world/grid/GridManager.h"

namespace {

// Null both when no housing popup is set and when the stored popup is of another type, so callers
// test the result.
Popup_Housing* HousingPopup() { return dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup); }

bool TutorialRefuses() {
  const TutorialManager& tutorial = Managers::Tutorial();
  // A tutorial blocks the press and the drag unless it contains the PlaceFurniture key; outside a
  // tutorial nothing is refused.
  return tutorial.IsTutorial && !tutorial.ContainsKey(TutorialKey::PlaceFurniture);
}

}  // namespace

// ---- Listeners

void HousingBoxEventListener::Init(Box_Furniture* box, std::string furnitureName, int categoryType) {
  _box = box;
  _furnitureName = std::move(furnitureName);
  _categoryType = categoryType;
}

HousingController* HousingBoxEventListener::Controller() const {
  // The open popup's touch handler goes first; the search through the loaded scenes is the
  // fallback when there is no popup or it has no handler.
  if (const Popup_Housing* popup = HousingPopup(); popup && popup->TouchHandler()) return popup->TouchHandler();
  return engine::FindInLoadedScenes<HousingController>(true);
}

bool HousingBoxEventListener::Clickable() const {
  const HousingController* controller = Controller();
  // Without a controller nothing can object, so clicks are accepted; Selectable treats drags the
  // same way.
  return !controller || controller->BoxAcceptsClick();
}

bool HousingBoxEventListener::Selectable() const {
  const HousingController* controller = Controller();
  return !controller || controller->BoxAcceptsDrag();
}

void HousingBoxEventListener::OnPointerDown(engine::Vector2 screenPos, int touchCount) {
  // A refused press leaves _dragListening as it was, and only an accepted one sets it, so a cell
  // without spares cannot start a ghost from a fresh press.
  if (touchCount > 1 || !_box->HasSpare() || !Selectable() || TutorialRefuses()) return;
  if (Managers::Tutorial().IsTutorial) {
    Managers::Tutorial().HideTouchGuide(true);
    Managers::Tutorial().HideGuideText();
  }
  _eventStartPos = screenPos;
  _pressed = true;
  _box->Item_Select();
  // The notice is handled in the data first, then the cell and the category tab read it again; in
  // the other order both would show the old mark.
  DataFinder::Furniture().Check_Notice_Furniture_Object(_box->ClientFurniture()->Index);
  _box->CheckNotice();
  if (Popup_Housing* popup = HousingPopup()) popup->CheckCategoryNotice(static_cast<HousingType>(_categoryType));
  _box->StopJump(TouchEvtType::Down);
  _dragListening = true;
}

void HousingBoxEventListener::OnDrag(TouchEvtType evt, engine::Vector2 screenPos) {
  if (evt != TouchEvtType::Drag || !_dragListening || !DragsGhost()) return;
  if (Managers::Housing().GhostActivated() || !_box->HasSpare() || TutorialRefuses()) return;
  // Only an upward move counts, and it must exceed kDragUpPixels from the press point; a sideways
  // drag stays with the list's scrolling.
  if (screenPos.y - _eventStartPos.y <= kDragUpPixels) return;
  _box->Item_Deselect();
  if (HousingController* controller = Controller()) controller->SelectFurnitureBox(_box);
  // One press hands the box to the controller at most once, since later drag events stop at the
  // check above.
  _dragListening = false;
}

void HousingBoxEventListener::OnEndDrag(TouchEvtType evt) {
  // Up and Click both end the press; other touch events leave it running.
  if (evt != TouchEvtType::Up && evt != TouchEvtType::Click) return;
  _box->Item_Deselect();
  _dragListening = false;
  _pressed = false;
}

// The common first step of the click handlers: false means the controller refuses clicks now and
// the caller must stop. On true the arrow and press state are already reset, even if the caller
// then declines for its own reasons.
bool HousingBoxEventListener::BaseClick() {
  if (!Clickable()) return false;
  _box->Item_Deselect();
  _dragListening = false;
  _pressed = false;
  return true;
}

void HousingBoxEventListener::OnPointerClick(int) { BaseClick(); }

void CommonBoxEventListener::OnPointerClick(int touchCount) {
  if (!BaseClick() || touchCount > 1 || !_box->HasSpare()) return;
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::PlaceFurniture)) return;
  Managers::Housing().PlaceAtCameraLocation(_box->FurnitureData);
}

void HouseBoxEventListener::OnPointerClick(int touchCount) {
  // The cell goes along with the name, so the house controller knows which box the change came
  // from.
  if (!BaseClick() || touchCount > 1 || !_box->HasSpare()) return;
  if (HouseController* house = Managers::Housing().HouseController.Get())
    house->PlayChangeHouseAnimation(_box->FurnitureName(), _box);
}

void WallBoxEventListener::OnPointerClick(int touchCount) {
  if (!BaseClick() || touchCount > 1 || !_box->HasSpare()) return;
  IntVector2 start{};
  if (CameraController* cam = Managers::Game().Camera.Get()) {
    const engine::Vector3 at = cam->transform().position();
    // Truncation goes toward zero: a camera at (3.8, -2.6) starts the search at (3, -2). Without a
    // camera it starts at (0, 0).
    start = {static_cast<int>(std::trunc(at.x)), static_cast<int>(std::trunc(at.y))};
  }
  auto& data = _box->FurnitureData;
  GridManager& grid = Managers::Grid();
  IntVector2 found = start;
  if (grid.FindWallFits(start, data->GetFits(false), data->Layer, found, false) == GhostRangeState::Fitness) {
    data->Flip = false;
  } else {
    // The failed search may have written to found, so the flipped try starts again from the camera
    // cell.
    found = start;
    if (grid.FindWallFits(start, data->GetFits(true), data->Layer, found, true) == GhostRangeState::Fitness) {
      data->Flip = true;
    } else {
      // Neither side fits: the popup tells the player and nothing is placed.
      Managers::UI().ShowPopupWith("AskOpinion", std::string("SetGroundMax"));
      return;
    }
  }
  // Flip was set to match the search that succeeded, so data and found describe the same fit.
  Managers::Housing().PlaceFurniture(data, found);
}

void FlatBoxEventListener::OnPointerClick(int touchCount) {
  // Unlike the listeners above, this one does not ask for a spare piece: the tile opens the
  // painting popup even with none held.
  if (!BaseClick() || touchCount > 1) return;
  if (Popup_Housing* popup = HousingPopup()) popup->StartFlatPaintMode();
  const std::string name = _furnitureName;
  Managers::UI().ShowPopupWith("FlatPaint", name);
}

void WallPaperBoxEventListener::OnPointerClick(int) {
  if (!BaseClick()) return;
  // Wallpaper is applied to the apartment by name, whatever the touch count or held quantity;
  // without an apartment the click has no effect.
  if (ApartmentController* apartment = Managers::Housing().Apartment.Get())
    apartment->ChangeWallPaper(_box->FurnitureName());
}

// ---- Cell

Box_Furniture::Box_Furniture() {
  // The order is the index table of SetListener: 0 common, 1 house, 2 wall, 3 floor, 4 wallpaper.
  // A new listener goes at the end, or the indices there must change too.
  _listeners.push_back(std::make_unique<CommonBoxEventListener>());
  _listeners.push_back(std::make_unique<HouseBoxEventListener>());
  _listeners.push_back(std::make_unique<WallBoxEventListener>());
  _listeners.push_back(std::make_unique<FlatBoxEventListener>());
  _listeners.push_back(std::make_unique<WallPaperBoxEventListener>());
}

// Finds the nearest ancestor that has the list and keeps it, so the walk up happens once; null is
// not kept as an answer and is looked up again.
FurnitureBoxView* Box_Furniture::View() {
  if (!_view)
    for (engine::GameObject* g = gameObject()->parent(); g && !_view; g = g->parent()) _view = g->GetComponent<FurnitureBoxView>();
  return _view;
}

// Called with a row number when the cell is to show that row; passes it with the cell to the list,
// which owns the data. Nothing happens when the list or the cell is gone.
void FurnitureScrollIndex::ScrollCellIndex(int idx) {
  if (!_boxView)
    for (engine::GameObject* g = gameObject()->parent(); g; g = g->parent())
      if (auto* list = g->GetComponent<FurnitureBoxView>()) {
        _boxView = engine::Handle<FurnitureBoxView>(list);
        break;
      }
  FurnitureBoxView* view = _boxView.Get();
  Box_Furniture* box = _furnitureBox.Get();
  if (view && box) view->ScrollCellIndex(box, idx);
}

void Box_Furniture::MakeParts() {
  engine::GameObject* cell = gameObject();
  const float size = FurnitureBoxView::kCellSize;
  _icon = list_cells::AddImage(cell, "Icon", {0, 10}, {size - 40, size - 40});
  _quantityObj = list_cells::AddImage(cell, "Quantity", {55, -65}, {60, 40}, "Badge_Quantity")->gameObject();
  _quantityTMP = list_cells::AddText(_quantityObj, "Txt_Quantity", {0, 0}, {60, 40});
  _notice = list_cells::AddImage(cell, "Notice", {-65, 65}, {30, 30}, "Notice_New")->gameObject();
  _action = list_cells::AddImage(cell, "Action", {65, 65}, {30, 30}, "Icon_Animated")->gameObject();
  _usingHouse = list_cells::AddImage(cell, "UsingHouse", {0, -65}, {100, 40}, "Mark_UsingHouse")->gameObject();
  _arrow = list_cells::AddImage(cell, "Arrow", {0, 110}, {40, 40}, "Arrow_Down")->gameObject();
  ShowState();
  _selectedTween = engine::tween::PunchScale(_icon->transform(), {kPunch, kPunch, kPunch}, kPunchSeconds, 3, 1);
  // Auto-kill is off because both tweens are made once, paused, and restarted for each use; a
  // finished tween would otherwise be lost after its first run.
  _selectedTween->SetAutoKill(false)->Pause();
  auto* iconRect = _icon->gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 rest = iconRect->anchoredPosition;
  // The resting position is read before any jump, and the endless yoyo moves between it and
  // kJumpHeight above it. StopJump rewinds to this start.
  _jumpSeq = engine::tween::JumpAnchorPos(*iconRect, {rest.x, rest.y + kJumpHeight}, kJumpPower, 1, kJumpSeconds);
  _jumpSeq->SetLoops(-1, engine::tween::LoopType::Yoyo)
      ->SetEase(engine::tween::Ease::InBounce)
      ->SetAutoKill(false)
      ->Pause();
}

void Box_Furniture::OnDestroy() {
  // Neither tween ends by itself for good, so both are killed here before they can touch a
  // destroyed icon.
  for (const auto& tween : {_selectedTween, _jumpSeq})
    if (tween) tween->Kill();
}

void Box_Furniture::Selected() {
  if (_selectedTween) _selectedTween->Restart();
}

// The one place that copies the state fields to the child objects. Setters change a field and call
// this; each part is tested, so it also works before MakeParts.
void Box_Furniture::ShowState() {
  if (_icon) _icon->color = _iconColor;
  if (_quantityObj) _quantityObj->SetActive(_quantityShown);
  if (_quantityTMP) _quantityTMP->SetText(engine::text::FormatInt(_quantity));
  if (_notice) _notice->SetActive(_noticeShown);
  if (_action) _action->SetActive(_animated);
  if (_usingHouse) _usingHouse->SetActive(_usingHouseShown);
  if (_arrow) _arrow->SetActive(_arrowShown);
}

void Box_Furniture::UsingHouseOnOff(bool on) {
  _usingHouseShown = on;
  ShowState();
}

void Box_Furniture::Item_Select() {
  _arrowShown = true;
  ShowState();
}

void Box_Furniture::Item_Deselect() {
  _arrowShown = false;
  ShowState();
}

// Runs for each row the cell takes over, so the fields tied to the furniture are set anew here.
// The record must not be null. A record without a static row is treated as category 0, layer 0 and
// not animated.
void Box_Furniture::Init(std::shared_ptr<Json_Client_Furniture> data) {
  _clientFurniture = std::move(data);
  _serverFurniture = DataFinder::Furniture().FindServerFurnitureBy(std::string_view(_clientFurniture->CodeName));
  IsIncludedCategory = true;
  _categoryType = _serverFurniture ? _serverFurniture->Category : 0;
  _isOwned = _clientFurniture->Owned;
  _furnitureName = _clientFurniture->CodeName;
  if (!FurnitureData) FurnitureData = std::make_shared<Json_Client_PlacementFurniture>();
  FurnitureData->Name = _furnitureName;
  FurnitureData->Layer = _serverFurniture ? _serverFurniture->Layer : 0;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _furnitureName));
  _animated = _serverFurniture && _serverFurniture->Animated == 1;
  _usingHouseShown = false;
  // Category 0 is houses: no quantity badge, but a mark on the one the player lives in, which is
  // also reported to the house controller.
  if (_categoryType == 0) {
    _quantityShown = false;
    const Json_Client_Player* player = Managers::Data().PlayerData();
    _usingHouseShown = player && player->House == _furnitureName;
    if (_usingHouseShown)
      if (HouseController* house = Managers::Housing().HouseController.Get()) house->SelectedHouse(this);
  } else {
    // Categories 6 and 7 show no number, so a floor tile or wallpaper has no badge.
    _quantityShown = _categoryType != 6 && _categoryType != 7;
  }
  Managers::Housing().FurnitureBoxDic[_furnitureName] = this;
  CheckOwned();
  CheckNotice();
  // Comes after CheckOwned because Enable colours the icon from the quantity of the previous row;
  // this sets the new one.
  CheckQuantity();
  SetListener();
}

void Box_Furniture::CheckOwned() {
  if (_isOwned)
    Enable();
  else
    Disable();
}

void Box_Furniture::CheckNotice() {
  _noticeShown = _clientFurniture && _clientFurniture->Notice == 1;
  ShowState();
}

void Box_Furniture::CheckQuantity() {
  if (!_clientFurniture) return;
  _quantity = _clientFurniture->HeldQty;
  // With 0 or fewer in hand the icon turns translucent but the cell stays in the list, as the
  // piece is still owned.
  _iconColor = _quantity <= 0 ? _translucentColor : engine::Color::White();
  ShowState();
}

void Box_Furniture::SetListener() {
  // All are switched off first, so exactly one listener is enabled after a cell changes category.
  // Category 5, for example, takes index 2, the wall listener, while 3 falls to the common one.
  for (auto& listener : _listeners) listener->Enabled = false;
  size_t index = 0;
  switch (_categoryType) {
    case 0: index = 1; break;
    case 5: index = 2; break;
    case 6: index = 3; break;
    case 7: index = 4; break;
    default: index = 0; break;
  }
  _curListener = _listeners[index].get();
  _curListener->Enabled = true;
  _curListener->Init(this, FurnitureData->Name, _categoryType);
}

void Box_Furniture::Enable() {
  // An active cell returns here, so neither its colour nor its parts are redrawn by a repeated
  // call.
  if (IsActivated) return;
  IsActivated = true;
  _iconColor = _quantity > 0 || _categoryType == 6 ? engine::Color::White() : _translucentColor;
  gameObject()->SetActive(true);
  ShowState();
}

void Box_Furniture::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}

void Box_Furniture::StartJump() {
  if (Popup_Housing* popup = HousingPopup()) popup->JumpingBox = this;
  // The bounce has no end of its own; the next touch going down, reported through this action,
  // stops it.
  Managers::Input().OnIgnoreUITouchAction.Add(this, &Box_Furniture::StopJump);
  if (_jumpSeq) _jumpSeq->Restart();
  _arrowShown = true;
  ShowState();
}

void Box_Furniture::StopJump(TouchEvtType evt) {
  // Other touch events pass through here while the cell is subscribed and must not end the bounce.
  if (evt != TouchEvtType::Down) return;
  Managers::Input().OnIgnoreUITouchAction.Remove(this);
  if (_jumpSeq) _jumpSeq->Rewind();
  _arrowShown = false;
  ShowState();
}

void Box_Furniture::OnPointerDown(engine::ui::PointerEventData& data) {
  // A mouse press reports 0 touches; the minimum of 1 lets it pass as a single touch.
  if (_curListener) _curListener->OnPointerDown(data.position, std::max(1, engine::Input::touchCount()));
}

void Box_Furniture::OnDrag(engine::ui::PointerEventData& data) {
  // The listener goes first because it may start a ghost; the check below then keeps the same
  // event from scrolling too. A drag of 12 pixels to the left moves the scroll position by +12.
  if (_curListener) _curListener->OnDrag(TouchEvtType::Drag, data.position);
  // Until a ghost starts, the drag also scrolls the list sideways.
  if (FurnitureBoxView* view = View(); view && !Managers::Housing().GhostActivated()) view->ScrollBy(-data.delta.x);
}

void Box_Furniture::OnEndDrag(engine::ui::PointerEventData&) {
  if (_curListener) _curListener->OnEndDrag(TouchEvtType::Up);
}

void Box_Furniture::OnPointerClick(engine::ui::PointerEventData&) {
  if (_curListener) _curListener->OnPointerClick(std::max(1, engine::Input::touchCount()));
}

// ---- List

void FurnitureBoxView::RegisterCellTemplate() {
  engine::Engine::Get().templates.Register(kCellTemplate, [] {
    auto root = engine::GameObject::CreateDetached("Box_Furniture");
    root->SetLayer(engine::ui::kUILayer);
    root->AddComponent<engine::ui::RectTransform>()->sizeDelta = {kCellSize, kCellSize};
    root->AddComponent<engine::ui::Image>()->sprite = "Box_Furniture";
    auto* box = root->AddComponent<Box_Furniture>();
    // The parts must exist before the first Init, which sets the icon's sprite and skips it if
    // there is no icon.
    box->MakeParts();
    root->AddComponent<FurnitureScrollIndex>()->_furnitureBox = engine::Handle<Box_Furniture>(box);
    return root;
  });
}

void FurnitureBoxView::ScrollBy(float pixels) {
  engine::ui::RecycleScrollView* view = View();
  if (ScrollLocked || pixels == 0 || !view) return;
  view->SetScrollPosition(view->scrollPosition() + pixels);
}

void FurnitureBoxView::SetLines(int lines) {
  if (engine::ui::RecycleScrollView* view = View()) view->SetLines(lines);
}

void FurnitureBoxView::SetTarget(int idx) {
  IsMovable = true;
  _targetID = idx;
  // The shown cells are filled again, so that the target's cell bounces.
  if (engine::ui::RecycleScrollView* view = View()) {
    // The target is stored before the scroll and refresh, because filling its cell is what
    // compares the row with _targetID and starts the bounce.
    view->ScrollToCell(idx);
    view->RefreshCells();
  }
}

std::vector<Box_Furniture*> FurnitureBoxView::Cells() const {
  std::vector<Box_Furniture*> cells;
  // Handles whose object is gone are left out, so the result can be shorter than the view's own
  // list.
  for (const auto& handle : CurList())
    if (engine::GameObject* cell = handle.Get())
      if (auto* box = cell->GetComponent<Box_Furniture>()) cells.push_back(box);
  return cells;
}

void FurnitureBoxView::OnDisable() {
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
}

void FurnitureBoxView::ForEachOwned(
    const std::function<void(const std::shared_ptr<Json_Client_Furniture>&, const Json_Model_Furniture&)>& visit) {
  // The static rows by code name (the first row of a name, as the lookups answer).
  std::unordered_map<std::string_view, const Json_Model_Furniture*> rows;
  for (const auto& row : Managers::Data().Model_FurnitureList)
    if (row) rows.emplace(row->CodeName, row.get());
  for (const auto& record : Managers::Data().Client_FurnitureList) {
    if (!record || !record->Owned) continue;
    const auto found = rows.find(record->CodeName);
    if (found != rows.end()) visit(record, *found->second);  // a furniture the table lacks cannot be shown
  }
}

bool FurnitureBoxView::KeptBySetAndTab(const Json_Model_Furniture& row, int setKind, int tab) {
  if (setKind != -1 && row.Set_Kind != setKind) return false;
  // Tab -1 means all tabs, yet floor tiles (6) and houses (0) stay out of it and show only under
  // their own tab.
  return tab == -1 ? row.Category != 6 && row.Category != 0 : row.Category == tab;
}

std::vector<std::shared_ptr<Json_Client_Furniture>> FurnitureBoxView::ListFor(int tab, int setKind, bool isTown) {
  std::vector<std::shared_ptr<Json_Client_Furniture>> held, placedOut;
  ForEachOwned([&](const std::shared_ptr<Json_Client_Furniture>& record, const Json_Model_Furniture& row) {
    const int category = row.Category;
    // The town leaves out wall pieces and wallpaper, other scenes leave out houses. Tab 5 in town
    // therefore gives an empty list.
    if (isTown ? (category == 5 || category == 7) : category == 0) return;
    if (KeptBySetAndTab(row, setKind, tab)) (record->HeldQty > 0 ? held : placedOut).push_back(record);
  });
  // Pieces in hand come first, both groups in record order: A with 0, B with 2 and C with 1 held
  // give B, C, A.
  held.insert(held.end(), placedOut.begin(), placedOut.end());
  return held;
}

void FurnitureBoxView::SetCategory(int setKind) {
  const Popup_Housing* popup = ::HousingPopup();
  int tab = popup ? static_cast<int>(popup->CurrentCategoryType) : -1;
  // The None category stands for all tabs, as does having no housing popup.
  if (tab == static_cast<int>(HousingType::None)) tab = -1;
  BoxList = ListFor(tab, setKind, Managers::Scene().IsActiveScene(SceneType::Main));
  _scrollEnabled = true;
  engine::ui::RecycleScrollView* view = View();
  if (!view) return;
  // BoxList is replaced before the count, since the view asks for rows by index and
  // ScrollCellIndex reads them from the new list.
  view->SetTotalCount(static_cast<int>(BoxList.size()));
  if (!view->enabled()) view->SetEnabled(true);
}

void FurnitureBoxView::ScrollCellIndex(Box_Furniture* cell, int idx) {
  // A row outside the list is ignored and the cell keeps what it showed.
  if (idx < 0 || idx >= static_cast<int>(BoxList.size())) return;
  cell->gameObject()->SetName("Box_Furniture_" + std::to_string(idx));
  cell->Init(BoxList[static_cast<size_t>(idx)]);
  cell->CheckOwned();
  if (IsMovable && idx == _targetID) {
    cell->StartJump();
    // Used up by the first match, so scrolling the target away and back does not start the bounce
    // again.
    IsMovable = false;
  }
}

namespace {

// Looks once per frame until the furniture is in BoxList, which lets a jump be asked for before
// the tab or set is switched. The name is taken by value because the routine outlives its caller,
// and the view is resolved anew after each wait. It ends when the view is gone or inactive.
engine::Routine GotoRoutine(engine::Handle<FurnitureBoxView> view, std::string codeName) {
  for (;;) {
    FurnitureBoxView* v = view.Get();
    if (!v || !v->gameObject()->activeInHierarchy()) co_return;
    const auto& list = v->BoxList;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->CodeName == codeName; });
    if (it != list.end()) {
      v->SetTarget(static_cast<int>(it - list.begin()));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

void FurnitureBoxView::GotoBox(std::shared_ptr<Json_Client_Furniture> clientData) {
  if (!clientData) return;
  // Only one search runs at a time; a newer request replaces the pending one.
  if (_gotoRoutine) DeferredCallHelper::StopRoutine(_gotoRoutine);
  const auto it = std::find_if(BoxList.begin(), BoxList.end(),
                               [&](const auto& r) { return r->CodeName == clientData->CodeName; });
  // A provisional target, row 0 if the furniture is not listed yet; the routine sets the real one
  // through SetTarget.
  _targetID = it == BoxList.end() ? 0 : static_cast<int>(it - BoxList.begin());
  _gotoRoutine = DeferredCallHelper::StartRoutine(GotoRoutine(engine::Handle<FurnitureBoxView>(this), clientData->CodeName));
}

// Updates only a cell now on screen; a row out of view reads its quantity when it is next filled.
void FurnitureBoxView::CheckQuantity(const std::string& furnitureName) {
  if (Box_Furniture* cell = CellOf(furnitureName)) cell->CheckQuantity();
}

Box_Furniture* FurnitureBoxView::CellOfRow(int idx) const {
  engine::ui::RecycleScrollView* view = View();
  engine::GameObject* cell = view ? view->CellOf(idx) : nullptr;
  return cell ? cell->GetComponent<Box_Furniture>() : nullptr;
}

Box_Furniture* FurnitureBoxView::CellOf(const std::string& furnitureName) const {
  engine::ui::RecycleScrollView* view = View();
  if (!view) return nullptr;
  // Searches the shown rows alone, so null can also mean that the furniture is listed but scrolled
  // out of view.
  for (int idx : view->ShownIndices())
    if (Box_Furniture* cell = CellOfRow(idx); cell && cell->FurnitureName() == furnitureName) return cell;
  return nullptr;
}

void FurnitureBoxView::Enable() { gameObject()->SetActive(true); }

// Hiding the list also drops a pending GotoBox, whose routine ends on an inactive view.
void FurnitureBoxView::Disable() { gameObject()->SetActive(false); }
