#pragma once
// Travel outings: whether the player agreed to travel.

class TravelManager {
 public:
  // ---- State
  // A trip has been agreed and waits to start.
  bool IsTravelAgreed = false;
};
