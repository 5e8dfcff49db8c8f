#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Vector3 position = gameObject() ? gameObject()->transform().position() : Vector3::Zero();
  if (!sprite) return {position, {}};
  const Vector3 scale = gameObject() ? gameObject()->transform().lossyScale() : Vector3::One();
  Vector2 c = sprite->BoundsCenter();
  if (flipX) c.x = -c.x;
  const Vector2 e = sprite->BoundsExtents();
  return {{position.x + c.x * scale.x, position.y + c.y * scale.y, position.z},
          {std::fabs(e.x * scale.x), std::fabs(e.y * scale.y), 0}};
}

}  // namespace engine
