#pragma once
// Tappable world objects. Among the objects under the finger the highest GetLayer wins, then the
// lowest GetYPos; the first found wins a tie. Subscribe puts the object's own Selected and
// Deselected into the one-shot slots ObserverManager.eSelected and eDeselected.
#include <cstdint>

class ITouchable {
 public:
  virtual ~ITouchable() = default;
  virtual void Selected() = 0;
  virtual void Deselected() = 0;
  virtual void Subscribe() = 0;
  virtual int32_t GetLayer() = 0;
  virtual float GetYPos() = 0;
};
