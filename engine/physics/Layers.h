#pragma once
// Named layers: 32 object layers, each with an optional name. The game names its layers at program
// load; masks select layers by bit.
//   engine::Layers::SetName(10, "PlacementAreaMask");
//   int mask = engine::Layers::GetMask({"PlacementAreaMask"});
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Layer 0 is "Default", 5 "UI"; a name given to another layer moves it there.
  static void SetName(int layer, std::string name);
  // The layer of that name, -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer, "" when unnamed or out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Back to the two built-in names.
  static void Reset();
};

}  // namespace engine
