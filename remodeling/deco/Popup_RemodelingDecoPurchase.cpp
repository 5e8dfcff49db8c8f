/*
 * Fills, runs and builds the purchase confirmation. Register must have run before the popup can be
 * created by name; the factory then lays out its parts and ties the buttons to OnConfirm and
 * OnCancle. The opener calls Init with the row and a callback, and that callback does the actual
 * buying: the popup itself changes neither money nor ownership. IsPlayingAnimation is true from
 * enabling until the show animation has finished.
 */
#include "remodeling/deco/Popup_RemodelingDecoPurchase.h"

#include "core/AtlasType.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/BigNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "remodeling/deco/RemodelingDecoPurchaseTutorialHandler.h"
#include "remodeling/deco/RemodelingDecoTypeInfo.h"
#include "state/GameManager.h"

void Popup_RemodelingDecoPurchase::OnEnable() {
  SystemPopup::OnEnable();
  // Set again on each enable, so a popup that is shown a second time does not keep the false left
  // by its last opening.
  IsPlayingAnimation = true;
}

void Popup_RemodelingDecoPurchase::OnShowFinished() {
  SystemPopup::OnShowFinished();
  OnPopupOpenAnimationComplete();
}

// Copies the row and takes over the callback. The price colour is worked out once here and does
// not follow later spends.
void Popup_RemodelingDecoPurchase::Init(const Json_Model_Remodeling& modelData, std::function<void()> callback) {
  _modelData = modelData;
  onConfirm = std::move(callback);
  ResourceManager& resources = Managers::Resource();
  _decoIcon->SetSprite(resources.GetSprite(AtlasType::Icon, _modelData.DecoName));
  _categoryIcon->SetSprite(resources.GetSprite(
      AtlasType::Icon, remodeling_deco::CategoryName(static_cast<RemodelingDecoType>(_modelData.Category))));
  // A row without a code name gets an empty label instead of a translation lookup.
  _nameTMP->SetText(_modelData.CodeName.empty() ? std::string() : TranslateHandler::ReadText(_modelData.CodeName));
  // A price that does not parse is shown as 0, the same rule the decoration box uses.
  const engine::BigNumber price = engine::BigNumber::Parse(_modelData.Price).value_or(engine::BigNumber(0));
  _priceTMP->SetText("<sprite=4>" + TranslateHandler::ConvertValue(price));
  _priceTMP->color = Managers::Game().CheckMoney(MoneyType::Chur, price, false) ? engine::Color::White()
                                                                                  : engine::Color{1, 0, 0, 1};
}

void Popup_RemodelingDecoPurchase::OnConfirm() {
  if (_isHide) return;  // one purchase per confirmation
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // The callback runs before Hide, while the popup is still open. An empty callback is allowed and
  // the popup just closes.
  if (onConfirm) onConfirm();
  Hide();
}

void Popup_RemodelingDecoPurchase::OnCancle() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  Hide();
}

// Changes the shown price and its colour alone. What is charged comes from the callback's owner,
// which has to be put in its tutorial state separately. A later Init would bring the row's price
// back.
void Popup_RemodelingDecoPurchase::SetInTutorial() {
  _priceTMP->SetText("<sprite=4>0");
  _priceTMP->color = engine::Color::White();
}

void Popup_RemodelingDecoPurchase::Register() {
  engine::ComponentRegistry::Register<Popup_RemodelingDecoPurchase>("Popup_RemodelingDecoPurchase");
  PopupFacility::RegisterFactory("Popup_RemodelingDecoPurchase", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("RemodelingDecoPurchase", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_RemodelingDecoPurchase>();
    // The raw pointer serves the button handlers below, while layout.root keeps ownership until
    // the return.
    engine::GameObject* root = layout.root.get();
    engine::GameObject* c = layout.container;
    AddCodeLabel(c, "Txt_Title", {0, 280}, {700, 80}, "RemodelingDecoPurchase_Title");
    popup->_decoIcon = AddPanel(c, "Img_Deco", {0, 80}, {240, 240})->AddComponent<engine::ui::Image>();
    popup->_categoryIcon = AddPanel(c, "Img_Category", {-110, 180}, {60, 60})->AddComponent<engine::ui::Image>();
    popup->_nameTMP = AddLabel(c, "Txt_Name", {0, -80}, {700, 60});
    popup->_priceTMP = AddLabel(c, "Txt_Price", {0, -150}, {700, 60});
    auto* confirm =
        AddButton(c, "Btn_Confirm", {150, -260}, "Confirm", OnPopup(root, &Popup_RemodelingDecoPurchase::OnConfirm));
    auto* cancel =
        AddButton(c, "Btn_Cancel", {-150, -260}, "Cancel", OnPopup(root, &Popup_RemodelingDecoPurchase::OnCancle));
    // The lesson component sits on the same root and needs both buttons, so it is added after they
    // have been made.
    auto* lesson = layout.root->AddComponent<RemodelingDecoPurchaseTutorialHandler>();
    lesson->_purchaseBtn = confirm->gameObject();
    lesson->_cancleBtn = cancel->gameObject();
    // A member of a local is not moved implicitly on return, so std::move is needed to hand the
    // popup to the caller.
    return std::move(layout.root);
  });
}
