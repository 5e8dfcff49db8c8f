#pragma once
// Read-only assets described by the content manifests: sprite atlases and their sprites, sound
// clips, skeleton data, tiles and materials. Nothing is drawn or played here; each asset carries
// the properties that code and tests read (names, lengths, animation durations).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// One sprite of an atlas. Shared: a sprite handed out twice is the same object. Its size in world
// units and its pivot (0..1 of the size, from the lower-left corner) come from
// "manifests/sprite_sizes.json"; without an entry a sprite is 1 x 1 around a centred pivot.
struct Sprite {
  std::string name;
  std::string atlasPath;
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};

  // The sprite's bounds in its own space (the pivot at the origin): centre and half extents.
  Vector2 BoundsCenter() const { return {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y}; }
  Vector2 BoundsExtents() const { return {size.x * 0.5f, size.y * 0.5f}; }
};

// The size and pivot of one sprite.
struct SpriteShape {
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};
};

class SpriteAtlas {
 public:
  // Duplicate names keep their first entry.
  SpriteAtlas(std::string path, const std::vector<std::string>& spriteNames,
              const std::map<std::string, SpriteShape, std::less<>>& shapes = {});

  const std::string& path() const { return path_; }
  // The sprite of that name, or null.
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  std::size_t spriteCount() const { return sprites_.size(); }
  const std::vector<std::shared_ptr<const Sprite>>& sprites() const { return sprites_; }

 private:
  std::string path_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> byName_;
};

struct AudioClip {
  std::string name;     // the last part of its path ("Sounds/SFX/Effect_Button" -> "Effect_Button")
  float length = 0.0f;  // seconds
};

// A named event keyed in an animation at a time from its start.
struct SkeletonEventKey {
  std::string name;
  float time = 0.0f;
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;  // seconds
  std::vector<SkeletonEventKey> events;  // in time order
};

// A slot and the attachments it can show; setupAttachment is shown in the setup pose ("" none).
struct SkeletonSlotData {
  std::string name;
  std::vector<std::string> attachments;
  std::string setupAttachment;
  bool HasAttachment(std::string_view attachment) const;
};

struct SkeletonDataAsset {
  std::string path;
  std::vector<SkeletonAnimation> animations;  // in manifest order
  std::vector<std::string> skins;
  std::vector<SkeletonSlotData> slots;  // in draw order

  // The animation of that name, or null.
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  bool HasSkin(std::string_view skin) const;
  const SkeletonSlotData* FindSlot(std::string_view name) const;
};

struct TileBase {
  std::string name;  // the last part of its path
  std::string path;
};

struct Material {
  std::string name;
  std::string path;
};

}  // namespace engine
