#pragma once
// Housing mode; the housing step fills it in.

class HousingManager {
 public:
  void Init();
  void Clear();
};
