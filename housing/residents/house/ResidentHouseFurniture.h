#pragma once
// One furniture piece of a resident's house, laid out in the house template rather than in the
// placement records. It stands translucent until one owned copy is placed on it (the house's
// furniture mission); landmarks are decoration and always opaque. Its house-furniture row (by
// house name and sibling index) remembers the placing; in a visited house the visited player's
// rows are read and nothing can be tapped or placed.
#include <memory>
#include <string>

#include "housing/furniture/Furniture.h"

class Box_ResidentHouse;
struct Json_Client_Furniture;
struct Json_Client_ResidentHouseFurniture;

class ResidentHouseFurniture : public Furniture {
 public:
  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
  }

  bool IsLandmark = false;
  int Index = 0;
  engine::Handle<Box_ResidentHouse> _myBox;
  std::shared_ptr<Json_Client_Furniture> _clientData;
  std::shared_ptr<Json_Client_ResidentHouseFurniture> _residentFurnitureData;
  bool _OtherPlayer = false;

  // Whether the scene is another player's resident house.
  static bool InVisitedHouse();

  bool IsClear() const;
  const std::string& CodeName() const;
  int HeldQty() const;

  using Furniture::Init;
  void Init();
  void SetData();
  void InitWalkablePosition();
  void CheckCondition();
  void InitObstacle() override;
  void SetOpacityHousingObject() override;
  // Uses one held copy and marks the piece placed; both records saved.
  void Place();
  // Places when not placed, a copy is held and the house is the player's own.
  void TryPlace();
  void Selected() override;
  void ConnectBox(Box_ResidentHouse* box) { _myBox = box; }
  void LandingEffect() override;
  void EnableControlButton() override {}

 private:
  std::string _codeName;
};
