#pragma once
// The base of every walking character: it carries the state and the character's name.
#include <string>

#include "engine/core/Component.h"
#include "world/characters/CharacterState.h"

class CharacterController : public engine::Component {
 public:
  CharacterState State = CharacterState::Idle;
  // The character's kind name ("Salesman_002", "Enemy_001", ...), set by its template.
  std::string CharacterName;

  void SetCharacterState(CharacterState state);

  template <class V>
  void Visit(V& v) {
    v("CharacterName", CharacterName);
  }
};
