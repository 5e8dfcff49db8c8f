#pragma once
// Which house stands on the town map: the player record's House (the visited player's in a visited
// town), one building per name made from "GameObject/House/" + name under the player-home anchor.
// A name that is not a house template of the content shows the default house and logs. Switching
// houses disables the old building and enables the new one; the house-change animation also saves
// the choice. BlockHouseFloor keeps furniture off the house's spot on both floor layers with two
// placeholder rows that are never player records.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class House;
class Box_Furniture;
struct Json_Client_PlacementFurniture;

class HouseController : public engine::Component {
 public:
  static constexpr const char* kDefaultHouse = "House_BrokenHouse_01";
  static constexpr const char* kTemplateFolder = "GameObject/House/";
  static constexpr const char* kBlockName = "Special_House";
  static constexpr const char* kBlockArea = "OutDoor_01";

  engine::Handle<engine::GameObject> _playerHome;
  bool OtherPlayer = false;

  template <class V>
  void Visit(V& v) {
    v("_playerHome", _playerHome);
    v("OtherPlayer", OtherPlayer);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void BlockHouseFloor();
  House* GetHouse(const std::string& name);
  void PlayChangeHouseAnimation(const std::string& houseName, Box_Furniture* box);
  void ChangeHouse(const std::string& houseName);
  void ChangeHouseDemo(const std::string& houseName);
  void SelectedHouse(Box_Furniture* box);
  void ShowHouse();
  void HideHouse();

  engine::GameObject* PlayerHouse() const { return _playerHome.Get(); }
  House* CurrentHouse() const { return _curHouse.Get(); }
  const std::vector<engine::Handle<House>>& Houses() const { return _houseList; }
  const std::vector<std::shared_ptr<Json_Client_PlacementFurniture>>& BlockRows() const { return _blockRows; }
  // Whether a house name names a house template of the content.
  static bool IsHouseName(const std::string& name);

 private:
  House* MakeHouse(const std::string& name);

  engine::Handle<House> _curHouse;
  std::vector<engine::Handle<House>> _houseList;
  engine::Handle<Box_Furniture> _selectedBox;
  std::vector<std::shared_ptr<Json_Client_PlacementFurniture>> _blockRows;
};
