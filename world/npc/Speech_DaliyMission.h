#pragma once
// The daily-mission host's pointer bubble: shown while a daily mission exists and the host is in
// view; a completable mission shows the completable mark with the squash, else the dot.
#include "world/npc/NPCSpeechBubble.h"

class Speech_DaliyMission : public NPCSpeechBubble {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void CheckCondition() override;
};
