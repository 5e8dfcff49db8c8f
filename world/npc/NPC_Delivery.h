#pragma once
// The delivery clerk: locked below its level (the lock panel always names level 8) and switched
// off meanwhile; re-checked on every level-up. A tap opens the popup "Delivery" behind the ink.
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"
#include "world/npc/NPC.h"

class NPC_Delivery : public NPC {
 public:
  static constexpr int kLockedLevelText = 8;

  engine::Handle<engine::GameObject> _lockedPanel;
  engine::Handle<engine::ui::Text> _lockedTMP;

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_lockedPanel", _lockedPanel);
    v("_lockedTMP", _lockedTMP);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Selected() override;
  void Init();
  // The tutorial brings the clerk in with a puff of dust.
  void AppearNpc();
};
