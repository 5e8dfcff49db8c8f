#pragma once
// The seat-group side the furniture calls: a furniture's seat group (a component on the furniture's
// own object), re-parented after a flip and emptied when the furniture is hidden.
#include "engine/core/Component.h"

class SeatGroup : public engine::Component {
 public:
  // Re-parents the seats after the furniture flipped.
  virtual void Fliped() {}
  // Sends every seated character off.
  virtual void Disable() {}
};
