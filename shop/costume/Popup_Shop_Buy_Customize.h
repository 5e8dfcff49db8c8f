#pragma once
// The costume shop's purchase popup ("Shop_Buy_Customize") for the costume of the chosen box: the
// buy button sends "Shop_Buy_Customize" with the costume's index and the compressed costume
// records as they will be, and closes; once the server has accepted, the reveal "Gacha" grants
// the costume and the box shows it sold. One tap, one charge: from the tap until the server's
// answer no further tap sends anything.
#include <array>
#include <optional>
#include <string>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_Customize.h"
#include "shop/gacha/GachaType.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ShopCostumePanel;

class Popup_Shop_Buy_Customize : public SystemPopup {
 public:
  Popup_Shop_Buy_Customize() : SystemPopup("Shop_Buy_Customize") {}

  engine::ui::Image* _customizeIcon = nullptr;
  // The costume's category mark, one sprite per category below 7; hidden for the others.
  engine::ui::Image* _categoryIcon = nullptr;
  std::array<std::string, 7> _categorySprites{};
  engine::GameObject* _ownedIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _heldQtyTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;

  void OnEnable() override;
  void Init();
  void Puchase_Customize();
  void Purchase_Process();

  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  std::optional<Json_Model_Customize> _modelData;
  GachaType _type = GachaType::Shop_Customize;
  int32_t _price = 0;
  bool _isPurchasing = false;
  // The costume tab whose chosen box the popup sells, found again once the shop's tab is remade.
  engine::Handle<ShopCostumePanel> _shopCostumePanel;
};
