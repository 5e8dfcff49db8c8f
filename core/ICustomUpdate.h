#pragma once
// An object whose CustomUpdate runs once per frame while it is on UpdateManager's list.

class ICustomUpdate {
 public:
  virtual ~ICustomUpdate() = default;
  virtual void CustomUpdate() = 0;
};
