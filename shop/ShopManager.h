#pragma once
// The shop: it holds nothing yet; the town's start calls Init, which starts nothing.

class ShopManager {
 public:
  void Init() {}
};
