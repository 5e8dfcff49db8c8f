#pragma once
// A placed furniture object. Pooled: free while its object is inactive; the furniture pool hands
// out only objects that show the requested furniture. It has only what the pool reads.
#include <string>

#include "core/IPoolable.h"
#include "engine/core/Component.h"

class Furniture : public engine::Component, public IPoolable {
 public:
  // Name of the placement record (its ClientData) this object shows; bound by the caller.
  std::string ClientDataName;

  bool IsPoolable() const override;
};
