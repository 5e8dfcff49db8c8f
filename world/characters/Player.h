#pragma once
// The player's own character in the town: the registry's Player, named "Player"; it starts
// walking from the first start-up queue and wins every touch tie.
#include <climits>

#include "world/characters/DraggableCharacter.h"

class Player : public DraggableCharacter {
 public:
  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
  }

  void Awake() override;
  void Start() override;
  void Register() override;
  void Deregister() override;
  float GetYPos() override { return static_cast<float>(INT_MIN); }

  // A dialog with caster begins: the player stops and turns to it, and a walking caster turns back.
  void StartDialog(engine::GameObject* caster);
};
