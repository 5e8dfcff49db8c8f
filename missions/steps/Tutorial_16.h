#pragma once
// The delivery lesson's closing word; it ends the tutorial itself. A quit after its last line and
// before that end leaves it undone: the next start replays the lesson's range, whose first step
// hands over to this one again while the lesson's order is on its way.
#include "missions/TutorialBase.h"

class Tutorial_16 : public TutorialBase {
 public:
  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  bool IsLeftUndone() const override;
};
