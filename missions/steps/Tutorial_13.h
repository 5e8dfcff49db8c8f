#pragma once
// The delivery lesson's first step (from level 8): the courier appears in town with a puff of
// dust and the player is pointed at it; its tap opens the delivery popup, whose start moves the
// lesson on. Every start locks the first delivery slot, empties its order and zeroes its timer,
// unless the lesson's order is on its way already (a restart before the closing words): then the
// lesson's steps up to the delivery count as done and the closing step runs in this one's place.
#include "engine/core/Object.h"
#include "missions/TutorialBase.h"

class NPC_Delivery;

class Tutorial_13 : public TutorialBase {
 public:
  static constexpr float kAppearSeconds = 0.55f;
  engine::Handle<NPC_Delivery> _myler;

  void Init(bool isReset) override;
  bool Condition() override;
  void Sequence_00() override;
  void Sequence_01() override;
  void Sequence_02() override;

 private:
  NPC_Delivery* FindCourier();
  // The lesson's order is on its way: the first sequence hands over to the closing step.
  bool _handOver = false;
};
