#pragma once
// The closing dialogue in the resident's house: ends the tutorial, lets the three figures move
// again and offers the review popup.
#include "missions/TutorialBase.h"
#include "missions/steps/ResidentHouseCast.h"

class Tutorial_19 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool isReset) override;
  bool Condition() override { return true; }
  void Sequence_00() override;
  void Sequence_01() override;

 private:
  ResidentHouseCast _cast;
};
