#include "housing/furniture/Furniture_CircusCannon.h"

void Furniture_CircusCannon::Selected() {
  for (const auto& h : _animators)
    if (engine::Animator* a = h.Get()) {
      a->Rebind();
      a->Play("Play");
    }
}
