#pragma once
// The base of every walking character: its state, the idle behaviour loop (stand, wander, sit on
// a seat, chat with a neighbour; one drawn at random after each pause), the seat it reserves or
// uses, the conversation it takes part in, the tap reaction and being dragged onto a seat.
// Subclasses replace single steps through the virtual operations; every call goes through the
// object's own override. At most one pause ("shift") is pending; StopBehaviour cancels it, so a
// stopped character never restarts from an old pause. A character whose object is inactive
// schedules nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "world/characters/CharacterBehaviourType.h"
#include "world/characters/CharacterState.h"
#include "world/characters/Emotion.h"
#include "world/characters/SpineAnim.h"

namespace engine {
class GameObject;
class SortingGroup;
}  // namespace engine
class ConversationRoom;
class Movement;
class Seat;
class SpineController;
class SpineFurniture;
class UI_CharacterStateSpeech;

class CharacterController : public engine::Component {
 public:
  static constexpr float kShiftSeconds = 5.0f;
  static constexpr int kDragLayer = 99;

  CharacterState PrevState = CharacterState::Idle;
  CharacterState State = CharacterState::Idle;
  // "Player", "Partner", "Other_Player", or the kind's name ("Salesman_002", "Enemy_001", ...).
  std::string CharacterName;
  // The animated furniture whose seat the character uses; set and cleared by the seat.
  engine::Handle<SpineFurniture> ConnectedFurniture;

  template <class V>
  void Visit(V& v) {
    v("CharacterName", CharacterName);
    v("_isEnableSpeech", _isEnableSpeech);
  }

  // The creation step: sorting group, movement, original scale, skeleton.
  void Awake() override;

  SpineController* Spine() const { return _spine.Get(); }
  Movement* GetMovement() const { return _movement.Get(); }
  Seat* CurrentSeat() const { return _seat.Get(); }
  CharacterController* Interlocutor() const { return _interlocutor.Get(); }
  std::shared_ptr<ConversationRoom> CurrentConversationRoom() const { return _conversationRoom.lock(); }
  bool IsTouched() const { return _isTouched; }
  bool IsEnableSpeech() const { return _isEnableSpeech; }
  void SetEnableSpeech(bool on) { _isEnableSpeech = on; }
  bool HasPendingShift() const { return static_cast<bool>(_shift); }
  engine::Vector3 OriginScale() const { return _originScale; }
  const std::vector<SpineAnim>& SpineAnims() const { return _spineAnims; }
  UI_CharacterStateSpeech* StateSpeech() const { return _stateSpeech.Get(); }

  int SortingLayer() const;
  void SetSortingLayer(int order);
  // Idle, Moving, PlayingWithFurniture or Conversation.
  virtual bool IsDraggable();
  // No speech bubble of its own, and Idle or Moving.
  bool IsConversationable() const;
  bool _isTouchable() const { return CheckTouchable(); }

  // ---- virtual steps
  virtual void Register() {}
  virtual void Deregister() {}
  virtual void SetSpineController();
  virtual void Selected();
  virtual void PlaySelectedAnimation();
  virtual void StartPreviousBehaviour();
  virtual void StartBehaviour();
  virtual void StopBehaviour();
  virtual void StandStill();
  virtual void MoveToEmpty();
  virtual void FindSeat();
  virtual void GotoFurniture();
  virtual void PlayWithFurniture();
  virtual void Teleport(engine::Vector2 pos);
  virtual void TeleportByLocal(engine::Vector2 pos);
  virtual void StartDrag();
  virtual void Dragging(engine::Vector2 pos);
  virtual void EndDrag(bool isValid);
  virtual int32_t GetLayer();
  virtual float GetYPos();
  virtual void Enable();
  virtual void Disable();

  void SetCharacterState(CharacterState state);
  void MoveTo(engine::Vector2 destPos, std::function<void()> onArrived);
  void Look(bool isRight);
  void LookAtTarget(const engine::Transform& target);
  void LookAtTarget(engine::Vector3 pos);
  void SortingGroupOFF();
  void SortingGroupON();
  void SetOriginScale();
  void SetActiveShadow(bool active);
  void ExpressingEmotions(Emotion emotion);
  bool CheckTouchable() const;
  void FindInterlocutor();
  void StartShift(float seconds);

  // ---- conversations
  void PromiseToConversation(CharacterController* character);
  void AcceptConversation(CharacterController* character, const std::shared_ptr<ConversationRoom>& room);
  void GoToConversationLocation(engine::Vector2 pos);
  void CancleConversation();

  // The seat under the pointer that this character could take while dragged, or null.
  Seat* CompatibleSeatUnderPointer();

 protected:
  // Walks to a random walkable cell; after arrival the next behaviour comes `shift` seconds later.
  void MoveToEmptyWithShift(float shift);
  // Looks for a vacant seat for one of `animations` (shuffled here) in the shuffled seat groups;
  // the seat found is reserved. Then GotoFurniture.
  void FindSeatWith(std::vector<SpineAnim>& animations);
  // The behaviour draw of the house figures: clears the conversation links and stops first.
  CharacterBehaviourType DrawBehaviour();
  void ClearConversationLinks();
  // A dialog with caster begins: stop, state Conversation, face the caster (a walking caster
  // faces back).
  void StartDialogWith(engine::GameObject* caster);
  // Queues the first MoveToEmpty into the first start-up queue.
  void QueueFirstWalk();

  engine::Handle<Movement> _movement;
  engine::Handle<engine::GameObject> _parent;
  engine::Handle<engine::SortingGroup> _sortingGroup;
  bool _isTouched = false;
  bool _isEnableSpeech = false;
  int _prevLayer = 0;
  engine::Handle<CharacterController> _interlocutor;
  std::weak_ptr<ConversationRoom> _conversationRoom;
  engine::Handle<SpineController> _spine;
  engine::Handle<Seat> _seat;
  engine::RoutineHandle _shift;
  engine::Vector3 _originScale{1, 1, 1};
  std::vector<SpineAnim> _spineAnims;
  engine::Handle<UI_CharacterStateSpeech> _stateSpeech;

 private:
  engine::Routine ShiftRoutine(float seconds, uint64_t generation);
  uint64_t _shiftGeneration = 0;
};
