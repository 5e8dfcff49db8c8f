#pragma once
// The police officer's walking: a stop request while it attacks is ignored; otherwise it stops
// like any walking character (not movable, agent off, arrival callback) without changing the
// animation.
#include "engine/core/Object.h"
#include "world/characters/Movement.h"

class PoliceController;

class PoliceMovement : public Movement {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void StopMove() override;

 private:
  engine::Handle<PoliceController> _policeController;
};
