#pragma once
// Housing (decoration) mode: the ghost that follows the finger and snaps to fitting cells, placing,
// moving, flipping, returning and undoing furniture, the placement records and held quantities
// kept in step with the scene and the grid; and the services outside the ghost: seat groups by
// room, lists of placed furniture, placement at a cell or at the camera, instant placement from
// other screens, the furniture load of a scene and the painting of a saved floor tile.
//
// Scene parts register themselves here when created; Clear drops the per-scene links and seat
// groups at every scene change and cancels a furniture load still waiting for its areas.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "housing/HousingType.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;
struct Json_Client_Furniture;
class PlacementGhost;
class PlacementRange;
class Seat;
class PlacementArea;
class Furniture;
class SeatGroup;
class NavigationController;
class UI_FurnitureController;
class HousingPopupLink;
class HouseController;
class ApartmentController;
class FlatController;
namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

// What housing mode asks of the housing popup (the popup registers one of these).
class HousingPopupLink {
 public:
  virtual ~HousingPopupLink() = default;
  // Scroll view locked and panel collapsed while a ghost shows; unlocked and expanded after.
  virtual void OnGhostStarted() = 0;
  virtual void OnGhostEnded() = 0;
  // Switches the popup to the tab of a housing type name, without a sound.
  virtual void SelectCategory(const std::string& housingTypeName) = 0;
  // A furniture's inventory cell rechecks its count.
  virtual void CheckQuantity(const std::string& furnitureName) = 0;
  virtual void Instant_SelectFurniture(const std::shared_ptr<Json_Client_Furniture>& target) = 0;
  virtual void GoToBoxFromOthers(const std::shared_ptr<Json_Client_Furniture>& target) = 0;
};

class HousingManager {
 public:
  static constexpr float kCancleDistance = 6.0f;
  static constexpr float kTouchDistance = 2.0f;

  HousingManager();
  ~HousingManager();

  void Init();
  void Clear();

  // ---- The town's house (through the house controller, when the scene has one)
  // Plays the house-change animation to that house (saved in the player record).
  void ChangeHouse(const std::string& houseName);
  // Shows that house as a preview (the record changes, unsaved).
  void ChangeHouseDemo(const std::string& houseName);

  // ---- Scene parts that register themselves
  HousingPopupLink* HousingPopup = nullptr;
  engine::Handle<UI_FurnitureController> ControlUI;
  engine::Handle<NavigationController> NavController;
  engine::Handle<PlacementGhost> Ghost;
  engine::Handle<PlacementRange> Range;
  engine::Handle<::HouseController> HouseController;
  engine::Handle<ApartmentController> Apartment;
  // The floor painting under way (the paint popup's controller), none otherwise.
  engine::Handle<FlatController> FlatPaint;
  // The housing list's cells by furniture code name (the last filled for each name).
  std::map<std::string, engine::Handle<engine::Component>> FurnitureBoxDic;

  // ---- Saves while painting
  // The saved tiles an unconfirmed painting erased, put back into the placement list before a save
  // that must keep what painting has not confirmed (the pause's and the quit's); returns them.
  std::vector<std::shared_ptr<Json_Client_PlacementFurniture>> PutBackUnconfirmedErases();
  // Takes them out of the list again: the painting goes on after the save.
  void TakeOutAgain(const std::vector<std::shared_ptr<Json_Client_PlacementFurniture>>& records);

  // ---- Mode
  bool IsHousing = false;
  bool IsGridViewON = false;
  FilterType CurFilterType = FilterType::ALL;
  AreaTagType CurAreaTag = AreaTagType::None;
  HousingLocation CurHousingLocation = HousingLocation::OutDoor;
  engine::Handle<Furniture> RelocationFurniture;
  bool GhostActivated() const;

  // ---- Ghost
  void EnableGhost(std::shared_ptr<Json_Client_PlacementFurniture> data);
  void DisableGhost(bool hasTween);
  void TryMoveGhost();
  bool Placementable();
  void UpdatePlacement(engine::Vector3 mousePos);
  void HandleNonPlacement(engine::Vector3 mousePos);
  void TryPlaceFromGhost();
  void TryRevert();
  void PlaceFurniture();

  // ---- New furniture
  Furniture* CreateFurniture();
  void EnableFurniture(Furniture* furniture);
  void ChangeFurnitureQuantity(const std::string& name, int qty);
  void DeplayMissionCount();
  // Numbers a record without one (the smallest free Index), appends it, saves, reports.
  bool AddPlacementFurniture(std::shared_ptr<Json_Client_PlacementFurniture> data);
  // Removes the first record with the same Index and Name.
  void RemovePlacementFurniture(const Json_Client_PlacementFurniture& data);
  void UpdateFurnitureBoxQuantity(const std::string& name);

  // ---- Moving, returning, flipping
  void StartRelocation(Furniture* furniture);
  void EndRelocation();
  void Undo();
  void Revert();
  void Revert(Furniture* furniture);
  void Flip();
  void SelectFurniture(Furniture* furniture, bool selectCategory);
  void DeselectFurniture();
  Furniture* SelectedFurniture() const;
  // Ends housing mode's ghost when the mode closes: a move still pending goes back to its start
  // cell and facing, shown and occupying.
  void EndHousing();

  // ---- Seat groups by room
  // The seat groups of the current housing location, which characters choose from.
  const std::vector<engine::Handle<SeatGroup>>& SeatGroupList() const { return GetSeatGroupsIfExists(CurHousingLocation); }
  // The seat of SeatGroupList nearest to pos in the plane (the first met on a tie), or null when
  // none is nearer than kTouchDistance. Seat states are not looked at.
  Seat* GetNearestSeat(engine::Vector2 pos) const;
  const std::vector<engine::Handle<SeatGroup>>& GetSeatGroupsIfExists(HousingLocation location) const;
  void AddSeatGroup(HousingLocation type, SeatGroup* group);
  void RemoveSeatGroup(HousingLocation type, SeatGroup* group);

  // ---- Lists, instant placement, loading
  std::vector<Furniture*> GetFurnitureList(HousingType type) const;
  std::vector<Furniture*> GetAllFurnitureList() const;
  Furniture* PlaceFurniture(std::shared_ptr<Json_Client_PlacementFurniture> data, IntVector2 gridPos);
  Furniture* PlaceAtCameraLocation(std::shared_ptr<Json_Client_PlacementFurniture> furnitureData);
  void MoveCameraToFurniture(IntVector2 findPos);
  void TryInstantPlace(std::shared_ptr<Json_Client_Furniture> target);
  // Waits until the grid knows a placement area, loads every area's furniture, rebuilds
  // navigation. A load still waiting is cancelled by Clear or by a new call.
  void LoadFurniture();
  bool IsLoadingFurniture() const;
  // Paints a saved floor tile on the four cells of its flat centre (in the room of its area),
  // marks the flat taken and redraws the grid.
  void PlaceFlat(Json_Client_PlacementFurniture& record);

  // The record the ghost shows.
  const std::shared_ptr<Json_Client_PlacementFurniture>& SelectedData() const { return _selectedData; }
  IntVector2 GridPosition() const { return _gridPosition; }
  bool IsPlacementable() const { return _isPlacementable; }
  PlacementArea* NearestArea() const { return _nearestArea.Get(); }

  // The pointer's world point (z 0).
  static engine::Vector3 PointerWorld();

 private:
  void RebuildNavigation();

  std::shared_ptr<Json_Client_PlacementFurniture> _selectedData;
  engine::Handle<Furniture> _selectedFurniture;
  engine::Handle<PlacementArea> _nearestArea;
  engine::Handle<engine::Collider2D> _prevCol;
  IntVector2 _gridPosition{};
  IntVector2 _savedPos{};
  IntVector2 _startRelocationPos{};
  bool _startRelocationFlip = false;
  int _placementAreaMask = 0;
  bool _isPlacementable = false;

  std::map<HousingLocation, std::vector<engine::Handle<SeatGroup>>> _seatGroupsDict;
  std::vector<engine::Handle<SeatGroup>> _emptySeatGroupList;

  // The furniture load waiting for its areas.
  engine::RoutineHandle _loadRoutine;
};
