/*
 * Draws one furniture piece in a shop list and leads a tap on its price to the quantity popup. The
 * furniture_offer functions fill the face and tint the price without knowing the box, so they can
 * serve other boxes too. Init copies the row, shows the button of the row's currency and then lets
 * ShowPiece's result take that button away at the maximum. A tap runs through Buy_Furniture, which
 * checks the funds, to PurchaseAble, which opens the popup; no money is taken here.
 */
#include "shop/furniture/Box_Shop_Furniture.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/popup/Popup_Shop.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture_.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Furniture.h"

namespace furniture_offer {

// Each widget of the face is optional and skipped when null, but the result is worked out either
// way. A null record means the player holds none of the piece.
bool ShowPiece(PieceFace& face, const Json_Model_Furniture& row, const Json_Client_Furniture* record) {
  ResourceManager& resources = Managers::Resource();
  if (face.name) face.name->SetText(TranslateHandler::ReadText(row.CodeName));
  if (face.icon) face.icon->SetSprite(resources.GetSprite(AtlasType::Icon, row.CodeName));
  if (face.owned) face.owned->SetActive(record && record->Owned);
  if (face._icon_category)
    face._icon_category->SetSprite(resources.GetSprite(AtlasType::Icon, fmt::format("FurnitureCategory_{0}", row.Category)));
  if (face._icon_anim) {
    // The shop popup is looked up when a mark is first needed and then kept; if it has gone since,
    // the empty handle triggers a new lookup.
    if (!face._popupShop) face._popupShop = Managers::UI().PopupInstance<Popup_Shop>("Popup_Shop");
    const Popup_Shop* shop = face._popupShop.Get();
    // Only 1 and 2 have a mark, and they use entries 0 and 1 of AnimateIcons. The test also keeps
    // the index from becoming -1 for a row with 0.
    const bool animated = row.Animated == 1 || row.Animated == 2;
    face._icon_anim->SetActive(animated);
    if (animated && shop)
      if (auto* image = face._icon_anim->GetComponent<engine::ui::Image>()) image->sprite = shop->AnimateIcons[row.Animated - 1];
  }
  // With a MaxQty of 5, holding 4 still sells and holding 5 or more is sold out. A MaxQty of 0 is
  // sold out even without a record.
  const bool atMax = (record ? record->TotalQty : 0) >= row.MaxQty;
  if (face.sold) face.sold->SetActive(atMax);
  return atMax;
}

void TintPrice(const PieceFace& face, engine::ui::Text* label, const Json_Model_Furniture& row) {
  if (!label) return;
  const bool affordable = Managers::Game().CheckMoney(static_cast<MoneyType>(row.Money), row.Price, false);
  label->color = face._price_color[affordable ? 0 : 1];
}

}  // namespace furniture_offer

void Box_Shop_Furniture::Init(const Json_Model_Furniture& row) {
  _serverFurniture = row;
  _clientFurniture = DataFinder::Furniture().FindClientFurnitureBy(row.CodeName, false);
  _FurnitureName = TranslateHandler::ReadText(row.CodeName);
  // All three are hidden first, so a box filled again with another row does not keep the previous
  // currency's button.
  for (engine::GameObject* b : {_btn_Buy_Gold, _btn_Buy_Token, _btn_Buy_Crystal})
    if (b) b->SetActive(false);
  engine::ui::Text* label = nullptr;
  engine::GameObject* button = nullptr;
  // Money selects the pair: 0 gold, 1 crystal, 2 token. Any other value leaves both pointers null,
  // and the box shows no buy button.
  if (row.Money == 2) {
    label = _price_token;
    button = _btn_Buy_Token;
  } else if (row.Money == 1) {
    label = _price_crystal;
    button = _btn_Buy_Crystal;
  } else if (row.Money == 0) {
    label = _price_gold;
    button = _btn_Buy_Gold;
  }
  if (label) {
    label->SetText(TranslateHandler::GetPriceText(static_cast<MoneyType>(row.Money), row.Price));
    furniture_offer::TintPrice(_face, label, row);
  }
  if (button) button->SetActive(true);
  // Must follow the activation above, because at the maximum it hides the button again. ShowPiece
  // stands first in the condition so that the face is filled even when there is no button.
  if (furniture_offer::ShowPiece(_face, row, _clientFurniture.get()) && button) button->SetActive(false);
  Managers::Font().SetupFont({_face.name, _price_gold, _price_token, _price_crystal});
}

void Box_Shop_Furniture::Buy_Furniture() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const int money = _serverFurniture.Money;
  // Accepts the same three currencies that Init has buttons for, before the number is cast to
  // MoneyType.
  if (money < 0 || money > 2) return;
  // Tests the price of a single piece; the quantity is chosen afterwards in the popup.
  if (!Managers::Game().CheckMoney(static_cast<MoneyType>(money), _serverFurniture.Price, true)) return;
  PurchaseAble();
}

// The popup is opened before its instance is fetched, and the row and this box are handed over
// only if that instance exists.
void Box_Shop_Furniture::PurchaseAble() {
  Managers::UI().GetPopup("Shop_Purchase_Furniture", true);
  if (Popup_Shop_Purchase_Furniture_* quantity = Popup_Shop_Purchase_Furniture_::Instance())
    quantity->Init(_serverFurniture, this);
}

std::unique_ptr<engine::GameObject> Box_Shop_Furniture::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_Furniture");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_Furniture>();
  box->_face.icon = AddPanel(r, "Img_Icon", {0, 35}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_face.name = AddLabel(r, "Txt_Name", {0, -30}, {140, 30});
  box->_face._icon_category = AddPanel(r, "Img_Category", {-50, 75}, {36, 36})->AddComponent<engine::ui::Image>();
  engine::GameObject* anim = AddPanel(r, "Img_Animated", {50, 75}, {36, 36});
  anim->AddComponent<engine::ui::Image>();
  box->_face._icon_anim = anim;
  box->_face.owned = AddCodeLabel(r, "Txt_Owned", {0, 55}, {120, 30}, "Owned")->gameObject();
  box->_face.sold = AddCodeLabel(r, "Txt_Sold", {0, -72}, {140, 40}, "Item_Max")->gameObject();
  // The tap callback keeps a handle instead of the raw pointer, so a tap that outlives the box
  // does nothing.
  engine::Handle<engine::GameObject> handle(r);
  const auto tap = [handle] {
    if (handle)
      if (auto* b = handle->GetComponent<Box_Shop_Furniture>()) b->Buy_Furniture();
  };
  // Builds one hidden buy button and writes its price label straight into the box's field through
  // the pointer reference. The three buttons can share one position because Init shows at most one
  // of them.
  const auto buy = [&](const char* name, engine::ui::Text*& price) {
    engine::GameObject* button = AddButton(r, name, {0, -72}, "", tap)->gameObject();
    button->GetComponent<engine::ui::RectTransform>()->sizeDelta = {140, 44};
    if (engine::GameObject* label = button->FindChild("Txt_Label")) label->GetComponent<engine::ui::RectTransform>()->sizeDelta = {130, 36};
    price = AddLabel(button, "Txt_Price", {0, 0}, {130, 36});
    button->SetActive(false);
    return button;
  };
  box->_btn_Buy_Gold = buy("Btn_Buy_Gold", box->_price_gold);
  box->_btn_Buy_Token = buy("Btn_Buy_Token", box->_price_token);
  box->_btn_Buy_Crystal = buy("Btn_Buy_Crystal", box->_price_crystal);
  return root;
}
