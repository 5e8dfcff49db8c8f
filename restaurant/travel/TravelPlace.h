#pragma once
// A travel destination's place: its poses and the three figures below it. SetCharacters picks one
// pose at random and places the player, the partner and (when one was named) the guest: seated
// when the pose gives a seat, else at the target point (the origin without one) playing the pose's
// animation, looping, facing right when its flag is set. Without a guest the guest is hidden.
#include <vector>

#include "engine/core/Component.h"
#include "restaurant/travel/TravelCharacters.h"
#include "restaurant/travel/TravelData.h"

class TravelPlace : public engine::Component {
 public:
  std::vector<TravelData> _travelDataList;

  template <class V>
  void Visit(V& v) {
    v("_travelDataList", _travelDataList);
  }

  void Awake() override;
  void SetCharacters();

  Travel_Player* PlayerFigure() const { return _player.Get(); }
  Travel_Partner* PartnerFigure() const { return _partner.Get(); }
  Travel_Guest* GuestFigure() const { return _guest.Get(); }

 private:
  static void Pose(CharacterController* character, Seat* seat, engine::GameObject* target, const std::string& anim,
                   bool flip);

  engine::Handle<Travel_Player> _player;
  engine::Handle<Travel_Partner> _partner;
  engine::Handle<Travel_Guest> _guest;
};
