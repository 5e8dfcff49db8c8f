#pragma once
// One place of a usable furniture (a bench end, a swing). The object's name lists the motions it
// accepts, separated by "/" ("Sit", "Sit_Left/Sit_Right", "Use_Swing"). A character reserves the
// seat on its way there, is connected on arrival (parented to the seat, playing the seat's motion)
// and disconnected when it gets up, optionally put down at the leave point (the seat's local
// space; (0, 0): it stays where it sat). OnDisconneted runs once, at the next release.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "housing/furniture/SeatState.h"
#include "world/characters/SpineAnim.h"

namespace engine {
class SortingGroup;
}

class CharacterController;
class SeatGroup;

class Seat : public engine::Component {
 public:
  engine::Vector2 _disconnectedPos{};

  template <class V>
  void Visit(V& v) {
    v("_disconnectedPos", _disconnectedPos);
  }

  engine::Handle<::SeatGroup> SeatGroup;
  engine::Handle<CharacterController> SeatCharacter;
  std::function<void()> OnDisconneted;
  SpineAnim SelectedMotion = SpineAnim::Idle;
  SeatState State = SeatState::Empty;

    CharacterController* Reserver() const { return _reserver.Get(); }
  const std::vector<SpineAnim>& AnimList() const { return _animList; }

  // Binds the group and reads the accepted motions from the object's name.
  void Init(::SeatGroup* seatGroup);
  // False while in use; otherwise whether anim is accepted (it then becomes SelectedMotion).
  bool CheckCompatibility(SpineAnim anim);
  // The same for the first accepted motion of the list, in the list's order.
  bool CheckCompatibility(const std::vector<SpineAnim>& checkAnimation);
  // Whether one of the motions is accepted; SelectedMotion is left alone.
  bool Accepts(const std::vector<SpineAnim>& animations) const;

  void Reserve(CharacterController* reserver);
  // Empty again; with cutInLine the previous reserver restarts its behaviour loop.
  void CancelReserve(bool cutInLine);
  // Seats an arriving character: it plays SelectedMotion's chain once.
  void Connected(CharacterController* characterController);
  // Seats SeatCharacter with a random accepted motion, looping, without changing the state.
  void DirectConnect();
  // Releases the sitter (to the leave point when one is set); OnDisconneted runs once.
  void Disconnected();
  // Frees the seat; a sitter restarts its behaviour loop.
  void GetOffMe();
  // The seat's own sorting group (looked up on first use, made when the seat has none) goes to the
  // sorting layer "Object"; the engine's groups never sort at the root.
  void SetSortingGroup();

 private:
  void AddAnimation();
  void Attach(CharacterController* character, bool loop);

  engine::Handle<CharacterController> _reserver;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  std::vector<SpineAnim> _animList;
};
