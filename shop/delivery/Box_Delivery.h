#pragma once
// One order line of a delivery panel: the furniture's icon and "held/wanted" (the held number in
// red while too few are held). A tap shows the furniture's detail; during the delivery lesson it
// moves the lesson on to the delivery button.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Box_Delivery : public engine::Component {
 public:
  engine::ui::Image* _furnitureIcon = nullptr;
  engine::ui::Text* _qtyTMP = nullptr;
  bool IsActivated = false;
  bool IsDeliveryable = false;

  void Init(const std::string& furnitureName, int32_t qty);
  void OnSelected();
  void Enable();
  void Disable();

  const std::string& FurnitureName() const { return _furnitureName; }
  int32_t Qty() const { return _qty; }

  // A line under parent, named "Box_Delivery_" + number.
  static Box_Delivery* Make(engine::GameObject* parent, int number);

 private:
  std::string _furnitureName;
  int32_t _qty = 0;
};
