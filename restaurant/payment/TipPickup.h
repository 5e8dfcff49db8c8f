#pragma once
// What a station's tip coin and tip pouch share. The cash desk takes one of each from the pool
// and its first Spawn binds it to that station for good (no longer free for the pool). Enable lays
// it in the town (in its FoodMarketManager list), touchable, with its appear animation: a jump in
// place joined with a growth from nothing, built once at the station's tip spot. The player's tap
// (outside a tutorial, or when the tutorial accepts free taps) pays it out with effect and
// disables it; the tip collector takes it with StartSuckIn and pays it out without effect. A tip
// wins every tap that hits it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "world/touch/ITouchable.h"

class TipPickup : public engine::Component, public ITouchable, public IPoolable {
 public:
  static constexpr float kAppearSeconds = 0.7f;

  bool IsActivated = false;
  bool IsTouchable = false;
  bool _isConnected = false;  // bound to a station by the first Spawn

  void OnDestroy() override;

  void Enable();
  void Disable();
  void StartSuckIn() { IsTouchable = false; }
  bool IsEnableAnimationPlaying() const;

  // ITouchable
  void Selected() override;
  void Deselected() override {}
  void Subscribe() override;
  int32_t GetLayer() override { return INT_MAX; }
  float GetYPos() override { return static_cast<float>(INT_MIN); }

  bool IsPoolable() const override { return !_isConnected; }

 protected:
  // Pays the contents out; the tap passes true.
  virtual void PayOut(bool hasEffect) = 0;
  virtual void AddToList() = 0;
  virtual void RemoveFromList() = 0;
  // The appear animation up to scale, built on the first call and kept.
  void BuildEnableSequence(float scale);
  // A scale punch over the appear time, then the scale set to restScale.
  void PunchScale(float punch, float restScale);
  // The registry list of the kind: joined once, left (with any dead entries) on disable.
  template <class T>
  static void AddTo(std::vector<engine::Handle<T>>& list, T* self) {
    if (std::none_of(list.begin(), list.end(), [self](const auto& h) { return h.Get() == self; }))
      list.emplace_back(self);
  }
  template <class T>
  static void RemoveFrom(std::vector<engine::Handle<T>>& list, T* self) {
    std::erase_if(list, [self](const auto& h) { return h.Get() == self || !h; });
  }

 private:
  engine::tween::SequencePtr _enableSeq;
  engine::tween::TweenPtr _punch;
};
