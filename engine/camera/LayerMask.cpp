/*
 * Keeps one table of 32 layer names per engine and turns names into layer numbers and bit masks,
 * with an empty string marking a layer that has no name.
 */
#include "engine/camera/LayerMask.h"

#include <array>

#include "engine/host/Engine.h"

namespace engine {
namespace {

struct LayerNames {
  std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

LayerNames& Names() { return Engine::Get().Service<LayerNames>(); }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  const auto& names = Names().names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names().names[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= 32) return;
  // A name lives on one layer: naming another layer moves it.
  for (auto& n : Names().names)
    if (!name.empty() && n == name) n.clear();
  Names().names[static_cast<std::size_t>(layer)] = std::string(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name becomes -1, for which Bit gives 0. "Default" and "UI" together give 1 | 32 =
  // 33.
  for (auto n : names) mask |= Bit(NameToLayer(n));
  return mask;
}

}  // namespace engine
