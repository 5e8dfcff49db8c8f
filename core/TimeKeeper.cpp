/*
 * Counts a saved timer up towards a target and raises events as it goes. Init must come first,
 * since it finds the record the other methods work on; Bind then subscribes UpdateTimeData to the
 * periodic tick, and Unbind ends that. Separately, eUpdateTimer runs ApplyUnixTime, which adds the
 * time away.
 */
#include "core/TimeKeeper.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "state/records/Json_Client_SavedTime.h"

void TimeKeeper::Init(std::string_view timeName, int32_t targetTime) {
  _data = DataFinder::General().FindSavedTimeBy(timeName, true);
  _targetTime = targetTime;
  auto& hub = Managers::Observer().eUpdateTimer;
  // Removing first keeps a repeated Init from subscribing twice.
  hub.Remove(this);
  hub.Add(this, [this] { ApplyUnixTime(); });
}

void TimeKeeper::Bind() {
  if (_hasBind) return;
  _hasBind = true;
  ObserverManager::Raise(eElapsed);
  auto& tick = Managers::Time().ePeriodicUpdate;
  tick.Remove(this);
  tick.Add(this, [this] { UpdateTimeData(); });
}

void TimeKeeper::Unbind() {
  if (!_hasBind) return;
  _hasBind = false;
  Managers::Time().ePeriodicUpdate.Remove(this);
  Managers::Observer().eUpdateTimer.Remove(this);
}

int32_t TimeKeeper::ElapsedTime() const { return _data ? _data->SavedTime : 0; }
int32_t TimeKeeper::RemainingTime() const { return _targetTime - ElapsedTime(); }

void TimeKeeper::Stamp() {
  if (_data) Managers::Time().UpdateNowTime(_data->CodeName, static_cast<float>(_data->SavedTime));
}

void TimeKeeper::UpdateTimeData() {
  if (!_data) return;
  // With a target of 3 and nothing elapsed, three ticks count to 3 and the fourth completes.
  if (_targetTime - _data->SavedTime <= 0) {
    TimeCompleted();
    return;
  }
  _data->SavedTime += 1;
  Stamp();
  ObserverManager::Raise(eElapsed);
}

void TimeKeeper::TimeCompleted() {
  // Unbinding first lets a completion handler call Bind again.
  Unbind();
  ObserverManager::Raise(eElapsed);
  ObserverManager::Raise(eTimeCompleted);
}

void TimeKeeper::ApplyUnixTime() {
  if (!_data) return;
  const int32_t away = TimeManager::LoadUnixTime(_data->EndTime.value_or(""));
  // Summed in 64 bits, so it cannot overflow before being held between 0 and INT32_MAX.
  int64_t sum = static_cast<int64_t>(_data->SavedTime) + away;
  _data->SavedTime = sum < 0 ? 0 : static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum);
  ObserverManager::Raise(eApplyUnixTime);
}

void TimeKeeper::ResetTime() {
  if (!_data) return;
  _data->EndTime.reset();
  _data->SavedTime = 0;
  ObserverManager::Raise(eElapsed);
  Managers::Time().UpdateNowTime(_data->CodeName, 0);
}

void TimeKeeper::ReduceTime(int32_t time) {
  if (!_data) return;
  _data->SavedTime += time;
  if (_data->SavedTime <= 0) TimeCompleted();
  Stamp();
}

void TimeKeeper::SetElapsedTime(int32_t value) {
  if (_data) _data->SavedTime = value;
}

void TimeKeeper::OnDestroy() {
  if (!Managers::Instance()) return;
  Unbind();
  // Unbind returns early when the timer is not bound, yet Init may have subscribed.
  Managers::Observer().eUpdateTimer.Remove(this);
}
