#pragma once
// A short scene between the player and the partner.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Tutorial_06 : public TutorialBase {
 public:

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
