#pragma once
// The level-up missions in the profile; its end is the full end of the tutorial. After a reset
// the first level-up mission's claims are open again.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "core/hud/UI_Profile.h"

class Tutorial_07 : public TutorialBase {
 public:
  engine::Handle<UI_Profile> _profileUI;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_profileUI", _profileUI);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
};
