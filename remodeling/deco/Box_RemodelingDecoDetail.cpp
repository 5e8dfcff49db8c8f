/*
 * Builds a decoration box, fills it from a table row and acts on its tap. Make lays out a hidden
 * box, Init stores the row with the player's record for it, and SetState derives from both the
 * state that OnSelected later switches on. A purchase goes through a popup whose callback comes
 * back to Purchased, which books the gain and the spend. After a purchase or a change of
 * appearance the panel is told to refresh its boxes, because more than the tapped one may be
 * affected. The price to pay is kept in _price, apart from the row, so that the tutorial can set
 * it to zero.
 */
#include "remodeling/deco/Box_RemodelingDecoDetail.h"

#include "core/popups/PopupLayout.h"
#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/transitions/TransitionType.h"
#include "core/utils/StringUtility.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "remodeling/RemodelingManager.h"
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"
#include "remodeling/deco/RemodelingDecoPanel.h"
#include "remodeling/deco/RemodelingDecoTypeInfo.h"
#include "remodeling/objects/RemodelableObject.h"
#include "server/EventLogic.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/StorableDataType.h"

namespace {

// The step pack is on offer while the main-screen special pack button says so.
bool SpecialPackable() {
  // With no button to ask, the pack counts as not on offer.
  const UI_SpecialPack* button = Managers::UI().IAPSpecialPack.Get();
  return button && button->SpecialPackable();
}

// A price text that does not parse counts as 0, so such a row is treated like a free one.
engine::BigNumber ParsePrice(const std::string& text) {
  return engine::BigNumber::Parse(text).value_or(engine::BigNumber(0));
}

}  // namespace

Box_RemodelingDecoDetail* Box_RemodelingDecoDetail::Make(engine::GameObject* parent, std::string name) {
  using namespace popup_layout;
  engine::GameObject* go = AddPanel(parent, std::move(name), {0, 0}, {200, 260});
  auto* box = go->AddComponent<Box_RemodelingDecoDetail>();
  auto* button = go->AddComponent<engine::ui::Button>();
  // The click handler holds a handle instead of the raw pointer, so a click that arrives after the
  // box is gone does nothing.
  engine::Handle<Box_RemodelingDecoDetail> self(box);
  button->onClick.Add(box, [self] {
    if (Box_RemodelingDecoDetail* b = self.Get()) b->OnSelected();
  });
  box->_decoIcon = AddPanel(go, "Img_Deco", {0, 40}, {150, 150})->AddComponent<engine::ui::Image>();
  box->_categoryIcon = AddPanel(go, "Img_Category", {-70, 110}, {50, 50})->AddComponent<engine::ui::Image>();
  box->_nameTMP = AddLabel(go, "Txt_Name", {0, -60}, {190, 40});
  box->_nameScroll = AddPanel(go, "NameScroll", {0, -60}, {190, 40});
  // Two copies of the name stand side by side, the second offset by exactly one label width (190),
  // so that one follows the other as the name scrolls.
  box->_nameTMPList = {AddLabel(box->_nameScroll, "Txt_Name_01", {0, 0}, {190, 40}),
                       AddLabel(box->_nameScroll, "Txt_Name_02", {190, 0}, {190, 40})};
  // The order must match StateObject, not State: index 3 is State_None and index 4 is State_IAP,
  // while State has NeedToIAP = 3 and None = 4. Indexing _stateObjects with a State value would
  // therefore swap these two.
  const char* states[] = {"State_Equipped", "State_Owned", "State_Purchase", "State_None", "State_IAP"};
  for (std::size_t i = 0; i < box->_stateObjects.size(); ++i)
    box->_stateObjects[i] = AddPanel(go, states[i], {0, -105}, {190, 50});
  box->_priceTMP = AddLabel(box->_stateObjects[kForSale], "Txt_Price", {0, 0}, {190, 50});
  // The box starts hidden with IsActivated false, which marks it as free until Enable is called
  // after Init.
  go->SetActive(false);
  return box;
}

void Box_RemodelingDecoDetail::Awake() {
  engine::Color::TryParseHtmlString("#784800", _brownColor);
  engine::Color::TryParseHtmlString("#FF8080", _redColor);
}

void Box_RemodelingDecoDetail::OnEnable() { Listen(true); }

void Box_RemodelingDecoDetail::OnDisable() { Listen(false); }

// Adds or removes the spend listener. The _listening flag keeps the two paired, so repeated calls
// with the same value neither add it twice nor remove it twice. Once Managers is gone there is no
// observer to reach, and the call returns without touching the flag.
void Box_RemodelingDecoDetail::Listen(bool on) {
  if (on == _listening || !Managers::Instance()) return;
  _listening = on;
  if (on)
    Managers::Observer().eUseMoneyByType.Add(this, &Box_RemodelingDecoDetail::UpdatePriceColor);
  else
    Managers::Observer().eUseMoneyByType.Remove(this, &Box_RemodelingDecoDetail::UpdatePriceColor);
}

// Points the box at a new row, and may be called again when the panel reuses the box. The record
// and the price are set first because SetState reads _clientData and SetTexts reads _price.
// Calling it again also replaces a tutorial price with the row's own.
void Box_RemodelingDecoDetail::Init(RemodelingDecoPanel* panel, const Json_Model_Remodeling& data,
                                    RemodelingDecoType decoType) {
  _panel = panel;
  _modelData = data;
  _decoType = decoType;
  _clientData = DataFinder::Remodeling().FindClientRemodelingBy(_modelData);
  _price = ParsePrice(_modelData.Price);
  SetState();
  SetImages();
  SetTexts();
}

// Picks the state by the first rule that holds: worn, owned, tied to an event code, Money 2, else
// for sale. Ownership comes before the event check, so an owned decoration stays usable after its
// event has ended. The text "Null" in EventCode means no event; an empty code does not count as
// that and ends as None.
void Box_RemodelingDecoDetail::SetState() {
  for (engine::GameObject* go : _stateObjects) go->SetActive(false);
  // State and visible object are set together, so the look of the box and the action of its tap
  // come from the same decision.
  auto show = [this](State state, StateObject object) {
    _state = state;
    _stateObjects[object]->SetActive(true);
  };
  if (IsEquipped()) {
    show(State::Equipped, kWorn);
  } else if (IsOwned()) {
    show(State::Owned, kOwned);
  } else if (_modelData.EventCode != "Null") {
    if (CheckEvent()) {
      show(State::NeedToIAP, kElsewhere);
      // While the pack is not on offer just the object is hidden. The state stays NeedToIAP, so a
      // tap still reaches MoveShop, which asks SpecialPackable again for the plain "SpecialPack"
      // code.
      if (_modelData.EventCode.find("SpecialPack") != std::string::npos && !SpecialPackable())
        _stateObjects[kElsewhere]->SetActive(false);
    } else {
      show(State::None, kNotAvailable);
    }
  } else if (_modelData.Money == 2) {
    show(State::NeedToIAP, kElsewhere);
  } else {
    show(State::NeedToPurchase, kForSale);
  }
}

void Box_RemodelingDecoDetail::SetImages() {
  ResourceManager& resources = Managers::Resource();
  _decoIcon->SetSprite(resources.GetSprite(AtlasType::Icon, _modelData.DecoName));
  _categoryIcon->SetSprite(resources.GetSprite(AtlasType::Icon, remodeling_deco::CategoryName(_decoType)));
}

void Box_RemodelingDecoDetail::SetTexts() {
  const std::string name = TranslateHandler::ReadText(_modelData.CodeName);
  _nameTMP->SetText(name);
  for (engine::ui::Text* t : _nameTMPList) t->SetText(name);
  // Either the scrolling pair or the single label is shown, not both; all three hold the same
  // text, so the switch needs no further update.
  const bool scrolls = remodeling_deco::NameScrolls(name);
  _nameScroll->SetActive(scrolls);
  _nameTMP->gameObject()->SetActive(!scrolls);
  _priceTMP->SetText("<sprite=4>" + TranslateHandler::ConvertValue(_price));
  RecolourPrice();
}

void Box_RemodelingDecoDetail::RecolourPrice() {
  // Brown when the player's Chur covers the price, red when it does not. This reads _price, so a
  // tutorial price of 0 is judged as 0.
  _priceTMP->color = Managers::Game().CheckMoney(MoneyType::Chur, _price, false) ? _brownColor : _redColor;
}

// Tells whether the row's event code is currently on offer. Codes are matched by substring and
// "SpecialPack" is tested first, so a code holding both words counts as a pack and skips the time
// check. An event that is not found, or a code with neither word, gives false.
bool Box_RemodelingDecoDetail::CheckEvent() const {
  const std::string& code = _modelData.EventCode;
  if (code == "Null") return false;
  if (code.find("SpecialPack") != std::string::npos) return true;
  if (code.find("Event") != std::string::npos) {
    const EventData* event = EventLogic::FindEventWith(code);
    return event && EventLogic::IsWithin(*event, ServerTime::Now());
  }
  return false;
}

void Box_RemodelingDecoDetail::UpdatePriceColor(MoneyType type) {
  // The price is in Chur, so spending another currency cannot change its colour.
  if (type == MoneyType::Chur) RecolourPrice();
}

void Box_RemodelingDecoDetail::OnSelected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  switch (_state) {
    case State::Owned: ChangeAppearance(); break;
    case State::NeedToPurchase: ShowPurchasePopup(); break;
    case State::NeedToIAP: MoveShop(); break;
    case State::Equipped:
    case State::None: break;
  }
}

// Wears the owned decoration on its object, plays the effect, saves the remodeling data and then
// refreshes the boxes, so that the one worn before can drop its mark. If there is no object for
// the category, nothing is changed or saved.
void Box_RemodelingDecoDetail::ChangeAppearance() {
  RemodelableObject* obj =
      Managers::Remodeling().GetRemodelableObject(static_cast<RemodelingDecoType>(_modelData.Category));
  if (!obj) return;
  obj->ChangeAppearance(_modelData.Index);
  obj->PlayChangedEffect();
  Managers::Data().Save(StorableDataType::Remodeling, false);
  if (RemodelingDecoPanel* panel = _panel.Get()) panel->UpdateStateAllBox();
}

void Box_RemodelingDecoDetail::ShowPurchasePopup() {
  // This one decoration cannot be bought while the remodel count is 0. The player gets a message
  // instead, and the check comes before the money check so that the message shows whatever the
  // balance is.
  if (_modelData.Index == kFirstRemodelIndex && Managers::Data().PlayerData()->Count_Remodeling == 0) {
    std::string text = TranslateHandler::ReadText("RemodelingCount");
    // The line break is part of the searched text, so a count on its own line moves up:
    // "Text\n{n}" becomes "Text 1".
    Murkhollow::Utils::StringUtility::ReplaceAll(text, "\n{n}", " 1");
    Managers::Game().SendMessage(text);
    return;
  }
  if (!Managers::Game().CheckMoney(MoneyType::Chur, _price, true)) return;
  auto* popup = Managers::UI().ShowPopup<Popup_RemodelingDecoPurchase>("RemodelingDecoPurchase");
  if (!popup) return;
  engine::Handle<Box_RemodelingDecoDetail> self(this);
  // The popup may outlive this box, so its callback goes through a handle and does nothing once
  // the box is gone.
  popup->Init(_modelData, [self] {
    if (Box_RemodelingDecoDetail* box = self.Get()) box->Purchased();
  });
}

// Leads to the place that offers the decoration, chosen by the exact event code: the special pack
// popup, the dessert cafe, or for the rest, including Money 2 rows with the code "Null", the
// shop's special packages.
void Box_RemodelingDecoDetail::MoveShop() {
  const std::string& code = _modelData.EventCode;
  UIManager& ui = Managers::UI();
  if (code == "SpecialPack") {
    // The special pack needs at least one remodel; before that the tap has no effect.
    if (Managers::Data().PlayerData()->Count_Remodeling < 1) return;
    if (SpecialPackable()) ui.ShowPopup("IAPSpecialPack");
    return;
  }
  if (code == "Event_Xmas25") {
    ui.PlayTransition(
        TransitionType::Ink,
        [] {
          if (!Managers::Instance()) return;
          Managers::UI().ShowPopupThen<engine::GameObject>("DessertCafe", [](engine::GameObject&) {
            const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_30_Content_00");
            // The event panel opens once this tutorial line is cleared. A line that is not found
            // counts as not cleared and gives "Normal".
            const std::string panel = line && line->Clear ? "Event_Xmas25" : "Normal";
            Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", panel);
          });
        },
        InkSprite::Pattern_26);
    Managers::Mission().ReceiveReport("Open_Dessert_Store", 1, false);
    return;
  }
  ui.PlayTransition(
      TransitionType::Ink,
      [] {
        if (!Managers::Instance()) return;
        UIManager& ui = Managers::UI();
        if (auto* popup = ui.VisiblePopup<IPopup>("Remodeling")) popup->ForcedHide();
        ui.ShowPopup("Shop");
        // The steps are spaced by two frames each: open the shop, then select its category, then
        // look for the panel inside it. The search covers active objects alone, so it has to wait
        // until the category has been shown.
        DeferredCallHelper::SkipFrame(
            [] {
              if (!Managers::Instance()) return;
              Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("SpecialPackage"));
              DeferredCallHelper::SkipFrame(
                  [] {
                    if (!Managers::Instance()) return;
                    if (engine::GameObject* shop = Managers::UI().PopupInstance<engine::GameObject>("Popup_Shop"))
                      for (engine::GameObject* go : shop->ActiveDescendants())
                        if (go->name() == "ShopSpecialPackagePanel") {
                          go->SendMessage("SelectCategory", std::string("Remodeling"));
                          return;
                        }
                  },
                  2);
            },
            2);
      },
      InkSprite::Pattern_27);
}

// Runs when the popup is confirmed. The gain comes before the count of owned decorations, so that
// the reported total can include the new one.
void Box_RemodelingDecoDetail::Purchased() {
  Managers::Game().GainRemodelingDeco(_modelData.Index);
  // Charges _price and not the row's price, so a purchase made after SetInTutorial costs 0.
  Managers::Game().UseMoney(MoneyType::Chur, _price, "RemodelingDeco");
  if (ServerManager* server = Managers::Server()) server->OnLog("RemodelingDeco", "Purchased", _modelData.CodeName, false);
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent(_modelData.CodeName, true, true);
  // Counts owned decorations with a price above 0. With owned ones priced 0, 500 and 1200 the
  // mission is told 2; a price that does not parse counts as 0 and is left out.
  int32_t owned = 0;
  for (const auto& record : Managers::Data().Client_RemodelingList)
    if (record && record->Owned && ParsePrice(DataFinder::Remodeling().FindModelRemodelingBy(record->Index).Price) > 0)
      ++owned;
  Managers::Mission().ReceiveReportAccumulation("Get_RemodelingDeco", owned, false);
  if (RemodelingDecoPanel* panel = _panel.Get()) panel->UpdateStateAllBox();
  // The bonus line is updated two frames later. The lambda takes its own copies and a handle to
  // the panel, so it does not depend on this box still holding the same row.
  engine::Handle<RemodelingDecoPanel> panel = _panel;
  const std::string effect = _modelData.Effect_Num;
  const RemodelingDecoType type = _decoType;
  DeferredCallHelper::SkipFrame(
      [panel, effect, type] {
        if (RemodelingDecoPanel* p = panel.Get()) p->UpdateEffectValue(effect, type);
      },
      2);
}

// Makes the decoration free for the lesson by clearing _price and redrawing the price text. The
// row keeps its price, so the purchase popup needs its own SetInTutorial to show 0.
void Box_RemodelingDecoDetail::SetInTutorial() {
  _price = engine::BigNumber(0);
  SetTexts();
}

// IsActivated tells the panel's CreateDetailBox that the box is taken; it must change together
// with the object's visibility.
void Box_RemodelingDecoDetail::Enable() {
  IsActivated = true;
  gameObject()->SetActive(true);
}

void Box_RemodelingDecoDetail::Disable() {
  IsActivated = false;
  gameObject()->SetActive(false);
}
