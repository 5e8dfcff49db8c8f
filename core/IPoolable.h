#pragma once
// A pooled component: IsPoolable is true while the object may be handed out again.

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual bool IsPoolable() const = 0;
};
