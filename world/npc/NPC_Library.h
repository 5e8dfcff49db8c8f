#pragma once
// The librarian: enters the collection whenever it is enabled outside visited towns; a tap opens
// the popup "Library" (during a tutorial only when the gate lets "Library" through).
#include "world/npc/NPC.h"

class NPC_Library : public NPC {
 public:
  void Awake() override;
  void OnEnable() override;
  void Selected() override;
};
