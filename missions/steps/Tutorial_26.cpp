/*
 * Plays the keeper's dialogue, then hands over to the balloon fever.
 */
#include "missions/steps/Tutorial_26.h"

#include "core/Managers.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "missions/steps/TutorialBlocks.h"
#include "remodeling/RemodelingManager.h"

using namespace tutorial_blocks;

void Tutorial_26::Init(bool) { remodel_lesson::Reach(26); }

void Tutorial_26::Sequence_00() {
  remodel_lesson::FocusOnKeeper([] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_26::Sequence_01() {
  // The fever popup opens only after a delay, so the key is already held when it appears.
  Managers::Tutorial().AddKey(TutorialKey::RemodelingFever);
  Managers::Remodeling().StartRemodelingFever();
}
