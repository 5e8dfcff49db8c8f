#pragma once
// What a station's waiting line asks of a queued guest.
#include <vector>

#include "engine/math/Vector.h"

class Cookware;
class CookwareWaitingHandler;

class IPurchasableFood {
 public:
  virtual ~IPurchasableFood() = default;
  // The guest stands at its place in the line, ready to be served.
  virtual bool CanPurchasable() const = 0;
  // Leaves the line for the eating spot at destPos; the station cooks for it.
  virtual void WaitingForFood(Cookware* cookware, engine::Vector2 destPos) = 0;
  // Walks along the line's positions to the place of targetIndex.
  virtual void JoinWaitingLine(CookwareWaitingHandler* cookwareWaitingHandler, int targetIndex,
                               const std::vector<engine::Vector2>& positions) = 0;
};
