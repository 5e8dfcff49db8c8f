#pragma once
// Step 27, the keeper: the camera and the dialogue at the remodeling keeper, then the key RemodelingDeco
// and a pointer on the keeper; the remodeling popup opened from it leads to a decoration and, when it
// goes away, to step 28.
// The remodeling feature starts it by number; it is due on its own only at a start after a quit
// between the fever's reward and the close of the remodeling popup (remodel_lesson::ResumesAt).
#include "missions/TutorialBase.h"

class Tutorial_27 : public TutorialBase {
 public:
  void Init(bool) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
