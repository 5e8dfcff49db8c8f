/*
 * Runs the balloon's cycle with two tweens: _spawnTweener counts down the wait and _moveTweener
 * carries the flight. A flight that completes schedules the next wait itself. A tap only ends the
 * flight and opens the popup, so the cycle goes on only once StartSpawn is called, which the popup
 * does when it closes and the automatic payment does after paying.
 */
#include "restaurant/balloon/AdvertisingBalloon.h"

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "world/touch/TouchSlots.h"

void AdvertisingBalloon::Awake() {
  _sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
  _boxCol2D = gameObject()->GetComponent<engine::BoxCollider2D>();
  SetTappable(false);
}

void AdvertisingBalloon::Start() { ScheduleSpawn(kDelaySeconds); }

void AdvertisingBalloon::OnDestroy() {
  if (_spawnTweener) _spawnTweener->Kill();
  if (_moveTweener) _moveTweener->Kill();
}

// Replaces a pending wait, so only one spawn is ever scheduled. The delay is remembered because
// Spawn repeats it while a tutorial runs: 60 s stays 60 s and 300 s stays 300 s.
void AdvertisingBalloon::ScheduleSpawn(float delay) {
  if (_spawnTweener) _spawnTweener->Kill();
  _spawnDelay = delay;
  engine::Handle<AdvertisingBalloon> self(this);
  _spawnTweener = engine::tween::DelayedCall(
      delay,
      [self] {
        if (self) self->Spawn();
      },
      true);
}

bool AdvertisingBalloon::IsSpawnPending() const { return _spawnTweener && _spawnTweener->IsActive(); }
bool AdvertisingBalloon::IsFlying() const { return _moveTweener && _moveTweener->IsActive(); }

void AdvertisingBalloon::Spawn() {
  if (Managers::Tutorial().IsTutorial) {
    ScheduleSpawn(_spawnDelay);
    return;
  }
  _spawnTweener.reset();
  engine::Vector3 corner{0, 0, 0};
  if (engine::Camera* cam = engine::Camera::main())
    corner = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0});
  // The start lies 20 units right of and 10 below the screen's bottom-right corner, out of sight.
  transform().SetPosition({corner.x + 20, corner.y - 10, 0});
  Movement();
  if (Managers::IAP().Apply_AutoBalloon) StartRoutine(Check_AutoBalloon());
  SetLayer("Object");
  SetTappable(true);
}

void AdvertisingBalloon::Movement() {
  const engine::Vector3 start = transform().position();
  engine::Handle<AdvertisingBalloon> self(this);
  // With SetSpeedBased, kSpeed is units per second and not a duration. From (30, -15) the target
  // is (-150, 45), about 190 units away, so the flight takes some 63 s after its delay.
  _moveTweener = engine::tween::Move(transform(), {-150, start.y + 60, 0}, kSpeed)
                     ->SetSpeedBased(true)
                     ->SetEase(engine::tween::Ease::Linear)
                     ->SetDelay(kFlightDelay)
                     ->OnComplete([self] {
                       if (!self) return;
                       self->_moveTweener.reset();
                       self->SetLayer("Default");
                       self->ScheduleSpawn(kDelaySeconds);
                     });
}

void AdvertisingBalloon::Selected() {
  const TutorialManager& tutorial = Managers::Tutorial();
  // While a tutorial runs, a tap counts only if the tutorial's touch check accepts the key None.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  // The flight is dropped before its end, so the 60 s wait of its completion is not scheduled;
  // StartSpawn sets the 300 s one.
  if (_moveTweener) {
    _moveTweener->Pause();
    _moveTweener->Kill();
    _moveTweener.reset();
  }
  Managers::UI().ShowPopup("AdvertisingBalloon", nullptr);
}

// Despite its name it spawns nothing at once: it ends the current visit and starts the long wait.
void AdvertisingBalloon::StartSpawn() {
  if (_moveTweener) _moveTweener->Kill();
  _moveTweener.reset();
  ScheduleSpawn(kTakenDelaySeconds);
  SetLayer("Default");
  SetTappable(false);
}

engine::Routine AdvertisingBalloon::Check_AutoBalloon() {
  co_await engine::WaitSeconds{kAutoPayDelay};
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Balloon);
  // An income of 50 a minute pays 500 coins, or 1500 with the remove-advert package.
  const engine::BigNumber perMin = Managers::Cookware().GetCookwarePricePerMin();
  if (Managers::IAP().Apply_RemoveAD)
    Managers::Game().GainMoney(MoneyType::Coin, perMin * kAdvertMinutes, "Reward_Auto_BalloonWithRemoveAD",
                               gameObject(), true, false, false);
  else
    Managers::Game().GainMoney(MoneyType::Coin, perMin * kFreeMinutes, "Reward_Auto_Balloon", gameObject(), true,
                               false, false);
  StartSpawn();
}

void AdvertisingBalloon::Subscribe() { SubscribeTouchSlots(this); }

int32_t AdvertisingBalloon::GetLayer() { return _sortingGroup ? _sortingGroup->sortingOrder : 0; }

float AdvertisingBalloon::GetYPos() { return transform().position().y; }

void AdvertisingBalloon::SetLayer(const char* layer) {
  if (_sortingGroup) _sortingGroup->sortingLayerName = layer;
}

void AdvertisingBalloon::SetTappable(bool on) {
  if (_boxCol2D) _boxCol2D->SetEnabled(on);
}
