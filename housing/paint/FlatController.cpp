/*
 * Turns pointer input into floor tiles and keeps them provisional until the player decides.
 * OnEnable takes a snapshot of the room's saved tiles and subscribes to touches; TryBrushing sends
 * a stroke point to Drawing or Erasing by the current tool. Painted records wait in
 * _placedFlatList, while an erased saved record leaves the placement list at once. Confirm merges
 * the waiting records, Cancle restores the snapshot, and both save and close through Hide.
 */
#include "housing/paint/FlatController.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "housing/HousingManager.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/Btn_FlatPaintControl.h"
#include "housing/paint/Popup_CancleConfirm.h"
#include "housing/paint/Popup_FlatPaint.h"
#include "housing/popups/Popup_Housing.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/camera/CameraController.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementArea.h"

namespace {

using Murkhollow::Housing::Converter;

RecordList<Json_Client_PlacementFurniture>& PlacementList() { return Managers::Data().Client_PlacementFurnitureList; }

HousingLocation RoomOf(const Json_Client_PlacementFurniture& record) {
  return Converter::PlaceAreaTypeToHousingLocation(record.PlacedAreaNum);
}

void SetCameraDrag(bool canDragMove) {
  if (CameraController* cam = Managers::Game().Camera.Get()) cam->CanDragMove = canDragMove;
}

}  // namespace

void FlatController::Awake() {
  _flatPaintPopup = gameObject()->GetComponent<Popup_FlatPaint>();
  _placementAreaMask = engine::LayerMask::GetMask({PlacementArea::kAreaMaskLayer});
}

void FlatController::OnEnable() {
  _selectedPaintBox.Reset();
  _tileBase.reset();
  _nearestArea.Reset();
  _prevCol.Reset();
  _curAreaType = 0;
  _needConfirm = false;
  _placedFlatList.clear();
  _curHousingLocation = Managers::Housing().CurHousingLocation;
  Managers::Housing().FlatPaint = this;
  // The room has to be stored before this call, because the snapshot keeps only records of that
  // room.
  SavePrevious();
  ChangeState(HousingToolType::CameraControl);
  InputManager& input = Managers::Input();
  input.OnIgnoreUITouchAction.Add(this, &FlatController::OnPressed);
  // OnDragged and OnEndDragged hear the same event, so each acts on its own type and one event
  // does not paint twice.
  input.OnIgnoreUITouchAction.Add(this, &FlatController::OnDragged);
  input.OnIgnoreUITouchAction.Add(this, &FlatController::OnEndDragged);
  input.OnIgnoreUITouchAction.Add(this, &FlatController::OnMultiTouched);
}

void FlatController::OnDisable() {
  if (!Managers::Instance()) return;
  Managers::Input().OnIgnoreUITouchAction.RemoveAllOf(this);
  // The slot is cleared only while it still names this controller; one that has taken it over
  // since stays registered.
  if (Managers::Housing().FlatPaint.Get() == this) Managers::Housing().FlatPaint.Reset();
}

void FlatController::SavePrevious() {
  _prevFlatList.clear();
  for (const auto& record : PlacementList())
    if (record && record->Layer == -1 && RoomOf(*record) == _curHousingLocation) _prevFlatList.push_back(record);
}

std::string FlatController::TileName() const { return _tileBase ? _tileBase->name : std::string(); }

void FlatController::SelectFlatBox(Box_FlatPaint* box) {
  if (!box) return;
  PlayButtonSound();
  // Unmarking comes before marking, so a second tap on the chosen cell leaves it marked.
  if (Box_FlatPaint* previous = _selectedPaintBox.Get()) previous->Deseleted();
  _selectedPaintBox = box;
  box->Seleted();
  // The brush keeps its own tile, so it paints on even after the cell is reused for another row. A
  // cell without a row gives no tile, and Drawing then does nothing.
  _tileBase = box->FurnitureData ? Managers::Resource().GetTileBase(box->FurnitureData->CodeName) : nullptr;
  ChangeState(HousingToolType::PaintBrush);
}

void FlatController::ChangeState(HousingToolType type) {
  for (Btn_FlatPaintControl* btn : _btns)
    if (btn) btn->SetOn(btn->_type == type);
  // Dragging moves the camera only under the camera tool; under the others the same drag is a
  // stroke.
  SetCameraDrag(type == HousingToolType::CameraControl);
  _curControlType = type;
}

void FlatController::OnDragged(TouchEvtType evt) {
  if (evt == TouchEvtType::Drag) TryBrushing();
}

void FlatController::OnEndDragged(TouchEvtType evt) {
  if (evt == TouchEvtType::Click) TryBrushing();
}

void FlatController::TryBrushing() {
  if (InputManager::IsPointerOverUIObject() || _curControlType == HousingToolType::CameraControl) return;
  const engine::Vector3 world = HousingManager::PointerWorld();
  engine::Collider2D* col = engine::Physics2D::OverlapPoint(world.xy(), _placementAreaMask);
  if (!col) return;
  // The area is looked up only when the pointer meets another collider, not at every drag event.
  // Its number goes into the painted record and later decides which room the record belongs to.
  if (col != _prevCol.Get()) {
    _nearestArea = col->gameObject()->GetComponentInParent<PlacementArea>();
    if (PlacementArea* area = _nearestArea.Get()) _curAreaType = area->areaTypeNum();
  }
  // trunc cuts toward zero: 3.7 gives 3 and -1.5 gives -1, where floor would give -2.
  const IntVector2 p{static_cast<int>(std::trunc(world.x)), static_cast<int>(std::trunc(world.y))};
  if (_curControlType == HousingToolType::EraserTool)
    Erasing(p);
  else
    Drawing(p);
  _prevCol = col;
}

void FlatController::Drawing(IntVector2 p) {
  if (!_tileBase) return;
  GridManager& grid = Managers::Grid();
  // Without a displayed centre the answer's cell is the stroke point itself: no flat slot.
  if (grid.FlatCenterSlotList.empty()) return;
  IntVector2 c{};
  // FlatFits also answers through c: the key and the record use the centre's cell, not the
  // pointer's.
  const GhostRangeState fits = grid.FlatFits(p, c);
  const std::string key = Converter::CellKey(c);
  if (fits == GhostRangeState::Overlap) {
    // Overlap still paints. A tile already waiting on this centre loses its record, so painting A
    // and then B there leaves just B waiting; a saved tile's record stays in the placement list
    // until Confirm.
    auto it =
        std::find_if(_placedFlatList.begin(), _placedFlatList.end(), [&](const auto& t) { return t->Key == key; });
    if (it != _placedFlatList.end()) _placedFlatList.erase(it);
  } else if (fits != GhostRangeState::Fitness) {
    return;
  }
  _needConfirm = true;
  auto record = std::make_shared<Json_Client_PlacementFurniture>();
  record->Layer = -1;
  record->X = c.x;
  record->Y = c.y;
  record->Name = _tileBase->name;
  record->Key = key;
  record->PlacedAreaNum = _curAreaType;
  record->Index = 0;
  _placedFlatList.push_back(record);
  Managers::Housing().PlaceFlat(*record);
}

void FlatController::Erasing(IntVector2 p) {
  GridManager& grid = Managers::Grid();
  IntVector2 c{};
  grid.FlatFits(p, c);
  const std::string key = Converter::CellKey(c);
  auto& list = PlacementList();
  auto s = std::find_if(list.begin(), list.end(), [&](const auto& r) {
    return r && r->Layer == -1 && RoomOf(*r) == _curHousingLocation && r->Key == key;
  });
  auto t = std::find_if(_placedFlatList.begin(), _placedFlatList.end(), [&](const auto& r) { return r->Key == key; });
  const bool hasS = s != list.end();
  const bool hasT = t != _placedFlatList.end();
  if (!hasS && !hasT) return;
  // The grid is freed while the lists still hold the record, since erasing it first could destroy
  // what Vacant reads. With a saved and a painted tile on the same centre, Vacant gets the saved
  // one and both records go.
  grid.Vacant(hasS ? **s : **t);
  grid.ShowGrid();
  if (hasS) list.erase(s);
  if (hasT) _placedFlatList.erase(t);
}

void FlatController::Confirm() {
  PlayButtonSound();
  const HousingLocation inView = Managers::Housing().CurHousingLocation;
  auto& list = PlacementList();
  // Old records go before the new ones are added, as this filter could match the new ones too. A
  // saved tile and a painted one with the same key leave only the painted one.
  for (const auto& painted : _placedFlatList)
    list.erase(std::remove_if(
                   list.begin(), list.end(),
                   [&](const auto& r) { return r && r->Layer < 0 && r->Key == painted->Key && RoomOf(*r) == inView; }),
               list.end());
  list.insert(list.end(), _placedFlatList.begin(), _placedFlatList.end());
  _placedFlatList.clear();
  _needConfirm = false;
  Managers::Data().Save(StorableDataType::PlacementFurniture, false);
  Hide();
}

void FlatController::TryCancle() {
  PlayButtonSound();
  if (!_needConfirm) {
    Cancle();
    return;
  }
  if (auto* question = Managers::UI().ShowPopup<Popup_CancleConfirm>("CancleConfirm")) {
    // The question stays open after this call returns, so its action holds a handle and checks it
    // when the answer comes.
    engine::Handle<FlatController> self(this);
    question->eCancled = [self] {
      if (FlatController* controller = self.Get()) controller->Cancle();
    };
  }
}

void FlatController::Cancle() {
  GridManager& grid = Managers::Grid();
  // Painted tiles leave the grid first, so that freeing them cannot remove a saved tile placed
  // again below.
  for (const auto& painted : _placedFlatList) {
    grid.Vacant(*painted);
    grid.ShowGrid();
  }
  _placedFlatList.clear();
  PutBackErased();
  // The whole snapshot is placed again, not just the erased tiles, because painting may have
  // covered tiles whose records never left the list.
  for (const auto& saved : _prevFlatList) Managers::Housing().PlaceFlat(*saved);
  _needConfirm = false;
  Managers::Data().Save(StorableDataType::PlacementFurniture, false);
  Hide();
}

RecordList<Json_Client_PlacementFurniture> FlatController::PutBackErased() {
  RecordList<Json_Client_PlacementFurniture> erased;
  auto& list = PlacementList();
  // Records are matched by pointer, not by key. With A, B and C in the snapshot and B erased, B
  // alone is appended and now stands at the end of the list.
  for (const auto& saved : _prevFlatList)
    if (std::find(list.begin(), list.end(), saved) == list.end()) erased.push_back(saved);
  list.insert(list.end(), erased.begin(), erased.end());
  return erased;
}

void FlatController::Hide() {
  // The brush and the eraser switch camera dragging off, so it has to come back on when painting
  // ends.
  SetCameraDrag(true);
  if (auto* housingPopup = dynamic_cast<Popup_Housing*>(Managers::Housing().HousingPopup))
    housingPopup->EndFlatPaintMode();
  if (Popup_FlatPaint* popup = _flatPaintPopup.Get()) popup->Hide();
}
