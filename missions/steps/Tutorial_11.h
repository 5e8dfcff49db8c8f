#pragma once
// The resident arrives (level 5): the camera shows the plot and the bus stop, the tutorial bus
// brings the invited resident, a gift is found and the player greets the resident with it.
#include "engine/core/HandleJson.h"
#include "missions/TutorialBase.h"

class Furniture_ResidentArea;

class Tutorial_11 : public TutorialBase {
 public:
  static constexpr float kRestoredFirstDelay = 2.2f;

  // Seconds before the camera goes to the resident plot.
  float firstDelay = 0.2f;

  template <class V>
  void Visit(V& v) {
    TutorialBase::Visit(v);
    v("firstDelay", firstDelay);
  }

  void Init(bool isReset) override;
  void Restore() override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;
  void Sequence_03() override;

  Furniture_ResidentArea* ResidentPlace() const { return _residentPlace.Get(); }

 private:
  engine::Handle<Furniture_ResidentArea> _residentPlace;
};
