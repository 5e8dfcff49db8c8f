#pragma once
// Clearing land (level 5): the housing button leads into housing mode, whose land step has the
// player clear the land numbered 13; the land's clearing asks for the next step.
#include "core/hud/buttons/UI_MainHousing.h"
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Tutorial_08 : public TutorialBase {
 public:
  static constexpr int kLessonLand = 13;

  engine::Handle<UI_MainHousing> _housingBtn;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_housingBtn", _housingBtn);
  }

  void Init(bool isReset) override;
  void Restore() override;
  // Entered once per start, also when step 09 starts this step from its own start.
  void Enter() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;

 private:
  bool _entered = false;
};
