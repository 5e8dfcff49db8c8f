#include "world/characters/ConversationRoom.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "world/characters/CharacterController.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridManager.h"
#include "core/utils/Mathz.h"
#include "world/grid/WalkableSlotFinder.h"

namespace {

void Loop(CharacterController* character, const char* animation) {
  if (SpineController* spine = character ? character->Spine() : nullptr) spine->PlayAnimationByName(animation, true);
}

}  // namespace

void ConversationRoom::PreparationForConversation(CharacterController* char_01, CharacterController* char_02) {
  IsRunning = true;
  _char01 = char_01;
  _char02 = char_02;
  _readyCount = 0;
  _conversationType = static_cast<SelectedConversationType>(engine::SystemRandom::Fresh().Next(2));
  if (!char_01 || !char_02) return;
  const engine::Vector3 center = Murkhollow::Mathz::Math::CenterPosition(char_01->transform(), char_02->transform());
  WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get();
  const engine::Vector2 meeting = finder ? finder->GetNearestPosition(center.xy()) : center.xy();
  const engine::Vector2 right{meeting.x + kSideOffset, meeting.y};
  const engine::Vector2 left{meeting.x - kSideOffset, meeting.y};
  const bool firstOnRight = char_01->transform().position().x > char_02->transform().position().x;
  char_01->GoToConversationLocation(firstOnRight ? right : left);
  char_02->GoToConversationLocation(firstOnRight ? left : right);
}

void ConversationRoom::TryStartConversation() {
  const int before = _readyCount++;
  if (before >= 1) StartConversation();
}

void ConversationRoom::StartConversation() {
  StopConversationRoutine();
  _routine = DeferredCallHelper::StartRoutine(_conversationType == SelectedConversationType::Talk ? Talk() : SayHello());
}

void ConversationRoom::EndConversation() {
  IsRunning = false;
  StopConversationRoutine();
}

void ConversationRoom::StopConversationRoutine() {
  if (_routine) DeferredCallHelper::StopRoutine(_routine);
  _routine = {};
}

engine::Routine ConversationRoom::SayHello() {
  // The room may be dropped by the registry while the exchange waits: keep it alive meanwhile.
  std::shared_ptr<ConversationRoom> keep = shared_from_this();
  const engine::WaitSeconds three{3}, one{1};
  if (!BothThere()) co_return;
  _char01->LookAtTarget(_char02->transform());
  _char02->LookAtTarget(_char01->transform());
  co_await one;
  if (!BothThere()) co_return;
  for (CharacterController* c : {_char01.Get(), _char02.Get()}) {
    Loop(c, "Hello");
    c->ExpressingEmotions(Emotion::Hi);
  }
  co_await three;
  if (!BothThere()) co_return;
  Loop(_char01.Get(), "Idle_1");
  Loop(_char02.Get(), "Idle_1");
  co_await one;
  if (!BothThere()) co_return;
  _char01->StartBehaviour();
  co_await one;
  if (CharacterController* second = _char02.Get()) second->StartBehaviour();
  _routine = {};
  EndConversation();
}

engine::Routine ConversationRoom::Talk() {
  std::shared_ptr<ConversationRoom> keep = shared_from_this();
  const engine::WaitSeconds one{1}, four{4}, three{3};
  if (!BothThere()) co_return;
  _char01->LookAtTarget(_char02->transform());
  _char02->LookAtTarget(_char01->transform());
  co_await one;
  if (!BothThere()) co_return;
  Loop(_char01.Get(), "Talk");
  _char01->ExpressingEmotions(Emotion::Interaction_02);
  co_await three;
  if (!BothThere()) co_return;
  Loop(_char01.Get(), "Idle_1");
  Loop(_char02.Get(), "Talk");
  _char02->ExpressingEmotions(Emotion::LOL);
  co_await three;
  if (!BothThere()) co_return;
  Loop(_char01.Get(), "Talk");
  Loop(_char02.Get(), "Idle_1");
  _char01->ExpressingEmotions(Emotion::Interaction_01);
  co_await three;
  if (!BothThere()) co_return;
  Loop(_char01.Get(), "Idle_1");
  Loop(_char02.Get(), "Talk");
  _char02->ExpressingEmotions(Emotion::LOL);
  co_await four;
  if (!BothThere()) co_return;
  _char01->StartBehaviour();
  _char02->StartBehaviour();
  _routine = {};
  EndConversation();
}
