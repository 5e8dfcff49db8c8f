#pragma once
// The station registry: the stations' total level; Clear drops nothing.

#include <cstdint>

class CookwareManager {
 public:
  void Clear();

  // The summed CookwareLv of the player's station records that are found, open in this scene or not.
  int32_t GetCookwareTotalLevel() const;
};
