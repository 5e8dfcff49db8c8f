#pragma once
// Step 25, the first remodel: the camera and the dialogue at the remodeling keeper, then the lesson's own
// remodel of the stations as they stand, whose end starts step 26 through the key Remodel.
// Never due on its own: the remodeling feature starts it by number.
#include "missions/TutorialBase.h"

class Tutorial_25 : public TutorialBase {
 public:
  void Init(bool) override {}
  bool Condition() override { return false; }
  void Sequence_00() override;
  void Sequence_01() override;
};
