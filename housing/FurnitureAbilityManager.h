#pragma once
// Furniture set abilities; the housing step fills it in.

class FurnitureAbilityManager {
 public:
  void Init();
};
