#pragma once
// The three figures of the resident-house lessons: the player, the partner and the resident
// "Resident_002" inside the resident's house, found by their scene object names.
#include "engine/core/HandleJson.h"
#include "world/characters/PlayerHouseCharacter.h"

struct ResidentHouseCast {
  engine::Handle<ResidentHouseCharacter> _inPlayer;
  engine::Handle<ResidentHouseCharacter> _inPartner;
  engine::Handle<ResidentHouseCharacter> _inPang;

  // Looks the three up in the loaded scenes ("Player", "Partner", "Resident_002(Clone)").
  void Find();
  template <class F>
  void ForEach(F&& f) const {
    for (ResidentHouseCharacter* c : {_inPlayer.Get(), _inPartner.Get(), _inPang.Get()})
      if (c) f(*c);
  }
};
