#pragma once
// Inviting a resident (level 5): the waiting-resident button opens the applicants; the invited
// resident's plot builds at once and the resident boards the next bus, which starts step 11.
#include "missions/TutorialBase.h"

class Tutorial_10 : public TutorialBase {
 public:
  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
  }

  static constexpr const char* kResident = "Resident_002";

  void Init(bool isReset) override;
  // The lesson's applicant waits in the first applicant slot again, unless she lives on a plot.
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
};
