/*
 * Shows one furniture row and keeps its marks current. Make builds the widgets, Init fills them
 * from the row, and the observer events then rerun just the check they concern. Select and
 * Selected are different things: Select opens the purchase, while Selected and Deselected only
 * switch the arrow. A tap on the box goes to the popup's SelectBox, so the popup decides about the
 * selection.
 */
#include "shop/sets/Box_Shop_FurnitureSetLearnMore.h"

#include <fmt/format.h>

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Player.h"

namespace {
constexpr int32_t kWallCategory = 5;
// Furniture of this set kind never shows the owned mark, even when it is owned.
constexpr int32_t kOwnedMarkHiddenSetKind = 18;
}  // namespace

void Box_Shop_FurnitureSetLearnMore::OnEnable() {
  ObserverManager& hub = Managers::Observer();
  // The callbacks hold a bare pointer and are filed under this box, so OnDisable must remove them
  // under the same key. Events sent while the box is inactive are not heard; Init brings the owned
  // mark and the lock up to date.
  hub.eGachaLevelUp.Add(this, [this] { CheckUnlock(); });
  hub.eGainFurniture.Add(this, [this] { CheckOwned(); });
  hub.eChangeShopMode.Add(this, [this] { ChangeMode(); });
}

void Box_Shop_FurnitureSetLearnMore::OnDisable() {
  ObserverManager& hub = Managers::Observer();
  hub.eGachaLevelUp.Remove(this);
  hub.eGainFurniture.Remove(this);
  hub.eChangeShopMode.Remove(this);
}

void Box_Shop_FurnitureSetLearnMore::Init(std::shared_ptr<Json_Model_Furniture> row) {
  _data = std::move(row);
  // A null row leaves the widgets as they were, and the later checks and Select return early.
  if (!_data) return;
  // Has to be known before the price is written, which depends on it; Select reads it too.
  _isNomalKind = _data->Set_Kind == 0;
  if (_icon) _icon->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, _data->CodeName));
  if (_nameTMP) _nameTMP->SetText(TranslateHandler::ReadText(_data->CodeName));
  if (_priceTMP)
    _priceTMP->SetText(_isNomalKind ? std::string() : TranslateHandler::GetPriceText(MoneyType::Diamond, _data->Price));
  if (_decoPointTMP) _decoPointTMP->SetText(fmt::format("<sprite=11>{}", _data->DecoPoint));
  if (_iconAnim) _iconAnim->SetActive(_data->Animated == 1);
  // The sprite name is built from the number, so category 5 needs an icon named
  // "FurnitureCategory_5".
  if (_iconCategory)
    _iconCategory->SetSprite(Managers::Resource().GetSprite(AtlasType::Icon, fmt::format("FurnitureCategory_{}", _data->Category)));
  CheckOwned();
  FontManager& fonts = Managers::Font();
  for (engine::ui::Text* label : {_nameTMP, _priceTMP, _decoPointTMP})
    if (label) fonts.SetupFont(*label);
  CheckUnlock();
}

void Box_Shop_FurnitureSetLearnMore::Select() {
  // Relies on the lock worked out by the last CheckUnlock. A touch count of 0, as with a mouse
  // click, passes; only a second finger is refused.
  if (!_data || Managers::Tutorial().IsTutorial || _isNomalKind || _isLock || engine::Input::touchCount() > 1) return;
  OpenFurniturePurchase(*_data);
}

void Box_Shop_FurnitureSetLearnMore::Selected() {
  if (_arrow) _arrow->SetActive(true);
}

void Box_Shop_FurnitureSetLearnMore::Deselected() {
  if (_arrow) _arrow->SetActive(false);
}

void Box_Shop_FurnitureSetLearnMore::CheckOwned() {
  if (!_data || !_owned) return;
  // Ownership is looked up afresh by code name at each call, so a gain of any furniture can simply
  // rerun this.
  _owned->SetActive(_data->Set_Kind != kOwnedMarkHiddenSetKind && furniture_sets::IsOwned(_data->CodeName));
}

void Box_Shop_FurnitureSetLearnMore::CheckUnlock() {
  if (!_data) return;
  if (_reqLevelTMP) _reqLevelTMP->SetText(TranslateHandler::ConvertLvText("LvOpen", kWallFurnitureRequiredLevel));
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player record the level counts as 0, which keeps wall furniture locked.
  const int32_t level = player ? player->GachaLevel : 0;
  // Both conditions must hold: category 5 at level 2 is locked, at level 3 it is open, and
  // category 4 is open at any level.
  _isLock = _data->Category == kWallCategory && level < kWallFurnitureRequiredLevel;
  if (_levelLockPanel) _levelLockPanel->SetActive(_isLock);
}

void Box_Shop_FurnitureSetLearnMore::ChangeMode() {
  Deselected();
  Popup_Shop_FurnitureSetLearnMore* popup = LearnMorePopup();
  // Only the change into information mode touches the price. The text is written by Init alone, so
  // another mode does not bring it back here.
  if (popup && popup->ShopMode == FurnitureShopMode::Mode_Info && _priceTMP) _priceTMP->SetText({});
}

const std::string& Box_Shop_FurnitureSetLearnMore::FurnitureName() const {
  // The function returns a reference, so the empty name must outlive the call; a temporary would
  // dangle.
  static const std::string kNone;
  return _data ? _data->CodeName : kNone;
}

Popup_Shop_FurnitureSetLearnMore* Box_Shop_FurnitureSetLearnMore::LearnMorePopup() {
  // Searched upwards through the parents on first use and then kept. If the box has no such popup
  // above it yet, the handle stays empty and the next call searches again.
  if (!_learnMorePopup)
    _learnMorePopup = engine::Handle<Popup_Shop_FurnitureSetLearnMore>(
        gameObject()->GetComponentInParent<Popup_Shop_FurnitureSetLearnMore>());
  return _learnMorePopup.Get();
}

// Returns the box unfilled: its texts, icons and marks mean nothing until Init has run.
Box_Shop_FurnitureSetLearnMore* Box_Shop_FurnitureSetLearnMore::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {240, 300});
  auto* box = go->AddComponent<Box_Shop_FurnitureSetLearnMore>();
  // Both click callbacks go through this handle, so a click that arrives after the box is
  // destroyed does nothing.
  engine::Handle<Box_Shop_FurnitureSetLearnMore> self(box);
  engine::GameObject* face = AddPanel(go, "Btn_Box", {0, 20}, {240, 260});
  face->AddComponent<engine::ui::Image>()->sprite = "Box_Frame";
  face->AddComponent<engine::ui::Button>()->onClick.Add(box, [self] {
    Box_Shop_FurnitureSetLearnMore* b = self.Get();
    if (!b) return;
    if (Popup_Shop_FurnitureSetLearnMore* popup = b->LearnMorePopup()) popup->SelectBox(b);
  });
  box->_icon = AddPanel(face, "Img_Icon", {0, 30}, {160, 160})->AddComponent<engine::ui::Image>();
  // The icon lies over the button face and takes no taps itself, so they reach Btn_Box; the
  // category icon is treated alike.
  box->_icon->raycastTarget = false;
  box->_iconCategory = AddPanel(face, "Img_Category", {-90, 100}, {50, 50})->AddComponent<engine::ui::Image>();
  box->_iconCategory->raycastTarget = false;
  box->_arrow = AddPanel(go, "Obj_Arrow", {0, 160}, {60, 40});
  box->_arrow->SetActive(false);
  box->_iconAnim = AddPanel(face, "Obj_Animated", {90, 100}, {50, 50});
  box->_owned = AddPanel(face, "Obj_Owned", {0, 30}, {160, 60});
  box->_nameTMP = AddLabel(face, "Txt_Name", {0, -70}, {230, 40});
  box->_decoPointTMP = AddLabel(face, "Txt_DecoPoint", {0, -105}, {230, 36});
  // Hangs on the box and not on Btn_Box, so a tap here runs Select without also selecting the box
  // in its popup.
  engine::GameObject* purchase = AddPanel(go, "Btn_Purchase", {0, -130}, {230, 70});
  purchase->AddComponent<engine::ui::Image>()->sprite = "Btn_Base";
  purchase->AddComponent<engine::ui::Button>()->onClick.Add(box, [self] {
    if (Box_Shop_FurnitureSetLearnMore* b = self.Get()) b->Select();
  });
  box->_priceTMP = AddLabel(purchase, "Txt_Price", {0, 0}, {220, 60});
  // Spans the full 240 by 300 of the box, face and purchase button together. It starts hidden, and
  // CheckUnlock shows it when needed.
  box->_levelLockPanel = AddPanel(go, "Obj_LevelLock", {0, 0}, {240, 300});
  box->_reqLevelTMP = AddLabel(box->_levelLockPanel, "Txt_ReqLevel", {0, 0}, {230, 60});
  box->_levelLockPanel->SetActive(false);
  return box;
}
