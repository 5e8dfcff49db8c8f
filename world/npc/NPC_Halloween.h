#pragma once
// The seasonal event host: shown at or above its level while its server event runs (the event's
// start and end, in unix seconds, are read as UTC date-times and compared with the local game
// clock as they are; both ends count). The first talk is its gossip, whose close opens the event
// popup; later taps open the popup at once.
#include <string>

#include "world/npc/NPC.h"

class NPC_Halloween : public NPC {
 public:
  std::string _eventCode = "Event_Halloween25";

  template <class V>
  void Visit(V& v) {
    NPC::Visit(v);
    v("_eventCode", _eventCode);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Selected() override;
  void CheckLevel();
  void CheckEvent();
};
