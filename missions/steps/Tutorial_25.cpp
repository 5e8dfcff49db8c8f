/*
 * Plays the keeper's dialogue, then runs the first remodel with its tutorial flag set. Sequence_01
 * depends on its order: everything that reads the station levels comes before the reset.
 */
#include "missions/steps/Tutorial_25.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "missions/steps/TutorialBlocks.h"
#include "remodeling/RemodelingManager.h"
#include "restaurant/CookwareManager.h"

using namespace tutorial_blocks;

void Tutorial_25::Init(bool) { remodel_lesson::Reach(25); }

bool Tutorial_25::Condition() { return remodel_lesson::ResumesAt(25); }

void Tutorial_25::Sequence_00() {
  remodel_lesson::FocusOnKeeper([] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_25::Sequence_01() {
  // The reward is taken from the stations as they stand, before the reset gives their levels up.
  const int32_t total = Managers::Cookware().GetCookwareTotalLevel();
  const double reward = DataFinder::Remodeling().CalculateChuruReward(total);
  RemodelingManager& remodeling = Managers::Remodeling();
  // This sums the levels of the enabled stations, so it has to run before CookwareReset overwrites
  // them.
  remodeling.UpdateAccumulationEventMission();
  // CookwareReset saves the stored reward as the pending one, so it must be set first.
  remodeling.SetRemodelingReward(reward);
  remodeling.CookwareReset(true);
}
