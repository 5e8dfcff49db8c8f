/*
 * Leads the player to the housing button to buy the first resident plot, provided enough land has
 * been cleared. Init makes that choice first and may start the expansion step instead of preparing
 * this one. Otherwise Sequence_00 stages the scene, Sequence_01 points at the button and
 * Sequence_02 moves on.
 */
#include "missions/steps/Tutorial_09.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "housing/HousingManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"
#include "world/grid/GridManager.h"

using namespace tutorial_blocks;

void Tutorial_09::Init(bool isReset) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  // A count of 0 or 1 starts the expansion step, while 2 goes on here. The return comes before
  // Restore, so the plot and its purchase count stay untouched. Without a player record the check
  // is skipped.
  if (player && player->MainExpansionCount < 2) {
    // This start happens inside another step's Init, which is the case the entry guard in
    // Tutorial_08 covers.
    Managers::Tutorial().StartTutorial(_expansionTutorial.Get(), true);
    return;
  }
  if (isReset) Restore();
}

void Tutorial_09::Restore() {
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->ResidentAreaPurchaseCount = 0;
    Managers::Data().Save(StorableDataType::Player, false);
  }
  if (Furniture_ResidentArea* plot = lesson_scene::ResidentPlot()) {
    // The resident is disconnected while the plot still stands; only then is the plot reverted and
    // the grid hidden.
    plot->ResidentDisconnected();
    Managers::Housing().Revert(plot);
    Managers::Grid().HideGrid();
  }
}

bool Tutorial_09::Condition() { return PlayerLevelOr(0) >= lesson_levels::kLandAndResidents; }

void Tutorial_09::Sequence_00() {
  lesson_scene::LogStart("09");
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.AddKey(TutorialKey::PurchaseResident);
  tutorial.AddKey(TutorialKey::Housing);
  Managers::UI().HideAllPopup();
  lesson_scene::HideBuses();
  LockCamera();
  HideMainScreen();
  ClearGuides();
  StagePairFacing({-19, 5, 1}, {-18, 3, 1}, false);
  ShowMainScreen();
  FocusOn(engine::Vector3{-19, 5, 0}, 0.5f, 12, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_09::Sequence_01() {
  ShowMainScreen();
  ClearGuides();
  PointAt(_housingBtn ? _housingBtn->gameObject() : nullptr);
  GuideTextAt(109, 180, -50);
  ChainTo(*this, 2);
}

void Tutorial_09::Sequence_02() { NextStepNow(); }
