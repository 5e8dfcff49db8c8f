#pragma once
// The emotion bubble over a character: an icon named after its Emotion, shown at (2, 3) over the
// parent, growing to 1.5 in 0.4 s, held 2 s and shrunk away in 0.2 s, after which it hides itself.
// The icon reads the right way over a mirrored character. Pooled: free while its object is
// inactive.
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/characters/Emotion.h"

class CharacterEmotion : public engine::Component, public IPoolable {
 public:
  static constexpr float kShowSeconds = 0.4f;
  static constexpr float kHoldSeconds = 2.0f;
  static constexpr float kHideSeconds = 0.2f;
  static constexpr float kScale = 1.5f;

  engine::Handle<engine::SpriteRenderer> _icon;

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
  }

  void Awake() override;
  void OnDestroy() override;
  bool IsPoolable() const override;

  void SetEmotion(Emotion emotion);
  void Enable();
  void Disable();

 private:
  engine::tween::SequencePtr _enableSeq;
};
