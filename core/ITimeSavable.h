#pragma once
// A saved timer of its owner's own shape: counted on the one-second tick, caught up after a pause.
#include <cstdint>

class ITimeSavable {
 public:
  virtual ~ITimeSavable() = default;
  virtual void BindTimeSaveHandler() = 0;
  virtual void UnbindTimeSaveHandler() = 0;
  virtual void UpdateTimeData() = 0;
  virtual void ApplyUnixTime(int32_t time) = 0;
};
