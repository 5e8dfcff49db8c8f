/*
 * Shows one furniture with its category, price and held count, and prepares the furniture records
 * as they would stand after buying it. Init fills the widgets from the stored row, and the buy
 * button reaches Purchase_Process through the base class's guarded Purchase. The new counts are
 * worked out on a copy of the client's list, which travels in the dump passed to Send. This code
 * leaves the live list untouched; SelectGood only names the good for the reveal after the server
 * accepts.
 */
#include "shop/salesman/Popup_Salesman_Buy_Furniture.h"

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/ServerManager.h"
#include "shop/SalesmanManager.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Furniture.h"

void Popup_Salesman_Buy_Furniture::Init(const Json_Model_Furniture& data, GachaType type, Box_Salesman* box) {
  _modelData = data;
  // Sets _price and clears the purchasing flag left from an earlier use; UpdateTexts below depends
  // on that price.
  Prepare(type, data.Price, box);
  UpdateIcon();
  UpdateTexts();
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Salesman_Buy_Furniture::UpdateIcon() {
  if (!_modelData) return;
  const Json_Model_Furniture& row = *_modelData;
  ResourceManager& resources = Managers::Resource();
  if (_icon) _icon->SetSprite(resources.GetSprite(AtlasType::Icon, row.CodeName));
  // The sprite name is built from the category number, so category 3 looks up
  // "FurnitureCategory_3" in the icon atlas.
  if (_categoryIcon)
    _categoryIcon->SetSprite(resources.GetSprite(AtlasType::Icon, "FurnitureCategory_" + engine::text::FormatInt(row.Category)));
  if (_animIcon) _animIcon->SetActive(row.Animated == 1);
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(row.CodeName, false);
  if (_ownedIcon) _ownedIcon->SetActive(record && record->Owned);
}

void Popup_Salesman_Buy_Furniture::UpdateTexts() {
  if (!_modelData) return;
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(_modelData->CodeName, false);
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_modelData->CodeName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  // Furniture can be held more than once, so this shows a real count, with 0 when the player has
  // no record of it yet.
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " + engine::text::FormatInt(record ? record->HeldQty : 0));
}

void Popup_Salesman_Buy_Furniture::Purchase_Process() {
  if (!_modelData) return;
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  const Json_Model_Furniture& row = *_modelData;
  // The list holds shared pointers, so copying it directly would share the records, and the edits
  // below would change the live ones before the server has answered. Going through JSON gives
  // separate records.
  RecordList<Json_Client_Furniture> copy =
      ParseRecordRows<Json_Client_Furniture>(RecordRowsToJson(Managers::Data().Client_FurnitureList));
  bool found = false;
  for (const auto& record : copy) {
    if (!record || record->Index != row.Index) continue;
    found = true;
    record->Owned = true;
    // Both counts rise by one for each purchase: a record with 2 held and 5 in total becomes 3 and
    // 6.
    record->HeldQty += 1;
    record->TotalQty += 1;
    // Only a notice still at 0 is raised to 1; any other value is kept, so buying another one
    // doesn't reset it.
    if (record->LibraryNotice == 0) record->LibraryNotice = 1;
    if (record->Notice == 0) record->Notice = 1;
  }
  // A first purchase may find no record with this Index, so one is added with the counts the loop
  // would have reached from zero. It goes only into the copy.
  if (!found) {
    auto added = std::make_shared<Json_Client_Furniture>();
    added->Index = row.Index;
    added->CodeName = row.CodeName;
    added->HeldQty = 1;
    added->Notice = 1;
    added->Owned = true;
    added->LibraryNotice = 1;
    added->TotalQty = 1;
    added->SelectedQty = 0;
    copy.push_back(added);
  }
  // A type outside these three leaves the reason empty, which makes Send refuse the purchase
  // before any diamonds are used.
  std::string reason;
  if (_type == GachaType::Salesman_Furniture) reason = "Salesman_Buy_Furniture";
  else if (_type == GachaType::Shop_Furniture || _type == GachaType::Furniture) reason = "Shop_Buy_Furniture";
  Send(reason, row.Index, "Purchase_Furniture",
       ServerManager::CreateDump("Furniture", Compression::CCompress(RecordRowsToJson(copy))));
}

// Stores the whole row in SalesmanManager and returns its code name, which PurchaseComplete passes
// to the reveal. Without a row it leaves the earlier selection in place.
std::string Popup_Salesman_Buy_Furniture::SelectGood() {
  if (!_modelData) return {};
  Managers::Salesman().SelectedFurniture = *_modelData;
  return _modelData->CodeName;
}

void Popup_Salesman_Buy_Furniture::Register() {
  engine::ComponentRegistry::Register<Popup_Salesman_Buy_Furniture>("Popup_Salesman_Buy_Furniture");
  PopupFacility::RegisterFactory("Popup_Salesman_Buy_Furniture", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Salesman_Buy_Furniture", {800, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Salesman_Buy_Furniture>();
    engine::GameObject* c = layout.container;
    popup->_icon = AddPanel(c, "Img_Icon", {0, 150}, {250, 250})->AddComponent<engine::ui::Image>();
    popup->_categoryIcon = AddPanel(c, "Img_Category", {-120, 260}, {60, 60})->AddComponent<engine::ui::Image>();
    // AddCodeLabel returns the text component, but UpdateIcon switches the whole object on or off,
    // so the game object is kept.
    popup->_animIcon = AddCodeLabel(c, "Txt_Animated", {250, 400}, {200, 60}, "Animated")->gameObject();
    popup->_ownedIcon = AddPanel(c, "Img_Owned", {120, 260}, {80, 50});
    popup->_ownedIcon->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -30}, {700, 70});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -100}, {700, 60});
    engine::ui::Button* buy =
        AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Salesman_Buy_Furniture::Puchase_Furniture));
    // UpdateTexts writes the price into this label, so renaming the button's "Txt_Label" child
    // would break the lookup.
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 350}, "Close", OnPopup(root, &Popup_Salesman_Buy_Furniture::OnHide));
    return std::move(layout.root);
  });
}
