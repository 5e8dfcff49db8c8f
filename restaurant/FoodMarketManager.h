#pragma once
// The food market's objects: the rides of the scene (each ride lists itself when created).
#include <vector>

#include "engine/core/Object.h"

class Rides;

class FoodMarketManager {
 public:
  std::vector<engine::Handle<Rides>> RidesList;
  // Empties the scene's lists.
  void Clear();
};
