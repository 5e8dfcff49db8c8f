#include "missions/steps/RemodelLessonSteps.h"

#include <utility>

#include "core/Managers.h"
#include "engine/core/ComponentRegistry.h"
#include "missions/steps/TutorialBlocks.h"
#include "missions/steps/Tutorial_25.h"
#include "missions/steps/Tutorial_26.h"
#include "missions/steps/Tutorial_27.h"
#include "missions/steps/Tutorial_28.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Remodeling.h"

namespace remodel_lesson {

void FocusOnKeeper(std::function<void()> onArrival) {
  NPC_Remodeling* keeper = Managers::Character().RemodelingNPC.Get();
  if (!keeper) {
    if (onArrival) onArrival();
    return;
  }
  tutorial_blocks::FocusOn(keeper->gameObject(), kKeeperFocusTime, kKeeperFocusSize, std::move(onArrival));
}

}  // namespace remodel_lesson

void RegisterRemodelLessonSteps() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Tutorial_25>("Tutorial_25");
  ComponentRegistry::Register<Tutorial_26>("Tutorial_26");
  ComponentRegistry::Register<Tutorial_27>("Tutorial_27");
  ComponentRegistry::Register<Tutorial_28>("Tutorial_28");
}
