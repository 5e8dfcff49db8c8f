#pragma once
// A ride of the food market: skeleton furniture that lists itself in the food market's rides when
// created (and leaves the list when destroyed); guests take its seats.
#include "housing/furniture/SpineFurniture.h"

class Rides : public SpineFurniture {
 public:
  template <class V>
  void Visit(V& v) {
    SpineFurniture::Visit(v);
  }

  void Awake() override;
  void OnDestroy() override;
  // The furniture's seat group.
  SeatGroup* GetSeatGroup() const { return Furniture::GetSeatGroup(); }
};

// Kinds of ride with nothing of their own.
class Rides_ArmRope : public Rides {};
class Rides_Rockinghorse : public Rides {};
class Rides_SkyWalking : public Rides {};
