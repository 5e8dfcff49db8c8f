#pragma once
// Furniture set abilities: its operations do nothing.

class FurnitureAbilityManager {
 public:
  void Init();
};
