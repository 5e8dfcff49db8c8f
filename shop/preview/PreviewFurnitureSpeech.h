#pragma once
// The name bubble of a set preview: placed 2 units above a piece, drawn over its siblings, showing
// the piece's name; it scales in and out over 0.25 s (tweens built once and restarted).
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class PreviewFurniture;

class PreviewFurnitureSpeech : public engine::Component {
 public:
  static constexpr float kTweenSeconds = 0.25f;
  static constexpr float kHeightAbove = 2.0f;

  engine::Handle<engine::ui::Text> _furnitureNameTMP;

  template <class V>
  void Visit(V& v) {
    v("_furnitureNameTMP", _furnitureNameTMP);
  }

  void Awake() override;
  void OnDestroy() override;

  void SetOnFurniture(PreviewFurniture* piece);
  void Enable();
  void Disable();

 private:
  engine::tween::TweenPtr _enableTween;
  engine::tween::TweenPtr _disableTween;
};
