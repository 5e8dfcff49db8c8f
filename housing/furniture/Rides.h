#pragma once
// A ride of the food market: skeleton furniture that lists itself in the food market's rides when
// created (and leaves the list when destroyed); guests take its seats. It belongs to the special
// decoration among its parents, whose coin value a guest pays after a ride.
#include "engine/core/Object.h"
#include "housing/furniture/SpineFurniture.h"

class SpecialDeco;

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
  // The special decoration among the parents, found when created; null when there is none.
  ::SpecialDeco* SpecialDeco() const { return _specialDeco.Get(); }

 private:
  engine::Handle<::SpecialDeco> _specialDeco;
};

// Kinds of ride with nothing of their own.
class Rides_ArmRope : public Rides {};
class Rides_Rockinghorse : public Rides {};
class Rides_SkyWalking : public Rides {};
