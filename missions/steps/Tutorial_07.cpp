/*
 * Shows the player the level-up missions in the profile and closes the whole tutorial. Sequence_00
 * stages the pair and starts the dialogue, Sequence_01 points at the profile, and Sequence_02
 * resumes the talk before the last sequence ends everything.
 */
#include "missions/steps/Tutorial_07.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/MissionDataHandler.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/TutorialBlocks.h"

using namespace tutorial_blocks;

namespace {
constexpr int32_t kLessonTargetLevel = 2;
}  // namespace

void Tutorial_07::Init(bool isReset) {
  if (isReset) Restore();
}

void Tutorial_07::Restore() {
  // The missions that open level 2, by their level (not by list position).
  if (auto record = DataFinder::Mission().FindClientLevelUpMissionBy(kLessonTargetLevel))
    record->Complete = "false/false/false";
  // The changed record is saved first and the manager is initialised again afterwards, so it
  // starts from the reopened missions.
  Managers::Data().Save(StorableDataType::LevelUpMission, false);
  Managers::LevelUpMission().Init();
}

bool Tutorial_07::Condition() { return true; }

void Tutorial_07::Sequence_00() {
  BlockTouches(true);
  Managers::Tutorial().AddKey(TutorialKey::LevelUp);
  ClearGuides();
  StopPair();
  FocusOn({0, 10, 0}, 0.75f, 12);
  StagePair({8, 3, 1}, {5, 4, 1});
  // The dialogue runs on its own 0.55 s timer; the camera move above has no callback and is not
  // waited for.
  After(0.55f, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_07::Sequence_01() {
  ShowMainScreen();
  if (UI_Profile* profile = _profileUI.Get()) PointAt(profile->gameObject());
  GuideTextAt(113, -460, 250);
  ChainTo(*this, 2);
}

void Tutorial_07::Sequence_02() {
  Resume();
  ChainTo(*this, 3);
}

void Tutorial_07::Sequence_03() {
  // The pair is released before the tutorial ends, because no later sequence would do it.
  ReleasePair();
  Managers::Tutorial().EndTutorial();
}
