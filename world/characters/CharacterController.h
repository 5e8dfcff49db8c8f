#pragma once
// The base of every walking character: its state, its kind name, the animated furniture whose seat
// it uses, and the behaviour steps its skeleton calls when a furniture interaction ends.
#include <string>

#include "engine/core/Component.h"
#include "world/characters/CharacterState.h"

class SpineFurniture;

class CharacterController : public engine::Component {
 public:
  CharacterState State = CharacterState::Idle;
  // The character's kind name ("Salesman_002", "Enemy_001", ...), set by its template.
  std::string CharacterName;
  // The animated furniture whose seat the character uses; set and cleared by the seat.
  engine::Handle<SpineFurniture> ConnectedFurniture;

  void SetCharacterState(CharacterState state);

  // Stops the running behaviour: the character's routines end.
  virtual void StopBehaviour();
  // Starts walking to an empty spot: the state becomes Moving.
  virtual void MoveToEmpty();

  template <class V>
  void Visit(V& v) {
    v("CharacterName", CharacterName);
  }
};
