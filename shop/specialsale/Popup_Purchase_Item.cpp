/*
 * Sells one special-sale item for diamonds through the server. Init fills the popup and remembers
 * the item, the price, the box and the offer row. PurchaseItem checks the cap and the balance,
 * sends the charge together with the records as they will stand afterwards, and leaves the live
 * records alone. When the server accepts, PurchaseComplete_Sale makes the same changes to the live
 * records and hides the popup; on a failure only the waiting flag is cleared.
 */
#include "shop/specialsale/Popup_Purchase_Item.h"

#include <fmt/format.h>

#include <cmath>

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "shop/specialsale/Box_SpecialSale.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_PlayerInventory.h"

// The same popup can be shown again, and the button must not stay blocked by a wait left from the
// earlier showing.
void Popup_Purchase_Item::OnEnable() {
  SystemPopup::OnEnable();
  _isPurchasing = false;
}

void Popup_Purchase_Item::Init(const Json_Model_PlayerInventory& item, bool isSale, double sale,
                               Box_SpecialSale* specialsale, double salePrice) {
  _model = item;
  _isSale = isSale;
  // The box is held by a handle and may disappear; the row is shared and stays valid, so the offer
  // can still be marked bought without the box.
  _boxSpecialSale = engine::Handle<Box_SpecialSale>(specialsale);
  _row = specialsale ? specialsale->_data : nullptr;
  _salePrice = salePrice;
  // The full price stands when there is no sale; with a sale the block below overwrites it.
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(item.Price)));
  if (_saleObj) _saleObj->SetActive(isSale);
  if (_saleTMP) _saleTMP->gameObject()->SetActive(isSale);
  if (isSale) {
    SetSaleText(sale);
    if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(salePrice)));
  }
  // Rounding matters because 0.29 * 100 is slightly under 29 in double precision: a plain cast
  // would give 28, and the charge reason would name the wrong percentage.
  _sale = static_cast<int32_t>(std::lround(sale * 100));
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, item.CodeName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(item.CodeName));
  if (_qtyTMP) {
    // An item without an inventory row keeps this default and reads as 0 owned.
    std::string held = "0";
    for (const auto& row : Managers::Data().Client_PlayerInventoryList)
      if (row && row->Index == item.Index) held = row->value;
    // The row's amount as it stands: 9,999 yarn balls read "9999".
    _qtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " + held);
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

// German puts a space before the percent sign and swaps the two heights, so the badge moves from
// 100 to 48 and the text from 48 to 100.
void Popup_Purchase_Item::SetSaleText(double sale) {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const bool german = player && player->Language == "German";
  if (_saleTMP) _saleTMP->SetText(fmt::format(fmt::runtime(german ? "{0:.0f} %" : "{0:.0f}%"), sale * 100));
  const auto place = [](engine::GameObject* go, engine::Vector2 at) {
    if (auto* rect = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr) rect->anchoredPosition = at;
  };
  place(_saleObj, german ? engine::Vector2{-236, 48} : engine::Vector2{-236, 100});
  place(_saleTMP ? _saleTMP->gameObject() : nullptr, german ? engine::Vector2{-236, 100} : engine::Vector2{-236, 48});
}

void Popup_Purchase_Item::PurchaseItem() {
  if (_isHide) return;
  // One tap, one charge: a call still waiting for the server takes no second tap.
  if (_isPurchasing) {
    engine::Debug::LogWarning("[Shop] Sale purchase still waiting for the server : " + _model.CodeName);
    return;
  }
  GameManager& game = Managers::Game();
  // Refused before the charge, because an item at its cap has no room for the one being bought.
  if (game.IsItemMaxQuantity(_model.CodeName, engine::BigNumber(1))) {
    game.SendMessage(TranslateHandler::ReadText("Item_Max"));
    return;
  }
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_salePrice), true)) return;
  // Built before the charge is sent, so the server receives the result of the purchase while the
  // live inventory and offers keep their old values.
  Dump dump = PurchasedCopies();
  engine::Handle<Popup_Purchase_Item> self(this);
  // Set before the call: if a callback ran inside UseDiamond, setting the flag afterwards would
  // undo its release and block the button.
  _isPurchasing = true;
  const bool sent = game.UseDiamond(
      fmt::format("Shop_Item_Sale_{0}", _sale), _model.Index, _salePrice, "Purchase_Item", std::move(dump),
      [self] {
        if (Popup_Purchase_Item* popup = self.Get()) popup->PurchaseComplete_Sale();
      },
      [self] {
        if (Popup_Purchase_Item* popup = self.Get()) popup->_isPurchasing = false;
      });
  // A call that was not sent is released here and does not depend on a callback.
  if (!sent) _isPurchasing = false;
}

// Writing the rows to JSON and parsing them back gives separate rows, so the changes below cannot
// reach the live records.
Dump Popup_Purchase_Item::PurchasedCopies() const {
  DataManager& data = Managers::Data();
  // The item as the grant leaves it: one more, owned, its notice up when it is new.
  RecordList<Json_Client_PlayerInventory> items =
      ParseRecordRows<Json_Client_PlayerInventory>(RecordRowsToJson(data.Client_PlayerInventoryList));
  for (const auto& row : items)
    if (row && row->Index == _model.Index) {
      // Amounts are stored as text: "4" becomes "5", and text that cannot be parsed counts as 0
      // and becomes "1".
      row->value = (engine::BigNumber::Parse(row->value).value_or(engine::BigNumber(0)) + engine::BigNumber(1)).ToString();
      // The notice is decided before owned is set; in the other order owned would already be true
      // and no new item would raise its notice.
      if (!row->notice && !row->owned) row->notice = true;
      row->owned = true;
    }
  Dump dump = ServerManager::CreateDump("PlayerInventory", RecordRowsToJson(items));
  // The offer sold with it: a run that ends before the reply takes both from the server.
  if (_row) {
    RecordList<Json_Client_ShopSpecialSale> sales =
        ParseRecordRows<Json_Client_ShopSpecialSale>(RecordRowsToJson(data.Client_ShopSpecialSaleList));
    for (const auto& row : sales)
      if (row && row->Index == _row->Index) row->BuyLimit += 1;
    // The offers' records are moved into the inventory's dump, so both travel in the one request
    // that carries the charge.
    for (DumpData& record :
         ServerManager::CreateDump(ServerManager::GetKeyString(StorableDataType::ShopSpecialSale), RecordRowsToJson(sales)).dump)
      dump.dump.push_back(std::move(record));
  }
  return dump;
}

// Runs on the server's acceptance and repeats on the live records what PurchasedCopies sent.
void Popup_Purchase_Item::PurchaseComplete_Sale() {
  _isPurchasing = false;
  Managers::Game().GainPlayerItem(_model.CodeName, "Purchase_Item", engine::BigNumber(1));
  // One of the two branches raises BuyLimit, never both: a living box does it in its own
  // PurchaseComplete and redraws, and without a box the row is changed and saved here.
  if (Box_SpecialSale* box = _boxSpecialSale.Get()) {
    box->PurchaseComplete();
  } else if (_row) {
    _row->BuyLimit += 1;
    Managers::Data().Save(StorableDataType::ShopSpecialSale, false);
  }
  Hide();
}

void Popup_Purchase_Item::Register() {
  engine::ComponentRegistry::Register<Popup_Purchase_Item>("Popup_Purchase_Item");
  PopupFacility::RegisterFactory("Popup_Purchase_Item", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Purchase_Item", {800, 900});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Purchase_Item>();
    engine::GameObject* c = layout.container;
    popup->_icon = AddPanel(c, "Img_Icon", {0, 180}, {200, 200})->AddComponent<engine::ui::Image>();
    popup->_icon->sprite = "Icon_Gift";
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, 360}, {700, 70});
    popup->_qtyTMP = AddLabel(c, "Txt_Qty", {0, 20}, {700, 60});
    // The badge at 100 and its text at 48 match the non-German layout in SetSaleText, which places
    // them again when a sale is shown.
    popup->_saleObj = AddPanel(c, "Sale", {-236, 100}, {140, 60});
    popup->_saleObj->AddComponent<engine::ui::Image>()->sprite = "Shop_Badge_Sale";
    popup->_saleTMP = AddLabel(c, "Txt_Sale", {-236, 48}, {160, 50});
    // The button gets an empty caption because its label serves as the price text, which Init
    // fills.
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Purchase_Item::PurchaseItem));
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 400}, "Close", OnPopup(root, &Popup_Purchase_Item::Hide));
    // The root is a member of layout, which a return does not move by itself, so the move is
    // written out.
    return std::move(layout.root);
  });
}
