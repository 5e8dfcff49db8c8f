#pragma once
// Step 26, the balloon fever: the camera and the dialogue at the remodeling keeper, then the key
// RemodelingFever and the fever; the fever popups guide the player and their close starts step 27.
// Never due on its own: the remodeling feature starts it by number.
#include "missions/TutorialBase.h"

class Tutorial_26 : public TutorialBase {
 public:
  void Init(bool) override;
  bool Condition() override { return false; }
  void Sequence_00() override;
  void Sequence_01() override;
};
