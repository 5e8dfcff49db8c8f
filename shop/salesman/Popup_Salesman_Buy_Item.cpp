/*
 * Shows one inventory item with its price and held amount, and prepares the inventory records with
 * one more of it. Amounts are stored as text, so they are parsed into BigNumber for display and
 * for adding, then written back as text. Init fills the widgets; the buy button runs
 * Purchase_Process through the base class, and Send carries the changed copy with the charge.
 * SelectGood hands the item to the reveal after acceptance.
 */
#include "shop/salesman/Popup_Salesman_Buy_Item.h"

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "shop/SalesmanManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

// Text that doesn't parse as a number counts as 0, so a blank amount is shown as 0 and becomes 1
// when one is added.
engine::BigNumber Amount(const std::string& text) { return engine::BigNumber::Parse(text).value_or(engine::BigNumber(0)); }

}  // namespace

void Popup_Salesman_Buy_Item::Init(const Json_Model_PlayerInventory& data, GachaType type, Box_Salesman* box) {
  _modelData = data;
  // Resets the base class's state for this item; the price label is filled from _price, so this
  // runs before UpdateTexts.
  Prepare(type, static_cast<int32_t>(data.Price), box);
  UpdateIcon();
  UpdateTexts();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Salesman_Buy_Item::UpdateIcon() {
  if (!_modelData || !_icon) return;
  _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _modelData->CodeName));
}

void Popup_Salesman_Buy_Item::UpdateTexts() {
  if (!_modelData) return;
  const auto record = DataFinder::General().FindClientPlayerInventoryCodeNameBy(_modelData->CodeName);
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_modelData->CodeName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  // A missing record and an unreadable amount both show as 0.
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " +
                         (record ? Amount(record->value) : engine::BigNumber(0)).ToString());
}

void Popup_Salesman_Buy_Item::Purchase_Process() {
  if (!_modelData) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  const Json_Model_PlayerInventory& row = *_modelData;
  // Parsing the list back from JSON yields records of its own, so the increment below doesn't
  // touch the amounts the game is using while the reply is pending.
  RecordList<Json_Client_PlayerInventory> copy =
      ParseRecordRows<Json_Client_PlayerInventory>(RecordRowsToJson(Managers::Data().Client_PlayerInventoryList));
  // Matches by Index, while the display above looks the record up by CodeName. The sum is done in
  // BigNumber, so an amount of "41" is stored as "42" whatever its size.
  for (const auto& record : copy)
    if (record && record->Index == row.Index) record->value = (Amount(record->value) + engine::BigNumber(1)).ToString();
  const std::string reason = _type == GachaType::Salesman_Item ? "Salesman_Item_Sale" : "";
  // The inventory rows go into the dump as plain JSON, unlike the costume and furniture rows,
  // which are compressed first.
  Send(reason, row.Index, "Purchase_Item", ServerManager::CreateDump("PlayerInventory", RecordRowsToJson(copy)));
}

// PurchaseComplete needs this before the reveal: it records the item in SalesmanManager and
// returns the code name to show.
std::string Popup_Salesman_Buy_Item::SelectGood() {
  if (!_modelData) return {};
  Managers::Salesman().SelectedItem = *_modelData;
  return _modelData->CodeName;
}

void Popup_Salesman_Buy_Item::Register() {
  engine::ComponentRegistry::Register<Popup_Salesman_Buy_Item>("Popup_Salesman_Buy_Item");
  PopupFacility::RegisterFactory("Popup_Salesman_Buy_Item", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Salesman_Buy_Item", {800, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Salesman_Buy_Item>();
    engine::GameObject* c = layout.container;
    popup->_icon = AddPanel(c, "Img_Icon", {0, 150}, {250, 250})->AddComponent<engine::ui::Image>();
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -30}, {700, 70});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -100}, {700, 60});
    engine::ui::Button* buy =
        AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Salesman_Buy_Item::Puchase_Item));
    // _priceTMP points at the button's own label, so the price appears on the button.
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 350}, "Close", OnPopup(root, &Popup_Salesman_Buy_Item::OnHide));
    return std::move(layout.root);
  });
}
