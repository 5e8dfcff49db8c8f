#pragma once
// One pose of a travel place: for the player, the partner and the guest a seat (or none), a
// target point (none: the origin), an animation and a facing (set: faces right).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Seat.h"

struct TravelData {
  engine::Handle<Seat> PlayerSeat;
  engine::Handle<Seat> PartnerSeat;
  engine::Handle<Seat> GuestSeat;
  engine::Handle<engine::GameObject> PlayerTarget;
  engine::Handle<engine::GameObject> PartnerTarget;
  engine::Handle<engine::GameObject> GuestTarget;
  std::string PlayerAnim = "Idle_1";
  std::string PartnerAnim = "Idle_1";
  std::string GuestAnim = "Idle_1";
  bool IsPlayerFlip = false;
  bool IsPartnerFlip = false;
  bool IsGuestFlip = false;

  template <class V>
  void Visit(V& v) {
    v("PlayerSeat", PlayerSeat);
    v("PartnerSeat", PartnerSeat);
    v("GuestSeat", GuestSeat);
    v("PlayerTarget", PlayerTarget);
    v("PartnerTarget", PartnerTarget);
    v("GuestTarget", GuestTarget);
    v("PlayerAnim", PlayerAnim);
    v("PartnerAnim", PartnerAnim);
    v("GuestAnim", GuestAnim);
    v("IsPlayerFlip", IsPlayerFlip);
    v("IsPartnerFlip", IsPartnerFlip);
    v("IsGuestFlip", IsGuestFlip);
  }
};
