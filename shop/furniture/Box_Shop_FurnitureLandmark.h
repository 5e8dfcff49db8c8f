#pragma once
// A landmark offer of the furniture tab: as a house offer, plus the landmark's bonus effect and,
// for a landmark whose set a resident opens, the resident panel until that resident is owned.
#include <memory>
#include <string>

#include "data/model/Json_Model_Landmark.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}
struct Json_Model_Furniture;
class SmoothLoopTextScroller;
struct Json_Client_Furniture;

class Box_Shop_FurnitureLandmark : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void OnEnable() override;
  void OnDisable() override;

  void Init(const std::shared_ptr<Json_Model_Furniture>& row);
  void CheckCondition();
  void Select();
  std::string GetCodeName() const;
  // The effect text: the effect code's text with every "Replace" replaced by the value.
  static std::string EffectText(const Json_Model_Landmark& landmark);

  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _residentIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _abiltyTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _openLvTMP = nullptr;
  engine::ui::Text* _requireResidentTMP = nullptr;
  engine::ui::Text* _decoPointTMP = nullptr;
  // The effect line, running in the box's marquee.
  SmoothLoopTextScroller* _smoothLoopTextScroller = nullptr;
  engine::GameObject* _btnPurchase = nullptr;
  engine::GameObject* _btnOwned = nullptr;
  engine::GameObject* _openLevelPanel = nullptr;
  engine::GameObject* _requireResident = nullptr;

  static std::unique_ptr<engine::GameObject> Build();

 private:
  bool HasResident() const;

  std::shared_ptr<Json_Model_Furniture> _serverFurnitureData;
  std::shared_ptr<Json_Client_Furniture> _clientFurnitureData;
  Json_Model_ShopFurnitureSlot _shopFurnitureSlotData;
  Json_Model_Landmark _landmarkData;
  bool _isInitialized = false;
  int32_t _openLv = 0;
};
