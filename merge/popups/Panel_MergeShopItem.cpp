/*
 * Shows one shop offer in the confirm popup and passes the player's purchase on to the box it came
 * from. Init splits the reward text into parts, and the update methods then fill picture, texts
 * and price from them. On a panel with a slider the chosen number of units also sets the total
 * price, which OnPurchase checks against the balance. During the tutorial's purchase step the
 * slider is locked and the buy button is highlighted.
 */
#include "merge/popups/Panel_MergeShopItem.h"

#include <algorithm>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/rewards/RewardKind.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeBoard.h"
#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/Popup_MergeShopConfirm.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"

namespace {

// Reward texts may have fewer parts than asked for; a missing part reads as an empty string. That
// string is static so the returned reference stays valid.
const std::string& Field(const std::vector<std::string>& data, std::size_t i) {
  static const std::string kNone;
  return i < data.size() ? data[i] : kNone;
}

}  // namespace

void Panel_MergeShopItem::Init(Box_MergeShop* box, const Json_Model_MergeShop& model,
                               std::shared_ptr<Json_Client_MergeShop> client, MergeBoard* board,
                               const std::string& currencyStr) {
  _selectedBox = box;
  _model = model;
  _client = std::move(client);
  _mergeBoard = board;
  _currencyStr = currencyStr;
  // The panel can be initialised again for another offer, so the old parts must go first.
  _itemData.clear();
  std::size_t start = 0;
  // Cuts the reward at each slash: "A/B/5" pushes "A" and "B" in the loop, and the rest, "5",
  // after it. A text without a slash becomes a single part.
  for (std::size_t at = model.Reward.find('/'); at != std::string::npos; at = model.Reward.find('/', start)) {
    _itemData.push_back(model.Reward.substr(start, at - start));
    start = at + 1;
  }
  _itemData.push_back(model.Reward.substr(start));
  _itemQty = engine::text::ParseInt32(Field(_itemData, 2)).value_or(0);
  _itemPrice = model.Price;
  _sliderEnabled = true;
  // The order matters: UpdateIcon sets _itemName, which UpdateText compares, and SetupSlider then
  // replaces the single-unit price with the slider's total.
  UpdateIcon();
  UpdateText();
  SetupSlider();
  SetupFonts();
  CheckTutorial();
}

void Panel_MergeShopItem::UpdateIcon() {
  const RewardKind kind = rewards::KindOf(Field(_itemData, 0));
  engine::ui::Image* icon = _icon.Get();
  _itemName = Box_MergeShop::ItemName(_itemData);
  float y = 100, scale = 1.2f;
  if (kind == RewardKind::Currency) {
    // Currency is drawn larger, and higher up when the panel has a slider.
    y = _hasSlider ? 216 : 100;
    scale = 2;
  } else if (kind == RewardKind::Customize) {
    y = 80;
  }
  // Other kinds show no amount. UpdateText turns the label back on for currency, since a reused
  // panel may have hidden it.
  if (kind != RewardKind::Currency)
    if (engine::ui::Text* qty = _qtyTMP.Get()) qty->gameObject()->SetActive(false);
  if (!icon) return;
  if (auto* rt = icon->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {0, y};
  icon->gameObject()->transform().SetLocalScale({scale, scale, scale});
  icon->sprite = _itemName.empty() ? std::string() : "Icon_" + _itemName;
}

double Panel_MergeShopItem::GetCurrentHasValue() const {
  // An event box is paid in its event's own balance, so its code selects which one is read.
  const Box_MergeShop* box = _selectedBox.Get();
  return Box_MergeShop::Balance(box && box->IsEvent() ? box->EventCode() : std::string());
}

void Panel_MergeShopItem::UpdateText() {
  if (engine::ui::Text* qty = _qtyTMP.Get()) {
    if (Field(_itemData, 0) == "Currency") qty->gameObject()->SetActive(true);
    // For "Coin" the quantity is a number of minutes and is written as a time.
    qty->SetText(_itemName == "Coin" ? TranslateHandler::ConvertTimeOneText("Minutes", _itemQty) : engine::text::FormatInt(_itemQty));
  }
  const Box_MergeShop* box = _selectedBox.Get();
  std::string head;
  if (box && box->IsEvent()) {
    head = TranslateHandler::ReadText("Buy_Count");
  } else {
    head = TranslateHandler::ReadText("DayBuyLimit");
    // Puts the buy limit in place of every "{n}". The search can restart from the beginning
    // because the inserted number holds no placeholder.
    for (std::size_t at = head.find("{n}"); at != std::string::npos; at = head.find("{n}"))
      head.replace(at, 3, engine::text::FormatInt(_model.BuyLimit));
  }
  if (engine::ui::Text* count = _countTMP.Get())
    count->SetText(head + "\n" + engine::text::FormatInt(_client ? _client->BuyCount : 0) + "/" +
                   engine::text::FormatInt(_model.BuyLimit));
  if (engine::ui::Text* price = _priceTMP.Get()) {
    price->SetText(_currencyStr + engine::text::FormatInt(_itemPrice));
    // White when the balance covers the price, red when it does not.
    price->color = GetCurrentHasValue() >= _itemPrice ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
  }
}

void Panel_MergeShopItem::SetupSlider() {
  if (!_hasSlider) return;
  // BuyCount is the upper end of the slider: 4 allows 1 to 4 units. It is kept at 1 or more
  // because std::clamp needs a range whose low end is not above its high end.
  _sliderMax = std::max(1, _client ? _client->BuyCount : 1);
  _sliderValue = 1;
  UpdateSlider();
}

void Panel_MergeShopItem::SetSliderValue(int32_t value) {
  if (!_hasSlider || !_sliderEnabled) return;
  // Steps past either end stay at the end, so the two step buttons need no check of their own.
  _sliderValue = std::clamp(value, 1, _sliderMax);
  UpdateSlider();
}

void Panel_MergeShopItem::UpdateSlider() {
  engine::ui::Text* label = _sliderTMP.Get();
  if (!label) return;
  label->SetText(engine::text::FormatInt(_sliderValue));
  // The total that OnPurchase checks: a price of 50 with 3 units gives 150.
  _sliderPrice = _itemPrice * _sliderValue;
  if (engine::ui::Text* price = _priceTMP.Get()) {
    price->SetText(_currencyStr + engine::text::FormatInt(_sliderPrice));
    price->color = GetCurrentHasValue() < _sliderPrice ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
  }
}

void Panel_MergeShopItem::SetupFonts() {
  for (const auto& label : {_qtyTMP, _countTMP, _priceTMP, _sliderTMP})
    if (engine::ui::Text* text = label.Get()) Managers::Font().SetupFont(*text);
}

void Panel_MergeShopItem::CheckTutorial() {
  TutorialManager& tutorial = Managers::Tutorial();
  if (!tutorial.ContainsKey(TutorialKey::MergeShopPurchase)) return;
  // SetupSlider has just set the value to 1, so the lock holds the lesson's purchase at one unit.
  _sliderEnabled = false;
  if (engine::GameObject* button = _purchaseBtn.Get()) {
    tutorial.StartHighlight(button, {320, 140});
    tutorial.ShowTouchGuide(button, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  }
}

void Panel_MergeShopItem::OnPurchase() {
  Box_MergeShop* box = _selectedBox.Get();
  if (box) {
    if (!_hasSlider) {
      box->Purchase(1);
    } else if (box->IsEvent()) {
      // Event offers are compared with the event balance; the other slider offers go through the
      // coffee bean check.
      if (GetCurrentHasValue() >= _sliderPrice) box->Purchase(_sliderValue);
    } else if (Managers::Game().CheckMoney(MoneyType::CoffeeBeans, engine::BigNumber(_sliderPrice), true)) {
      box->Purchase(_sliderValue);
    }
  }
  // The popup closes and the tutorial step ends whichever way the checks above went.
  if (Popup_MergeShopConfirm* confirm = _confirm.Get()) confirm->Hide();
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::MergeShopPurchase)) {
    tutorial.DeleteKey(TutorialKey::MergeShopPurchase);
    tutorial.NextTutorial(false);
  }
}
