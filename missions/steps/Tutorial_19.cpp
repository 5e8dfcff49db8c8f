/*
 * Plays the closing dialogue, then ends the tutorial, restarts the behaviour of the figures Init
 * found and calls the game manager's OnReview.
 */
#include "missions/steps/Tutorial_19.h"

#include "core/Managers.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/GameManager.h"

using namespace tutorial_blocks;

void Tutorial_19::Init(bool) { _cast.Find(); }

void Tutorial_19::Sequence_00() {
  Play();
  ChainTo(*this, 1);
}

void Tutorial_19::Sequence_01() {
  Managers::Tutorial().EndTutorial();
  _cast.ForEach([](ResidentHouseCharacter& c) { c.StartBehaviour(); });
  Managers::Game().OnReview();
}
