#pragma once
// The delivery lesson's closing word; it ends the tutorial itself.
#include "missions/TutorialBase.h"

class Tutorial_16 : public TutorialBase {
 public:
  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
