/*
 * Keeps one table of names indexed by layer number, and finds layers and builds masks by searching
 * it in order.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, Layers::kCount> MakeDefaults() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[5] = "UI";
  return names;
}

// Built on first use, so static initialisers elsewhere can already name layers.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = MakeDefaults();
  return names;
}

}  // namespace

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  // Clearing the old holder first keeps names unique, so NameToLayer has one possible answer.
  for (auto& n : Names())
    if (n == name) n.clear();
  Names()[layer] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold "", so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) { return layer < 0 || layer >= kCount ? std::string() : Names()[layer]; }

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  // Layers 0 and 5 give 1 | 32 = 33.
  for (auto n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void Layers::Reset() { Names() = MakeDefaults(); }

}  // namespace engine
