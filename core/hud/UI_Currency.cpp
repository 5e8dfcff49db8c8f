/*
 * Joins a counter's emitter, arrival punch, wallet events and shop shortcut. Shot hands the
 * emission to flying_icons, and each arrival returns through the callback set in Awake to
 * Attracted or AttractedWithDisable. ListenToWallet leads the wallet's events to the derived
 * class's UpdateText, and StopListeningToWallet removes them again, with the counter's own address
 * as the key for both.
 */
#include "core/hud/UI_Currency.h"

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "core/hud/FlyingIcons.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"

void UI_Currency::Awake() {
  UI_Button::Awake();
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) {
    effect->attractor = _icon;
    engine::Handle<engine::Component> self(this);
    effect->particleArrived.Add(this, [this, self](int) {
      if (!self) return;
      // The flag is read on each arrival, so a change made after Awake still counts.
      if (_disableOnArrival) AttractedWithDisable();
      else Attracted();
    });
  }
  if (engine::GameObject* icon = _icon.Get()) _iconAttractedTween = flying_icons::MakeArrivalPunch(*icon);
}

void UI_Currency::OnDestroy() {
  UI_Button::OnDestroy();
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) effect->particleArrived.Remove(this);
  if (_iconAttractedTween) _iconAttractedTween->Kill();
}

void UI_Currency::Enable() { gameObject()->SetActive(true); }

void UI_Currency::Disable() {
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) effect->Stop();
  gameObject()->SetActive(false);
}

engine::BigNumber UI_Currency::IconCount(const engine::BigNumber& amount) {
  // The fraction stays: 25 gives 2.5, which makes the emitter run for 0.225 s. An amount of 5 is
  // raised to 1 and 1000 is cut to 10.
  return engine::BigNumber::Clamp(amount * engine::BigNumber(0.1), engine::BigNumber(1), engine::BigNumber(10));
}

void UI_Currency::Shot(const engine::BigNumber& amount, engine::GameObject* target) {
  if (!gameObject()->activeInHierarchy()) return;
  engine::ParticleSystem* effect = _attractedEffect.Get();
  if (!effect) return;
  const float count = static_cast<float>(IconCount(amount).ToDouble());
  flying_icons::Shoot(*effect, count, target, _canvas, *gameObject());
}

void UI_Currency::Attracted() {
  // Without an audio manager the sound is skipped, but the icon still punches.
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_CoinGet);
  flying_icons::Replay(_iconAttractedTween);
}

void UI_Currency::AttractedWithDisable() {
  Attracted();
  // The counter may be destroyed during the delay, so the callback holds a handle and does nothing
  // once that is empty. The cast back is valid because the handle was made from a UI_Currency.
  engine::Handle<engine::Component> self(this);
  DeferredCallHelper::DelayCallBack(
      kDisableAfterArrival,
      [self] {
        if (auto* counter = static_cast<UI_Currency*>(self.Get())) counter->Disable();
      },
      true);
}

void UI_Currency::ShotMessage(CurrencyShot shot) { Shot(shot.value, shot.target); }

void UI_Currency::ListenToWallet(MoneyType type) {
  ObserverManager& hub = Managers::Observer();
  // These lambdas hold this without a handle, so StopListeningToWallet has to run before the
  // counter is destroyed.
  hub.eGainMoneyByType.Add(this, [this](MoneyType t) { UpdateText(t); });
  hub.eUseMoneyByType.Add(this, [this](MoneyType t) { UpdateText(t); });
  // The events report only later changes; this call draws the amount held now.
  UpdateText(type);
}

void UI_Currency::StopListeningToWallet() {
  // When the managers are already gone, as can happen at shutdown, there is no hub left to
  // unsubscribe from.
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  hub.eGainMoneyByType.Remove(this);
  hub.eUseMoneyByType.Remove(this);
}

void UI_Currency::ShowAmount(std::string text) {
  engine::ui::Text* label = _heldTMP.Get();
  if (!label) return;
  label->SetText(std::move(text));
  Managers::Font().SetupFont(*label);
}

void UI_Currency::OpenShopShortcut(std::string_view panelCategory) {
  if (Managers::Tutorial().IsTutorial) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Shop);
  // The callbacks run after this method has returned, when the characters behind the view may no
  // longer exist, so they capture a string of their own.
  const std::string category(panelCategory);
  Managers::UI().PlayTransition(
      TransitionType::Ink,
      [category] {
        Managers::UI().GetPopup("Shop", true);
        // Each stage is started from the callback of the one before, so the tab is selected only
        // after the popup was requested, and the panel's category only after the tab.
        DeferredCallHelper::SkipFrame(
            [category] {
              Managers::UI().SendToOpenPopup("Shop", "SelectCategory", std::string("Currency"));
              if (category.empty()) return;
              DeferredCallHelper::DelayCallBack(
                  kMoneysPanelDelay,
                  [category] {
                    // The panel is looked up when the delay is over, not when the shop opens; if
                    // it is not found, the shop simply stays on the tab.
                    if (engine::GameObject* panel = engine::GameObject::FindGlobal("ShopMoneysPanel"))
                      panel->SendMessage("SelectCategory", category);
                  },
                  true);
            },
            kCategoryFrames);
      },
      InkSprite::Pattern_27);
}
