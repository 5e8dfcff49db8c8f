/*
 * Closes the remodeling lesson and makes at most one offer per run. The progress number kept by
 * remodel_lesson decides whether the step comes back: it stays at 28 until a path writes kEnded,
 * and each path does so only when its offer opens or when there is none to make.
 */
#include "missions/steps/Tutorial_28.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/panels/UI_SpecialPack.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "missions/steps/TutorialBlocks.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"

using namespace tutorial_blocks;

bool Tutorial_28::RemodelEventRuns(engine::DateTime now) {
  // An event that is not found counts as not running, which sends Sequence_01 on to the special
  // pack.
  const EventData* event = EventLogic::FindEventWith(kRemodelEvent);
  return event && EventLogic::IsWithin(*event, now);
}

void Tutorial_28::Init(bool) { remodel_lesson::Reach(28); }

bool Tutorial_28::Condition() { return remodel_lesson::ResumesAt(28); }

bool Tutorial_28::IsLeftUndone() const { return remodel_lesson::Reached() == 28; }

void Tutorial_28::Sequence_00() {
  remodel_lesson::FocusOnKeeper([] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_28::Sequence_01() {
  remodel_lesson::MarkLessonClear();
  Managers::Tutorial().EndTutorial();
  // The lesson ends for good once its offer is made (or none is left to make); a quit before that
  // replays this step at the next start.
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // A pass flag already set ends the lesson here, before the special pack is considered.
  if (!player || player->IAP_Open_Remodel_Pass) {
    remodel_lesson::Reach(remodel_lesson::kEnded);
    return;
  }
  if (CameraController* camera = Managers::Game().Camera.Get()) camera->ClearFocus();
  if (RemodelEventRuns(ServerTime::Now())) {
    Managers::UI().ShowPopupThen<engine::GameObject>("SeasonPass", [](engine::GameObject& popup) {
      DataManager& data = Managers::Data();
      // The flag is written when the popup is there, not when it is asked for, so a quit in
      // between leaves the pass still to be offered.
      if (Json_Client_Player* p = data.PlayerData()) {
        p->IAP_Open_Remodel_Pass = true;
        data.Save(StorableDataType::Player, false);
      }
      remodel_lesson::Reach(remodel_lesson::kEnded);
      SendPopupInit(&popup, std::string(kRemodelEvent), static_cast<int32_t>(kRemodelPass));
    });
    return;
  }
  if (player->IAP_Open_Deco_SpecialPack) {
    remodel_lesson::Reach(remodel_lesson::kEnded);
    return;
  }
  // The callback captures nothing and fetches the managers and the player row again, as either may
  // be gone after the delay.
  After(kSpecialPackDelay, [] {
    if (!Managers::Instance()) return;
    DataManager& data = Managers::Data();
    Json_Client_Player* p = data.PlayerData();
    // Leaving here skips the kEnded mark, so the step is due again at a later start.
    if (!p) return;
    p->IAP_Open_Deco_SpecialPack = true;
    if (UI_SpecialPack* button = Managers::UI().IAPSpecialPack.Get()) button->SetTimeKeeper();
    data.Save(StorableDataType::Player, false);
    remodel_lesson::Reach(remodel_lesson::kEnded);
    Managers::UI().ShowPopup("IAPSpecialPack");
  });
}
