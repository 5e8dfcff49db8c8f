#pragma once
// The seat hint over a character being dragged. Pooled: free while it has no target character;
// once a character takes it, it stays with that character. Shown and hidden by its active flag.
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CharacterController;

class UI_CharacterStateSpeech : public engine::Component, public IPoolable {
 public:
  engine::Handle<CharacterController> _target;  // empty once the character is gone

  bool IsPoolable() const override;
  void Init(CharacterController* target);
  void Show();
  void Hide();
};
