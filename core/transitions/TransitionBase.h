#pragma once
// What the four transitions share: a closing and an opening sequence, built on first use and then
// kept paused and replayed; the midpoint and end calls into TransitionController; the transition's
// object shown only while it plays.
//   StartDirecting: running; enable (build, show); closing restarts from its start.
//   EndDirecting:   if running: not running any more; opening restarts from its start.
//   end of closing: opens by itself unless a scene load is pending (SceneManagerEx::OnSceneLoaded
//                   set), which calls EndDirecting once the new scene has settled.
//   end of opening: the controller's end action (then reset), the object hidden.
#include "core/transitions/ITransition.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class TransitionController;

class TransitionBase : public engine::Component, public ITransition {
 public:
  void StartDirecting() override;
  void EndDirecting() override;

  bool IsRunning() const { return _isRunning; }
  bool IsInit() const { return _isInit; }
  const engine::tween::SequencePtr& Closing() const { return _closing; }
  const engine::tween::SequencePtr& Opening() const { return _opening; }

 protected:
  // Fills _closing and _opening; called once, on first use.
  virtual void BuildSequences() = 0;
  void Enable();
  // The end of the opening sequence.
  void Disable();
  void MidPoint();
  // The end of the closing sequence.
  void EndOfClosing();
  TransitionController* Controller() const;
  // A new kept, paused sequence that dies with this transition.
  engine::tween::SequencePtr NewSequence();

  engine::tween::SequencePtr _closing;
  engine::tween::SequencePtr _opening;
  bool _isInit = false;
  bool _isRunning = false;
};
