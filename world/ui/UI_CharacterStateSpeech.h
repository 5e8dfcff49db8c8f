#pragma once
// The seat hint over a character being dragged: it sits 4.5 units above its target every frame.
// Pooled: free while it has no target character; once a character takes it, it stays with that
// character. Shown and hidden by its active flag.
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class CharacterController;

class UI_CharacterStateSpeech : public engine::Component, public IPoolable {
 public:
  static constexpr float kHeight = 4.5f;

  engine::Handle<engine::ui::Image> _icon;      // scene-set
  engine::Handle<CharacterController> _target;  // empty once the character is gone

  template <class V>
  void Visit(V& v) {
    v("_icon", _icon);
  }

  bool IsPoolable() const override;
  void Init(CharacterController* target);
  // Moves above the target once, then shows.
  void Enable();
  void Disable();
  void Update() override;

 private:
  void Follow();
};
