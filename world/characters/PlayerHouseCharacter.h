#pragma once
// The player's and the partner's figures inside the player's house. They stand a quarter of the
// time and walk the rest (the pause after a walk is 3 s), in every scene; they never look for
// seats or partners and are not in the character registry. A house without walkable cells leaves
// them at the standby point, facing right.
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "world/characters/DraggableCharacter.h"

class PlayerHouseCharacter : public DraggableCharacter {
 public:
  static constexpr float kHouseShiftSeconds = 3.0f;

  engine::Handle<engine::GameObject> _standbyPoint;

  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
    v("_standbyPoint", _standbyPoint);
  }

  // Placed by the house's walkable finder: at a random walkable cell, or at the standby point.
  void Spawn();
  // Not supported: house figures never register (std::logic_error).
  void Register() override;
  void Deregister() override;
  void StartBehaviour() override;
  void MoveToEmpty() override;
  void FindSeat() override;
};

// A resident's figure inside its own house: it stands, walks (3 s pause after a walk) or, half of
// the time, looks for a seat of its house; it never starts a conversation.
class ResidentHouseCharacter : public CharacterController {
 public:
  template <class V>
  void Visit(V& v) {
    CharacterController::Visit(v);
  }

  void Start() override;
  // Not supported (std::logic_error).
  void Register() override;
  void Deregister() override;
  void StartBehaviour() override;
  void MoveToEmpty() override;
};
