/*
 * Stages the pair, plays the dialogue after a visit, then releases the pair before it ends the
 * tutorial; on a reset Init does the staging early.
 */
#include "missions/steps/Tutorial_21.h"

#include "core/Managers.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"

using namespace tutorial_blocks;

void Tutorial_21::Init(bool isReset) {
  _isReset = isReset;
  if (!isReset) return;
  LockCamera();
  FocusOn(engine::Vector3{-10, 5, 0}, 0, 12);
  // The two places are those of step 20 in swapped order; Sequence_00 passes the same ones.
  StagePair({-12, 2.8f, 0}, {-8, 3.2f, 0});
}

bool Tutorial_21::Condition() { return PlayerLevelOr(0) >= lesson_levels::kVisit; }

void Tutorial_21::Sequence_00() {
  HideMainScreen();
  LockCamera();
  FocusOn(engine::Vector3{-10, 5, 0}, 0, 12);
  lesson_scene::StageVisitPair({-12, 2.8f, 0}, {-8, 3.2f, 0});
  Play();
  ChainTo(*this, 1);
}

void Tutorial_21::Sequence_01() {
  ReleasePair();
  Managers::Tutorial().EndTutorial();
}
