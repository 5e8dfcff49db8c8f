#pragma once
// Beside the new resident (level 5): a closing dialogue, then the next due step.
#include "missions/TutorialBase.h"

class Tutorial_12 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool) override {}
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
};
