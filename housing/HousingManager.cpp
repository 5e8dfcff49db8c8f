/*
 * Runs furniture placement around one shared state: the record under the ghost, the nearest bought
 * area and the grid cell last fitted. TryMoveGhost refreshes that state, and a release reads it in
 * TryPlaceFromGhost, which places, moves, returns or undoes. New furniture goes through
 * CreateFurniture, EnableFurniture and AddPlacementFurniture in that order, because enabling
 * closes the ghost and so drops the area that creation needs. A move keeps its listed record, and
 * frees and retakes grid cells around it. Placement without a finger uses the same steps with a
 * given cell.
 */
#include "housing/HousingManager.h"

#include <algorithm>
#include <cmath>

#include "core/DeferredCallHelper.h"
#include "core/InputManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "housing/NavigationController.h"
#include "housing/house/HouseController.h"
#include "housing/paint/FlatController.h"
#include "housing/UI_FurnitureController.h"
#include "housing/furniture/Furniture.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementArea.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"

using Murkhollow::Housing::Converter;

namespace {

// May be null; callers test it and go on without a camera.
CameraController* TownCamera() { return Managers::Game().Camera.Get(); }

// Leaves z out, so the camera's depth does not count when it is compared with a point on the
// ground.
float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An unknown tag gives nullopt and not None, so that TagOf can tell "no area tag here" from an
// explicit "None".
std::optional<AreaTagType> ParseAreaTag(std::string_view tag) {
  if (tag == "None") return AreaTagType::None;
  if (tag == "FloorArea") return AreaTagType::FloorArea;
  if (tag == "LeftWallArea") return AreaTagType::LeftWallArea;
  if (tag == "RightWallArea") return AreaTagType::RightWallArea;
  return std::nullopt;
}

// The tag of an area collider: its own object's, else that of the area it belongs to.
AreaTagType TagOf(const engine::Collider2D& col, const PlacementArea* area) {
  // An explicit "None" on the collider's own object ends the search here; the area's tag is read
  // only when the collider's tag is not an area tag at all.
  if (auto tag = ParseAreaTag(col.gameObject()->tag())) return *tag;
  if (area)
    if (auto tag = ParseAreaTag(area->gameObject()->tag())) return *tag;
  return AreaTagType::None;
}

PlacementArea* AreaOf(engine::Collider2D& col) { return col.gameObject()->GetComponentInParent<PlacementArea>(); }

// The first area mask under a point whose area is bought: a land not bought yet takes no furniture
// (its record would name an area whose furniture never loads).
engine::Collider2D* BoughtAreaMaskAt(engine::Vector2 point, int mask) {
  for (engine::Collider2D* col : engine::Physics2D::OverlapPointAll(point, mask))
    if (const PlacementArea* area = col ? AreaOf(*col) : nullptr; area && area->IsPurchased()) return col;
  return nullptr;
}

RecordList<Json_Client_PlacementFurniture>& PlacementList() { return Managers::Data().Client_PlacementFurnitureList; }

bool IndexHeld(int32_t index) {
  const auto& list = PlacementList();
  return std::any_of(list.begin(), list.end(), [index](const auto& r) { return r && r->Index == index; });
}

}  // namespace

HousingManager::HousingManager() = default;
HousingManager::~HousingManager() = default;

void HousingManager::Init() {
  const int layer = engine::LayerMask::NameToLayer(PlacementArea::kAreaMaskLayer);
  // A missing layer comes back negative, and shifting by a negative count is undefined, so the
  // mask becomes 0 with no layer in it. Layer 8, for example, gives 1 << 8 = 256.
  _placementAreaMask = layer < 0 ? 0 : 1 << layer;
}

void HousingManager::Clear() {
  // This is a plain pointer, unlike the handles beside it, so it has to be nulled here; the ghost
  // and quantity methods test it before they call the popup.
  HousingPopup = nullptr;
  FurnitureBoxDic.clear();
  CurHousingLocation = HousingLocation::OutDoor;
  _seatGroupsDict.clear();
  if (_loadRoutine) DeferredCallHelper::StopRoutine(_loadRoutine);
  _loadRoutine = {};
}

// Gives an empty list when no painting is under way. The result is meant for TakeOutAgain once the
// save is done.
std::vector<std::shared_ptr<Json_Client_PlacementFurniture>> HousingManager::PutBackUnconfirmedErases() {
  FlatController* paint = FlatPaint.Get();
  return paint ? paint->PutBackErased() : std::vector<std::shared_ptr<Json_Client_PlacementFurniture>>{};
}

void HousingManager::TakeOutAgain(const std::vector<std::shared_ptr<Json_Client_PlacementFurniture>>& records) {
  auto& list = Managers::Data().Client_PlacementFurnitureList;
  // Compares pointers, not Index or Name, so only the very records handed in leave the list. A
  // record that is not in the list is passed over.
  for (const auto& record : records) list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

void HousingManager::ChangeHouse(const std::string& houseName) {
  // The member HouseController hides the class of the same name, hence the leading colons.
  if (::HouseController* controller = HouseController.Get()) controller->PlayChangeHouseAnimation(houseName, nullptr);
}

void HousingManager::ChangeHouseDemo(const std::string& houseName) {
  if (::HouseController* controller = HouseController.Get()) controller->ChangeHouseDemo(houseName);
}

bool HousingManager::GhostActivated() const {
  const PlacementGhost* ghost = Ghost.Get();
  return ghost && ghost->IsActivated;
}

engine::Vector3 HousingManager::PointerWorld() {
  engine::Camera* cam = engine::Camera::main();
  // Without a main camera the pointer counts as being at the origin.
  if (!cam) return {};
  const engine::Vector2 p = engine::Input::mousePosition();
  engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
  // The converted point carries the camera's depth; placement works in the plane z = 0.
  w.z = 0;
  return w;
}

void HousingManager::RebuildNavigation() {
  if (NavigationController* nav = NavController.Get()) nav->Build();
}

// ---- Ghost

void HousingManager::EnableGhost(std::shared_ptr<Json_Client_PlacementFurniture> data) {
  if (!data) return;
  if (CameraController* cam = TownCamera()) {
    cam->CanDragMove = false;
    cam->CanBoundaryMove = true;
  }
  // When a placed furniture is picked up, this is its own listed record and not a copy, so a flip
  // written by UpdatePlacement reaches the furniture's record at once. StartRelocation saves the
  // old facing for that reason.
  _selectedData = std::move(data);
  if (PlacementGhost* ghost = Ghost.Get()) {
    ghost->Init(*_selectedData);
    // The ghost sits 2 units above the pointer, where the finger does not cover it. TryMoveGhost
    // and Placementable add the same offset; the three must agree, or the area tested would not be
    // the one under the ghost.
    ghost->SetSpawnPos(PointerWorld() + engine::Vector3{0, 2, 0});
    ghost->Enable();
  }
  if (HousingPopup) HousingPopup->OnGhostStarted();
  CurFilterType = static_cast<FilterType>(_selectedData->Layer);
  Managers::Grid().ShowGrid();
}

// Ends the ghost and forgets the moved furniture and the area, so callers read RelocationFurniture
// and _nearestArea before calling it. _selectedData and _gridPosition are kept, which lets
// EnableFurniture go on using the cell afterwards.
void HousingManager::DisableGhost(bool hasTween) {
  if (CameraController* cam = TownCamera()) {
    cam->CanDragMove = true;
    cam->CanBoundaryMove = false;
  }
  RelocationFurniture.Reset();
  _nearestArea.Reset();
  _prevCol.Reset();
  CurAreaTag = AreaTagType::None;
  if (PlacementGhost* ghost = Ghost.Get()) ghost->Disable(hasTween);
  if (PlacementRange* range = Range.Get()) range->Disable();
  if (HousingPopup) HousingPopup->OnGhostEnded();
}

void HousingManager::TryMoveGhost() {
  if (!GhostActivated()) return;
  const engine::Vector3 p = PointerWorld() + engine::Vector3{0, 2, 0};
  // Not a plain query: it also refreshes _nearestArea and CurAreaTag, which UpdatePlacement and a
  // later placement read, so it has to run first.
  if (Placementable())
    UpdatePlacement(p);
  else
    HandleNonPlacement(p);
}

// Finds the area under the ghost and holds on to it for a while after the ghost has left it.
// Leaving the area by a little therefore still snaps to its cells; only a ghost 6 units or more
// from the last cell inside lets go.
bool HousingManager::Placementable() {
  const engine::Vector3 p = PointerWorld() + engine::Vector3{0, 2, 0};
  if (engine::Collider2D* col = BoughtAreaMaskAt(p.xy(), _placementAreaMask)) {
    // Updated only while a bought area is under the ghost, so outside it stays at the last cell
    // inside, from which the distance below is measured.
    _savedPos = Converter::WorldToGrid(p);
    // The area and its tag are looked up only when the collider changes, not on each frame spent
    // over the same one.
    if (col != _prevCol.Get()) {
      PlacementArea* area = AreaOf(*col);
      _nearestArea = area;
      CurAreaTag = TagOf(*col, area);
      _prevCol = col;
      if (PlacementRange* range = Range.Get()) range->Disable();
    }
  }
  if (!_nearestArea) return false;
  // With the last cell 5 units away the area still holds; at exactly 6 it is dropped. Over UI the
  // answer is false but the area is kept, so moving off the UI again continues where it was.
  if (Distance2D(Converter::GridToWorld(_savedPos), p) < kCancleDistance) return !InputManager::IsPointerOverUIObject();
  CurAreaTag = AreaTagType::None;
  _nearestArea.Reset();
  // Forgetting the collider matters as much as forgetting the area: coming back to the same
  // collider must count as a change, or _nearestArea would stay empty.
  _prevCol.Reset();
  return false;
}

void HousingManager::UpdatePlacement(engine::Vector3 mousePos) {
  _isPlacementable = true;
  if (!_selectedData) return;
  // A wall dictates the facing, left flipped and right unflipped, while other areas keep what the
  // record has. It is set before the search, since GetNearestFits is given this record.
  if (CurAreaTag == AreaTagType::LeftWallArea) _selectedData->Flip = true;
  if (CurAreaTag == AreaTagType::RightWallArea) _selectedData->Flip = false;
  _gridPosition = Managers::Grid().GetNearestFits(mousePos.xy(), *_selectedData);
  if (PlacementRange* range = Range.Get()) range->MoveToRange(_gridPosition, *_selectedData);
  if (PlacementGhost* ghost = Ghost.Get()) ghost->GridMove(_gridPosition);
}

// Lets the ghost follow the pointer freely. The flag cleared here is what makes a release go to
// TryRevert instead of placing.
void HousingManager::HandleNonPlacement(engine::Vector3 mousePos) {
  _isPlacementable = false;
  if (PlacementGhost* ghost = Ghost.Get()) {
    ghost->SmoothMove(mousePos);
    ghost->SetGhostColor(false);
  }
  if (PlacementRange* range = Range.Get()) range->Disable();
}

// A release has three outcomes: outside an area the furniture is returned or undone, on a fitting
// cell it is placed, and on a cell that does not fit nothing happens and the ghost stays up for
// another try.
void HousingManager::TryPlaceFromGhost() {
  if (!GhostActivated()) return;
  if (!_isPlacementable) {
    TryRevert();
    return;
  }
  if (!_selectedData) return;
  const auto fits = _selectedData->GetFits(_selectedData->Flip);
  if (Managers::Grid().CommonFits(_gridPosition, fits, _selectedData->Layer) != GhostRangeState::Fitness) return;
  PlaceFurniture();
  RebuildNavigation();
}

// Picks between returning to the inventory and going back to the start cell. A ghost from an
// inventory cell has neither a moved nor a selected furniture, so it is just closed, with nothing
// to give back because nothing was taken yet.
void HousingManager::TryRevert() {
  Furniture* target = RelocationFurniture ? RelocationFurniture.Get() : _selectedFurniture.Get();
  if (target) {
    if (target->RevertibleCondition())
      Revert();
    else
      Undo();
    return;
  }
  if (_selectedData) DisableGhost(true);
}

void HousingManager::PlaceFurniture() {
  // A moved furniture is already listed and already taken off the held count, so neither is
  // touched again.
  if (RelocationFurniture) {
    EndRelocation();
    return;
  }
  Furniture* furniture = CreateFurniture();
  if (!furniture) return;
  std::shared_ptr<Json_Client_PlacementFurniture> record = furniture->ClientData;
  EnableFurniture(furniture);
  AddPlacementFurniture(record);
  ChangeFurnitureQuantity(record->Name, -1);
}

// ---- New furniture

void HousingManager::DeplayMissionCount() {
  MissionManager& missions = Managers::Mission();
  if (Managers::Scene().IsActiveScene(SceneType::PlayerHouse)) missions.ReceiveReport("Player_House_Deploy", 1);
  missions.ReceiveReport("Deploy_Count", 1);
}

// Fills a pooled object's record from the ghost's data, the area and the cell. Needs _selectedData
// and _nearestArea, and returns null without them or when the pool gives no object. The record is
// neither listed nor numbered here; AddPlacementFurniture does that.
Furniture* HousingManager::CreateFurniture() {
  if (!_selectedData || !_nearestArea) return nullptr;
  DeplayMissionCount();
  Furniture* furniture = Managers::Pool().GetFurniture(_selectedData->Name);
  if (!furniture) return nullptr;
  std::shared_ptr<Json_Client_PlacementFurniture> record = furniture->ClientData;
  // A pooled object keeps the record it showed last. When that record is still listed, or its
  // number is held by another record by now, the new placement gets a fresh record (numbered when
  // added), so no two records share an Index and no listed record is changed.
  if (record) {
    const auto& list = PlacementList();
    const bool listed = std::find(list.begin(), list.end(), record) != list.end();
    // Say the old record is unlisted with Index 7. If a listed record has 7 by now, a fresh one is
    // used; if 7 is free, the old record is reused and keeps its number.
    if (listed || (record->Index != 0 && IndexHeld(record->Index))) record.reset();
  }
  if (!record) record = std::make_shared<Json_Client_PlacementFurniture>();
  record->Name = _selectedData->Name;
  record->PlacedAreaNum = _nearestArea->areaTypeNum();
  record->Layer = _selectedData->Layer;
  record->X = _gridPosition.x;
  record->Y = _gridPosition.y;
  record->Flip = Converter::FlipToFlip(_selectedData->Flip);
  record->SavedTime = 0;
  // A reused record can still carry the resident of its last placement.
  record->ResidentName.clear();
  furniture->Init(record);
  return furniture;
}

// Shows the furniture at _gridPosition and marks its cells. It closes the ghost, which clears
// _nearestArea, so nothing after this call can rely on the area.
void HousingManager::EnableFurniture(Furniture* furniture) {
  if (!furniture || !furniture->ClientData) return;
  furniture->SetPosition(_gridPosition);
  furniture->Enable();
  DisableGhost(false);
  Managers::Grid().Occupied(_gridPosition, *furniture->ClientData);
  Managers::Grid().ShowGrid();
}

bool HousingManager::AddPlacementFurniture(std::shared_ptr<Json_Client_PlacementFurniture> data) {
  if (!data) return false;
  // The loop runs only for Index 0, which means not numbered yet. With 1, 2 and 4 held it tries 1
  // and 2, takes 3 and stops; a record that already has a number keeps it.
  for (int32_t candidate = 1; data->Index == 0; ++candidate)
    if (!IndexHeld(candidate)) data->Index = candidate;
  auto& list = PlacementList();
  list.push_back(data);
  DataManager& store = Managers::Data();
  store.Save(StorableDataType::PlacementFurniture, false);
  MissionManager& missions = Managers::Mission();
  // Two different counts: with five records now in the list, this call reports the total of 5 and
  // the next one a single new placement.
  missions.ReceiveReportAccumulation("Deploy_Furniture", static_cast<int32_t>(list.size()), true);
  missions.ReceiveReport("Deploy_Furniture", 1, false);
  store.Check_DecoPoint();
  Managers::Observer().eFurniturePlacementUpdated.Invoke();
  return true;
}

void HousingManager::RemovePlacementFurniture(const Json_Client_PlacementFurniture& data) {
  auto& list = PlacementList();
  // Index alone is not enough; the name has to agree too. If nothing matches, the list stays as it
  // is, but the save, the reports and the event below still happen.
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const auto& r) { return r && r->Index == data.Index && r->Name == data.Name; });
  if (it != list.end()) list.erase(it);
  DataManager& store = Managers::Data();
  store.Save(StorableDataType::PlacementFurniture, false);
  // Straight to the level-up missions: the other receivers keep the highest count reached.
  Managers::LevelUpMission().UpdateAccumulationMissionCount("Deploy_Furniture", static_cast<int32_t>(list.size()), true);
  store.Check_DecoPoint();
  Managers::Observer().eFurniturePlacementUpdated.Invoke();
}

void HousingManager::ChangeFurnitureQuantity(const std::string& name, int qty) {
  // The held count never goes below 0 (as the record loads it): a resident plot is placed from the
  // plots bought, not from held copies, so its row would otherwise read -1 until the next start.
  if (auto owned = DataFinder::Furniture().FindClientFurnitureBy(name, true))
    owned->HeldQty = std::max(0, owned->HeldQty + qty);
  UpdateFurnitureBoxQuantity(name);
  Managers::Data().Save(StorableDataType::Furniture, false);
}

void HousingManager::UpdateFurnitureBoxQuantity(const std::string& name) {
  if (HousingPopup) HousingPopup->CheckQuantity(name);
}

// ---- Moving, returning, flipping

void HousingManager::StartRelocation(Furniture* furniture) {
  if (!furniture || !furniture->ClientData) return;
  RelocationFurniture = furniture;
  _startRelocationPos = {furniture->ClientData->X, furniture->ClientData->Y};
  _startRelocationFlip = furniture->ClientData->Flip;
  DeselectFurniture();
  // Its own cells are freed, otherwise the furniture would block itself when it is moved by less
  // than its own size. Undo, EndRelocation and EndHousing take cells again.
  Managers::Grid().Vacant(*furniture->ClientData);
  Managers::Grid().ShowGrid();
  furniture->Disable(false);
}

void HousingManager::EndRelocation() {
  Furniture* furniture = RelocationFurniture.Get();
  if (!furniture || !furniture->ClientData) return;
  Json_Client_PlacementFurniture& record = *furniture->ClientData;
  // The move may have ended in another area, and the record has to name the one it now stands in.
  // This is read before DisableGhost clears it.
  if (PlacementArea* area = _nearestArea.Get()) record.PlacedAreaNum = area->areaTypeNum();
  record.Flip = Converter::FlipToFlip(record.Flip);
  furniture->SetPosition(_gridPosition);
  furniture->Enable();
  Managers::Grid().Occupied(_gridPosition, record);
  Managers::Grid().ShowGrid();
  DisableGhost(false);
}

// Puts a moved furniture back on its start cell and takes the cells that StartRelocation freed.
// With a ghost but no move under way it only closes the ghost.
void HousingManager::Undo() {
  if (!GhostActivated()) return;
  Furniture* furniture = RelocationFurniture.Get();
  if (!furniture || !furniture->ClientData) {
    DisableGhost(false);
    return;
  }
  furniture->SetPosition(_startRelocationPos);
  furniture->Enable();
  Managers::Grid().Occupied(_startRelocationPos, *furniture->ClientData);
  Managers::Grid().ShowGrid();
  DisableGhost(false);
}

void HousingManager::EndHousing() {
  if (GhostActivated())
    if (Furniture* furniture = RelocationFurniture.Get(); furniture && furniture->ClientData) {
      Json_Client_PlacementFurniture& record = *furniture->ClientData;
      // Dragging over a wall may have turned the shared record. The facing is restored before
      // Occupied, which is given this record to mark the cells.
      record.Flip = _startRelocationFlip;
      furniture->SetPosition(_startRelocationPos);
      furniture->EnableOnly();
      Managers::Grid().Occupied(_startRelocationPos, record);
    }
  IsHousing = false;
  IsGridViewON = false;
  CurFilterType = FilterType::ALL;
  // Comes after the pending move is put back, since it clears RelocationFurniture.
  DisableGhost(false);
  DeselectFurniture();
}

// Returns the moved furniture, or else the selected one, to the inventory. Whether it was a move
// is read at the start, because DisableGhost clears RelocationFurniture before the cells are dealt
// with.
void HousingManager::Revert() {
  const bool relocating = static_cast<bool>(RelocationFurniture);
  Furniture* target = relocating ? RelocationFurniture.Get() : _selectedFurniture.Get();
  if (!target || !target->ClientData) return;
  engine::Handle<Furniture> keep(target);
  // Holds the record on its own: the furniture is disabled and the list entry erased below, while
  // the name, cells and Index are still needed.
  std::shared_ptr<Json_Client_PlacementFurniture> record = target->ClientData;
  if (target->eReverted) target->eReverted();
  // The callback may destroy the furniture. The handle then reads empty and nothing more is done
  // with the dangling pointer.
  if (!keep) return;
  target->Disable(!relocating);
  DeselectFurniture();
  DisableGhost(true);
  ChangeFurnitureQuantity(record->Name, +1);
  // A moved furniture's cells were freed when the move started.
  if (!relocating) Managers::Grid().Vacant(*record);
  Managers::Grid().ShowGrid();
  RemovePlacementFurniture(*record);
}

// Returns a given furniture and leaves ghost and selection alone. It frees the cells in every
// case, so it is meant for furniture standing on the grid, not for one being moved.
void HousingManager::Revert(Furniture* furniture) {
  if (!furniture || !furniture->ClientData) return;
  engine::Handle<Furniture> keep(furniture);
  std::shared_ptr<Json_Client_PlacementFurniture> record = furniture->ClientData;
  if (furniture->eReverted) furniture->eReverted();
  if (!keep) return;
  furniture->Disable(false);
  ChangeFurnitureQuantity(record->Name, +1);
  Managers::Grid().Vacant(*record);
  Managers::Grid().ShowGrid();
  RemovePlacementFurniture(*record);
}

// Turns the selected furniture in place if the turned footprint fits, else at a cell
// FindCommonFits finds for it, else not at all.
void HousingManager::Flip() {
  Furniture* furniture = _selectedFurniture.Get();
  if (!furniture || !furniture->ClientData) return;
  GridManager& grid = Managers::Grid();
  Json_Client_PlacementFurniture& record = *furniture->ClientData;
  // The record's cell is the cell of the furniture's position.
  const IntVector2 g{record.X, record.Y};
  // Freed before the tests, or the furniture's own cells would count as taken and nearly any turn
  // in place would fail. Each branch below has to occupy cells again.
  grid.Vacant(record);
  const auto flipped = record.GetFits(!record.Flip);
  IntVector2 found = g;
  if (grid.CommonFits(g, flipped, record.Layer) == GhostRangeState::Fitness) {
    furniture->Flip();
    // Occupied is given the record, so it comes after the turn, and in the next branch after the
    // new position too.
    grid.Occupied(g, record);
  } else if (grid.FindCommonFits(g, flipped, record.Layer, found) == GhostRangeState::Fitness) {
    furniture->Flip();
    furniture->SetPosition(found);
    grid.Occupied(found, record);
  } else {
    // Nothing changed, so the old cells are simply taken back.
    grid.Occupied(g, record);
    Managers::Game().SendMessage("주위에 공간이 부족해요!");
  }
  grid.ShowGrid();
  RebuildNavigation();
}

void HousingManager::SelectFurniture(Furniture* furniture, bool selectCategory) {
  if (!IsHousing) return;
  _selectedFurniture = furniture;
  // The selection is already set at this point; a null furniture clears it and leaves the popup's
  // tab alone.
  if (!selectCategory || !HousingPopup || !furniture) return;
  // Furniture without model data is shown under the resident housing tab.
  HousingPopup->SelectCategory(furniture->ModelData ? HousingTypeName(furniture->ModelData->Category)
                                                    : HousingTypeName(static_cast<int>(HousingType::ResidentHousing)));
}

void HousingManager::DeselectFurniture() {
  if (UI_FurnitureController* ui = ControlUI.Get()) ui->Disable();
  _selectedFurniture.Reset();
}

Furniture* HousingManager::SelectedFurniture() const { return _selectedFurniture.Get(); }

// ---- Seat groups

const std::vector<engine::Handle<SeatGroup>>& HousingManager::GetSeatGroupsIfExists(HousingLocation location) const {
  auto it = _seatGroupsDict.find(location);
  // Returns a reference, so a room without groups needs a member list to refer to. Looking up with
  // find also avoids creating an entry for the room.
  return it == _seatGroupsDict.end() ? _emptySeatGroupList : it->second;
}

// Does not check for duplicates; a group added twice is listed twice until RemoveSeatGroup takes
// out both.
void HousingManager::AddSeatGroup(HousingLocation type, SeatGroup* group) { _seatGroupsDict[type].emplace_back(group); }

void HousingManager::RemoveSeatGroup(HousingLocation type, SeatGroup* group) {
  auto it = _seatGroupsDict.find(type);
  if (it == _seatGroupsDict.end()) return;
  auto& list = it->second;
  // Also sweeps out handles whose group is already gone, whichever group is being removed.
  list.erase(std::remove_if(list.begin(), list.end(), [group](const auto& h) { return !h || h.Get() == group; }),
             list.end());
}

// ---- Lists and instant placement

std::vector<Furniture*> HousingManager::GetFurnitureList(HousingType type) const {
  std::vector<Furniture*> out;
  for (const auto& h : Managers::Grid().PlacementAreaList)
    if (PlacementArea* area = h.Get())
      for (const auto& f : area->FurnitureList)
        if (Furniture* furniture = f.Get(); furniture && furniture->ModelData &&
                                            (type == HousingType::All || furniture->ModelData->Category == static_cast<int>(type)))
          out.push_back(furniture);
  return out;
}

std::vector<Furniture*> HousingManager::GetAllFurnitureList() const {
  std::vector<Furniture*> out;
  for (const auto& h : Managers::Grid().PlacementAreaList)
    if (PlacementArea* area = h.Get())
      for (const auto& f : area->FurnitureList)
        if (Furniture* furniture = f.Get()) out.push_back(furniture);
  return out;
}

// Places at a given cell without a ghost. It does not test whether the cells are free, so the
// caller has to, as PlaceAtCameraLocation does with FindCommonFits. Returns null when no bought
// area covers the cell.
Furniture* HousingManager::PlaceFurniture(std::shared_ptr<Json_Client_PlacementFurniture> data, IntVector2 gridPos) {
  if (!data) return nullptr;
  _gridPosition = gridPos;
  // An area already set is used as it is; the lookup by cell only fills an empty one.
  if (!_nearestArea) {
    const engine::Vector3 at = Converter::GridToWorld(gridPos);
    if (engine::Collider2D* col = BoughtAreaMaskAt(at.xy(), _placementAreaMask)) _nearestArea = AreaOf(*col);
  }
  PlacementArea* area = _nearestArea.Get();
  if (!area) return nullptr;
  CurAreaTag = area ? ParseAreaTag(area->gameObject()->tag()).value_or(AreaTagType::None) : AreaTagType::None;
  _selectedData = std::move(data);
  Furniture* furniture = CreateFurniture();
  if (!furniture) return nullptr;
  std::shared_ptr<Json_Client_PlacementFurniture> record = furniture->ClientData;
  EnableFurniture(furniture);
  AddPlacementFurniture(record);
  ChangeFurnitureQuantity(record->Name, -1);
  RebuildNavigation();
  return furniture;
}

Furniture* HousingManager::PlaceAtCameraLocation(std::shared_ptr<Json_Client_PlacementFurniture> furnitureData) {
  if (!furnitureData) return nullptr;
  IntVector2 start{};
  if (CameraController* cam = TownCamera()) {
    const engine::Vector3 at = cam->transform().position();
    // Truncation goes toward zero: a camera at (-3.7, 2.9) starts the search at (-3, 2).
    start = {static_cast<int>(std::trunc(at.x)), static_cast<int>(std::trunc(at.y))};
  }
  GridManager& grid = Managers::Grid();
  // The unflipped footprint is tried first, the flipped one only if the first finds no place.
  for (const bool flip : {false, true}) {
    IntVector2 found = start;
    if (grid.FindCommonFits(start, furnitureData->GetFits(flip), furnitureData->Layer, found) != GhostRangeState::Fitness)
      continue;
    // Written only after a fit is found, because CreateFurniture takes the facing from this
    // record.
    furnitureData->Flip = flip;
    if (Furniture* furniture = PlaceFurniture(furnitureData, found)) {
      MoveCameraToFurniture(found);
      return furniture;
    }
  }
  Managers::UI().ShowPopupWith("AskOpinion", std::string("SetGroundMax"));
  return nullptr;
}

void HousingManager::MoveCameraToFurniture(IntVector2 findPos) {
  CameraController* cam = TownCamera();
  if (!cam) return;
  const engine::Vector3 target{static_cast<float>(findPos.x), static_cast<float>(findPos.y), 0};
  // The camera stays put when the furniture is near its centre: at an orthographic size of 10 the
  // limit is 3.3 units, so 3 away does not move it and 4 does.
  if (Distance2D(cam->transform().position(), target) > 0.33f * cam->CurrentOrthographicSize())
    cam->Focus(target, 0.5f, -1, nullptr, false);
}

void HousingManager::TryInstantPlace(std::shared_ptr<Json_Client_Furniture> target) {
  if (CameraController* cam = TownCamera()) cam->Focus({0, 0, -10}, 0, -1, nullptr, false);
  // The target is captured by value, so it lives until the callback runs. HousingPopup is read
  // inside the callback, because the popup registers itself and may not be there before it is
  // shown.
  Managers::UI().ShowPopupThen<engine::GameObject>("MainHousing", [target](engine::GameObject&) {
    auto* housing = Managers::Housing().HousingPopup;
    if (!housing) return;
    const Json_Client_Player* player = Managers::Data().PlayerData();
    // Without a player record this counts as instant placement being off.
    if (player && player->InstantPlace)
      housing->Instant_SelectFurniture(target);
    else
      housing->GoToBoxFromOthers(target);
  });
}

// ---- Loading

namespace {

engine::Routine LoadRoutine() {
  co_await engine::WaitUntil{[] { return !Managers::Grid().PlacementAreaList.empty(); }};
  // Works on a copy of the list, so a change to the grid's list during loading cannot upset the
  // loop. Handles whose area is gone are skipped.
  const auto areas = Managers::Grid().PlacementAreaList;
  for (const auto& h : areas)
    if (PlacementArea* area = h.Get()) area->LoadFurniture();
  // Built once at the end, when the areas have been told to load, and not after each area.
  if (NavigationController* nav = Managers::Housing().NavController.Get()) nav->Build();
}

}  // namespace

void HousingManager::LoadFurniture() {
  // The old load is stopped first, so two of them never wait for the same areas and load the
  // furniture twice.
  if (_loadRoutine) DeferredCallHelper::StopRoutine(_loadRoutine);
  _loadRoutine = DeferredCallHelper::StartRoutine(LoadRoutine());
}

bool HousingManager::IsLoadingFurniture() const { return _loadRoutine.IsRunning(); }

Seat* HousingManager::GetNearestSeat(engine::Vector2 pos) const {
  Seat* best = nullptr;
  float bestDistance = 0;
  for (const auto& h : SeatGroupList()) {
    const SeatGroup* group = h.Get();
    if (!group) continue;
    for (const auto& s : group->Seats()) {
      Seat* seat = s.Get();
      if (!seat) continue;
      const float d = engine::Vector2::Distance(pos, seat->transform().position().xy());
      // The first seat is taken whatever its distance, so the starting value of 0 is never
      // compared. The strict test keeps the earlier seat on a tie.
      if (!best || d < bestDistance) {
        best = seat;
        bestDistance = d;
      }
    }
  }
  // The limit is applied to the winner only: a nearest seat at 1.9 is returned, one at exactly 2.0
  // is not.
  return best && bestDistance < kTouchDistance ? best : nullptr;
}

void HousingManager::PlaceFlat(Json_Client_PlacementFurniture& record) {
  GridManager& grid = Managers::Grid();
  const IntVector2 centre{record.X, record.Y};
  const HousingLocation room = Converter::PlaceAreaTypeToHousingLocation(record.PlacedAreaNum);
  // The record's name doubles as the tile to paint. The placement list and the held count are not
  // touched, as the tile is already saved.
  for (const IntVector2& cell : Converter::FlatCenterToVertex(centre)) grid.SetFlatTilemap(cell, record.Name, room);
  grid.Occupied(centre, record);
  grid.ShowGrid();
}
