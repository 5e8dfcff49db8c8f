#pragma once
// Entering the resident's house (from level 5, while a resident lives in town): the camera goes to
// the resident's plot, whose enter button takes the player into the house, where step 18 runs.
// Its restore puts her house back as the lesson found it: the house mission open and what was
// placed in the house held again. The set's pieces themselves stay: the lesson's paid draw is
// made once, and step 18 moves on to the placement when they are owned.
#include "engine/core/GameObject.h"
#include "missions/TutorialBase.h"

class Tutorial_17 : public TutorialBase {
 public:
  static constexpr const char* kResident = "Resident_002";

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
