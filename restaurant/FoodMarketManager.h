#pragma once
// The food market's objects: its operations do nothing.

class FoodMarketManager {
 public:
  void Clear();
};
