#pragma once
// Visiting another town (level 6): the partner, touched, offers the visit popup. A restore makes
// the day's first visit reward drawable again.
#include "missions/TutorialBase.h"

class Tutorial_20 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;

  bool IsReset() const { return _isReset; }

 private:
  bool _isReset = false;
};
