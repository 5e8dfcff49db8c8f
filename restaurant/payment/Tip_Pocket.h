#pragma once
// A station's tip pouch. Pooled: free while _isConnected is false; its owner clears the flag to
// retire it. It has only what the pool reads.
#include "core/IPoolable.h"
#include "engine/core/Component.h"

class Tip_Pocket : public engine::Component, public IPoolable {
 public:
  bool _isConnected = false;  // true while a station's cash desk holds it

  bool IsPoolable() const override;
};
