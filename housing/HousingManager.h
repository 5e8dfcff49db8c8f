#pragma once
// Housing mode; the housing step fills it in.

class HousingManager {
 public:
  void Init();
  void Clear();

  // ---- Mode
  // Housing (furniture editing) mode is on.
  bool IsHousing = false;
};
