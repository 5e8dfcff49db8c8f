/*
 * Shows one product for confirmation, with or without a slider for the count, and passes the
 * purchase on to the shop box. Make decides whether the slider exists, and the other methods test
 * _slider to tell the two layouts apart. Init fills in the product and resets the slider,
 * UpdateSlider keeps the count and total price current, and OnPurchase hands the count to
 * Box_TokenEventShop::Purchase and hides the popup.
 */
#include "events/popups/token/Panel_TokenEventShopItem.h"

#include "core/popups/PopupLayout.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GuestDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/popups/token/Box_TokenEventShop.h"
#include "events/popups/token/Popup_TokenEventShopConfirm.h"
#include "events/popups/token/TokenEventTheme.h"
#include "events/popups/token/TokenRewardIcon.h"

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

Panel_TokenEventShopItem* Panel_TokenEventShopItem::Make(engine::GameObject* parent, std::string name,
                                                         bool withSlider) {
  using namespace popup_layout;
  engine::GameObject* root = AddPanel(parent, std::move(name), {0, 0}, {700, 600});
  auto* panel = root->AddComponent<Panel_TokenEventShopItem>();
  for (const token_theme::Theme& t : token_theme::Themes()) panel->_eventIconDic[t.eventCode] = t.iconTag;
  panel->_icon = AddPanel(root, "Icon_Item", {0, 100}, {200, 200})->AddComponent<engine::ui::Image>();
  panel->_quantityTMP = AddLabel(root, "Txt_Quantity", {0, 0}, {400, 50});
  panel->_countTMP = AddLabel(root, "Txt_Count", {0, -70}, {500, 80});
  if (withSlider) {
    engine::GameObject* slider = AddPanel(root, "Slider", {0, -150}, {500, 40});
    // The bar a finger presses and drags.
    slider->AddComponent<engine::ui::Image>()->sprite = "SkinDraw_Bar";
    panel->_slider = slider->AddComponent<engine::ui::Slider>();
    // Buys are whole, so the slider must not stop between two counts.
    panel->_slider->wholeNumbers = true;
    engine::Handle<engine::GameObject> owner(root);
    // Reacts to each slider change through a handle, so a change after the panel is gone does
    // nothing.
    panel->_slider->onValueChanged.Add(root, [owner](float) {
      if (owner)
        if (auto* p = owner->GetComponent<Panel_TokenEventShopItem>()) p->UpdateSlider();
    });
    panel->_sliderTMP = AddLabel(root, "Txt_Slider", {300, -150}, {100, 40});
  }
  engine::ui::Button* buy = AddButton(root, "Btn_Purchase", {0, -240}, "Buy",
                                      OnPopup(root, &Panel_TokenEventShopItem::OnPurchase));
  panel->_priceTMP = AddLabel(buy->gameObject(), "Txt_Price", {0, -50}, {300, 40});
  root->SetActive(false);
  return panel;
}

double Panel_TokenEventShopItem::Balance() const { return Managers::TokenEvent().GetTokenEventValueBy(_eventCode); }

void Panel_TokenEventShopItem::Init(const std::string& eventCode, Box_TokenEventShop* box,
                                    TokenEvent_Products* product) {
  _eventCode = eventCode;
  // Held as a handle, since the box belongs to another panel and may be gone when the player
  // confirms. A null box gives an empty handle, and OnPurchase then buys nothing.
  _selectedBox = engine::Handle<engine::GameObject>(box ? box->gameObject() : nullptr);
  _product = product;
  if (!_product) return;
  const auto tag = _eventIconDic.find(_eventCode);
  _spriteCode = tag != _eventIconDic.end() ? tag->second : std::string();
  const bool slider = _slider != nullptr;
  const RewardKind kind = rewards::KindOf(_product->Products_Type);
  const std::string& index = _product->Products_Index;
  // Places and scales the icon for the kind, and shows the quantity only where asked. The callers
  // pass a higher position when a slider takes up room below.
  auto place = [this](engine::Vector3 at, float scale, bool quantity) {
    if (_icon) {
      _icon->gameObject()->transform().SetLocalPosition(at);
      _icon->gameObject()->transform().SetLocalScale({scale, scale, 1});
    }
    if (_quantityTMP) _quantityTMP->gameObject()->SetActive(quantity);
  };
  if (kind == RewardKind::Currency) {
    _itemName = rewards::InventoryCodeName(index);
    // An index that is not a number is kept as -1.
    _itemIndex = engine::text::ParseInt32(index).value_or(-1);
    place(slider ? engine::Vector3{0, 216, 0} : engine::Vector3{0, 100, 0}, 2, true);
  } else if (kind == RewardKind::Furniture) {
    const auto row = DataFinder::Furniture().FindServerFurnitureBy(index);
    _itemName = row ? row->CodeName : std::string();
    place(slider ? engine::Vector3{0, 160, 0} : engine::Vector3{0, 100, 0}, slider ? 1.0f : 1.2f, false);
  } else if (kind == RewardKind::Customize) {
    const auto row = DataFinder::Customize().FindServerCustomizeBy(index);
    _itemName = row ? row->CodeName : std::string();
    place({0, 100, 0}, 1.2f, false);
  } else if (kind == RewardKind::Celeb) {
    _itemIndex = engine::text::ParseInt32(index).value_or(-1);
    _itemName = DataFinder::Guest().FindModelCelebBy(_itemIndex).CodeName;
    place({-24, 152, 0}, 0.8f, false);
  } else if (_quantityTMP) {
    _quantityTMP->gameObject()->SetActive(true);
  }
  token_reward::SetIcon(_icon, _itemName);
  // A coin product's value is in minutes, so it is shown as a time rather than an amount.
  if (_quantityTMP)
    _quantityTMP->SetText(_itemName == "Coin" ? TranslateHandler::ConvertTimeOneText("Minutes", _product->Products_Value)
                                              : engine::text::FormatGeneral(_product->Products_Value));
  if (_countTMP)
    _countTMP->SetText(Box_TokenEventShop::LimitLabel(*_product) + "\n" +
                       engine::text::FormatInt(_product->Products_CurBuy) + "/" +
                       engine::text::FormatInt(_product->Products_MaxBuy));
  const double price = _product->Products_Price;
  if (_priceTMP) {
    _priceTMP->SetText(_spriteCode + engine::text::FormatGeneral(price));
    // This is the price of one buy. With a slider, UpdateSlider below writes the text and colour
    // again from the total.
    _priceTMP->color = price > Balance() ? kRed : engine::Color::White();
  }
  if (_slider) {
    _slider->minValue = 1;
    // The slider runs from 1 to the buys left, so a count beyond the limit cannot be chosen.
    _slider->maxValue = static_cast<float>(_product->Products_CurBuy);
    // The panel is reused, so the count goes back to 1. No change event is sent, which is why
    // UpdateSlider is called by hand; without it _sliderValue and _sliderPrice would keep the last
    // product's numbers.
    _slider->SetValueWithoutNotify(_slider->minValue);
    UpdateSlider();
  }
}

// Turns the slider position into the count and total that OnPurchase uses. At a price of 30 and a
// position of 4 the total is 120, shown in red if the balance is 100.
void Panel_TokenEventShopItem::UpdateSlider() {
  if (!_slider || !_product) return;
  const float value = _slider->value();
  if (_sliderTMP) _sliderTMP->SetText(engine::text::FormatGeneral(value));
  _sliderValue = static_cast<int>(value);
  _sliderPrice = _product->Products_Price * _sliderValue;
  if (_priceTMP) {
    _priceTMP->SetText(_spriteCode + engine::text::FormatGeneral(_sliderPrice));
    _priceTMP->color = _sliderPrice > Balance() ? kRed : engine::Color::White();
  }
}

// Buys through the box, so that granting, spending and redrawing stay in one place. Without a
// slider the count is 1, which OnTryPurchase compared with the balance before it opened the popup.
void Panel_TokenEventShopItem::OnPurchase() {
  Box_TokenEventShop* box = _selectedBox ? _selectedBox->GetComponent<Box_TokenEventShop>() : nullptr;
  if (box) {
    // The total is compared with the balance at the moment of the click, as the slider may stand
    // on a count the player cannot pay for.
    if (!_slider) box->Purchase(1);
    else if (Balance() >= _sliderPrice) box->Purchase(_sliderValue);
  }
  // The popup closes whether or not a purchase was made.
  if (auto* confirm = Managers::UI().PopupInstance<Popup_TokenEventShopConfirm>("Popup_TokenEventShopConfirm"))
    confirm->Hide();
}
