/*
 * Rebuilds the walkable cells of the focused room and places the house's characters in it. A floor
 * focus event starts the rebuild: the old list and base are dropped, the room's floor cells go in,
 * furniture footprints come out, and SpawnCharacters runs on the finished list. The base keeps the
 * cells under furniture, so they can be returned later.
 */
#include "world/grid/PlayerHouseWalkableFinder.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/render/SortingGroup.h"
#include "housing/ApartmentController.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/FloorArea.h"

void PlayerHouseWalkableFinder::Awake() {
  WalkableSlotFinder::Awake();
  // The cast picks the overload without parameters, since the name alone is ambiguous; OnDestroy
  // needs the same cast to remove the same handler.
  Managers::Observer().eApartFloorFocus.Add(this, static_cast<void (PlayerHouseWalkableFinder::*)()>(
                                                      &PlayerHouseWalkableFinder::SetWalkablePosition));
}

void PlayerHouseWalkableFinder::OnDestroy() {
  Managers::Observer().eApartFloorFocus.Remove(this, static_cast<void (PlayerHouseWalkableFinder::*)()>(
                                                         &PlayerHouseWalkableFinder::SetWalkablePosition));
}

void PlayerHouseWalkableFinder::SetWalkablePosition() {
  const int room = static_cast<int>(Managers::Housing().CurHousingLocation);
  _walkableSlotList.clear();
  ClearBase();
  // Rooms count from 1 and _floorAreas from 0, so room 2 reads entry 1; a room outside the vector
  // leaves the list empty.
  FloorArea* floor = room >= 1 && static_cast<std::size_t>(room) <= _floorAreas.size() ? _floorAreas[room - 1].Get() : nullptr;
  if (floor) {
    for (const IntVector2& cell : floor->CommonSlotList()) AddBaseCell(cell);
    const auto furniture = floor->FurnitureList;
    for (const auto& h : furniture) {
      Furniture* f = h.Get();
      if (!f || !f->ClientData || f->ClientData->Layer < static_cast<int>(SlotLayer::Normally)) continue;
      Json_Client_PlacementFurniture& record = *f->ClientData;
      // Offsets are relative to the record's cell: a record at (4, 2) with offset (1, 0) removes
      // (5, 2).
      for (const FitCell& offset : record.GetFits(record.Flip)) RemoveWalkablePosition({record.X + offset.x, record.Y + offset.y});
    }
  }
  SpawnCharacters();
}

void PlayerHouseWalkableFinder::SpawnCharacters() {
  const HousingLocation room = Managers::Housing().CurHousingLocation;
  engine::SortingGroup* group = nullptr;
  if (ApartmentController* apartment = _apartmentController.Get()) group = apartment->GetFurnitureGroup(room);
  for (const auto& h : _characters) {
    PlayerHouseCharacter* character = h.Get();
    if (!character) continue;
    // Without a furniture group the characters keep their parent and order but still spawn.
    if (group) {
      character->gameObject()->SetParent(group->gameObject());
      character->SetSortingLayer(group->sortingOrder);
    }
    character->Spawn();
  }
}
