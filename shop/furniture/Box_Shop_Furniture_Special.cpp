/*
 * Shows one special piece with at most one of three buy buttons. Init picks the button and price
 * label by the row's Money, lets the shared ShowPiece fill the face, and hides the button again if
 * that returns true. Build makes the three buttons at the same place, all hidden, with one tap
 * handler that leads to Buy_Furniture, which reads currency and price from the row Init stored.
 */
#include "shop/furniture/Box_Shop_Furniture_Special.h"

#include "core/popups/PopupLayout.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Furniture.h"

void Box_Shop_Furniture_Special::Init(const Json_Model_Furniture& row) {
  _serverFurniture = row;
  const auto record = DataFinder::Furniture().FindClientFurnitureBy(row.CodeName, false);
  const bool owned = record && record->Owned;
  // The parent of all three buttons is hidden for an owned piece, so none of them shows whatever
  // Money says; a missing record counts as not owned.
  if (_btn_Buys) _btn_Buys->SetActive(!owned);
  // The box may be bound again to a row with another currency, so the button of the earlier one
  // must go first.
  for (engine::GameObject* b : {_btn_Buy_Gold, _btn_Buy_Token, _btn_Buy_Crystal})
    if (b) b->SetActive(false);
  engine::ui::Text* label = nullptr;
  engine::GameObject* button = nullptr;
  // Money 0 is gold, 1 crystal and 2 token; another value leaves button and label null, and no
  // button is shown.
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
  if (button) button->SetActive(true);
  if (label) {
    label->SetText(engine::text::FormatInt(row.Price));
    furniture_offer::TintPrice(_face, label, row);
  }
  if (furniture_offer::ShowPiece(_face, row, record.get()) && button) button->SetActive(false);
  Managers::Font().SetupFont({_face.name, _price_gold, _price_token, _price_crystal});
}

void Box_Shop_Furniture_Special::Buy_Furniture() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  const int money = _serverFurniture.Money;
  // Rejects values that have no button before the cast to MoneyType.
  if (money < 0 || money > 2) return;
  if (Managers::Game().CheckMoney(static_cast<MoneyType>(money), _serverFurniture.Price, true)) PurchaseAble();
}

std::unique_ptr<engine::GameObject> Box_Shop_Furniture_Special::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_Furniture_Special");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_Furniture_Special>();
  box->_face.icon = AddPanel(r, "Img_Icon", {0, 35}, {100, 100})->AddComponent<engine::ui::Image>();
  box->_face.name = AddLabel(r, "Txt_Name", {0, -30}, {140, 30});
  box->_face._icon_category = AddPanel(r, "Img_Category", {-50, 75}, {36, 36})->AddComponent<engine::ui::Image>();
  engine::GameObject* anim = AddPanel(r, "Img_Animated", {50, 75}, {36, 36});
  anim->AddComponent<engine::ui::Image>();
  box->_face._icon_anim = anim;
  box->_face.owned = AddCodeLabel(r, "Txt_Owned", {0, 55}, {120, 30}, "Owned")->gameObject();
  box->_face.sold = AddCodeLabel(r, "Txt_Sold", {0, -72}, {140, 40}, "Item_Max")->gameObject();
  box->_btn_Buys = AddPanel(r, "Btn_Buys", {0, -72}, {140, 44});
  engine::Handle<engine::GameObject> handle(r);
  const auto tap = [handle] {
    if (handle)
      if (auto* b = handle->GetComponent<Box_Shop_Furniture_Special>()) b->Buy_Furniture();
  };
  // price is a reference to a member of the box, so one call sets up both the button and its
  // label. The button's own text is empty, because Txt_Price carries the amount.
  const auto buy = [&](const char* name, engine::ui::Text*& price) {
    engine::GameObject* button = AddButton(box->_btn_Buys, name, {0, 0}, "", tap)->gameObject();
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
