/*
 * Switches a decoration between its silhouette and its coloured object and animates the arrow.
 * Unlocking is one way: once Unlock has set its flag, Lock and further Unlock calls return at
 * once. Selection can go back and forth, and both directions look the arrow up first, so they do
 * not depend on Start having run.
 */
#include "restaurant/stations/CookwareDeco.h"

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// Negative x and positive y make the punch narrower and taller at first: from scale 1 towards
// about 0.93 by 1.14.
const engine::Vector3 kPunch{-0.07f, 0.14f, 0};
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kDustSize = 2;
constexpr float kStarBurstSize = 1.5f;
constexpr float kArrowRise = 1;
constexpr float kArrowSeconds = 0.5f;

}  // namespace

void CookwareDeco::Start() { SetSelectedArrow(); }

void CookwareDeco::OnDestroy() {
  // The bounce loops without end, so it is stopped here rather than left running on the arrow.
  if (engine::GameObject* arrow = _selectedArrow.Get()) engine::tween::Kill(arrow);
}

void CookwareDeco::SetSelectedArrow() {
  // An arrow already held is kept, so a later call cannot take a mid-bounce height as the resting
  // one.
  if (_selectedArrow) return;
  engine::GameObject* arrow = gameObject()->FirstChild();
  if (!arrow) return;
  _selectedArrow = arrow;
  _posY = arrow->transform().position().y;
}

void CookwareDeco::Lock() {
  if (_isUnlock) return;
  SilhouetteSetActive(true);
  if (engine::GameObject* colorful = _colorfulObj.Get()) colorful->SetActive(false);
}

void CookwareDeco::Unlock() {
  if (_isUnlock) return;
  _isUnlock = true;
  SilhouetteSetActive(false);
  if (engine::GameObject* colorful = _colorfulObj.Get()) colorful->SetActive(true);
  engine::tween::PunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  const engine::Vector2 at = transform().position().xy();
  Managers::Effect().PlayEffect(at, EffectType::Dust, kDustSize);
  Managers::Effect().PlayEffect(at, EffectType::StarBurst, kStarBurstSize);
}

void CookwareDeco::SelectedDeco() {
  // A repeated call leaves the running bounce alone instead of restarting it.
  if (_isSelected) return;
  _isSelected = true;
  SetSelectedArrow();
  engine::GameObject* arrow = _selectedArrow.Get();
  if (!arrow) return;
  arrow->SetActive(true);
  engine::Transform& t = arrow->transform();
  engine::tween::Kill(arrow);
  // A killed tween leaves the arrow wherever it was; without this reset the new bounce would start
  // from that height.
  engine::Vector3 rest = t.position();
  rest.y = _posY;
  t.SetPosition(rest);
  // With a resting height of 2 the arrow rises to 3 in half a second and returns in the next,
  // until killed.
  engine::tween::MoveY(t, _posY + kArrowRise, kArrowSeconds)
      ->SetEase(engine::tween::Ease::OutQuad)
      ->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void CookwareDeco::DeselectedDeco() {
  // The flag is not tested first, so a decoration that was never selected also gets its arrow
  // hidden.
  _isSelected = false;
  SetSelectedArrow();
  engine::GameObject* arrow = _selectedArrow.Get();
  if (!arrow) return;
  arrow->SetActive(false);
  engine::tween::Kill(arrow);
}

void CookwareDeco::SilhouetteSetActive(bool on) {
  if (engine::GameObject* silhouette = _silhouetteObj.Get()) silhouette->SetActive(on);
}
