/*
 * Places the pair, starts their dialogue 0.55 s later and moves straight on in Sequence_01.
 */
#include "missions/steps/Tutorial_06.h"

#include "missions/steps/TutorialBlocks.h"

using namespace tutorial_blocks;

void Tutorial_06::Init(bool) {}

bool Tutorial_06::Condition() { return true; }

void Tutorial_06::Sequence_00() {
  ClearGuides();
  StagePair({8, 3, 1}, {5, 4, 1});
  After(0.55f, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_06::Sequence_01() { NextStepNow(); }
