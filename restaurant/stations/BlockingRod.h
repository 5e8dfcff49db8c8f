#pragma once
// A barrier beside a station, showing the remodeling decoration named Name.
#include <string>

#include "engine/core/Component.h"

class BlockingRod : public engine::Component {
 public:
  std::string Name;

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
  }

  void SetName(std::string name) { Name = std::move(name); }
  void Enable();
  void Disable();
};
