#include "shop/popup/Popup_Shop_NotEnough_Moneys.h"

#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

std::string WithGoShop(const char* code) {
  return TranslateHandler::ReadText(code) + "\n" + TranslateHandler::ReadText("Message_GoShop");
}

}  // namespace

void Popup_Shop_NotEnough_Moneys::Init(MoneyType type) {
  _shopType.clear();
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
    case MoneyType::Chur: show(TranslateHandler::ReadText("Message_ChurShortage"), "Currency"); break;
    case MoneyType::Catnip:
    case MoneyType::CoffeeBeans:
      show(TranslateHandler::ReadText(type == MoneyType::Catnip ? "Message_CatnipShortage" : "Message_CoffeeBeansShortage"),
           "Currency");
      if (rect) rect->anchoredPosition = {0, 0};
      break;
    default: break;
  }
  Managers::Font().InitFontsInPopup(transform(), "Container");
}

void Popup_Shop_NotEnough_Moneys::Hide() {
  if (_isHide) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  SystemPopup::Hide();
}

void Popup_Shop_NotEnough_Moneys::Register() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_Shop_NotEnough_Moneys>("Popup_Shop_NotEnough_Moneys");
  ComponentRegistry::RegisterOperation<Popup_Shop_NotEnough_Moneys>("Init", &Popup_Shop_NotEnough_Moneys::InitPacked);
  PopupFacility::RegisterFactory("Popup_Shop_NotEnough_Moneys", [] {
    using namespace boot_popups;
    PopupLayout layout = MakePopup("Shop_NotEnough_Moneys", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_Shop_NotEnough_Moneys>();
    popup->_content = AddCodeLabel(layout.container, "Txt_Content", kContentPosition, {700, 240}, "Message_Shortage");
    AddButton(layout.container, "Btn_Close", {300, 240}, "", OnPopup(layout.root.get(), &Popup_Shop_NotEnough_Moneys::Hide));
    return std::move(layout.root);
  });
}
