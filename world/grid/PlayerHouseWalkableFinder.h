#pragma once
// The player's house: on every floor focus the list is rebuilt from the focused room's floor cells
// less the footprints of its ordinary furniture (rugs and wall furniture leave the floor walkable),
// and the house's figures move into the room's furniture group, take its order and spawn.
#include <vector>

#include "world/characters/PlayerHouseCharacter.h"
#include "world/grid/WalkableSlotFinder.h"

class ApartmentController;
class FloorArea;

class PlayerHouseWalkableFinder : public WalkableSlotFinder {
 public:
  engine::Handle<ApartmentController> _apartmentController;
  std::vector<engine::Handle<FloorArea>> _floorAreas;
  std::vector<engine::Handle<PlayerHouseCharacter>> _characters;

  void Awake() override;
  void OnDestroy() override;
  // The house does not build per land.
  void SetWalkablePosition(IntVector2, int) override {}
  // The per-room rebuild.
  void SetWalkablePosition();
  void SpawnCharacters();

  template <class V>
  void Visit(V& v) {
    v("_notWalkableSlotParent", _notWalkableSlotParent);
    v("_apartmentController", _apartmentController);
    v("_floorAreas", _floorAreas);
    v("_characters", _characters);
  }
};
