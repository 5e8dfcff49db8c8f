#pragma once
// Guests and celebrities; the restaurant step fills it in.

class PurchaserManager {
 public:
  void Init();
  void Clear();
};
