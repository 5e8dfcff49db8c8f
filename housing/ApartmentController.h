#pragma once
// The player's house floors (player's house and visited house scenes): the rooms in scene order
// (index 0 is floor 1), of which floors 1 to FloorsOwnedCount show, the floor in view
// (HousingManager::CurHousingLocation), buying the next floor and the wallpaper of the room in
// view; and the sorting group of each room, under which that room's furniture and characters are
// placed. Registers itself as HousingManager::Apartment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SortingGroup.h"
#include "world/grid/GridTypes.h"

class ApartRoom;

class ApartmentController : public engine::Component {
 public:
  static constexpr float kFocusBelowCamera = 3;

  // Room_01 .. Room_04 in order.
  std::vector<engine::Handle<engine::SortingGroup>> _furnitureGroups;
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    v("_furnitureGroups", _furnitureGroups);
    v("OtherPlayer", OtherPlayer);
  }

  void Awake() override;
  void OnDestroy() override;

  void Init();
  // Focuses the owned floor nearest to the point 3 units below the camera (floor 1 when none).
  void FocusNearstFloor();
  void FocusFloor(int apartFloor);
  // After a floor purchase: one more floor owned, saved, bought, shown and focused; a compare-save.
  void Expansion();
  void ChangeWallPaper(const std::string& wallPaperName);
  // The group of a room; null outside the rooms or when the room has none.
  engine::SortingGroup* GetFurnitureGroup(HousingLocation room) const;
  void HousingModeON();
  void HousingModeOFF() {}

  const std::vector<engine::Handle<ApartRoom>>& Floors() const { return _floors; }
  ApartRoom* Floor(int apartFloor) const;
  // The floors owned by the house's player (the visited player's when OtherPlayer).
  int OwnedFloors() const;

 private:
  std::vector<engine::Handle<ApartRoom>> _floors;
};
