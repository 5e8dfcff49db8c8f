/*
 * Plays the keeper's dialogue, then brings the camera back to the keeper and leaves a pointer and
 * a text beside it. Sequence_01 chains no further step.
 */
#include "missions/steps/Tutorial_27.h"

#include "core/Managers.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "missions/steps/TutorialBlocks.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Remodeling.h"

using namespace tutorial_blocks;

namespace {
constexpr int kKeeperGuideText = 701;
}  // namespace

void Tutorial_27::Init(bool) { remodel_lesson::Reach(27); }

bool Tutorial_27::Condition() { return remodel_lesson::ResumesAt(27); }

void Tutorial_27::Sequence_00() {
  remodel_lesson::FocusOnKeeper([] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_27::Sequence_01() {
  // The pointer is placed from the focus callback, and the keeper is looked up only then, so no
  // pointer to it is kept across the camera move.
  remodel_lesson::FocusOnKeeper([] {
    Managers::Tutorial().AddKey(TutorialKey::RemodelingDeco);
    NPC_Remodeling* keeper = Managers::Character().RemodelingNPC.Get();
    engine::GameObject* target = keeper ? keeper->gameObject() : nullptr;
    PointOptions options;
    options.size = 1.5f;
    options.offsetY = 50;
    options.camLock = false;
    PointAt(target, options);
    GuideTextBeside(target, kKeeperGuideText, -500, 450);
  });
}
