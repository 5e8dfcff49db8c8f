/*
 * Brings the camera to the resident and plays the talk about giving gifts. Sequence_00 moves on
 * from the camera callback, so the dialogue in Sequence_01 does not start before the camera
 * arrives.
 */
#include "missions/steps/Tutorial_12.h"

#include "core/Managers.h"
#include "housing/residents/ResidentController.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"

using namespace tutorial_blocks;

bool Tutorial_12::Condition() { return PlayerLevelOr(0) >= lesson_levels::kLandAndResidents; }

void Tutorial_12::Sequence_00() {
  lesson_scene::LogStart("12");
  HideMainScreen();
  Managers::Tutorial().AddKey(TutorialKey::GivingGiftsToResidents);
  ClearGuides();
  ResidentController* resident = lesson_scene::FirstResident();
  // The resident is stopped before its position is read below, so the camera is not aimed at a
  // spot it is walking away from.
  if (resident) resident->StopBehaviour();
  lesson_scene::PlacePair({-19, 5, 1}, {-18, 3, 1});
  lesson_scene::PairLooks(true);
  // Without a resident the camera goes to where the pair is placed.
  const engine::Vector3 at = resident ? resident->transform().position() : engine::Vector3{-19, 5, 0};
  FocusOn(at, 0.5f, 16, [] { NextStepNow(); });
  ChainTo(*this, 1);
}

void Tutorial_12::Sequence_01() {
  Play();
  ChainTo(*this, 2);
}

void Tutorial_12::Sequence_02() { NextStepNow(); }
