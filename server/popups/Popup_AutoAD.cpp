/*
 * Runs a countdown routine while the popup is enabled and hands over to the advert manager when it
 * reaches zero. OnEnable and Init both start the countdown, OnDisable and OnCancle stop it, and
 * _countdown is the one handle they share. The reward is registered under kGrantKey with the
 * advert and paid under the same key in CompleteAD.
 */
#include "server/popups/Popup_AutoAD.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "engine/ui/Text.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"

void Popup_AutoAD::OnEnable() {
  SystemPopup::OnEnable();
  StartCountdown();
}

void Popup_AutoAD::OnDisable() { StopCountdown(); }

void Popup_AutoAD::Init() { StartCountdown(); }

void Popup_AutoAD::StartCountdown() {
  // Stopping first keeps a single routine when both OnEnable and Init have called this.
  StopCountdown();
  _countdown = StartRoutine(Countdown());
}

void Popup_AutoAD::StopCountdown() {
  if (_countdown) StopRoutine(_countdown);
  _countdown = {};
}

engine::Routine Popup_AutoAD::Countdown() {
  // Six numbers are shown but only five waits happen, so the advert starts as soon as 0 is set.
  for (int n = kCountdownFrom; n >= 0; --n) {
    if (_countTMP) _countTMP->SetText(fmt::format("{0}", n));
    if (n > 0) co_await engine::WaitSeconds{1};
  }
  // The handle is dropped first, so a StopCountdown during or after ShowAds does not stop the
  // routine from inside its own call.
  _countdown = {};
  // The advert may finish after the popup is gone; the handle then tests false and CompleteAD is
  // not called.
  engine::Handle<Popup_AutoAD> self(this);
  Managers::Ads().ShowAds(
      {owed_grants::MoneyGrant(kGrantKey, MoneyType::FishCoin, engine::BigNumber(kFishCoins), "AutoAD")},
      [self] {
        if (self) self->CompleteAD();
      },
      "AutoAD", engine::BigNumber(kFishCoins), this);
}

void Popup_AutoAD::CompleteAD() {
  Hide();
  owed_grants::Pay(kGrantKey, nullptr, true);
}

void Popup_AutoAD::OnCancle() {
  StopCountdown();
  Hide();
}

void Popup_AutoAD::Register() {
  PopupFacility::RegisterFactory("Popup_AutoAD", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("AutoAD", {700, 500});
    auto* popup = layout.root->AddComponent<Popup_AutoAD>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 170}, {600, 80}, "AutoAD_Title");
    popup->_countTMP = AddLabel(layout.container, "Txt_Count", {0, 20}, {200, 120});
    AddButton(layout.container, "Btn_Close", {0, -170}, "Cancel", OnPopup(layout.root.get(), &Popup_AutoAD::OnCancle));
    return std::move(layout.root);
  });
}
