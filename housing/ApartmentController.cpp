/*
 * Shows the owned floors of a house, moves the focus between them and opens a newly bought one.
 * Awake collects the rooms and queues Init, which needs that list; the housing start event later
 * leads through FocusNearstFloor to FocusFloor. Floors are numbered from 1 while the room and
 * group lists start at 0, and Floor and GetFurnitureGroup do the conversion. FocusFloor and
 * Expansion both write the shared CurHousingLocation.
 */
#include "housing/ApartmentController.h"

#include <limits>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"
#include "housing/house/ApartRoom.h"
#include "housing/house/UI_MoveToFloor.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridManager.h"

void ApartmentController::Awake() {
  Managers::Housing().Apartment = this;
  // The order in which the rooms are found fixes the floor numbers: the first becomes floor 1.
  for (ApartRoom* room : gameObject()->GetComponentsInChildren<ApartRoom>(true)) _floors.emplace_back(room);
  // The queued call runs later, when this component may be gone. The handle then yields null,
  // where a captured this would dangle.
  engine::Handle<ApartmentController> self(this);
  Managers::Game().AfterStartQueue_01.push_back([self] {
    if (ApartmentController* apartment = self.Get()) apartment->Init();
  });
  ObserverManager& hub = Managers::Observer();
  hub.eHousingStart.Add(this, &ApartmentController::HousingModeON);
  hub.eHousingEnd.Add(this, &ApartmentController::HousingModeOFF);
}

void ApartmentController::OnDestroy() {
  ObserverManager& hub = Managers::Observer();
  hub.eHousingStart.Remove(this, &ApartmentController::HousingModeON);
  hub.eHousingEnd.Remove(this, &ApartmentController::HousingModeOFF);
  // Another controller may have registered itself in the meantime; its entry must survive the end
  // of this one.
  if (Managers::Housing().Apartment.Get() == this) Managers::Housing().Apartment.Reset();
}

int ApartmentController::OwnedFloors() const {
  const Json_Client_Player* player = OtherPlayer ? PlayerLogic::OtherPlayer_PlayerData.get() : Managers::Data().PlayerData();
  // With no player data the count is 1, so the first floor still shows.
  return player ? player->FloorsOwnedCount : 1;
}

ApartRoom* ApartmentController::Floor(int apartFloor) const {
  // With four rooms, 0 and 5 both give null. The owned count isn't capped to the rooms present, so
  // callers must check the result.
  if (apartFloor < 1 || apartFloor > static_cast<int>(_floors.size())) return nullptr;
  return _floors[static_cast<std::size_t>(apartFloor - 1)].Get();
}

void ApartmentController::Init() {
  // All rooms go off before the owned ones go on, so a repeated Init gives the same result. With
  // four rooms and two owned, floors 1 and 2 show and 3 and 4 stay off.
  for (const auto& h : _floors)
    if (ApartRoom* room = h.Get()) room->Disable();
  const int owned = OwnedFloors();
  for (int n = 1; n <= owned; ++n)
    if (ApartRoom* room = Floor(n)) {
      room->SetRoof(false);
      room->Enable();
    }
}

void ApartmentController::HousingModeON() { FocusNearstFloor(); }

void ApartmentController::FocusNearstFloor() {
  int nearest = 1;
  if (const engine::Camera* camera = engine::Camera::main()) {
    // With the camera at y 10 the aim is y 7; of rooms at y 0 and y 8 in the same column, the
    // squared distances are 49 and 1, so the second wins.
    const engine::Vector3 at = camera->transform().position() - engine::Vector3{0, kFocusBelowCamera, 0};
    float best = std::numeric_limits<float>::max();
    for (int n = 1; n <= OwnedFloors(); ++n) {
      const ApartRoom* room = Floor(n);
      if (!room) continue;
      const engine::Vector3 p = room->transform().position();
      const float dx = p.x - at.x, dy = p.y - at.y;
      const float d = dx * dx + dy * dy;
      // The strict comparison lets the lower floor win a tie.
      if (d < best) {
        best = d;
        nearest = n;
      }
    }
  }
  FocusFloor(nearest);
}

void ApartmentController::FocusFloor(int apartFloor) {
  HousingManager& housing = Managers::Housing();
  // Set before the event and the grid call, so code they run that reads the location finds the new
  // floor. The enum value equals the floor number.
  housing.CurHousingLocation = static_cast<HousingLocation>(apartFloor);
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->FixedCameraSize(housing.CurHousingLocation);
  if (ApartRoom* room = Floor(apartFloor)) room->Focus();
  ObserverManager::Raise(Managers::Observer().eApartFloorFocus);
  if (housing.IsHousing) Managers::Grid().ShowGrid();
}

void ApartmentController::Expansion() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  // The new count is also the new floor's number: going from 2 to 3 opens floor 3. It is raised
  // before the selector refreshes below.
  player->FloorsOwnedCount += 1;
  Managers::Data().Save(StorableDataType::Player, false);
  const int floor = player->FloorsOwnedCount;
  HousingManager& housing = Managers::Housing();
  housing.CurHousingLocation = static_cast<HousingLocation>(floor);
  if (ApartRoom* room = Floor(floor)) {
    if (FloorArea* area = room->PlacementArea()) {
      // Marked as purchased before Init, so the area is set up with the flag in place.
      area->SetIsPurchased(true);
      area->Init();
    }
    room->Enable();
  }
  if (UI_MoveToFloor* selector = Managers::UI().MoveToFloor.Get()) {
    selector->UpdateButtons();
    selector->MoveTo(floor);
  }
  if (housing.IsHousing) Managers::Grid().ShowGrid();
  if (ServerManager* server = Managers::Server()) server->CompareSave(false);
}

void ApartmentController::ChangeWallPaper(const std::string& wallPaperName) {
  // Goes to the rooms of all floors, including those not yet owned.
  for (const auto& h : _floors)
    if (ApartRoom* room = h.Get()) room->SetWallPaper(wallPaperName);
}

engine::SortingGroup* ApartmentController::GetFurnitureGroup(HousingLocation room) const {
  // Location 1 is index 0; location 0 becomes -1 and gives null.
  const int index = static_cast<int>(room) - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= _furnitureGroups.size()) return nullptr;
  return _furnitureGroups[static_cast<std::size_t>(index)].Get();
}
