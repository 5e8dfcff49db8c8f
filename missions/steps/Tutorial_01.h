#pragma once
// The food market keeper appears beside the pair and introduces itself.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Tutorial_01 : public TutorialBase {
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
