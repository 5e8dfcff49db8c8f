/*
 * Matches a character's motions against those named by the object, then takes the character
 * through reserving, sitting and leaving. A successful CheckCompatibility stores SelectedMotion,
 * which Attach plays and Disconnected hands to the furniture's idle call, so the check comes
 * before Connected. Connected and DirectConnect share Attach: the first plays the chosen motion
 * once and marks the seat Using, the second loops a random one and leaves State alone.
 */
#include "housing/furniture/Seat.h"

#include <algorithm>
#include <string>

#include "core/utils/Random.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/text/Split.h"
#include "housing/furniture/SeatGroup.h"
#include "housing/furniture/SpineFurniture.h"
#include "world/characters/CharacterController.h"
#include "world/characters/SpineController.h"

void Seat::Init(::SeatGroup* seatGroup) {
  SeatGroup = seatGroup;
  AddAnimation();
}

void Seat::AddAnimation() {
  // Cleared first so that a repeated Init does not list the motions twice.
  _animList.clear();
  for (const std::string& part : engine::text::Split(gameObject()->name(), '/'))
    if (auto anim = SpineAnimFromName(part)) _animList.push_back(*anim);
}

bool Seat::CheckCompatibility(SpineAnim anim) {
  // Only Using refuses. A Reserved seat still passes, so a caller that needs a free seat tests
  // State itself.
  if (State == SeatState::Using) return false;
  if (std::find(_animList.begin(), _animList.end(), anim) == _animList.end()) return false;
  SelectedMotion = anim;
  return true;
}

bool Seat::CheckCompatibility(const std::vector<SpineAnim>& checkAnimation) {
  if (State == SeatState::Using) return false;
  // The order of checkAnimation decides, not that of the name: for "Sit_Left/Sit_Right", a list of
  // Sit_Right, Sit_Left selects Sit_Right.
  for (SpineAnim anim : checkAnimation)
    if (std::find(_animList.begin(), _animList.end(), anim) != _animList.end()) {
      SelectedMotion = anim;
      return true;
    }
  return false;
}

bool Seat::Accepts(const std::vector<SpineAnim>& animations) const {
  if (State == SeatState::Using) return false;
  return std::any_of(animations.begin(), animations.end(), [this](SpineAnim a) {
    return std::find(_animList.begin(), _animList.end(), a) != _animList.end();
  });
}

void Seat::Reserve(CharacterController* reserver) {
  _reserver = reserver;
  State = SeatState::Reserved;
}

void Seat::CancelReserve(bool cutInLine) {
  State = SeatState::Empty;
  // Read before the reset below; the seat is already Empty and unreserved when the character
  // restarts.
  CharacterController* previous = _reserver.Get();
  _reserver.Reset();
  if (cutInLine && previous) previous->StartBehaviour();
}

void Seat::Attach(CharacterController* character, bool loop) {
  ::SeatGroup* group = SeatGroup.Get();
  character->ConnectedFurniture = group ? group->GetSpineFurniture() : nullptr;
  character->SortingGroupOFF();
  if (!loop) character->SetActiveShadow(false);
  character->gameObject()->SetParent(gameObject());
  character->Look(false);
  character->TeleportByLocal({0, 0});
  character->SetOriginScale();
  if (SpineController* spine = character->Spine()) spine->PlayChainedAnimation(SelectedMotion, loop);
}

void Seat::Connected(CharacterController* characterController) {
  if (!characterController) return;
  SeatCharacter = characterController;
  State = SeatState::Using;
  Attach(characterController, false);
  SetSortingGroup();
}

void Seat::DirectConnect() {
  CharacterController* character = SeatCharacter.Get();
  if (!character) return;
  if (_animList.empty()) AddAnimation();
  if (!_animList.empty()) SelectedMotion = Murkhollow::Utils::Random::GetRandomListValue(_animList);
  Attach(character, true);
}

void Seat::Disconnected() {
  State = SeatState::Empty;
  CharacterController* sitter = SeatCharacter.Get();
  // With no sitter the seat is only marked Empty, and OnDisconneted stays stored for a later
  // release.
  if (!sitter) return;
  ::SeatGroup* group = SeatGroup.Get();
  if (SpineFurniture* furniture = group ? group->GetSpineFurniture() : nullptr) furniture->PlayIdle(sitter, SelectedMotion);
  sitter->SortingGroupON();
  sitter->SetActiveShadow(true);
  sitter->SetOriginScale();
  // The offset follows the seat's world scale: with (2, 0) and an x scale of -1 the sitter lands 2
  // units left of the seat.
  if (_disconnectedPos.x != 0 || _disconnectedPos.y != 0) {
    const engine::Vector3 origin = transform().position();
    const engine::Vector3 scale = transform().lossyScale();
    sitter->Teleport({origin.x + _disconnectedPos.x * scale.x, origin.y + _disconnectedPos.y * scale.y});
  }
  sitter->ConnectedFurniture.Reset();
  SeatCharacter.Reset();
  if (OnDisconneted) {
    // Moved out and cleared before the call, so a callback that sets a new OnDisconneted keeps it
    // for the next release.
    std::function<void()> once = std::move(OnDisconneted);
    OnDisconneted = nullptr;
    once();
  }
}

void Seat::GetOffMe() {
  State = SeatState::Empty;
  if (CharacterController* sitter = SeatCharacter.Get()) sitter->StartBehaviour();
  SeatCharacter.Reset();
}

void Seat::SetSortingGroup() {
  if (!_sortingGroup) {
    auto* group = gameObject()->GetComponent<engine::SortingGroup>();
    _sortingGroup = group ? group : gameObject()->AddComponent<engine::SortingGroup>();
  }
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->sortingLayerName = "Object";
}
