#pragma once
// One panel of the merge shop's confirm popup: the offer's picture, amount, buys left and price;
// the slider panel also chooses how many units (1 to the buys left) and prices them together.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Json_Model_MergeShop.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "state/records/Json_Client_MergeShop.h"

namespace engine::ui {
class Image;
class Text;
}
class Box_MergeShop;
class MergeBoard;
class Popup_MergeShopConfirm;

class Panel_MergeShopItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> _icon;
  engine::Handle<engine::ui::Text> _qtyTMP, _countTMP, _priceTMP, _sliderTMP;
  engine::Handle<engine::GameObject> _purchaseBtn;
  bool _hasSlider = false;
  engine::Handle<Popup_MergeShopConfirm> _confirm;

  void Init(Box_MergeShop* box, const Json_Model_MergeShop& model, std::shared_ptr<Json_Client_MergeShop> client,
            MergeBoard* board, const std::string& currencyStr);
  void UpdateIcon();
  void UpdateText();
  void SetupSlider();
  void SetupFonts();
  void CheckTutorial();
  void UpdateSlider();
  // The slider's value changes (its two step buttons).
  void SetSliderValue(int32_t value);
  void OnIncrease() { SetSliderValue(_sliderValue + 1); }
  void OnDecrease() { SetSliderValue(_sliderValue - 1); }
  double GetCurrentHasValue() const;
  void OnPurchase();

  int32_t SliderValue() const { return _sliderValue; }
  int32_t SliderPrice() const { return _sliderPrice; }
  bool SliderEnabled() const { return _sliderEnabled; }

 private:
  engine::Handle<Box_MergeShop> _selectedBox;
  Json_Model_MergeShop _model;
  std::shared_ptr<Json_Client_MergeShop> _client;
  std::vector<std::string> _itemData;
  std::string _itemName;
  int32_t _itemQty = -1;
  int32_t _itemPrice = -1;
  int32_t _sliderPrice = -1;
  int32_t _sliderValue = 1;
  int32_t _sliderMax = 1;
  bool _sliderEnabled = true;
  MergeBoard* _mergeBoard = nullptr;
  std::string _currencyStr;
};
