#pragma once
// A package-set box of the furniture tab: the set of an owned package house. Its button plays the
// ink transition of the set's pattern and, with the screen covered, opens the package-set popup.
#include <memory>

#include "core/transitions/TransitionType.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}
struct Json_Client_ShopFurnitureSlot;
class ShopFurnitureSetPanel;

class Box_Shop_FurniturePackageSet : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Init(const Json_Model_ShopFurnitureSlot& slot);
  void OnSelect();
  const Json_Model_ShopFurnitureSlot& Model() const { return _model; }
  // The ink pattern of a package slot's transition.
  static InkSprite PatternOf(int index);

  engine::ui::Image* _thumbnail = nullptr;
  engine::ui::Text* _setNameTMP = nullptr;
  ShopFurnitureSetPanel* _panel = nullptr;

  static std::unique_ptr<engine::GameObject> Build();

 private:
  Json_Model_ShopFurnitureSlot _model;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> _client;
};
