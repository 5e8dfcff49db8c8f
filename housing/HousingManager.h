#pragma once
// Housing mode: whether it is on; Init and Clear do nothing.

class HousingManager {
 public:
  void Init();
  void Clear();

  // ---- Mode
  // Housing (furniture editing) mode is on.
  bool IsHousing = false;
};
