/*
 * Shows one landmark offer, with its effect running in a marquee, and decides whether it is
 * locked, owned or for sale. Init gathers the furniture row, its set's slot and the landmark data,
 * fills the widgets and ends in CheckCondition, which alone switches the four bottom elements.
 * While the box is enabled, each furniture gain runs CheckCondition again. A set opens either
 * through a resident or through a level, and HasResident tells which. Build must have assigned the
 * widgets before Init uses them.
 */
#include "shop/furniture/Box_Shop_FurnitureLandmark.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/widgets/scroll/SmoothLoopTextScroller.h"
#include "engine/ui/RectTransform.h"
#include "shop/furniture/FurnitureOfferCommon.h"
#include "shop/gacha/GachaLevel.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Furniture.h"

// Before Init there is no row to judge, so the check is skipped. Later enables repeat it because
// gains made while disabled did not reach the box.
void Box_Shop_FurnitureLandmark::OnEnable() {
  Managers::Observer().eGainFurniture.Add(this, &Box_Shop_FurnitureLandmark::CheckCondition);
  if (_isInitialized) CheckCondition();
}

void Box_Shop_FurnitureLandmark::OnDisable() {
  if (Managers::Instance())
    Managers::Observer().eGainFurniture.Remove(this, &Box_Shop_FurnitureLandmark::CheckCondition);
}

// Reads the slot data, so the answer means something only after Init has loaded it. An empty
// Open_Char means the set opens by level.
bool Box_Shop_FurnitureLandmark::HasResident() const { return !_shopFurnitureSlotData.Open_Char.empty(); }

// A landmark without an effect kind gives an empty text, and no conversion is tried.
std::string Box_Shop_FurnitureLandmark::EffectText(const Json_Model_Landmark& landmark) {
  if (landmark.Effect_Kind.empty()) return {};
  return TranslateHandler::ConvertEffectText(landmark.Effect_Kind, landmark.Value);
}

void Box_Shop_FurnitureLandmark::Init(const std::shared_ptr<Json_Model_Furniture>& row) {
  _isInitialized = true;
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  _serverFurnitureData = row;
  _clientFurnitureData = furniture.FindClientFurnitureBy(row->CodeName, false);
  // Loaded before any HasResident call below, since those calls read this member.
  _shopFurnitureSlotData = furniture.FindModelShopFurnitureSlotSetKindBy(row->Set_Kind);
  _landmarkData = furniture.FindFurnitureLandmarkBy(row->CodeName);

  ResourceManager& resources = Managers::Resource();
  _icon->SetSprite(resources.GetSprite(AtlasType::Icon, row->CodeName));
  // The resident's code is joined to a prefix: an Open_Char of "Bear" gives the sprite
  // "Housing_Bear" here and the text "Invite_Bear" further down. Without a resident both are left
  // alone, as their panel stays hidden.
  if (HasResident())
    _residentIcon->SetSprite(resources.GetSprite(AtlasType::Icon, "Housing_" + _shopFurnitureSlotData.Open_Char));

  _priceTMP->SetText(TranslateHandler::GetPriceText(MoneyType::Diamond, engine::BigNumber(row->Price)));
  _nameTMP->SetText(TranslateHandler::ReadText(row->CodeName));
  // The text goes to the scroller, not to a label, because the marquee's two labels belong to it.
  _smoothLoopTextScroller->SetText(EffectText(_landmarkData));
  _openLv = _shopFurnitureSlotData.Open_Level;
  _openLvTMP->SetText(furniture_offer::OpenLevelText(_openLv));
  if (HasResident())
    _requireResidentTMP->SetText(TranslateHandler::ReadText("Invite_" + _shopFurnitureSlotData.Open_Char));
  _decoPointTMP->SetText(furniture_offer::DecoPointText(row->DecoPoint));

  Managers::Font().SetupFont({_nameTMP, _abiltyTMP, _priceTMP, _openLvTMP, _requireResidentTMP, _decoPointTMP});
  // Comes last because it depends on the row, the slot data and _openLv set above.
  CheckCondition();
}

// Everything is hidden first, so each early return leaves exactly one element showing. The lock is
// tested before ownership, so a locked landmark never shows the owned or purchase button.
void Box_Shop_FurnitureLandmark::CheckCondition() {
  if (!_serverFurnitureData) return;
  _btnPurchase->SetActive(false);
  _btnOwned->SetActive(false);
  _openLevelPanel->SetActive(false);
  _requireResident->SetActive(false);
  // The two locks exclude each other. Without a resident, an opening level of 10 keeps a player at
  // level 9 on the level panel; with one, the level is not looked at and only owning the resident
  // counts.
  if (!HasResident()) {
    if (gacha::GachaLevel() < _openLv) {
      _openLevelPanel->SetActive(true);
      return;
    }
  } else if (!furniture_offer::ResidentOwned(_shopFurnitureSlotData.Open_Char)) {
    _requireResident->SetActive(true);
    return;
  }
  // Fetched again instead of reusing Init's copy, since the record may first appear with the gain
  // that caused this call.
  _clientFurnitureData = DataFinder::Furniture().FindClientFurnitureBy(_serverFurnitureData->CodeName, false);
  if (_clientFurnitureData && _clientFurnitureData->Owned) _btnOwned->SetActive(true);
  else _btnPurchase->SetActive(true);
}

// Relies on CheckCondition for the lock and ownership tests; before Init there is no row and the
// call does nothing.
void Box_Shop_FurnitureLandmark::Select() {
  if (_serverFurnitureData) furniture_offer::OpenPurchase(*_serverFurnitureData, GachaType::Landmark);
}

std::string Box_Shop_FurnitureLandmark::GetCodeName() const {
  return _serverFurnitureData ? _serverFurnitureData->CodeName : std::string();
}

std::unique_ptr<engine::GameObject> Box_Shop_FurnitureLandmark::Build() {
  using namespace popup_layout;
  auto root = engine::GameObject::CreateDetached("Box_Shop_FurnitureLandmark");
  engine::GameObject* r = root.get();
  auto* box = r->AddComponent<Box_Shop_FurnitureLandmark>();
  box->_icon = AddPanel(r, "Img_Icon", {0, 60}, {280, 280})->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(r, "Txt_Name", {0, -110}, {320, 60});
  box->_abiltyTMP = AddCodeLabel(r, "Txt_Ability", {-120, -150}, {100, 40}, "Landmark_Ability");
  // The marquee: a strip of two copies of the effect text inside a window beside "Ability".
  engine::GameObject* marquee = AddPanel(r, "Marquee_Effect", {40, -150}, {220, 40});
  engine::GameObject* strip = AddPanel(marquee, "Content", {0, 0}, {0, 40});
  auto* stripRect = strip->GetComponent<engine::ui::RectTransform>();
  // Anchors and pivot sit at the left middle, so the strip's x position is measured from the
  // window's left edge and moving it slides the text sideways.
  stripRect->anchorMin = stripRect->anchorMax = stripRect->pivot = {0, 0.5f};
  // The scroller sits on the fixed window and moves the strip inside it. Its three pointers must
  // be set before Init passes it a text.
  auto* scroller = marquee->AddComponent<SmoothLoopTextScroller>();
  scroller->scrollContent = stripRect;
  scroller->textA = AddLabel(strip, "Txt_EffectA", {0, 0}, {220, 40});
  scroller->textB = AddLabel(strip, "Txt_EffectB", {0, 0}, {220, 40});
  box->_smoothLoopTextScroller = scroller;
  box->_decoPointTMP = AddLabel(r, "Txt_DecoPoint", {0, -190}, {320, 40});
  // Held by the purchase callback in place of the raw pointer, so a tap after the box is destroyed
  // is ignored.
  engine::Handle<engine::GameObject> handle(r);
  engine::GameObject* purchase = AddButton(r, "Btn_Purchase", {0, -240}, "", [handle] {
                                   if (handle)
                                     if (auto* b = handle->GetComponent<Box_Shop_FurnitureLandmark>()) b->Select();
                                 })->gameObject();
  box->_btnPurchase = purchase;
  box->_priceTMP = AddLabel(purchase, "Txt_Price", {0, 0}, {240, 60});
  box->_btnOwned = AddButton(r, "Btn_Owned", {0, -240}, "Button_Owned", [] {})->gameObject();
  box->_openLevelPanel = AddPanel(r, "OpenLevelPanel", {0, -240}, {300, 80});
  box->_openLvTMP = AddLabel(box->_openLevelPanel, "Txt_OpenLv", {0, 0}, {300, 60});
  // The resident's picture and text are children of this panel, so CheckCondition hides or shows
  // all of it with one call. It shares its place with the two buttons and the level panel.
  box->_requireResident = AddPanel(r, "RequireResident", {0, -240}, {300, 100});
  box->_residentIcon =
      AddPanel(box->_requireResident, "Img_Resident", {-110, 0}, {80, 80})->AddComponent<engine::ui::Image>();
  box->_requireResidentTMP = AddLabel(box->_requireResident, "Txt_RequireResident", {40, 0}, {220, 60});
  return root;
}
