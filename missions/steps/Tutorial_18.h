#pragma once
// Furnishing the resident's house (the resident-house scene): the shop sells the resident's set,
// then the house popup places it; the placement asks for step 19. When the set is owned already
// (a replay after the lesson's draw) the shop is left out.
#include "missions/TutorialBase.h"
#include "missions/steps/ResidentHouseCast.h"

class Tutorial_18 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool isReset) override;
  bool Condition() override { return true; }
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;

  const ResidentHouseCast& Cast() const { return _cast; }

 private:
  ResidentHouseCast _cast;
};
