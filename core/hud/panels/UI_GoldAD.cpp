/*
 * Runs a two-phase timer that slides an offer panel in and out, and pays coins for a completed
 * advert. _spawnType says what the countdown in _spawnTime means: 0 is the wait while hidden, 1
 * the stay on screen. CustomUpdate changes phase when the time runs out, and CompleteAD ends the
 * shown phase early. The camera-UI events change only the scale, so the timer keeps running while
 * the panel cannot be seen.
 */
#include "core/hud/panels/UI_GoldAD.h"

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/rewards/OwedGrants.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "server/AdvertisingManager.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"

namespace tw = engine::tween;

void UI_GoldAD::Awake() {
  Managers::UI().GoldAD = this;
  engine::ui::RectTransform* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) rect = gameObject()->AddComponent<engine::ui::RectTransform>();
  _rectTransform = engine::Handle<engine::ui::RectTransform>(rect);
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Add(this, [this] { Enable(); });
  hub.eDisableCameraUI.Add(this, [this] { Disable(); });
}

void UI_GoldAD::Start() {
  SetShowtime();
  Managers::Updater().RegisterCustomUpdate(this);
}

void UI_GoldAD::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void UI_GoldAD::OnDestroy() {
  if (_slide) _slide->Kill();
  _slide.reset();
  if (!Managers::Instance()) return;
  Managers::Updater().RemoveCustomUpdate(this);
  ObserverManager& hub = Managers::Observer();
  hub.eEnableCameraUI.Remove(this);
  hub.eDisableCameraUI.Remove(this);
  // Leaves the slot alone if another panel has taken it over.
  if (Managers::UI().GoldAD.Get() == this) Managers::UI().GoldAD = nullptr;
}

void UI_GoldAD::CustomUpdate() {
  // A tutorial freezes the countdown; the time left is kept and runs on afterwards.
  if (Managers::Tutorial().IsTutorial) return;
  _spawnTime -= engine::Time::deltaTime();
  if (_spawnTime > 0) return;
  // Both branches refill _spawnTime, so a phase change happens once per countdown and not on every
  // later frame.
  if (_spawnType == 1) Hide();
  else ShowPanel();
}

void UI_GoldAD::Slide(float x, tw::Ease ease) {
  // The running slide is killed first, otherwise two tweens would pull the same x position in
  // different directions.
  if (_slide) _slide->Kill();
  _slide.reset();
  engine::ui::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  _slide = tw::AnchorPosX(*rect, x, kSlideSeconds)->SetEase(ease)->SetTarget(this);
}

void UI_GoldAD::ShowPanel() {
  // Reopens the offer: ShowAD refuses presses from a finished advert until the panel comes in
  // again.
  _isReward = false;
  Slide(kShownX, tw::Ease::OutBack);
  SetReward();
  SetHidetime();
}

void UI_GoldAD::SetReward() {
  // The amount is fixed when the panel comes in, and ShowAD passes on this stored value, so the
  // label and the grant agree even if the per-minute price changes meanwhile. It is set before the
  // label test and does not depend on a label.
  _rewardValue = Managers::Cookware().GetCookwarePricePerMin() * engine::BigNumber(kRewardMinutes);
  engine::ui::Text* label = _rewardTMP.Get();
  if (!label) return;
  label->SetText("<sprite=0>+" + TranslateHandler::ConvertValue(_rewardValue));
  Managers::Font().SetupFont(*label);
}

void UI_GoldAD::Hide() {
  Slide(kHiddenX, tw::Ease::InBack);
  SetShowtime();
}

void UI_GoldAD::ShowAD() {
  if (Managers::Tutorial().IsTutorial || _isReward) return;
  const engine::Handle<UI_GoldAD> self(this);
  // The grant is handed over with the request under kGrantKey, and CompleteAD pays by that same
  // key, so the two must stay equal.
  Managers::Ads().ShowAds(
      {owed_grants::MoneyGrant(kGrantKey, MoneyType::Coin, _rewardValue, kRewardCause)},
      [self] {
        if (self) self->CompleteAD();
      },
      kAdvertCurrency, _rewardValue, this);
}

void UI_GoldAD::CompleteAD() {
  // Set before the slide out begins, because the panel is still on screen for that time and a
  // second press must not start another advert.
  _isReward = true;
  Hide();
  owed_grants::Pay(kGrantKey, gameObject(), true);
}

void UI_GoldAD::SetShowtime() {
  _spawnTime = kHiddenSeconds;
  _spawnType = 0;
}

void UI_GoldAD::SetHidetime() {
  _spawnTime = kShownSeconds;
  _spawnType = 1;
}

void UI_GoldAD::Enable() { gameObject()->transform().SetLocalScale({1, 1, 1}); }

// Zero scale hides the panel while the object stays active. Deactivating it would run OnDisable,
// which takes it off the updater and stops the countdown.
void UI_GoldAD::Disable() { gameObject()->transform().SetLocalScale({0, 0, 0}); }
