#pragma once
// The small moves every lesson step is written with: chaining, delays, camera focus, staging the
// player and the partner, pointing, guide texts, the main screen and the camera lock. Each is
// exactly the calls named, so a step reads as its script.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "missions/TutorialManager.h"

class TutorialBase;

namespace tutorial_blocks {

// Queues sequence seq (0..10) of step; it runs on the next NextTutorial.
void ChainTo(TutorialBase& step, int seq);
// NextTutorial(false): the queue's next action, else the next due step.
void NextStepNow();
// The dialogue from the step's first line; after a pause line.
void Play();
void Resume();
// action after t seconds of game time; every touch is blocked until it has run.
void After(float t, std::function<void()> action);
// The camera to (x, y) in t seconds at size s (below 0 keeps the zoom); touches blocked until it
// arrives. A new focus cancels a running one with its callback.
void FocusOn(engine::Vector3 target, float t, float s, std::function<void()> onArrival = nullptr);
void FocusOn(engine::GameObject* target, float t, float s, std::function<void()> onArrival = nullptr);
// Stops both behaviour loops, puts the player at a and the partner at b, each facing the other.
void StagePair(engine::Vector3 a, engine::Vector3 b);
// As StagePair, both facing right (true) or left (false).
void StagePairFacing(engine::Vector3 a, engine::Vector3 b, bool right);
// Starts both behaviour loops again.
void ReleasePair();
// Stops both behaviour loops where the pair stands.
void StopPair();

// A touch guide at target; the defaults are the usual pointer.
struct PointOptions {
  float spacing = 1;
  float size = 1;
  float offsetX = 0;
  float offsetY = 0;
  std::string_view key = {};
  bool autoHide = false;
  bool camLock = true;
  bool showHand = true;
  TouchGuideDir dir = TouchGuideDir::Right;
};
void PointAt(engine::GameObject* target, const PointOptions& options = {});
// Guide text row index at a screen anchor, or beside a target.
void GuideTextAt(int index, float x, float y);
void GuideTextBeside(engine::GameObject* target, int index, float dx, float dy);
// Hides the guide text and the touch guide.
void ClearGuides();
// The camera no longer drags.
void LockCamera();
void UnlockCamera();
void HideMainScreen();
void ShowMainScreen();
// GameManager.IsTouchBlock.
void BlockTouches(bool blocked);
// Waits across frames until no popup is visible, then runs action.
void WaitForPopups(std::function<void()> action);
// The interface camera also draws the interface objects floating over the world.
void WorldLabelsOn();

}  // namespace tutorial_blocks
