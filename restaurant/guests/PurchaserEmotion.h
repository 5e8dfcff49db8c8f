#pragma once
// The emotion icon over a guest. Bound once to its guest (Init), it stays that guest's; a play
// shows the emotion's sprite, grows from (0.5, 0.8) to 1.3 in 0.3 s with an upward punch, holds
// 1 s, shrinks away in 0.2 s and hides. Pooled: free while it has no owner.
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/characters/Emotion.h"

class PurchaserController;

class PurchaserEmotion : public engine::Component, public IPoolable {
 public:
  static constexpr float kHeight = 2.5f;

  engine::Handle<engine::SpriteRenderer> _emotionIcon;
  bool _hasOwner = false;  // true once bound to a guest

  template <class V>
  void Visit(V& v) {
    v("_emotionIcon", _emotionIcon);
  }

  void Awake() override;
  void OnDestroy() override;
  bool IsPoolable() const override;

  // Bound to the guest: parented 2.5 units above it; the sequence is built once.
  void Init(PurchaserController* purchaser);
  // Frown shows "UI_NPC_02" when a uniform draw is above 0.5, else "UI_NPC_03"; every other emotion
  // "UI_NPC_01"; the sequence restarts.
  void Play(Emotion emotion);
  void Enable();
  void Disable();

 private:
  engine::tween::SequencePtr _emotionSeq;
};
