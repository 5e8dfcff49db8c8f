#pragma once
// One slot of the costume shop: the costume's icon, name, category and diamond price (tinted
// against the balance), with its buy button, or for the advert slot its advert button, and the
// owned and sold marks.
#include <array>
#include <optional>
#include <string>

#include "data/model/Json_Model_Customize.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "state/MoneyType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ShopCostumePanel;

class Box_Shop_Customize : public engine::Component {
 public:
  // The advert slot's costume, owed from the advert's reward until the reveal grants it.
  static constexpr const char* kAdvertGrant = "ShopCostumeAD";
  static constexpr const char* kAdvertCause = "Purchase_Customize";
  // The advert slot can no longer be claimed today, saved.
  static void SpendAdvertSlot();

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Image* _categoryIcon = nullptr;
  std::array<std::string, 7> _categorySprites{};
  engine::GameObject* _ownedObj = nullptr;
  engine::GameObject* _soldObj = nullptr;
  engine::GameObject* _coinBtn = nullptr;
  engine::GameObject* _crystalBtn = nullptr;
  // The price's colours: [0] affordable, [1] short.
  std::array<engine::Color, 2> _priceColor{engine::Color{1, 1, 1, 1}, engine::Color{1, 0.3f, 0.3f, 1}};
  engine::GameObject* AdBtn = nullptr;
  std::optional<Json_Model_Customize> Data;
  std::string Attachment;
  std::string Design;
  int32_t Price = 0;
  bool IsAD = false;
  bool IsOwned = false;
  ShopCostumePanel* _costumePanel = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void Init(const Json_Model_Customize& data, bool isAD);
  void SetPrice();
  void ButtonSetting();
  void CheckOwned();
  void Select();
  void ViewAD();
  void CompleteAD();
  void View_AD_Complete();

  static Box_Shop_Customize* Make(engine::GameObject* parent, std::string name, ShopCostumePanel* panel, bool isAD);

 private:
  void HideButtons();
  MoneyType _currencyType = MoneyType::Diamond;
};
