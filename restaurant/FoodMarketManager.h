#pragma once
// The food market's objects; the restaurant step fills it in.

class FoodMarketManager {
 public:
  void Clear();
};
