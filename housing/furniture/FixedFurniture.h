#pragma once
// Markers set on template objects; they carry no behaviour.
#include "engine/core/Component.h"

class FixedFurniture : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
};

class FixedFurniture_Clawmachine : public FixedFurniture {};

class FurnitureEX : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
};
