#pragma once
// Step 22, from player level 4 while "Tutorial_22_Content_08" is not clear: celebrity guests are
// announced; the player recruits one at the recruit button, watches it arrive by the tutorial bus
// and start at a cooking station. With no season pass on offer the step then ends the tutorial;
// with one it hands over to the next step with IsTutorialPopupable set. The dialogue's two pause
// lines run Sequence_02 and Sequence_04, and its end Sequence_06.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class BusStation;

class Tutorial_22 : public TutorialBase {
 public:
  engine::Handle<BusStation> _bus;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("_bus", _bus);
  }

  // With isReset no celebrity counts as recruited any more (not saved here).
  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;
  void Sequence_04() override;
  void Sequence_05() override;
  void Sequence_06() override;
  void StartWaitingForPopupClose();
  void StartWaitingForBus();
};
