#pragma once
// Travel outings; the restaurant step fills it in.

class TravelManager {
 public:
  // ---- State
  // A trip has been agreed and waits to start.
  bool IsTravelAgreed = false;
};
