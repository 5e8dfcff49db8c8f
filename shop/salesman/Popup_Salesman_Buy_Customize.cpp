/*
 * Shows one costume with its price and owned state, and prepares the records that buying it would
 * save. Init stores the row and the purchase state, then the two update methods read them back to
 * fill the widgets. The buy button goes through the base class's Purchase, which calls
 * Purchase_Process here; that checks the diamonds, builds the dump and passes it to Send. After
 * the server accepts, the base class calls SelectGood to learn what to reveal.
 */
#include "shop/salesman/Popup_Salesman_Buy_Customize.h"

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "shop/SalesmanManager.h"
#include "shop/costume/CostumeOwnedCopy.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Customize.h"
#include "world/characters/CostumeType.h"

void Popup_Salesman_Buy_Customize::Init(const Json_Model_Customize& data, GachaType type, Box_Salesman* box) {
  _modelData = data;
  // Has to come before UpdateTexts, which reads the _price set here. The same converted number is
  // shown, checked against the player's diamonds and charged, so the three can't differ.
  Prepare(type, static_cast<int32_t>(data.Price), box);
  UpdateIcon();
  UpdateTexts();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Salesman_Buy_Customize::UpdateIcon() {
  if (!_modelData) return;
  const Json_Model_Customize& row = *_modelData;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, CostumeIconName(row.Category, row.Attachment)));
  const auto record = DataFinder::Customize().FindClientCustomizeBy(row.CodeName, false);
  // A costume without a client record counts as not owned, so the mark is hidden; UpdateTexts
  // treats the missing record alike and shows 0.
  if (_ownedIcon) _ownedIcon->SetActive(record && record->Owned);
  if (_skinIcon) _skinIcon->SetActive(row.Category == static_cast<int>(CostumeType::SkinColor));
}

void Popup_Salesman_Buy_Customize::UpdateTexts() {
  if (!_modelData) return;
  const auto record = DataFinder::Customize().FindClientCustomizeBy(_modelData->CodeName, false);
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_modelData->CodeName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  // A costume is owned or not: the count is 1 or 0.
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " + (record && record->Owned ? "1" : "0"));
}

void Popup_Salesman_Buy_Customize::Purchase_Process() {
  if (!_modelData) return;
  // Stops before any records are built when the diamonds don't suffice, so nothing is sent and
  // _isPurchasing stays false.
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  const Json_Model_Customize& row = *_modelData;
  const RecordList<Json_Client_Customize> copy = CostumeRecordsOwning(row);
  // The reason depends on where the popup was opened: the salesman has his own, and the two shop
  // types share one. For another type it stays empty, and Send then returns false without
  // charging.
  std::string reason;
  if (_type == GachaType::Salesman_Customize) reason = "Salesman_Buy_Customize";
  else if (_type == GachaType::Shop_Customize || _type == GachaType::Customize) reason = "Shop_Buy_Customize";
  Send(reason, row.Index, "Purchase_Customize",
       ServerManager::CreateDump("Customize", Compression::CCompress(RecordRowsToJson(copy))));
}

// Called once the purchase is accepted and before the reveal opens, so SelectedCostume data in
// SalesmanManager already matches the code returned here.
std::string Popup_Salesman_Buy_Customize::SelectGood() {
  if (!_modelData) return {};
  Managers::Salesman().SelectedCustomize = *_modelData;
  return _modelData->CodeName;
}

void Popup_Salesman_Buy_Customize::Register() {
  engine::ComponentRegistry::Register<Popup_Salesman_Buy_Customize>("Popup_Salesman_Buy_Customize");
  PopupFacility::RegisterFactory("Popup_Salesman_Buy_Customize", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Salesman_Buy_Customize", {800, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Salesman_Buy_Customize>();
    engine::GameObject* c = layout.container;
    popup->_icon = AddPanel(c, "Img_Icon", {0, 150}, {250, 250})->AddComponent<engine::ui::Image>();
    popup->_ownedIcon = AddPanel(c, "Img_Owned", {120, 260}, {80, 50});
    popup->_ownedIcon->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
    popup->_skinIcon = AddPanel(c, "Img_Skin", {-120, 260}, {80, 50});
    popup->_skinIcon->AddComponent<engine::ui::Image>()->sprite = "Shop_SkinMark";
    // Hidden from the start, so the mark can't show before UpdateIcon has compared the category
    // with SkinColor.
    popup->_skinIcon->SetActive(false);
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -30}, {700, 70});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -100}, {700, 60});
    engine::ui::Button* buy =
        AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Salesman_Buy_Customize::Puchase_Customize));
    // The price is written on the buy button itself: its own label child becomes _priceTMP, which
    // UpdateTexts fills.
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 350}, "Close", OnPopup(root, &Popup_Salesman_Buy_Customize::OnHide));
    return std::move(layout.root);
  });
}
