/*
 * Shows a coin or furniture-coin offer for confirmation and passes an accepted one on to the
 * completion popup. Init fills the labels from the box and keeps a handle to it; PurchaseItem
 * later reads the price through that handle. No diamonds are spent here: the completion popup
 * takes the box from the currency panel and makes the exchange.
 */
#include "shop/currency/Popup_Purchase_Currency.h"

#include <fmt/format.h>

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shop/currency/Box_Shop_Moneys.h"
#include "state/GameManager.h"

// With a null box the handle stays empty, so the buy button does nothing. A box whose currency is
// not FishCoin is shown as coins.
void Popup_Purchase_Currency::Init(Box_Shop_Moneys* box) {
  _selectedBox = engine::Handle<Box_Shop_Moneys>(box);
  if (!box) return;
  const bool fishCoin = box->Currency == MoneyType::FishCoin;
  const auto row = DataFinder::General().FindModelPlayerInventoryCodeNameBy(fishCoin ? "FishCoin" : "Coin");
  // A missing inventory row gives an empty model, so the later reads of CodeName still work.
  _model = row ? *row : Json_Model_PlayerInventory{};
  if (fishCoin) {
    // The name shown uses the text code FurnitureCoin, while the icon below still uses the
    // CodeName of the inventory row.
    _itemName = "FurnitureCoin";
    if (_contentTMP) _contentTMP->SetText(fmt::format("{0}", box->Value));
  } else {
    _itemName = _model.CodeName;
    // A coin offer's Value is a number of hours of income, so it is shown as a time; the
    // completion popup turns it into coins.
    if (_contentTMP) _contentTMP->SetText(TranslateHandler::ConvertTimeOneText("Hour", box->Value));
  }
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_itemName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(box->Price)));
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _model.CodeName));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Purchase_Currency::PurchaseItem() {
  Box_Shop_Moneys* box = _selectedBox.Get();
  // A popup already closing ignores further taps, so one confirmation cannot open the completion
  // twice.
  if (_isHide || !box) return;
  GameManager& game = Managers::Game();
  if (game.IsItemMaxQuantity(_model.CodeName, engine::BigNumber(1))) {
    game.SendMessage(TranslateHandler::ReadText("Item_Max"));
    return;
  }
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(box->Price), true)) return;
  Managers::UI().ShowPopup("Shop_Complete_Moneys");
  Hide();
}

void Popup_Purchase_Currency::Register() {
  engine::ComponentRegistry::Register<Popup_Purchase_Currency>("Popup_Purchase_Currency");
  PopupFacility::RegisterFactory("Popup_Purchase_Currency", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Purchase_Currency", {800, 900});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Purchase_Currency>();
    engine::GameObject* c = layout.container;
    popup->_icon = AddPanel(c, "Img_Icon", {0, 200}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_icon->sprite = "Icon_Coin";
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, 360}, {700, 70});
    popup->_contentTMP = AddLabel(c, "Txt_Content", {0, 40}, {700, 70});
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Purchase_Currency::PurchaseItem));
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 400}, "Close", OnPopup(root, &Popup_Purchase_Currency::Hide));
    return std::move(layout.root);
  });
}
