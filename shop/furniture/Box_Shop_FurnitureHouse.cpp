/*
 * Shows one house offer and keeps its state in step with what the player owns. Init fills the
 * fixed texts from the row, while CheckOwned picks the one element visible at the bottom and runs
 * again on each furniture gain while the box is enabled. Build has to come first, since Init uses
 * the widget pointers it assigns without checking them. Select passes the stored row to the shared
 * purchase popup.
 */
#include "shop/furniture/Box_Shop_FurnitureHouse.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shop/furniture/FurnitureOfferCommon.h"
#include "shop/gacha/GachaLevel.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Furniture.h"

// The box can be enabled before Init has given it a row, so the first check waits for the flag. On
// later enables the check catches up on gains missed while unsubscribed.
void Box_Shop_FurnitureHouse::OnEnable() {
  Managers::Observer().eGainFurniture.Add(this, &Box_Shop_FurnitureHouse::CheckOwned);
  if (_isInitialized) CheckOwned();
}

// Pairs with the Add in OnEnable, so a disabled box gets no more events; at shutdown the managers
// may already be gone.
void Box_Shop_FurnitureHouse::OnDisable() {
  if (Managers::Instance()) Managers::Observer().eGainFurniture.Remove(this, &Box_Shop_FurnitureHouse::CheckOwned);
}

void Box_Shop_FurnitureHouse::Init(const std::shared_ptr<Json_Model_Furniture>& row) {
  _serverFurniture = row;
  _isInitialized = true;
  _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, row->CodeName));
  _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(row->Price)));
  _nameTMP->SetText(TranslateHandler::ReadText(row->CodeName));
  // The opening level belongs to the row's set, not to the row itself. It has to be stored before
  // CheckOwned compares against it.
  _openLv = DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(row->Set_Kind).Open_Level;
  _openLvTMP->SetText(furniture_offer::OpenLevelText(_openLv));
  _decoPointTMP->SetText(furniture_offer::DecoPointText(row->DecoPoint));
  CheckOwned();
  Managers::Font().SetupFont({_nameTMP, _priceTMP, _openLvTMP, _decoPointTMP});
}

// The level is tested before ownership: with an opening level of 5, a player at level 4 sees the
// level panel even for an owned house, and at level 5 the owned button. The record is fetched anew
// each time because a gain may have created it.
void Box_Shop_FurnitureHouse::CheckOwned() {
  if (!_serverFurniture) return;
  _clientFurniture = DataFinder::Furniture().FindClientFurnitureBy(_serverFurniture->CodeName, false);
  _btnPurchase->SetActive(false);
  _btnOwned->SetActive(false);
  _openLevelPanel->SetActive(false);
  if (gacha::GachaLevel() < _openLv) _openLevelPanel->SetActive(true);
  else if (_clientFurniture && _clientFurniture->Owned) _btnOwned->SetActive(true);
  else _btnPurchase->SetActive(true);
}

// Tests neither level nor ownership, as the purchase button leading here is shown only when
// CheckOwned has passed both.
void Box_Shop_FurnitureHouse::Select() {
  if (_serverFurniture) furniture_offer::OpenPurchase(*_serverFurniture, GachaType::House);
}

std::string Box_Shop_FurnitureHouse::GetCodeName() const { return _serverFurniture ? _serverFurniture->CodeName : std::string(); }

std::unique_ptr<engine::GameObject> Box_Shop_FurnitureHouse::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_FurnitureHouse");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_FurnitureHouse>();
  box->_icon = AddPanel(r, "Img_Icon", {0, 60}, {280, 280})->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(r, "Txt_Name", {0, -110}, {320, 60});
  box->_decoPointTMP = AddLabel(r, "Txt_DecoPoint", {0, -160}, {320, 50});
  engine::Handle<engine::GameObject> handle(r);
  engine::GameObject* purchase = AddButton(r, "Btn_Purchase", {0, -230}, "", [handle] {
                                   if (handle)
                                     if (auto* b = handle->GetComponent<Box_Shop_FurnitureHouse>()) b->Select();
                                 })->gameObject();
  box->_btnPurchase = purchase;
  box->_priceTMP = AddLabel(purchase, "Txt_Price", {0, 0}, {240, 60});
  // A button with an empty action, serving purely as a mark. It shares its position with the
  // purchase button and the level panel, of which CheckOwned leaves one active.
  box->_btnOwned = AddButton(r, "Btn_Owned", {0, -230}, "Button_Owned", [] {})->gameObject();
  box->_openLevelPanel = AddPanel(r, "OpenLevelPanel", {0, -230}, {300, 80});
  box->_openLvTMP = AddLabel(box->_openLevelPanel, "Txt_OpenLv", {0, 0}, {300, 60});
  return root;
}
