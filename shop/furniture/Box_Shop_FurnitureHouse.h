#pragma once
// A house offer of the furniture tab: icon, name, diamond price, decoration points and exactly one
// of the opening-level panel, the owned button and the purchase button. The purchase button opens
// the furniture purchase popup for the house. Re-evaluated whenever furniture is gained.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}
struct Json_Model_Furniture;
struct Json_Client_Furniture;

class Box_Shop_FurnitureHouse : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void OnEnable() override;
  void OnDisable() override;

  void Init(const std::shared_ptr<Json_Model_Furniture>& row);
  void CheckOwned();
  void Select();
  std::string GetCodeName() const;
  int OpenLv() const { return _openLv; }

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _openLvTMP = nullptr;
  engine::ui::Text* _decoPointTMP = nullptr;
  engine::GameObject* _btnPurchase = nullptr;
  engine::GameObject* _btnOwned = nullptr;
  engine::GameObject* _openLevelPanel = nullptr;

  static std::unique_ptr<engine::GameObject> Build();

 private:
  std::shared_ptr<Json_Model_Furniture> _serverFurniture;
  std::shared_ptr<Json_Client_Furniture> _clientFurniture;
  bool _isInitialized = false;
  int32_t _openLv = 0;
};
