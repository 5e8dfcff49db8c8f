/*
 * Computes a sprite's world box from its object's transform, and converts sprite references to and
 * from JSON paths. Reading loads the atlas named by the path and looks the sprite up in it;
 * writing joins the same two parts again.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Vector3 position = gameObject() ? gameObject()->transform().position() : Vector3::Zero();
  if (!sprite) return {position, {}};
  const Vector3 scale = gameObject() ? gameObject()->transform().lossyScale() : Vector3::One();
  Vector2 c = sprite->BoundsCenter();
  // Flipping moves only the off-centre part: with position 10, centre 0.5 and scale 2, the box
  // centre goes from 11 to 9.
  if (flipX) c.x = -c.x;
  const Vector2 e = sprite->BoundsExtents();
  // A negative scale mirrors the centre but must not make the extents negative.
  return {{position.x + c.x * scale.x, position.y + c.y * scale.y, position.z},
          {std::fabs(e.x * scale.x), std::fabs(e.y * scale.y), 0}};
}

}  // namespace engine

namespace engine::json {

void Traits<std::shared_ptr<const engine::Sprite>>::Read(In in, std::shared_ptr<const engine::Sprite>& sprite) {
  if (in.IsNull()) {
    sprite.reset();
    return;
  }
  std::string path;
  if (!in.GetString(path)) {
    // A value of the wrong type leaves the sprite as it was, whereas an unknown path sets it to
    // null.
    detail::ReportType(in, "a sprite path");
    return;
  }
  // Splits at the last slash, since atlas paths contain slashes themselves. A path without one
  // names no atlas and ends in the error below.
  const std::size_t slash = path.find_last_of('/');
  auto atlas = slash == std::string::npos ? nullptr : Assets::Load<SpriteAtlas>(std::string_view(path).substr(0, slash));
  sprite = atlas ? atlas->GetSprite(std::string_view(path).substr(slash + 1)) : nullptr;
  if (!sprite)
    if (ReadContext* ctx = in.Context()) ctx->Error("no sprite \"" + path + "\"");
}

void Traits<std::shared_ptr<const engine::Sprite>>::Write(Out& out, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (!sprite) out.Null();
  else out.String(sprite->atlasPath + "/" + sprite->name);
}

}  // namespace engine::json
