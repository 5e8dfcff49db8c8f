#pragma once
// Entering the resident's house (from level 5, while a resident lives in town): the camera goes to
// the resident's plot, whose enter button takes the player into the house, where step 18 runs.
#include "engine/core/GameObject.h"
#include "missions/TutorialBase.h"

class Tutorial_17 : public TutorialBase {
 public:
  static constexpr const char* kResident = "Resident_002";
  static constexpr int kResidentSetKind = 22;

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

  engine::GameObject* TargetHouse() const { return _targetHouse.Get(); }

 private:
  engine::Handle<engine::GameObject> _targetHouse;
};
