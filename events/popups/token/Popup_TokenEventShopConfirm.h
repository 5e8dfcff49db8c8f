#pragma once
// The token shop's confirm popup ("TokenEventShopConfirm"): the product on the slider panel (buy
// several) or on the plain panel (buy one).
#include <string>

#include "core/popups/PopupLayout.h"

class Box_TokenEventShop;
class Panel_TokenEventShopItem;
struct TokenEvent_Products;

class Popup_TokenEventShopConfirm : public SystemPopup {
 public:
  static constexpr const char* kName = "TokenEventShopConfirm";

  Popup_TokenEventShopConfirm() : SystemPopup(kName) {}

  Panel_TokenEventShopItem* _sliderPanel = nullptr;
  Panel_TokenEventShopItem* _basicPanel = nullptr;

  void Init(const std::string& eventCode, Box_TokenEventShop* box, TokenEvent_Products* product, bool isSlider);
  void OnHide() override;

  static void Register();

 private:
  engine::Handle<engine::GameObject> _selectedBox;
};
