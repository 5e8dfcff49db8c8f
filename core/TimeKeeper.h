#pragma once
// Counts a named saved timer one second per tick, stamps it on every count, catches up after a
// pause, and tells its owner when time has passed, when the target is reached and when the time
// away was applied.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

struct Json_Client_SavedTime;

class TimeKeeper : public engine::Component {
 public:
  engine::Event<> eElapsed;
  engine::Event<> eTimeCompleted;
  engine::Event<> eApplyUnixTime;

  void Init(std::string_view timeName, int32_t targetTime);
  void Bind();
  void Unbind();
  void ResetTime();
  void ApplyUnixTime();
  void ReduceTime(int32_t time);
  void SetElapsedTime(int32_t value);
  int32_t ElapsedTime() const;
  int32_t RemainingTime() const;
  bool HasBind() const { return _hasBind; }
  const std::shared_ptr<Json_Client_SavedTime>& Data() const { return _data; }

  void OnDestroy() override;

 private:
  void UpdateTimeData();
  void TimeCompleted();
  void Stamp();

  int32_t _targetTime = 0;
  std::shared_ptr<Json_Client_SavedTime> _data;
  bool _hasBind = false;
};
