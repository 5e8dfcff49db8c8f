#pragma once
// The product on the confirm popup: its icon, quantity, buys left and price. The slider panel
// picks how many to buy (1 to the buys left) and buys only when the balance covers the total;
// the plain panel buys one.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class Box_TokenEventShop;
struct TokenEvent_Products;

class Panel_TokenEventShopItem : public engine::Component {
 public:
  std::map<std::string, std::string, std::less<>> _eventIconDic;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _quantityTMP = nullptr;
  engine::ui::Text* _countTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Slider* _slider = nullptr;  // the slider panel only
  engine::ui::Text* _sliderTMP = nullptr;

  static Panel_TokenEventShopItem* Make(engine::GameObject* parent, std::string name, bool withSlider);

  void Init(const std::string& eventCode, Box_TokenEventShop* box, TokenEvent_Products* product);
  void UpdateSlider();
  void OnPurchase();

  int SliderValue() const { return _sliderValue; }
  double SliderPrice() const { return _sliderPrice; }

 private:
  double Balance() const;

  std::string _eventCode;
  engine::Handle<engine::GameObject> _selectedBox;
  TokenEvent_Products* _product = nullptr;
  int _itemIndex = -1;
  std::string _itemName;
  int _sliderValue = 0;
  double _sliderPrice = 0;
  std::string _spriteCode;
};
