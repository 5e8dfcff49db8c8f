/*
 * Runs the part of a transition that does not depend on its look. StartDirecting replays the
 * closing sequence and EndDirecting the opening one; callbacks that the derived classes put into
 * those sequences lead back to MidPoint, EndOfClosing and Disable. _isRunning holds from the start
 * until the opening begins.
 */
#include "core/transitions/TransitionBase.h"

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/transitions/TransitionController.h"
#include "engine/core/GameObject.h"

engine::tween::SequencePtr TransitionBase::NewSequence() {
  auto seq = engine::tween::MakeSequence();
  seq->SetAutoKill(false);
  seq->SetTarget(this);
  seq->Pause();
  return seq;
}

TransitionController* TransitionBase::Controller() const {
  return gameObject()->GetComponentInParent<TransitionController>();
}

void TransitionBase::Enable() {
  if (!_isInit) {
    _isInit = true;
    BuildSequences();
  }
  gameObject()->SetActive(true);
}

void TransitionBase::StartDirecting() {
  _isRunning = true;
  Enable();
  if (_opening) _opening->Pause();
  if (_closing) _closing->Restart();
}

void TransitionBase::EndDirecting() {
  // Keeps a second call from restarting an opening that is already under way.
  if (!_isRunning) return;
  _isRunning = false;
  if (_closing) _closing->Pause();
  if (_opening) _opening->Restart();
}

void TransitionBase::MidPoint() {
  if (TransitionController* c = Controller(); c && c->eTransitionMidPoint) {
    auto action = c->eTransitionMidPoint;  // the action stays set until the next transition
    action();
  }
}

void TransitionBase::EndOfClosing() {
  if (!Managers::Scene().OnSceneLoaded && _isRunning) EndDirecting();
}

void TransitionBase::Disable() {
  if (TransitionController* c = Controller(); c && c->eTransitionEndPoint) {
    // Moved out and cleared before the call, so an end action that sets a new eTransitionEndPoint
    // does not have it wiped afterwards.
    auto action = std::move(c->eTransitionEndPoint);
    c->eTransitionEndPoint = nullptr;
    action();
  }
  gameObject()->SetActive(false);
}
