#pragma once
// A trouble-maker's walking: stopping loops "Wait" instead of "Idle"; the rest of the stop is the
// walking character's (not movable, agent off, arrival callback).
#include "world/characters/Movement.h"

class EnemyMovement : public Movement {
 public:
  template <class V>
  void Visit(V&) {}

  void StopMove() override;
};
