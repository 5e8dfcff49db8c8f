#include "world/characters/CharacterController.h"

#include <cmath>
#include <utility>

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/SceneManagerEx.h"
#include "core/utils/Random.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "housing/furniture/SpineFurniture.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/characters/CharacterEmotion.h"
#include "world/characters/ConversationRoom.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridManager.h"
#include "world/grid/WalkableSlotFinder.h"
#include "world/touch/TouchableObjectController.h"
#include "world/ui/UI_CharacterStateSpeech.h"

namespace {

engine::Vector2 RandomWalkablePosition() {
  WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get();
  return finder ? finder->GetRandomPosition() : engine::Vector2{};
}

}  // namespace

// ---- creation and properties

void CharacterController::Awake() {
  _sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
  _movement = gameObject()->GetComponent<Movement>();
  _originScale = transform().localScale();
  SetSpineController();
}

void CharacterController::SetSpineController() {
  _spine = gameObject()->GetComponentInChildren<SpineController>(true);
  if (SpineController* spine = _spine.Get()) spine->Init(this);
}

int CharacterController::SortingLayer() const {
  engine::SortingGroup* group = _sortingGroup.Get();
  return group ? group->sortingOrder : 0;
}

void CharacterController::SetSortingLayer(int order) {
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->sortingOrder = order;
}

bool CharacterController::IsDraggable() { return State < CharacterState::WaitingForBus; }

bool CharacterController::IsConversationable() const {
  return !_isEnableSpeech && (State == CharacterState::Idle || State == CharacterState::Moving);
}

bool CharacterController::CheckTouchable() const {
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::ResidentTouchable)) return false;
  switch (State) {
    case CharacterState::Idle:
    case CharacterState::Moving:
    case CharacterState::PlayingWithFurniture:
    case CharacterState::Conversation:
    case CharacterState::Entering: return true;
    default: return false;
  }
}

void CharacterController::SetCharacterState(CharacterState state) { State = state; }

int32_t CharacterController::GetLayer() { return SortingLayer(); }

float CharacterController::GetYPos() { return transform().position().y; }

void CharacterController::Enable() { gameObject()->SetActive(true); }

void CharacterController::Disable() { gameObject()->SetActive(false); }

// ---- small steps

void CharacterController::MoveTo(engine::Vector2 destPos, std::function<void()> onArrived) {
  if (Movement* movement = _movement.Get()) movement->StartMove(destPos, std::move(onArrived), true);
}

void CharacterController::Look(bool isRight) {
  if (Movement* movement = _movement.Get()) movement->Look(isRight);
}

void CharacterController::LookAtTarget(const engine::Transform& target) {
  if (Movement* movement = _movement.Get()) movement->LookAtTarget(target);
}

void CharacterController::LookAtTarget(engine::Vector3 pos) {
  if (Movement* movement = _movement.Get()) movement->LookAtTarget(pos);
}

void CharacterController::SortingGroupOFF() {
  engine::GameObject* parent = gameObject()->parent();
  _parent = parent;
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->SetEnabled(false);
}

void CharacterController::SortingGroupON() {
  gameObject()->SetParent(_parent.Get());
  if (engine::SortingGroup* group = _sortingGroup.Get()) group->SetEnabled(true);
}

void CharacterController::SetOriginScale() {
  const Movement* movement = _movement.Get();
  const bool faceRight = movement && movement->FlipX();
  engine::Vector3 scale = _originScale;
  scale.x = faceRight ? -std::fabs(scale.x) : std::fabs(scale.x);
  transform().SetLocalScale(scale);
}

void CharacterController::SetActiveShadow(bool active) {
  if (SpineController* spine = _spine.Get()) spine->SetActiveShadow(active);
}

void CharacterController::ExpressingEmotions(Emotion emotion) {
  CharacterEmotion* bubble = Managers::Pool().GetEmotion();
  if (!bubble) return;
  bubble->gameObject()->SetParent(gameObject(), false);
  bubble->SetEmotion(emotion);
  bubble->Enable();
}

void CharacterController::Teleport(engine::Vector2 pos) {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust, 1, 1, 0);
  transform().SetPosition({pos.x, pos.y, 0});
}

void CharacterController::TeleportByLocal(engine::Vector2 pos) {
  Managers::Effect().PlayEffect(transform().position().xy(), EffectType::DisappearDust, 1, 1, 0);
  transform().SetLocalPosition({pos.x, pos.y, 0});
}

// ---- the behaviour loop

void CharacterController::ClearConversationLinks() {
  _interlocutor.Reset();
  _conversationRoom.reset();
}

CharacterBehaviourType CharacterController::DrawBehaviour() {
  return static_cast<CharacterBehaviourType>(engine::SystemRandom::Fresh().Next(4));
}

void CharacterController::StartBehaviour() {
  if (Managers::Scene().CurrentSceneType == SceneType::Travel) return;
  ClearConversationLinks();
  StopBehaviour();
  if (SpineController* spine = _spine.Get()) spine->SetShadowOffset(false);
  switch (DrawBehaviour()) {
    case CharacterBehaviourType::StandStill: StandStill(); break;
    case CharacterBehaviourType::MoveToEmpty: MoveToEmpty(); break;
    case CharacterBehaviourType::FindFurniture: FindSeat(); break;
    case CharacterBehaviourType::FindInterlocutor: FindInterlocutor(); break;
  }
}

void CharacterController::StandStill() {
  SetCharacterState(CharacterState::Idle);
  if (_seat) {
    MoveToEmpty();
    return;
  }
  StartShift(kShiftSeconds);
}

void CharacterController::MoveToEmpty() { MoveToEmptyWithShift(kShiftSeconds); }

void CharacterController::MoveToEmptyWithShift(float shift) {
  SetCharacterState(CharacterState::Moving);
  engine::Handle<CharacterController> self(this);
  MoveTo(RandomWalkablePosition(), [self, shift] {
    if (CharacterController* me = self.Get()) me->StartShift(shift);
  });
}

void CharacterController::FindSeat() {
  if (_seat) {
    MoveToEmpty();
    return;
  }
  if (SpineController* spine = _spine.Get()) _spineAnims = spine->HeldAnimList();
  else _spineAnims.clear();
  FindSeatWith(_spineAnims);
}

void CharacterController::FindSeatWith(std::vector<SpineAnim>& animations) {
  std::vector<engine::Handle<SeatGroup>> groups = Managers::Housing().SeatGroupList();
  Murkhollow::Utils::Random::Shuffle(groups);
  Murkhollow::Utils::Random::Shuffle(animations);
  for (const auto& h : groups) {
    SeatGroup* group = h.Get();
    if (!group) continue;
    if (Seat* seat = group->FindVacantSeatForAnimation(animations)) {
      _seat = seat;
      seat->Reserve(this);
      break;
    }
  }
  GotoFurniture();
}

void CharacterController::GotoFurniture() {
  Seat* seat = _seat.Get();
  if (!seat) {
    MoveToEmpty();
    return;
  }
  SetCharacterState(CharacterState::PlayingWithFurniture);
  engine::Handle<CharacterController> self(this);
  MoveTo(seat->transform().position().xy(), [self] {
    if (CharacterController* me = self.Get()) me->PlayWithFurniture();
  });
}

void CharacterController::PlayWithFurniture() {
  if (Seat* seat = _seat.Get()) seat->Connected(this);
}

void CharacterController::FindInterlocutor() {
  CharacterController* partner = IsConversationable() ? Managers::Character().FindNearestCharacter(this) : nullptr;
  if (partner) PromiseToConversation(partner);
  else MoveToEmpty();
}

void CharacterController::StartShift(float seconds) {
  if (!gameObject()->activeInHierarchy()) return;
  StopRoutine(_shift);
  _shift = StartRoutine(ShiftRoutine(seconds, ++_shiftGeneration));
}

engine::Routine CharacterController::ShiftRoutine(float seconds, uint64_t generation) {
  co_await engine::WaitSeconds{seconds};
  if (generation != _shiftGeneration) co_return;
  _shift = {};
  StartBehaviour();
}

void CharacterController::StopBehaviour() {
  if (_interlocutor) CancleConversation();
  if (Seat* seat = _seat.Get()) {
    _seat.Reset();
    // A seat another character has taken over meanwhile is left to that character.
    if (seat->Reserver() == this || seat->SeatCharacter == this) {
      seat->CancelReserve(false);
      seat->Disconnected();
    }
  }
  _seat.Reset();
  StopRoutine(_shift);
  _shift = {};
  ++_shiftGeneration;
  if (Movement* movement = _movement.Get()) {
    movement->eArrival = nullptr;
    movement->StopMove();
  }
}

void CharacterController::StartPreviousBehaviour() { MoveToEmpty(); }

// ---- conversations

void CharacterController::PromiseToConversation(CharacterController* character) {
  if (!character) return;
  SetCharacterState(CharacterState::Conversation);
  std::shared_ptr<ConversationRoom> room = Managers::Character().GetConversationRoom();
  _conversationRoom = room;
  _interlocutor = character;
  character->AcceptConversation(this, room);
  room->PreparationForConversation(this, character);
}

void CharacterController::AcceptConversation(CharacterController* character, const std::shared_ptr<ConversationRoom>& room) {
  SetCharacterState(CharacterState::Conversation);
  StopBehaviour();
  _interlocutor = character;
  _conversationRoom = room;
}

void CharacterController::GoToConversationLocation(engine::Vector2 pos) {
  std::weak_ptr<ConversationRoom> room = _conversationRoom;
  MoveTo(pos, [room] {
    if (auto r = room.lock()) r->TryStartConversation();
  });
}

void CharacterController::CancleConversation() {
  if (auto room = _conversationRoom.lock()) room->EndConversation();
  _conversationRoom.reset();
  CharacterController* other = _interlocutor.Get();
  _interlocutor.Reset();
  if (other) other->StartBehaviour();
}

void CharacterController::QueueFirstWalk() {
  engine::Handle<CharacterController> self(this);
  Managers::Game().AfterStartQueue_01.push_back([self] {
    if (CharacterController* c = self.Get()) c->MoveToEmpty();
  });
}

void CharacterController::StartDialogWith(engine::GameObject* caster) {
  CancleConversation();
  StopBehaviour();
  SetCharacterState(CharacterState::Conversation);
  if (!caster) return;
  LookAtTarget(caster->transform());
  if (auto* walker = caster->GetComponent<CharacterController>()) walker->LookAtTarget(transform());
}

// ---- the tap

void CharacterController::Selected() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
  PlaySelectedAnimation();
  PrevState = State;
  SetCharacterState(CharacterState::Selected);
  StopBehaviour();
}

void CharacterController::PlaySelectedAnimation() {
  if (_isTouched) return;
  _isTouched = true;
  const float x = transform().localScale().x < 0 ? -0.15f : 0.15f;
  engine::Handle<CharacterController> self(this);
  engine::tween::PunchScale(transform(), {x, -0.2f, 0}, 0.15f, 8, 0.5f)->OnComplete([self] {
    if (CharacterController* me = self.Get()) me->_isTouched = false;
  });
}

// ---- dragging onto a seat

void CharacterController::StartDrag() {
  StopBehaviour();
  _prevLayer = SortingLayer();
  SetSortingLayer(kDragLayer);
  if (SpineController* spine = _spine.Get()) {
    spine->PlayAnimationByName("Picking", true);
    spine->SetShadowOffset(true);
    _spineAnims = spine->HeldAnimList();
  } else {
    _spineAnims.clear();
  }
  Murkhollow::Utils::Random::Shuffle(_spineAnims);
  if (!_stateSpeech) _stateSpeech = Managers::Pool().GetCharacterStateSpeech();
  if (UI_CharacterStateSpeech* speech = _stateSpeech.Get()) {
    speech->Init(this);
    speech->Disable();
  }
}

Seat* CharacterController::CompatibleSeatUnderPointer() {
  Seat* seat = Managers::Housing().GetNearestSeat(TouchableObjectController::PointerWorld());
  return seat && seat->Accepts(_spineAnims) ? seat : nullptr;
}

void CharacterController::Dragging(engine::Vector2 pos) {
  transform().SetPosition({pos.x, pos.y, 0});
  UI_CharacterStateSpeech* speech = _stateSpeech.Get();
  if (!speech) return;
  if (CompatibleSeatUnderPointer()) speech->Enable();
  else speech->Disable();
}

void CharacterController::EndDrag(bool isValid) {
  if (SpineController* spine = _spine.Get()) spine->SetShadowOffset(false);
  SetSortingLayer(_prevLayer);
  if (Seat* seat = CompatibleSeatUnderPointer()) {
    seat->CheckCompatibility(_spineAnims);
    _seat = seat;
    // The walker who had reserved the seat restarts once this character sits, so that it cannot
    // reserve the seat again in between.
    engine::Handle<CharacterController> previous(seat->Reserver());
    seat->CancelReserve(false);
    PlayWithFurniture();
    if (CharacterController* walker = previous.Get(); walker && walker != this) walker->StartBehaviour();
  } else {
    if (!isValid) {
      WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get();
      const engine::Vector2 here = transform().position().xy();
      Teleport(finder ? finder->GetNearestPosition(here) : engine::Vector2{});
    }
    StartBehaviour();
  }
  if (UI_CharacterStateSpeech* speech = _stateSpeech.Get()) speech->Disable();
}
