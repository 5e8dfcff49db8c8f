/*
 * Wraps the managers' calls for the dialogue, camera, characters, guides and touches, so that
 * lesson steps can be written as short scripts. The functions keep no state of their own; they
 * fetch the managers on each call. Camera and character moves skip what is missing. Delayed work
 * goes through DeferredCallHelper and runs after the calling function has returned, so callbacks
 * must hold by value or by handle what they use.
 */
#include "missions/steps/TutorialBlocks.h"

#include <utility>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/routine/Routine.h"
#include "missions/TutorialBase.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"

namespace tutorial_blocks {
namespace {

CameraController* Camera() { return Managers::Game().Camera.Get(); }

// Calls f for the player first and then for the partner, leaving out whichever is missing.
template <class F>
void ForPair(F&& f) {
  CharacterManager& characters = Managers::Character();
  if (::Player* player = characters.Player.Get()) f(static_cast<CharacterController&>(*player));
  if (::Partner* partner = characters.Partner.Get()) f(static_cast<CharacterController&>(*partner));
}

void Place(CharacterController* who, engine::Vector3 at) {
  if (who) who->transform().SetPosition(at);
}

// The action is taken by value, so the routine owns it for as long as it is suspended; a reference
// could outlive the caller's function object.
engine::Routine WaitNoPopup(std::function<void()> action) {
  // Held by name: a temporary awaitable holding a std::function is freed twice by our compiler.
  engine::WaitWhile popupShown{[] { return Managers::Instance() && Managers::UI().AnyPopupVisible(); }};
  co_await popupShown;
  // A wait that ended because the managers are gone must not run the action, so they are checked
  // once more.
  if (Managers::Instance() && action) action();
}

}  // namespace

void ChainTo(TutorialBase& step, int seq) { step.QueueSequence(seq); }

// What runs depends on the queue: after ChainTo(step, 1) it is that sequence, and with an empty
// queue it is the next due step.
void NextStepNow() { Managers::Tutorial().NextTutorial(false); }

void Play() { Managers::Dialog().Play(); }

void Resume() { Managers::Dialog().Resume(); }

void After(float t, std::function<void()> action) { DeferredCallHelper::DelayCallBack(t, std::move(action), true); }

void FocusOn(engine::Vector3 target, float t, float s, std::function<void()> onArrival) {
  // Without a camera nothing moves and onArrival is not run, so work that must happen in any case
  // should not hang on the arrival.
  if (CameraController* camera = Camera()) camera->Focus(target, t, s, std::move(onArrival), false);
}

void FocusOn(engine::GameObject* target, float t, float s, std::function<void()> onArrival) {
  // The position is read once, at the call; a target that moves later is not followed. A null
  // target drops the callback too.
  if (target) FocusOn(target->transform().position(), t, s, std::move(onArrival));
}

void StopPair() {
  ForPair([](CharacterController& c) { c.StopBehaviour(); });
}

void StagePair(engine::Vector3 a, engine::Vector3 b) {
  StopPair();
  CharacterManager& characters = Managers::Character();
  ::Player* player = characters.Player.Get();
  ::Partner* partner = characters.Partner.Get();
  // Both are placed before either turns, so each looks at the other's new position. With one of
  // them missing the other is still placed but keeps its facing.
  Place(player, a);
  Place(partner, b);
  if (player && partner) {
    player->LookAtTarget(partner->transform());
    partner->LookAtTarget(player->transform());
  }
}

void StagePairFacing(engine::Vector3 a, engine::Vector3 b, bool right) {
  StopPair();
  CharacterManager& characters = Managers::Character();
  Place(characters.Player.Get(), a);
  Place(characters.Partner.Get(), b);
  // Facing is set by side and does not depend on the partner, so a character standing alone is
  // turned as well.
  ForPair([right](CharacterController& c) { c.Look(right); });
}

// The counterpart of StopPair and of the staging functions, which leave the behaviour loops
// stopped; the pair stays as staged until this is called.
void ReleasePair() {
  ForPair([](CharacterController& c) { c.StartBehaviour(); });
}

// Passes the options on one by one in the order ShowTouchGuide takes them. Several neighbours are
// floats, so a swapped pair would still compile.
void PointAt(engine::GameObject* target, const PointOptions& o) {
  Managers::Tutorial().ShowTouchGuide(target, o.spacing, o.size, o.offsetX, o.offsetY, o.key, o.autoHide, o.camLock,
                                      o.showHand, o.dir);
}

void GuideTextAt(int index, float x, float y) { Managers::Tutorial().ShowGuideTextWithAnchor({x, y, 0}, index); }

void GuideTextBeside(engine::GameObject* target, int index, float dx, float dy) {
  Managers::Tutorial().ShowGuideTextWithTarget(target, index, dx, dy);
}

void ClearGuides() {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(false);
}

// The lock is a plain flag, not a count: one UnlockCamera ends it however many times LockCamera
// was called.
void LockCamera() {
  if (CameraController* camera = Camera()) camera->CanDragMove = false;
}

void UnlockCamera() {
  if (CameraController* camera = Camera()) camera->CanDragMove = true;
}

void HideMainScreen() { Managers::UI().HideCameraUI(); }

void ShowMainScreen() { Managers::UI().ShowCameraUI(); }

void BlockTouches(bool blocked) { Managers::Game().SetIsTouchBlock(blocked); }

// Returns at once; the action runs later from the routine, so code after this call must not rely
// on it.
void WaitForPopups(std::function<void()> action) { DeferredCallHelper::StartRoutine(WaitNoPopup(std::move(action))); }

void WorldLabelsOn() {
  if (CameraController* camera = Camera()) camera->TutorialShowGameObjectUI();
}

}  // namespace tutorial_blocks
