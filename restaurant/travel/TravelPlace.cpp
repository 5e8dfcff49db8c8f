/*
 * Finds the three figures in the place's hierarchy and arranges them from one randomly drawn pose.
 * Awake must run before SetCharacters, which reads the handles it fills; a figure that was not
 * found is passed over.
 */
#include "restaurant/travel/TravelPlace.h"

#include <cmath>

#include "core/Managers.h"
#include "core/utils/StringUtility.h"
#include "engine/random/Random.h"
#include "restaurant/TravelManager.h"
#include "world/characters/SpineController.h"

void TravelPlace::Awake() {
  _player = gameObject()->GetComponentInChildren<Travel_Player>(true);
  _partner = gameObject()->GetComponentInChildren<Travel_Partner>(true);
  _guest = gameObject()->GetComponentInChildren<Travel_Guest>(true);
}

void TravelPlace::Pose(CharacterController* character, Seat* seat, engine::GameObject* target, const std::string& anim,
                       bool flip) {
  if (!character) return;
  // A seat takes precedence: the pose's target, animation and flip go unused for a seated figure.
  if (seat) {
    seat->SeatCharacter = character;
    seat->DirectConnect();
    return;
  }
  character->transform().SetPosition(target ? target->transform().position() : engine::Vector3{0, 0, 0});
  if (SpineController* spine = character->Spine()) spine->PlayAnimationByName(anim, true);
  engine::Vector3 scale = character->transform().localScale();
  // Taking the absolute value first makes the result independent of the current sign: from -0.8,
  // flip gives -0.8 and no flip gives 0.8.
  scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
  character->transform().SetLocalScale(scale);
}

void TravelPlace::SetCharacters() {
  if (_travelDataList.empty()) return;
  // One draw serves all three figures, so their places and animations belong to the same pose.
  const TravelData& pose =
      _travelDataList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_travelDataList.size())))];
  Pose(_player.Get(), pose.PlayerSeat.Get(), pose.PlayerTarget.Get(), pose.PlayerAnim, pose.IsPlayerFlip);
  Pose(_partner.Get(), pose.PartnerSeat.Get(), pose.PartnerTarget.Get(), pose.PartnerAnim, pose.IsPartnerFlip);
  Travel_Guest* guest = _guest.Get();
  if (!guest) return;
  const std::string& name = Managers::Travel().GuestName;
  if (Murkhollow::Utils::StringUtility::IsNullOrWhiteSpace(name)) {
    guest->gameObject()->SetActive(false);
    return;
  }
  // The skeleton is swapped before Pose so that the animation starts on the named guest's
  // skeleton.
  if (SpineController* spine = guest->Spine()) spine->ChangeSkeletonAsset("Character", name);
  Pose(guest, pose.GuestSeat.Get(), pose.GuestTarget.Get(), pose.GuestAnim, pose.IsGuestFlip);
}
