#pragma once
// The hit-point bar over a trouble-making guest. Pooled: free while it has no target, or once its
// target is Disabled. It has only what the pool reads.
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyController;

class EnemyHPBar : public engine::Component, public IPoolable {
 public:
  engine::Handle<EnemyController> _target;  // empty once the guest is gone

  bool IsPoolable() const override;
};
