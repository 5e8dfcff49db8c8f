/*
 * Sells the costume of the box chosen in the costume panel. Init copies that box's row and price
 * into the popup, and the purchase then works from the copies alone. Puchase_Customize guards the
 * tap, lets Purchase_Process check the diamonds and send the charge, and hides the popup without
 * waiting for the answer. The answer therefore reaches the popup and the panel through handles,
 * which may be empty by then. Init has to run before a purchase, because without a copied row
 * Purchase_Process does nothing.
 */
#include "shop/costume/Popup_Shop_Buy_Customize.h"

#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "state/Compression.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "shop/costume/Box_Shop_Customize.h"
#include "shop/costume/CostumeOwnedCopy.h"
#include "shop/costume/ShopCostumePanel.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/characters/CostumeType.h"

// Init runs again at each enable, so a popup shown a second time takes the box chosen last.
void Popup_Shop_Buy_Customize::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

// The old row is dropped before the panel is looked up. If no panel or no chosen box is found, the
// row stays empty and a tap on the buy button charges nothing.
void Popup_Shop_Buy_Customize::Init() {
  _isPurchasing = false;
  _modelData.reset();
  if (!_shopCostumePanel) _shopCostumePanel = ShopCostumePanel::Current();
  ShopCostumePanel* panel = _shopCostumePanel.Get();
  Box_Shop_Customize* box = panel ? panel->curBox_Customize() : nullptr;
  if (!box || !box->Data) return;
  // A copy, not a pointer into the box, so the sale does not depend on what the box holds later.
  _modelData = *box->Data;
  _type = GachaType::Shop_Customize;
  _price = box->Price;
  const Json_Model_Customize& row = *_modelData;
  // The icon name is the category's type name followed by the attachment. "_0000" is the
  // exception: category 0 gives "Hair_0000", any other category gives "None".
  const std::string design = std::string(CostumeTypeName(static_cast<CostumeType>(row.Category))) + row.Attachment;
  const std::string sprite = row.Attachment == "_0000" ? (row.Category == 0 ? "Hair_0000" : "None") : design;
  if (_customizeIcon) _customizeIcon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, sprite));
  if (_categoryIcon) {
    // The range check guards the index into the seven sprites: category 6 is the last one shown,
    // while 7 or a negative value hides the mark.
    const bool known = row.Category >= 0 && row.Category < 7;
    _categoryIcon->gameObject()->SetActive(known);
    if (known) _categoryIcon->sprite = _categorySprites[static_cast<std::size_t>(row.Category)];
  }
  const auto record = DataFinder::Customize().FindClientCustomizeBy(row.CodeName, false);
  if (_ownedIcon) _ownedIcon->SetActive(record && record->Owned);
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(row.CodeName));
  if (_priceTMP) _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(_price)));
  // The same code name is looked up among the furniture records for the held quantity; no record
  // shows 0.
  const auto held = DataFinder::Furniture().FindClientFurnitureBy(row.CodeName, false);
  if (_heldQtyTMP)
    _heldQtyTMP->SetText(TranslateHandler::ReadText("Message_Own") + " " + engine::text::FormatInt(held ? held->HeldQty : 0));
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

// Hide follows even when Purchase_Process sent nothing, for example with too few diamonds.
void Popup_Shop_Buy_Customize::Puchase_Customize() {
  if (Managers::Tutorial().IsTutorial) return;
  if (_isHide || _isPurchasing) return;
  Purchase_Process();
  Hide();
}

void Popup_Shop_Buy_Customize::Purchase_Process() {
  if (!_modelData) return;
  GameManager& game = Managers::Game();
  // This check and the type check below return before _isPurchasing is set, so neither has to
  // clear it.
  if (!game.CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  const Json_Model_Customize row = *_modelData;
  const RecordList<Json_Client_Customize> copy = CostumeRecordsOwning(row);
  std::string reason;
  if (_type == GachaType::Shop_Customize || _type == GachaType::Customize) reason = "Shop_Buy_Customize";
  else if (_type == GachaType::Salesman_Customize) reason = "Salesman_Buy_Customize";
  else return;
  const GachaType type = _type;
  engine::Handle<Popup_Shop_Buy_Customize> self(this);
  // Set before the call, so that a callback running inside UseDiamond could still clear it; set
  // afterwards, it would stay true.
  _isPurchasing = true;
  // The completion needs nothing of this popup, which closes while the call runs.
  const bool sent = game.UseDiamond(
      reason, row.Index, _price, "Purchase_Customize",
      ServerManager::CreateDump("Customize", Compression::CCompress(RecordRowsToJson(copy))),
      [self, type, code = row.CodeName, costumePanel = _shopCostumePanel] {
        // The handle gives null once the popup is destroyed. Only the flag depends on it; the
        // reveal below runs either way.
        if (Popup_Shop_Buy_Customize* popup = self.Get()) popup->_isPurchasing = false;
        // The costume is granted in the frame the server's acceptance arrives; the reveal shows it.
        Popup_Gacha::Reveal(type, code);
        // The panel is asked for its chosen box at completion, so no box pointer has to outlive
        // the server call.
        if (ShopCostumePanel* panel = costumePanel.Get())
          if (Box_Shop_Customize* box = panel->curBox_Customize()) box->CheckOwned();
      },
      [self] {
        if (Popup_Shop_Buy_Customize* popup = self.Get()) popup->_isPurchasing = false;
      });
  // A call that was not sent releases the button here.
  if (!sent) _isPurchasing = false;
}

void Popup_Shop_Buy_Customize::Register() {
  engine::ComponentRegistry::Register<Popup_Shop_Buy_Customize>("Popup_Shop_Buy_Customize");
  PopupFacility::RegisterFactory("Popup_Shop_Buy_Customize", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_Buy_Customize", {800, 800});
    engine::GameObject* root = layout.root.get();
    auto* popup = root->AddComponent<Popup_Shop_Buy_Customize>();
    engine::GameObject* c = layout.container;
    popup->_customizeIcon = AddPanel(c, "Img_Icon", {0, 150}, {250, 250})->AddComponent<engine::ui::Image>();
    popup->_categoryIcon = AddPanel(c, "Img_Category", {-120, 260}, {60, 60})->AddComponent<engine::ui::Image>();
    // The seven entries start with the same sprite, so a category from 0 to 6 finds a name.
    popup->_categorySprites.fill("Icon_Customize");
    popup->_ownedIcon = AddPanel(c, "Img_Owned", {120, 260}, {80, 50});
    popup->_ownedIcon->AddComponent<engine::ui::Image>()->sprite = "Shop_SoldOut";
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -30}, {700, 70});
    popup->_heldQtyTMP = AddLabel(c, "Txt_HeldQty", {0, -100}, {700, 60});
    engine::ui::Button* buy = AddButton(c, "Btn_Purchase", {0, -250}, "", OnPopup(root, &Popup_Shop_Buy_Customize::Puchase_Customize));
    // The price is written on the buy button's own label, which is created empty above and filled
    // by Init.
    popup->_priceTMP = buy->gameObject()->FindChild("Txt_Label")->GetComponent<engine::ui::Text>();
    AddButton(c, "Btn_Close", {340, 350}, "Close", OnPopup(root, &Popup_Shop_Buy_Customize::OnHide));
    // The root is a member of layout, not a local of its own, so it needs the explicit move to
    // leave it.
    return std::move(layout.root);
  });
}
