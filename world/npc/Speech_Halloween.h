#pragma once
// The seasonal host's pointer bubble: shown while its host is switched on and in view and the
// event has plays left or an advert notice; those show the completable mark with the squash,
// otherwise the dot.
#include "world/npc/NPCSpeechBubble.h"

class Speech_Halloween : public NPCSpeechBubble {
 public:
  static constexpr const char* kEventCode = "Event_Halloween25";

  void Awake() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void CheckCondition() override;
};
