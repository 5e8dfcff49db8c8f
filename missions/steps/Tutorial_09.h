#pragma once
// The first resident plot (level 5): the housing button leads into housing mode, whose resident
// step has the player buy and place a plot. Below two cleared lands step 08 runs in its place.
#include "core/hud/buttons/UI_MainHousing.h"
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"
#include "missions/steps/Tutorial_08.h"

class Tutorial_09 : public TutorialBase {
 public:
  engine::Handle<Tutorial_08> _expansionTutorial;
  engine::Handle<UI_MainHousing> _housingBtn;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_expansionTutorial", _expansionTutorial);
    v("_housingBtn", _housingBtn);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
};
