#pragma once
// One meeting of two walking characters: both walk to spots 1.3 either side of the walkable cell
// nearest their midpoint, and at the second arrival a scripted exchange (a hello or a talk) runs
// on the scene-surviving routine runner, after which both go back to their loops. The room holds
// handles only: an exchange whose characters are gone does nothing more.
#include <memory>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class CharacterController;

enum class SelectedConversationType : int {
  SayHello = 0,
  Talk = 1,
};

class ConversationRoom : public std::enable_shared_from_this<ConversationRoom> {
 public:
  static constexpr float kSideOffset = 1.3f;

  bool IsRunning = false;

  void PreparationForConversation(CharacterController* char_01, CharacterController* char_02);
  void TryStartConversation();
  void StartConversation();
  void EndConversation();
  // Stops the running exchange only; IsRunning stays as it is.
  void StopConversationRoutine();

  CharacterController* Char01() const { return _char01.Get(); }
  CharacterController* Char02() const { return _char02.Get(); }
  SelectedConversationType ConversationType() const { return _conversationType; }
  int ReadyCount() const { return _readyCount; }
  bool HasRoutine() const { return static_cast<bool>(_routine); }

 private:
  engine::Routine SayHello();
  engine::Routine Talk();
  bool BothThere() const { return _char01 && _char02; }

  engine::Handle<CharacterController> _char01;
  engine::Handle<CharacterController> _char02;
  engine::RoutineHandle _routine;
  SelectedConversationType _conversationType = SelectedConversationType::SayHello;
  int _readyCount = 0;
};
