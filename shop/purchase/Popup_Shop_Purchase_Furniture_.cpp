/*
 * Sells a chosen quantity of one piece for coins or fish coins, charging and granting locally in
 * the same call. Init works out how many pieces can be bought and fits the slider to that number,
 * and the slider then supplies the quantity for both the price and the grant. The flag _canBuy
 * links the steps: Init sets it, and a purchase or a close clears it. Closing goes through the
 * diamond component on the parent object, so both faces share one way out.
 */
#include "shop/purchase/Popup_Shop_Purchase_Furniture_.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "shop/furniture/Box_Shop_Furniture.h"
#include "shop/furniture/Panel_Category_Furniture.h"
#include "shop/gacha/GachaType.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/camera/CameraController.h"

engine::Handle<Popup_Shop_Purchase_Furniture_> Popup_Shop_Purchase_Furniture_::instance;

void Popup_Shop_Purchase_Furniture_::Claim() {
  if (Popup_Shop_Purchase_Furniture_* live = instance.Get(); live && live != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = engine::Handle<Popup_Shop_Purchase_Furniture_>(this);
}

void Popup_Shop_Purchase_Furniture_::ShowFace(bool quantity) {
  engine::GameObject* root = gameObject()->parent();
  if (root)
    if (engine::GameObject* single = root->FindChild("Container")) single->SetActive(!quantity);
  gameObject()->SetActive(quantity);
}

void Popup_Shop_Purchase_Furniture_::Init(const Json_Model_Furniture& data, Box_Shop_Furniture* curBox) {
  // Cleared first, so the early return for diamond pieces leaves this face unable to sell.
  _canBuy = false;
  // Diamonds go through the server, which prices one piece by its index: the diamond face sells it.
  if (data.Money == static_cast<int>(MoneyType::Diamond)) {
    ShowFace(false);
    if (engine::GameObject* root = gameObject()->parent())
      if (auto* single = root->GetComponent<Popup_Shop_Purchase_Furniture>()) single->Init(data, GachaType::Shop_Furniture);
    return;
  }
  ShowFace(true);
  // Null when Init gets no box; a purchase then skips rebuilding the shop lists.
  _panel_Category_Furniture = curBox ? curBox->_panel : nullptr;
  _serverFurniture = data;
  _clientFurniture = DataFinder::Furniture().FindClientFurnitureBy(data.CodeName, false);
  _furnitureName = TranslateHandler::ReadText(data.CodeName);
  if (_Name) _Name->SetText(_furnitureName);
  if (_Icon) _Icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, data.CodeName));

  GameManager& game = Managers::Game();
  int64_t n = 0;
  // Guards the divisions below. A price of 0 or less, or another kind of money, leaves n at 0, so
  // the piece cannot be bought here.
  if (data.Price > 0) {
    if (data.Money == static_cast<int>(MoneyType::FishCoin))
      n = static_cast<int64_t>(game.FishCoin()) / data.Price;
    else if (data.Money == static_cast<int>(MoneyType::Coin))
      n = (engine::BigNumber::Floor(game.Coin() / engine::BigNumber(data.Price))).ToInt64();
  }
  const int held = _clientFurniture ? _clientFurniture->TotalQty : 0;
  // The smallest of what the balance pays for, MaxQty and the room left. With 1000 coins, a price
  // of 150, MaxQty 10 and a TotalQty of 7, that is min(6, 10, 3) = 3. A TotalQty above MaxQty
  // makes the room negative, which the next line raises to 0.
  n = std::min<int64_t>({n, data.MaxQty, data.MaxQty - held});
  n = std::max<int64_t>(n, 0);
  _canBuy = n >= 1;
  if (_buyButtons) _buyButtons->SetActive(_canBuy);
  if (_maxNotice) _maxNotice->SetActive(!_canBuy);
  if (_Slider) {
    _Slider->wholeNumbers = true;
    _Slider->minValue = n >= 1 ? 1 : 0;
    _Slider->maxValue = static_cast<float>(n);
    // With n = 3 the range is 1 to 3. With n = 1 the minimum drops back to 0 and the slider is
    // locked at value 1, and with n = 0 the range is 0 to 0. Button_ChangeValue takes a minimum of
    // 0 as the sign that there is nothing to choose.
    if (_Slider->maxValue <= 1) _Slider->minValue = 0;
    _Slider->interactable = _Slider->maxValue > 1;
    // Set without a notification, since Update_Price is called just below for the finished state.
    _Slider->SetValueWithoutNotify(n >= 1 ? 1 : 0);
  }
  Update_Price();
  Managers::Font().SetupFont({_Name, _Count, _Price});
}

int Popup_Shop_Purchase_Furniture_::Quantity() const { return _Slider ? static_cast<int>(_Slider->value()) : 0; }

void Popup_Shop_Purchase_Furniture_::Update_Price() {
  const int q = Quantity();
  // The total for the whole quantity, which is also what gets charged: a price of 150 at quantity
  // 3 gives 450.
  _price = _serverFurniture.Price * q;
  if (_Price) _Price->SetText(TranslateHandler::GetPriceText(static_cast<MoneyType>(_serverFurniture.Money), _price));
  if (_Count && _Slider)
    _Count->SetText(fmt::format("{0} / {1}", q, static_cast<int>(_Slider->maxValue)));
}

void Popup_Shop_Purchase_Furniture_::Button_ChangeValue(int id) {
  if (!_Slider || _Slider->minValue == 0) return;
  _Slider->SetValue(_Slider->value() + (id == 1 ? 1.0f : -1.0f));
  Update_Price();
}

void Popup_Shop_Purchase_Furniture_::Purchase_Process(bool /*saveExp*/) {
  const int q = Quantity();
  const int money = _serverFurniture.Money;
  // Other kinds of money are not charged here, and they do not get this far: Init leaves _canBuy
  // false for them, and both buying methods test it.
  if (money == static_cast<int>(MoneyType::Coin) || money == static_cast<int>(MoneyType::FishCoin))
    Managers::Game().UseMoney(static_cast<MoneyType>(money), _price, kCause);
  Managers::Game().UpdateFurnitureQty(_serverFurniture.CodeName, q, kCause, true, false);
}

void Popup_Shop_Purchase_Furniture_::Puchase_Furniture() {
  if (Managers::Tutorial().IsTutorial || !_canBuy) return;
  // The balance may have changed since the popup opened: the charge is checked again.
  if (!Managers::Game().CheckMoney(static_cast<MoneyType>(_serverFurniture.Money), _price, true)) return;
  // Cleared before the charge, so a second tap during or after the purchase is refused until Init
  // binds a piece again.
  _canBuy = false;
  Purchase_Process(true);
  if (_panel_Category_Furniture) _panel_Category_Furniture->ReInit_Lists();
  Hide();
}

void Popup_Shop_Purchase_Furniture_::Purchase_Housing() {
  if (Managers::Tutorial().IsTutorial || !_canBuy) return;
  if (!Managers::Game().CheckMoney(static_cast<MoneyType>(_serverFurniture.Money), _price, true)) return;
  _canBuy = false;
  // The camera goes back to the town's middle at once, where the furniture is placed.
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->Focus({0, 0, -10}, 0, -1, nullptr, false);
  Purchase_Process(true);
  Managers::UI().HidePopup("Shop");
  Hide();
  // Looked up after the purchase because the record kept by Init is null for a piece the player
  // had no record of. Placement comes last, once the shop and this popup have been told to close.
  if (auto record = DataFinder::Furniture().FindClientFurnitureBy(_serverFurniture.CodeName, false))
    Managers::Housing().TryInstantPlace(record);
}

void Popup_Shop_Purchase_Furniture_::Hide() {
  _canBuy = false;
  if (engine::GameObject* root = gameObject()->parent())
    if (auto* single = root->GetComponent<Popup_Shop_Purchase_Furniture>()) {
      // The diamond component closes the shared popup and refreshes the preview and the set's
      // popup on the way; hiding the popup directly is only the fallback without that component.
      single->Hide();
      return;
    }
  Managers::UI().HidePopup("Shop_Purchase_Furniture");
}
