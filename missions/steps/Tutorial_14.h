#pragma once
// The delivery lesson inside the popup: a word from the courier above the popup, then the
// popup points at the locked first slot. Closing the slot's purchase moves the lesson on.
#include "missions/TutorialBase.h"

class Tutorial_14 : public TutorialBase {
 public:
  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
