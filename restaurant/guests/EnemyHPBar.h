#pragma once
// The hit-point bar over a trouble-making guest. Pooled: free while it has no target, or once its
// target is Disabled. While enabled it is on the per-frame list and sits 6 units above its target;
// its fill image shows the hit points left as a share of the maximum.
#include "core/ICustomUpdate.h"
#include "core/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"

#include "engine/ui/Graphic.h"

class EnemyController;

class EnemyHPBar : public engine::Component, public IPoolable, public ICustomUpdate {
 public:
  static constexpr float kHeight = 6;

  engine::Handle<engine::ui::Image> _fill;
  engine::Handle<EnemyController> _target;  // empty once the guest is gone

  template <class V>
  void Visit(V& v) {
    v("_fill", _fill);
  }

  bool IsPoolable() const override;
  void Init(EnemyController* target) { _target = target; }
  // cur / max, or 0 when either is 0.
  void UpdateHP(int cur, int max);
  void Enable();
  void Disable();
  void CustomUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
};
