#pragma once
// Layer names and masks. Layers are numbered 0..31; a mask has one bit per layer. The engine names
// layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game names
// the others it uses at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kAll = -1;
  // The layer's number, or -1 for an unnamed layer.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Naming a layer takes the name off any other layer.
  static void SetLayerName(int layer, std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static constexpr int Bit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }
  static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }
};

}  // namespace engine
