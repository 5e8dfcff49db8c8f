#pragma once
// What the tip coin and the tip pouch share: the appear animation (a jump in place joined with a
// growth from nothing), the tap gate, the station list they join while enabled and the touch order
// under which a tip wins every tap.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace tipdrop {

// Built once at the object's current position; kept for Restart.
engine::tween::SequencePtr BuildAppearSequence(engine::GameObject& go, float scale, float seconds);
// The tap is taken: outside a tutorial, or when the tutorial accepts free taps.
bool TapAccepted();
void PlayTapSound();
// Growth punch by punch over seconds, then the scale set to restScale; replaces a running punch.
engine::tween::TweenPtr Punch(engine::GameObject& go, float punch, float restScale, float seconds,
                              const engine::tween::TweenPtr& running);

constexpr int32_t kLayer = INT_MAX;
constexpr float kYPos = static_cast<float>(INT_MIN);

template <class T>
void AddTo(std::vector<engine::Handle<T>>& list, T* item) {
  if (std::none_of(list.begin(), list.end(), [item](const auto& h) { return h.Get() == item; }))
    list.emplace_back(item);
}
template <class T>
void RemoveFrom(std::vector<engine::Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const auto& h) { return h.Get() == item || !h; });
}

}  // namespace tipdrop
