#pragma once
// The talk bubble over a resident. Pooled: free while IsActivated is false; its owner clears the flag to
// retire it. It has only what the pool reads.
#include "core/IPoolable.h"
#include "engine/core/Component.h"

class UI_GuestSpeech : public engine::Component, public IPoolable {
 public:
  bool IsActivated = false;  // true while in use

  bool IsPoolable() const override;
};
