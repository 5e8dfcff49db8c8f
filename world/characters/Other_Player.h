#pragma once
// A character of a visited player's town, named "Other_Player"; it starts walking from the first
// start-up queue.
#include "world/characters/DraggableCharacter.h"

class Other_Player : public DraggableCharacter {
 public:
  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
  }

  void Start() override;
  void Register() override;
  void Deregister() override;
  void StartDialog(engine::GameObject* caster);
};
