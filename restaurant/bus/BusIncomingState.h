#pragma once
// Whether the bus stop may send the next bus.

enum class BusIncomingState : int {
  Wait = 0,      // the guest cap is reached: no countdown runs
  Cooltime = 1,  // counting down to the next arrival
  Ready = 2,     // the next check starts an arrival at once
};
