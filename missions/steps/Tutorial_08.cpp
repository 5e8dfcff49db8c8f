/*
 * Leads the player to the housing button so that a piece of land can be cleared. Sequence_00
 * closes popups, stages the pair and talks; Sequence_01 points at the button and chains nothing,
 * since the next step is asked for from outside when the land is cleared. Init opens the entry
 * guard again, so it has to run before Enter on a new start.
 */
#include "missions/steps/Tutorial_08.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/expansion/UI_PlacementArea.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"
#include "world/grid/GridManager.h"

using namespace tutorial_blocks;

void Tutorial_08::Init(bool isReset) {
  _entered = false;
  if (isReset) Restore();
}

void Tutorial_08::Restore() {
  if (auto land = DataFinder::General().FindPlacementAreaBy(kLessonLand)) {
    // Both flags are cleared, so the land counts neither as bought nor as being cleared. The
    // updater and the land's panel are then disabled to match the record.
    land->IsRunning = false;
    land->Purchased = false;
  }
  if (auto* updater = dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get())) updater->SetDisabled();
  if (UI_PlacementArea* area = Managers::UI().PlacementArea.Get()) area->Disable();
  Managers::Data().Save(StorableDataType::PlacementArea, false);
}

// The first call after Init goes on to the base class and a second one returns at once, so the
// entry work is not done twice.
void Tutorial_08::Enter() {
  if (_entered) return;
  _entered = true;
  TutorialBase::Enter();
}

// The fallback of 0 lies below the level the lesson needs, so an unknown level keeps the step
// closed.
bool Tutorial_08::Condition() { return PlayerLevelOr(0) >= lesson_levels::kLandAndResidents; }

void Tutorial_08::Sequence_00() {
  lesson_scene::LogStart("08");
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::GroundExpand);
  tutorial.AddKey(TutorialKey::Housing);
  LockCamera();
  Managers::UI().HideAllPopup();
  HideMainScreen();
  ClearGuides();
  StagePairFacing({-19, 5, 1}, {-18, 3, 1}, false);
  FocusOn(engine::Vector3{-19, 5, 0}, 0.5f, 12, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_08::Sequence_01() {
  ShowMainScreen();
  ClearGuides();
  engine::GameObject* button = _housingBtn ? _housingBtn->gameObject() : nullptr;
  PointAt(button);
  GuideTextAt(109, 180, -50);
}
