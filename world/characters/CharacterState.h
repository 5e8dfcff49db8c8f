#pragma once
// The state of a walking character. The numeric order matters: code compares against it.

enum class CharacterState : int {
  Idle = 0,
  Moving = 1,
  PlayingWithFurniture = 2,
  Conversation = 3,
  WaitingForBus = 4,
  Boarding = 5,
  Entering = 6,
  Exiting = 7,
  PathFinding = 8,
  ChaseEnemy = 9,
  Attacking = 10,
  Eating = 11,
  ChewingFood = 12,
  WaitingLine = 13,
  FrontOfWaitingLine = 14,
  Selected = 15,
  Disabled = 16,  // retired: a pooled guest, salesman, enemy, tip collector or police is free again
};
