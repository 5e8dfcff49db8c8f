#pragma once
// The four idle behaviours a walking character draws from.

enum class CharacterBehaviourType : int {
  StandStill = 0,
  MoveToEmpty = 1,
  FindFurniture = 2,
  FindInterlocutor = 3,
};
