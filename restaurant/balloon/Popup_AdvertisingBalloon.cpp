/*
 * Offers the balloon's coins and pays them in two stages: the amount is first recorded as owed
 * under a key, then PayLater settles that key after a short delay. Confirm records the debt
 * itself, whereas ViewAD hands it to the advert call and CompleteAD only settles it. Hiding the
 * popup runs OnHideEffects, which restarts the balloon's wait whether or not anything was paid.
 */
#include "restaurant/balloon/Popup_AdvertisingBalloon.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/popups/PopupFacility.h"
#include "core/rewards/OwedGrants.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/scene/FindInScenes.h"
#include "engine/ui/Text.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/balloon/AdvertisingBalloon.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"

void Popup_AdvertisingBalloon::OnEnable() {
  SystemPopup::OnEnable();
  Init();
}

void Popup_AdvertisingBalloon::Init() {
  _balloon = engine::Handle<AdvertisingBalloon>(engine::FindInLoadedScenes<AdvertisingBalloon>());
  // The income is read once per showing, so the amount on the label and the amount paid agree even
  // if the income changes while the popup is open.
  _perMinValue = Managers::Cookware().GetCookwarePricePerMin();
  if (_valueTMP) {
    _valueTMP->SetText(TranslateHandler::ConvertValue(_perMinValue * AdvertisingBalloon::kFreeMinutes));
    Managers::Font().SetupFont(*_valueTMP);
  }
  // The advert label shows the ratio of the two offers, 30 minutes to 10; the German text has no
  // space before the 3.
  if (_adValueTMP)
    _adValueTMP->SetText(TranslateHandler::GetPlayerLanguageCode() == "German" ? "<sprite=0>x3" : "<sprite=0>x 3");
}

// The free offer and the advert get different keys, "Balloon_Reward_Balloon" and
// "Balloon_ADReward_Balloon", so their debts stay apart.
std::string Popup_AdvertisingBalloon::GrantKey(const char* cause) { return std::string("Balloon_") + cause; }

void Popup_AdvertisingBalloon::PayLater(const std::string& key) {
  // The callback captures copies and not the popup, which is already hiding when the payment falls
  // due.
  engine::Handle<AdvertisingBalloon> balloon = _balloon;
  DeferredCallHelper::DelayCallBack(
      kPayDelay,
      [key, balloon] {
        // If the managers are gone by then, nothing is paid here and the coins stay owed.
        if (!Managers::Instance()) return;
        owed_grants::Pay(key, balloon ? balloon->gameObject() : nullptr, true);
      },
      true);
}

void Popup_AdvertisingBalloon::Confirm() {
  // Stops a second tap during the hiding from recording the coins twice.
  if (_isHide) return;
  // Owed from the tap on, saved at once: the coins come with the effect, or at the next start
  // after a cut.
  const std::string key = GrantKey(kFreeCause);
  owed_grants::OweMoney(key, MoneyType::Coin, _perMinValue * AdvertisingBalloon::kFreeMinutes, kFreeCause);
  PayLater(key);
  Hide();
}

void Popup_AdvertisingBalloon::ViewAD() {
  if (_isHide) return;
  // The advert can outlast the popup, so the callback checks this handle before it touches the
  // popup.
  engine::Handle<Popup_AdvertisingBalloon> self(this);
  // Owed from the advert's reward on.
  Managers::Ads().ShowAds(
      {owed_grants::MoneyGrant(GrantKey(kAdvertCause), MoneyType::Coin,
                               _perMinValue * AdvertisingBalloon::kAdvertMinutes, kAdvertCause)},
      [self] {
        if (self) self->CompleteAD();
      },
      "AdvertisngBallon", _perMinValue * AdvertisingBalloon::kAdvertMinutes, this);
}

void Popup_AdvertisingBalloon::CompleteAD() {
  PayLater(GrantKey(kAdvertCause));
  Hide();
}

void Popup_AdvertisingBalloon::OnHideEffects() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Balloon);
  if (AdvertisingBalloon* balloon = _balloon.Get()) balloon->StartSpawn();
}

void Popup_AdvertisingBalloon::Register() {
  PopupFacility::RegisterFactory("Popup_AdvertisingBalloon", [] {
    using namespace popup_layout;
    PopupLayout layout = MakePopup("AdvertisingBalloon", {800, 700});
    auto* popup = layout.root->AddComponent<Popup_AdvertisingBalloon>();
    AddCodeLabel(layout.container, "Txt_Title", {0, 270}, {700, 80}, "AdvertisingBalloon_Title");
    // Init skips a label pointer that is still null, so the labels can be assigned after the
    // component is added.
    popup->_valueTMP = AddLabel(layout.container, "Txt_Value", {0, 120}, {500, 100});
    popup->_adValueTMP = AddLabel(layout.container, "Txt_ADValue", {180, -100}, {200, 80});
    AddButton(layout.container, "Btn_Confirm", {-180, -200}, "Confirm",
              OnPopup(layout.root.get(), &Popup_AdvertisingBalloon::Confirm));
    AddButton(layout.container, "Btn_ViewAD", {180, -200}, "AdvertisingBalloon_ViewAD",
              OnPopup(layout.root.get(), &Popup_AdvertisingBalloon::ViewAD));
    AddButton(layout.container, "Btn_Close", {330, 270}, "Close",
              OnPopup(layout.root.get(), &Popup_AdvertisingBalloon::Hide));
    return std::move(layout.root);
  });
}
