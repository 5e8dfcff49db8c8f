/*
 * Teaches the player to invite a resident through the waiting-resident button. Sequence_00 stages
 * the talk, and Sequence_01 enables the button and points at it without chaining further, because
 * the invitation itself carries the story on. Most of the work lies in Restore, which keeps the
 * slot record and the resident's status in agreement.
 */
#include "missions/steps/Tutorial_10.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/LevelGatedButton.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ResidentDataHandler.h"
#include "housing/ResidentManager.h"
#include "missions/steps/LessonLevels.h"
#include "missions/steps/LessonScene.h"
#include "missions/steps/TutorialBlocks.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"

using namespace tutorial_blocks;

void Tutorial_10::Init(bool isReset) {
  if (isReset) Restore();
}

void Tutorial_10::Restore() {
  // A replay after the invitation: step 09's restore took her plot back, and her slot is cooling
  // down. She is offered again where the lesson offers her, and the slot's cool-down starts anew
  // with the invitation.
  ResidentManager& residents = Managers::Resident();
  DataManager& data = Managers::Data();
  // A resident already living on a plot needs no new offer, and an empty slot list leaves nowhere
  // to put her.
  if (residents.IsInResidence(kResident) || data.Client_ResidentSlotList.empty()) return;
  const ResidentDataHandler& lookup = DataFinder::Resident();
  // The slot that already names her is preferred; the first slot is taken over only if none does.
  // That way she does not end up in two slots.
  auto slot = lookup.FindResidentSlotBy(kResident);
  if (!slot) {
    slot = data.Client_ResidentSlotList.front();
    if (!slot) return;
    // An applicant the slot took in meanwhile may visit again.
    if (!slot->CodeName.empty())
      if (auto other = lookup.FindClientResidentBy(slot->CodeName)) other->SetStatus(ResidentStatus::Visitable);
  }
  slot->State = static_cast<int32_t>(ResidentSlotState::Opend);
  slot->CodeName = kResident;
  slot->SavedTime = 0;
  // Her status changes together with the slot, so that both describe her as an applicant waiting
  // to be invited.
  if (auto resident = lookup.FindClientResidentBy(kResident)) resident->SetStatus(ResidentStatus::InWaitingRoom);
  data.Save(StorableDataType::ResidentSlot, false);
  // Listeners are told last, so those that read the slots see the finished state.
  if (residents.eSlotDataStateChanged.HasHandlers()) residents.eSlotDataStateChanged.Invoke();
}

bool Tutorial_10::Condition() { return PlayerLevelOr(0) >= lesson_levels::kLandAndResidents; }

void Tutorial_10::Sequence_00() {
  lesson_scene::LogStart("10");
  LockCamera();
  lesson_scene::HideBuses();
  HideMainScreen();
  Managers::Tutorial().AddKey(TutorialKey::InviteResident);
  ClearGuides();
  StagePairFacing({-19, 5, 1}, {-18, 3, 1}, false);
  FocusOn(engine::Vector3{-26, -6, 0}, 0.5f, 14, [] { Play(); });
  ChainTo(*this, 1);
}

void Tutorial_10::Sequence_01() {
  HideMainScreen();
  UI_WaitingResident* waiting = Managers::UI().WaitingResidentUI.Get();
  // Without the button there is nothing to focus on or point at, so the sequence stops here.
  if (!waiting) return;
  waiting->Enable();
  engine::Handle<engine::GameObject> button(waiting->gameObject());
  FocusOn(button.Get(), 0.5f, 12, [button] {
    engine::GameObject* target = button.Get();
    if (!target) return;
    PointAt(target, {.size = 2});
    GuideTextBeside(target, 210, -400, -200);
  });
}
