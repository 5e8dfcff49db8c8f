/*
 * Opens the season pass lesson at a level threshold and keeps it due until its content line is
 * clear. Sequence_00 takes the key and waits; the callback at the popups' close chains to
 * Sequence_01, which points at the pass button.
 */
#include "missions/steps/Tutorial_24.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "missions/TutorialManager.h"
#include "missions/steps/CafeLessonMoves.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

using namespace tutorial_blocks;

bool Tutorial_24::Condition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // A line that is not found counts as not clear, so the step stays due; a missing player row
  // makes it not due.
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_24_Content_00");
  return player && player->Level >= lesson_levels::kSeasonPass && !(line && line->Clear);
}

void Tutorial_24::Sequence_00() {
  Managers::Tutorial().AddKey(TutorialKey::SeasonPass);
  StartWaitingForPopupClose();
}

void Tutorial_24::StartWaitingForPopupClose() {
  // The wait can outlast the step, so the callback holds a handle and drops the chain when the
  // step is gone.
  engine::Handle<Tutorial_24> self(this);
  cafe_lesson_moves::AnnounceContentOncePopupsClose(3, 0, [self] {
    if (Tutorial_24* step = self.Get()) ChainTo(*step, 1);
  });
}

void Tutorial_24::Sequence_01() {
  Managers::Tutorial().IsTutorialPopupable = false;
  ShowMainScreen();
  ClearGuides();
  PointAt(_seasonPassBtn.Get());
}
