/*
 * Runs the celebrity lesson as a chain of camera moves and dialogue parts, in which a sequence
 * names its follower with ChainTo. Sequence_00 waits for popups to close, Sequence_02 points at
 * the recruit button, and Sequence_04 starts a routine that waits for the bus to be idle before it
 * calls in the tutorial's bus. Callbacks and the routine hold handles instead of pointers, since
 * their target may be gone when they run. Sequence_06 either ends the tutorial or passes on to the
 * next step.
 */
#include "missions/steps/Tutorial_22.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/routine/Routine.h"
#include "events/PassManager.h"
#include "missions/TutorialManager.h"
#include "missions/steps/CafeLessonMoves.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/TutorialBlocks.h"
#include "restaurant/BusStation.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/CharacterManager.h"
#include "world/characters/Player.h"

using namespace tutorial_blocks;

namespace {

constexpr int kRecruitGuideText = 600;

// The handle is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle across the co_await.
engine::Routine WaitForIdleBus(engine::Handle<BusStation> bus) {
  // A named awaitable: the compiler destroys a temporary one holding a capture twice.
  engine::WaitWhile running{[bus] {
    BusStation* station = bus.Get();
    // A station that is gone counts as not running, so the wait ends instead of going on forever.
    return station && station->IsBusRunning();
  }};
  co_await running;
  // The managers may have been torn down during the wait, so they are checked again before use.
  if (!Managers::Instance()) co_return;
  TutorialManager& tutorial = Managers::Tutorial();
  // The keys are added before TutorialIncoming, so they are already in place when the bus is
  // started.
  tutorial.AddKey(TutorialKey::CelebUsingCookware);
  tutorial.AddKey(TutorialKey::IncomingBus);
  tutorial.AddKey(TutorialKey::CameraFollow);
  if (BusStation* station = bus.Get()) station->TutorialIncoming();
}

engine::GameObject* RecruitButton() {
  UI_CelebRecruit* button = Managers::UI().CelebRecruitUI.Get();
  return button ? button->gameObject() : nullptr;
}

}  // namespace

void Tutorial_22::Init(bool isReset) {
  if (isReset) Restore();
}

// Changes the rows in memory and does not save them itself.
void Tutorial_22::Restore() {
  for (const auto& row : Managers::Data().Client_GuestCelebList)
    if (row) row->Celeb_Get = false;
}

bool Tutorial_22::Condition() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_22_Content_08");
  // The step is due while the line "Tutorial_22_Content_08" is not clear; a line that isn't found
  // counts as not clear. A missing player record makes it not due.
  return player && player->Level >= lesson_levels::kCelebrity && !(line && line->Clear);
}

void Tutorial_22::Sequence_00() { StartWaitingForPopupClose(); }

void Tutorial_22::StartWaitingForPopupClose() {
  // The popups may close long after this call, so the callback asks the handle whether the step
  // still exists before it chains Sequence_01.
  engine::Handle<Tutorial_22> self(this);
  cafe_lesson_moves::AnnounceContentOncePopupsClose(2, 2, [self] {
    if (Tutorial_22* step = self.Get()) ChainTo(*step, 1);
  });
}

void Tutorial_22::StartWaitingForBus() { DeferredCallHelper::StartRoutine(WaitForIdleBus(_bus)); }

void Tutorial_22::Sequence_01() {
  ClearGuides();
  StagePairFacing({-22, 3, 1}, {-24, 2, 1}, false);
  ::Player* player = Managers::Character().Player.Get();
  FocusOn(player ? player->gameObject() : nullptr, 0.5f, 12, [] { Play(); });
  ChainTo(*this, 2);
}

void Tutorial_22::Sequence_02() {
  Managers::Tutorial().AddKey(TutorialKey::CelebRecruit);
  // The key comes first and Enable second, so the button is enabled with its key already added.
  if (UI_CelebRecruit* button = Managers::UI().CelebRecruitUI.Get()) button->Enable();
  engine::GameObject* button = RecruitButton();
  // RecruitButton gives null when there is no button, so the handle may be empty from the start as
  // well as later on.
  engine::Handle<engine::GameObject> target(button);
  FocusOn(button, 0.5f, 12, [target] {
    HideMainScreen();
    PointAt(target.Get());
    GuideTextBeside(target.Get(), kRecruitGuideText, 200, 200);
  });
  ChainTo(*this, 3);
}

void Tutorial_22::Sequence_03() {
  FocusOn(engine::Vector3{-43, 29, 0}, 1, 12, [] { Resume(); });
  ChainTo(*this, 4);
}

void Tutorial_22::Sequence_04() {
  engine::Handle<Tutorial_22> self(this);
  // The bus routine starts from the camera callback, not at once, so the wait begins when the view
  // has reached its place.
  FocusOn(engine::Vector3{-40, 22, 0}, 0.75f, 12, [self] {
    LockCamera();
    WorldLabelsOn();
    if (Tutorial_22* step = self.Get()) step->StartWaitingForBus();
  });
  ChainTo(*this, 5);
}

void Tutorial_22::Sequence_05() {
  Resume();
  ChainTo(*this, 6);
}

void Tutorial_22::Sequence_06() {
  ReleasePair();
  // The cast gives null both for a missing cookware and for one of another type, and the waiting
  // line is then left unsorted.
  if (auto* cauldron = dynamic_cast<Cookware*>(Managers::Cookware().GetCookware("Cookware_Cauldron")))
    if (CookwareWaitingHandler* line = cauldron->WaitingHandler()) line->SortingLine();
  TutorialManager& tutorial = Managers::Tutorial();
  // The next step is entered only when the season pass list has an entry; with an empty list the
  // early return keeps NextStepNow from running after the tutorial has ended.
  if (Managers::Pass().SeasonPassList().empty()) {
    tutorial.EndTutorial();
    return;
  }
  // Set before NextStepNow, so the next step already sees it.
  tutorial.IsTutorialPopupable = true;
  NextStepNow();
}
