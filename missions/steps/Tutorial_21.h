#pragma once
// After the visit (level 6): a closing dialogue between the pair that ends the tutorial.
#include "missions/TutorialBase.h"

class Tutorial_21 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;

  bool IsReset() const { return _isReset; }

 private:
  bool _isReset = false;
};
