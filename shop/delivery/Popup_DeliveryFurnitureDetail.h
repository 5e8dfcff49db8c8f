#pragma once
// The detail of an order line's furniture ("DeliveryFurnitureDetail"): icon, name, the set it
// belongs to and how many the player holds.
#include <memory>
#include <string>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct Json_Model_Furniture;

class Popup_DeliveryFurnitureDetail : public SystemPopup {
 public:
  Popup_DeliveryFurnitureDetail() : SystemPopup("DeliveryFurnitureDetail") {}

  engine::ui::Image* _furnitureIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _setNameTMP = nullptr;
  engine::ui::Text* _heldQtyTMP = nullptr;

  void Init(const std::string& furnitureName);
  void Hide() override;
  void ForcedHide() override { Hide(); }

  static void Register();

 protected:
  void OnHide() override;

 private:
  std::shared_ptr<Json_Model_Furniture> _furnitureData;
  Json_Model_ShopFurnitureSlot _shopFurnitureSlotData;
};
