#pragma once
// Guests and celebrities: its operations do nothing.

class PurchaserManager {
 public:
  void Init();
  void Clear();
};
