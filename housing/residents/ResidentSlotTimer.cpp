/*
 * Runs the cool-down of the applicant slots in two parts: Init first takes off the time that
 * passed since the saved moment, then a routine takes off one second at a time. The remaining
 * seconds live in the shared slot records, not here. While bound, the periodic event keeps
 * renewing the saved moment from which the next catch-up is measured.
 */
#include "housing/residents/ResidentSlotTimer.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "housing/ResidentManager.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

bool InCoolDown(const Json_Client_ResidentSlot& slot) {
  return slot.State == static_cast<int32_t>(ResidentSlotState::DuringCoolTime);
}

}  // namespace

void ResidentSlotTimer::Awake() { Managers::Resident().SlotTimer = this; }

void ResidentSlotTimer::Start() { Init(); }

void ResidentSlotTimer::OnDisable() {
  // Unbinding also saves the moment, so the next absence is measured from here.
  if (Managers::Instance()) UnbindTimeSaveHandler();
}

void ResidentSlotTimer::OnDestroy() {
  if (!Managers::Instance()) return;
  Managers::Time().ePeriodicUpdate.Remove(this, &ResidentSlotTimer::SaveNowTimeData);
}

void ResidentSlotTimer::Init() {
  // Must run before BindTimeSaveHandler, which overwrites the saved moment with the present;
  // swapped, the time away would be lost.
  ApplyUnixTime();
  StartCounting();
  BindTimeSaveHandler();
}

void ResidentSlotTimer::ApplyUnixTime() {
  auto saved = DataFinder::General().FindSavedTimeBy(kResidentSlotCount, true);
  // With no saved moment nothing is subtracted. A slot may go below 0: 100 left after 130 away
  // becomes -30, and the first pass of Counting opens it.
  const int32_t elapsed = saved && saved->EndTime ? TimeManager::LoadUnixTime(*saved->EndTime) : 0;
  for (const auto& slot : Managers::Data().Client_ResidentSlotList)
    if (slot && InCoolDown(*slot)) slot->SavedTime -= elapsed;
  DeferredCallHelper::SkipFrame([] {
    if (Managers::Instance()) Managers::Resident().UpdateResident();
  }, kUpdateResidentFrames);
}

void ResidentSlotTimer::StartCounting() {
  // A second routine would take two seconds off per second, so the old one is stopped first.
  StopRoutine(_countingCoroutine);
  _countingCoroutine = StartRoutine(Counting());
}

engine::Routine ResidentSlotTimer::Counting() {
  while (true) {
    // A copy: opening a slot announces the change, and a listener may reload the list.
    const auto slots = Managers::Data().Client_ResidentSlotList;
    for (const auto& slot : slots) {
      if (!slot || !InCoolDown(*slot)) continue;
      slot->SavedTime -= 1;
      if (slot->SavedTime <= 0) slot->TrySetOpend();
    }
    ResidentManager& residents = Managers::Resident();
    if (residents.eSlotCoolTimeChanged.HasHandlers()) residents.eSlotCoolTimeChanged.Invoke();
    Managers::Data().Save(StorableDataType::ResidentSlot, false);
    co_await engine::WaitSeconds(1);
  }
}

void ResidentSlotTimer::SaveNowTimeData() { Managers::Time().UpdateNowTime(kResidentSlotCount); }

void ResidentSlotTimer::BindTimeSaveHandler() {
  SaveNowTimeData();
  TimeManager& time = Managers::Time();
  time.ePeriodicUpdate.Remove(this, &ResidentSlotTimer::SaveNowTimeData);
  time.ePeriodicUpdate.Add(this, &ResidentSlotTimer::SaveNowTimeData);
}

void ResidentSlotTimer::UnbindTimeSaveHandler() {
  SaveNowTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this, &ResidentSlotTimer::SaveNowTimeData);
}
