/*
 * Connects a particle emitter to the spot its icons land on. Awake points the emitter at _target,
 * subscribes to its arrivals and builds the punch tween; OnDestroy undoes the subscription and
 * kills the tween. Shot turns an amount into an icon count and leaves the emission to
 * flying_icons, and each arrival comes back through Attracted, which replays the punch.
 * ShotMessage narrows a big number to int before it takes the same path.
 */
#include "core/hud/AttractedEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/AtlasType.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/hud/FlyingIcons.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "state/GameManager.h"

void AttractedEffect::Awake() {
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) {
    effect->attractor = _target;
    // The callback tests this handle before it uses the captured this, so an arrival after the
    // component is gone does nothing.
    engine::Handle<engine::Component> self(this);
    effect->particleArrived.Add(this, [this, self](int) {
      if (self) Attracted();
    });
  }
  if (engine::GameObject* punch = _punchTarget.Get()) _iconAttractedTween = flying_icons::MakeArrivalPunch(*punch);
}

void AttractedEffect::OnDestroy() {
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) effect->particleArrived.Remove(this);
  if (_iconAttractedTween) _iconAttractedTween->Kill();
}

int AttractedEffect::IconCount(int val) {
  const float tenth = static_cast<float>(val) * 0.1f;
  // 19 gives 1.9, cut to 1; 25 gives 2; 250 gives 25, capped to 10. Zero and negative values end
  // at 1, so a shot always has an icon.
  int count = static_cast<int>(std::trunc(tenth));
  if (count > 10) count = 10;
  if (count < 2) count = 1;
  return count;
}

void AttractedEffect::Shot(int val, engine::GameObject* target) {
  if (!gameObject()->activeInHierarchy()) return;
  engine::ParticleSystem* effect = _attractedEffect.Get();
  if (!effect) return;
  flying_icons::Shoot(*effect, static_cast<float>(IconCount(val)), target, _canvas, *gameObject());
}

void AttractedEffect::Attracted() { flying_icons::Replay(_iconAttractedTween); }

void AttractedEffect::Enable() { gameObject()->SetActive(true); }

void AttractedEffect::Disable() {
  if (engine::ParticleSystem* effect = _attractedEffect.Get()) effect->Stop();
  gameObject()->SetActive(false);
}

void AttractedEffect::ShotMessage(CurrencyShot shot) {
  const engine::BigNumber whole = engine::BigNumber::Truncate(shot.value);
  const int64_t v = whole.ToInt64();
  // The clamp runs in 64 bits, before the cast: 3000000000 becomes 2147483647 and still flies 10
  // icons, where a wrapped negative value would fly 1.
  Shot(static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)), shot.target);
}

void SpriteAttractedEffect::SetSprite(const std::string& iconName) {
  engine::ParticleSystem* effect = _attractedEffect.Get();
  if (!effect) return;
  const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, iconName);
  // An unknown icon name empties the sprite name, so the previous shot's icon is not kept.
  effect->sprite = sprite ? sprite->name : std::string();
}

void CatnipAttractedEffect::OnEnable() { Managers::UI().CatnipAttractedEffect = this; }
void CoffeeBeansAttractedEffect::OnEnable() { Managers::UI().CoffeeBeansAttractedEffect = this; }
void ChurAttractedEffect::OnEnable() { Managers::UI().ChurAttractedEffect = this; }
void CustumeAttractedEffect::OnEnable() { Managers::UI().CustumeAttractedEffect = this; }
void ProfileImageAttractedEffect::OnEnable() { Managers::UI().ProfileImageAttractedEffect = this; }
