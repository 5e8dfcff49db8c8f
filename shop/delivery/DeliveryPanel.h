#pragma once
// The order panel of a delivery slot: the order's lines (Box_Delivery, made as needed and
// reused), the delivery button (green when every line in use has enough furniture, else gray)
// and the reroll button. An order is drawn when the row has none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui
struct Json_Client_Delivery;
class Box_Delivery;
class DeliveryController;

class DeliveryPanel : public engine::Component {
 public:
  engine::GameObject* _content = nullptr;
  engine::ui::Image* _btnImage = nullptr;
  std::string _greenBtnSprite = "Delivery_Btn_Green";
  std::string _grayBtnSprite = "Btn_Gray";

  void Init(DeliveryController* controller, std::shared_ptr<Json_Client_Delivery> row);
  void DrawDeliveryBox();
  void UpdateDeliveryBox();
  Box_Delivery* GetDeliveryBox();
  // Every line in use holds enough, and at least one line is in use.
  bool IsDeliveryable() const;
  void UpdateButton();
  void Delivery();
  void DeliveryConfirm();
  void Reroll();
  Box_Delivery* GetTutorialBoxTransform() const;
  void Enable();
  void Disable();

  const std::vector<Box_Delivery*>& Boxes() const { return _boxList; }
  DeliveryController* Controller() const { return _controller; }

 private:
  std::shared_ptr<Json_Client_Delivery> _data;
  DeliveryController* _controller = nullptr;
  std::vector<Box_Delivery*> _boxList;
};
