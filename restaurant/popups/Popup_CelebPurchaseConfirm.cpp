/*
 * Asks for confirmation before a celebrity is bought with diamonds. Init stores the cell and the
 * price, OnPurchase checks the balance and passes the purchase to the cell, which does the actual
 * buying. The popup itself neither takes diamonds nor grants the celebrity.
 */
#include "restaurant/popups/Popup_CelebPurchaseConfirm.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "state/GameManager.h"

void Popup_CelebPurchaseConfirm::Init(Box_CelebRecruit* box, int32_t price) {
  _box = box;
  _price = price;
  if (_txtPrice) _txtPrice->SetText(fmt::format("<sprite=1>{0}", engine::text::FormatInt(price)));
}

void Popup_CelebPurchaseConfirm::OnPurchase() {
  // With too few diamonds the question stays open and the cell is not called.
  if (!Managers::Game().CheckMoney(MoneyType::Diamond, engine::BigNumber(_price), true)) return;
  // The cell is held by handle because the list destroys its cells when it is rebuilt; if it is
  // gone, the popup just closes without a purchase.
  if (Box_CelebRecruit* box = _box.Get()) box->OnPurchaseUseDiamond();
  Hide();
}

void Popup_CelebPurchaseConfirm::OnHide() { Hide(); }

void Popup_CelebPurchaseConfirm::OnHideEffects() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}

void Popup_CelebPurchaseConfirm::ForcedHide() {
  // The flag is set before the base call, so a second or nested call returns here.
  if (_isHide) return;
  _isHide = true;
  SystemPopup::ForcedHide();
}

void Popup_CelebPurchaseConfirm::Register() {
  engine::ComponentRegistry::RegisterOperation<Popup_CelebPurchaseConfirm>("Init", &Popup_CelebPurchaseConfirm::InitPacked);
  PopupFacility::RegisterFactory("Popup_CelebPurchaseConfirm", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("CelebPurchaseConfirm", {800, 600});
    auto* popup = layout.root->AddComponent<Popup_CelebPurchaseConfirm>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 220}, {700, 80}, "CelebPurchase_Title");
    popup->_txtPrice = AddLabel(layout.container, "Txt_Price", {0, 40}, {600, 80});
    AddButton(layout.container, "Btn_Buy", {150, -200}, "Buy", OnPopup(layout.root.get(), &Popup_CelebPurchaseConfirm::OnPurchase));
    AddButton(layout.container, "Btn_Close", {-150, -200}, "Close", OnPopup(layout.root.get(), &Popup_CelebPurchaseConfirm::OnHide));
    return std::move(layout.root);
  });
}
