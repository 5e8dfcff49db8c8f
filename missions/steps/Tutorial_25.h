#pragma once
// Step 25, the first remodel: the camera and the dialogue at the remodeling keeper, then the lesson's own
// remodel of the stations as they stand, whose end starts step 26 through the key Remodel.
// The remodeling feature starts it by number; it is due on its own only at a start after a quit in
// its dialogue, before its remodel (remodel_lesson::ResumesAt).
#include "missions/TutorialBase.h"

class Tutorial_25 : public TutorialBase {
 public:
  void Init(bool) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
