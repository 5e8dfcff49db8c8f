/*
 * Keeps the remodeling lesson's place across restarts and registers its steps. Reach stores the
 * step number as a lesson mark, and ResumesAt compares that mark with a step to decide whether a
 * start should go on there. MarkLessonClear works on the separate per-line tutorial records, so
 * clearing those does not move the mark.
 */
#include "missions/steps/RemodelLessonSteps.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "missions/TutorialManager.h"
#include "missions/steps/TutorialBlocks.h"
#include "missions/steps/Tutorial_25.h"
#include "missions/steps/Tutorial_26.h"
#include "missions/steps/Tutorial_27.h"
#include "missions/steps/Tutorial_28.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/npc/NPC_Remodeling.h"

namespace remodel_lesson {

void MarkLessonClear() {
  const GeneralDataHandler& general = DataFinder::General();
  for (int step = 25; step <= 28; ++step)
    for (int line = 0;; ++line) {
      const std::string code = fmt::format("Tutorial_{0}_Content_{1:02}", step, line);
      auto record = general.FindClientTutorialCodeNameBy(code);
      // The first code without a record ends the step, so the lines of a step must be numbered
      // from 00 without a gap; lines after a gap would not be marked.
      if (!record) break;
      record->Clear = true;
    }
  Managers::Data().Save(StorableDataType::Tutorial, false);
}

namespace {
constexpr const char* kProgress = "RemodelLesson";
}  // namespace

int Reached() { return Managers::Tutorial().LessonMark(kProgress); }

// Writes the mark without comparing it to the old one, so passing a lower step takes the lesson
// back.
void Reach(int step) { Managers::Tutorial().SetLessonMark(kProgress, step); }

bool ResumesAt(int step) {
  const int reached = Reached();
  // With the remodel's reward still pending the return to the town leads into the fever again.
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a player record nothing can be resumed, the same as with a reward pending.
  if (!player || player->IsRemodelingReward) return false;
  switch (step) {
    case 25:
      return reached == 25;
    case 27:
      // A stop in step 26 goes on at step 27: with the mark at 26 and no reward pending,
      // ResumesAt(27) is true and ResumesAt(26) is false through the default.
      return reached == 26 || reached == 27;
    case 28:
      return reached == 28;
    default:
      return false;
  }
}

void FocusOnKeeper(std::function<void()> onArrival) {
  NPC_Remodeling* keeper = Managers::Character().RemodelingNPC.Get();
  if (!keeper) {
    // The callback still runs without a keeper, so a lesson that continues from it does not stop
    // here. It may be empty, hence the check.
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
