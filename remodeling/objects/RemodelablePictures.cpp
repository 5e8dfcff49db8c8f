/*
 * Dresses sprite renderers with atlas pictures whose names are built from the decoration name of
 * the given row. Each change marks the row equipped, derives one or more picture names, fetches
 * them through the object's own cache and hands them to the renderers. The change effects read the
 * renderers' positions when they play, so they follow wherever the objects stand.
 */
#include "remodeling/objects/RemodelablePictures.h"

#include <fmt/format.h>

#include <string>

#include "core/utils/StringUtility.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace {

engine::Vector2 At(const engine::Component* c, float dx, float dy) {
  const engine::Vector3 p = c->transform().position();
  return {p.x + dx, p.y + dy};
}

// An empty handle is skipped, while a null sprite is assigned as it is and leaves the renderer
// without a picture.
void Show(const engine::Handle<engine::SpriteRenderer>& renderer, std::shared_ptr<const engine::Sprite> sprite) {
  if (engine::SpriteRenderer* r = renderer.Get()) r->sprite = std::move(sprite);
}

}  // namespace

void Remodelable_Tunnel::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = GivenRow(index).DecoName;
  Show(_tunnel, _pictures.Get(name + "_01"));
  Show(_tunnelFront, _pictures.Get(name + "_02"));
}

void Remodelable_Tunnel::PlayChangedEffect() {
  if (const engine::SpriteRenderer* tunnel = _tunnel.Get()) {
    PlayEffect(At(tunnel, 0, 0), EffectType::Dust, 4);
    PlayEffect(At(tunnel, 0, 4), EffectType::StarBurst, 6);
  }
}

void Remodelable_Floor_Cookware::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  std::string number = GivenRow(index).DecoName;
  // Leaves only the number part: "FloorCookware_003" becomes "003", and renderer 0 then asks for
  // "FloorCookware_Cauldron_003". A name without the prefix stays whole and is appended as it is.
  Murkhollow::Utils::StringUtility::ReplaceAll(number, kPrefix, "");
  engine::Debug::Log("floor num " + number);
  for (std::size_t i = 0; i < _cookwareFloorRenderers.size() && i < kStationPictures.size(); ++i)
    Show(_cookwareFloorRenderers[i], _pictures.Get(std::string(kStationPictures[i]) + number));
}

void Remodelable_Floor_Playground::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = GivenRow(index).DecoName;
  static constexpr const char* kSuffixes[] = {"_01", "_02", "_03"};
  // The limit of 3 matches kSuffixes; further renderers keep the picture they have.
  for (std::size_t i = 0; i < _playgroundFloorRenderers.size() && i < 3; ++i)
    Show(_playgroundFloorRenderers[i], _pictures.Get(name + kSuffixes[i]));
}

void Remodelable_Deco1::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = GivenRow(index).DecoName;
  std::vector<std::shared_ptr<const engine::Sprite>> found;
  // Only pictures that exist are collected, so if "_01" is missing, "_02" becomes found[0] and is
  // shown on every renderer.
  for (const char* suffix : {"_01", "_02"})
    if (auto sprite = _pictures.Get(name + suffix)) found.push_back(std::move(sprite));
  if (found.size() == 2) {
    // The pattern repeats every five renderers: index 5 wraps to entry 0 and shows the first
    // picture, index 6 wraps to entry 1 and shows the second.
    for (std::size_t i = 0; i < _decoRenderers.size(); ++i)
      Show(_decoRenderers[i], found[static_cast<std::size_t>(kPattern[i % kPattern.size()])]);
  } else if (found.size() == 1) {
    for (const auto& renderer : _decoRenderers) Show(renderer, found[0]);
  } else {
    // Reached only with no picture found; the renderers keep their former look although the row is
    // already marked equipped.
    engine::Debug::Log(fmt::format("Unsupported sprite count ({0}) for: {1}", found.size(), name));
  }
}

void Remodelable_Deco1::PlayChangedEffect() {
  for (const auto& h : _decoRenderers)
    if (const engine::SpriteRenderer* r = h.Get()) PlayEffect(At(r, 0, 1), EffectType::Dust, 2);
}

void Remodelable_OuterWall::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const std::string name = GivenRow(index).DecoName;
  // Must be read before Get, which stores the name even on a miss. The warning therefore comes
  // only on the first miss, and not for kNoWall, which the constructor has already put in the
  // cache.
  const bool known = _pictures.Contains(name);
  auto sprite = _pictures.Get(name);
  if (!sprite && !known) engine::Debug::LogWarning("Outer wall picture not found: " + name);
  for (const auto& renderer : _outerWallRenderers) Show(renderer, sprite);
}

void Remodelable_OuterWall::PlayChangedEffect() {
  for (const auto& h : _outerWallRenderers)
    if (const engine::SpriteRenderer* r = h.Get()) PlayEffect(At(r, 0, 3), EffectType::Dust, 3);
}
