#pragma once
// The delivery lesson's first order: after a word from the courier the popup gives one
// "Camping_002", opens the first slot and points at its order line; the delivery's end moves the
// lesson on.
#include "missions/TutorialBase.h"

class Tutorial_15 : public TutorialBase {
 public:
  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
