/*
 * Explains a currency shortage in words and takes the player to the shop tab where that currency
 * is sold. Init runs first and leaves a shop type behind; MoveCategoryMoneys reads it later and
 * reduces it to one of two sub-tabs. The tab is chosen first and the sub-tab by a delayed call,
 * whether the shop was open or had to be opened. Register ties the layout, the component and the
 * Init operation to the names other code uses.
 */
#include "shop/popup/Popup_Shop_NotEnough_Moneys.h"

#include <any>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/UIManager.h"
#include "engine/scene/FindInScenes.h"
#include "shop/popup/Popup_Shop.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Puts the shop invitation on a second line. Chur, Catnip and CoffeeBeans do without it, because
// Init hides the move button for them.
std::string WithGoShop(const char* code) {
  return TranslateHandler::ReadText(code) + "\n" + TranslateHandler::ReadText("Message_GoShop");
}

}  // namespace

// Undoes what an earlier call may have changed before it picks a case: a call for Coin after one
// for Catnip on the same instance would otherwise keep the label at 0 and the button hidden. A
// type without a case leaves the label's text alone and the shop type empty.
void Popup_Shop_NotEnough_Moneys::Init(MoneyType type) {
  _shopType.clear();
  if (_moveBtn) _moveBtn->SetActive(true);
  auto* rect = _content ? _content->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (rect) rect->anchoredPosition = kContentPosition;
  const auto show = [this](const std::string& text, const char* shopType) {
    if (_content) _content->SetText(text);
    _shopType = shopType;
  };
  switch (type) {
    case MoneyType::Coin: show(WithGoShop("Message_CoinShortage"), "Currency"); break;
    case MoneyType::Diamond: show(WithGoShop("Message_DiaShortage"), "Diamond"); break;
    case MoneyType::FishCoin: show(WithGoShop("Message_FurnitureCoinShortage"), "Currency"); break;
    case MoneyType::Chur:
      show(TranslateHandler::ReadText("Message_ChurShortage"), "Currency");
      if (_moveBtn) _moveBtn->SetActive(false);
      break;
    case MoneyType::Catnip:
    case MoneyType::CoffeeBeans:
      show(TranslateHandler::ReadText(type == MoneyType::Catnip ? "Message_CatnipShortage" : "Message_CoffeeBeansShortage"),
           "Currency");
      if (rect) rect->anchoredPosition = {0, 0};
      if (_moveBtn) _moveBtn->SetActive(false);
      break;
    default: break;
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

namespace {

// The currency panel of the open shop switches to sub-tab.
void SelectCurrencySubTab(const std::string& subTab) {
  // The panel is looked up by object name when the call runs, so if none is found the sub-tab
  // stays as it is.
  if (engine::GameObject* panel = engine::FindNamedInLoadedScenes("ShopMoneysPanel"))
    panel->SendMessage("SelectCategory", std::any(subTab));
}

}  // namespace

void Popup_Shop_NotEnough_Moneys::MoveCategoryMoneys() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  // Two outcomes only: "Diamond" stays "Diamond", while "Currency" and the empty type both become
  // "Moneys".
  const std::string subTab = _shopType == "Diamond" ? "Diamond" : "Moneys";
  UIManager& ui = Managers::UI();
  if (ui.IsPopupVisible("Shop")) {
    engine::GameObject* shopObject = ui.GetPopup("Shop", false);
    Popup_Shop* shop = shopObject ? shopObject->GetComponent<Popup_Shop>() : nullptr;
    if (ui.IsPopupVisible("Shop_FurnitureSetLearnMore")) {
      if (engine::GameObject* learnMore = ui.GetPopup("Shop_FurnitureSetLearnMore", false))
        if (auto* popup = learnMore->GetComponent<PopupBase>()) popup->ForcedHide();
      if (shop) shop->ShowPanel();
    }
    if (shop) {
      shop->SelectCategory("Currency");
      shop->EnablePanel();
    }
    // The lambda copies the sub-tab's name and not this, because the popup closes right after and
    // the call runs later.
    DeferredCallHelper::DelayCallBack(kSubTabDelayOpen, [subTab] { SelectCurrencySubTab(subTab); }, true);
    ForcedHide();
    return;
  }
  ui.PlayTransition(
      TransitionType::Ink,
      [subTab] {
        // The transition calls back later, when the managers may already be gone.
        if (!Managers::Instance()) return;
        // Closing everything has to come before the show, or it would take the new shop down as
        // well.
        Managers::UI().ForcedHideAllPopup();
        Managers::UI().ShowPopupThen<engine::GameObject>("Shop", [subTab](engine::GameObject&) {
          Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Currency"));
          // This path waits 0.2 where the open shop waits 0.1.
          DeferredCallHelper::DelayCallBack(kSubTabDelayClosed, [subTab] { SelectCurrencySubTab(subTab); }, true);
        });
      },
      InkSprite::Pattern_27);
}

void Popup_Shop_NotEnough_Moneys::Hide() {
  // OnHide leads here too, so a repeated close stops before a second sound and a second base Hide.
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SystemPopup::Hide();
}

void Popup_Shop_NotEnough_Moneys::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Shop_NotEnough_Moneys>("Popup_Shop_NotEnough_Moneys");
  ComponentRegistry::RegisterOperation<Popup_Shop_NotEnough_Moneys>("Init", &Popup_Shop_NotEnough_Moneys::InitPacked);
  PopupFacility::RegisterFactory("Popup_Shop_NotEnough_Moneys", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("Shop_NotEnough_Moneys", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_Shop_NotEnough_Moneys>();
    popup->_content = AddCodeLabel(layout.container, "Txt_Content", kContentPosition, {700, 240}, "Message_Shortage");
    // The button's whole object is kept, since Init shows or hides it as one.
    popup->_moveBtn = AddButton(layout.container, "Btn_Move", {0, -200}, "Button_GoShop",
                                OnPopup(layout.root.get(), &Popup_Shop_NotEnough_Moneys::MoveCategoryMoneys))
                          ->gameObject();
    AddButton(layout.container, "Btn_Close", {300, 240}, "Close", OnPopup(layout.root.get(), &Popup_Shop_NotEnough_Moneys::Hide));
    // The root is a member of a local, which a return does not move by itself.
    return std::move(layout.root);
  });
}
