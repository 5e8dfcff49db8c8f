#pragma once
// World objects the finger can carry (walking characters).
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

class IDraggable {
 public:
  virtual ~IDraggable() = default;
  virtual engine::Transform& Transform() = 0;
  virtual bool IsDraggable() = 0;
  virtual void StartDrag() = 0;
  virtual void Dragging(engine::Vector2 pos) = 0;
  // isValid: the object was dropped inside the placement area.
  virtual void EndDrag(bool isValid) = 0;
  virtual int32_t GetLayer() = 0;
  virtual float GetYPos() = 0;
};
