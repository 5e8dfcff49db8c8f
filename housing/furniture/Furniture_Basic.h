#pragma once
// A plain touch furniture: a tap punches and selects it (not in a visited player's town).
#include "housing/furniture/Furniture.h"

class Furniture_Basic : public Furniture {
 public:
  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
  }
  void Selected() override;

 protected:
  // The punch (with the button sound unless told otherwise), selecting this furniture and its
  // category.
  void PunchAndSelect(bool playSFX = true);
};
