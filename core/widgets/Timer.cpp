/*
 * Gives each of the first two clock hands its own endless linear tween from a random start. The
 * tween list is the only running state: starting refills it, stopping empties it, and IsRunning
 * just looks at whether it holds anything.
 */
#include "core/widgets/Timer.h"

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

void Timer::Start() { Start_Timer(); }

void Timer::OnDestroy() { Stop_Timer(); }

void Timer::Start_Timer() {
  // Old tweens are killed first, so that a second start does not leave two tweens turning one
  // hand.
  for (auto& t : tweens_)
    if (t) t->Kill();
  tweens_.clear();
  for (std::size_t i = 0; i < _clockHands.size() && i < 2; ++i) {
    engine::GameObject* hand = _clockHands[i].Get();
    if (!hand) continue;
    // The first hand starts between -360 and -180 degrees, the second between -180 and 0.
    const int angle = i == 0 ? engine::Random::Range(-360, -180) : engine::Random::Range(-180, 0);
    hand->transform().SetLocalEulerAngles({0, 0, static_cast<float>(angle)});
    const float turn = i == 0 ? kFirstHandTurn : kSecondHandTurn;
    // The goal lies 360 degrees below the start, for example -200 to -560. Both are the same pose,
    // so the loop restarts without a visible jump.
    auto tween = engine::tween::LocalRotate(hand->transform(), {0, 0, static_cast<float>(angle - 360)}, turn);
    tween->SetEase(engine::tween::Ease::Linear)->SetLoops(-1, engine::tween::LoopType::Restart);
    tweens_.push_back(tween);
  }
}

void Timer::Stop_Timer() {
  for (auto& t : tweens_)
    if (t) t->Kill();
  tweens_.clear();
  for (auto& h : _clockHands)
    if (engine::GameObject* hand = h.Get()) hand->transform().SetLocalEulerAngles({0, 0, 0});
}

bool Timer::IsRunning() const { return !tweens_.empty(); }
