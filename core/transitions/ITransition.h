#pragma once
// One screen transition: closes the screen, then opens it again.

class ITransition {
 public:
  virtual ~ITransition() = default;
  virtual void StartDirecting() = 0;
  virtual void EndDirecting() = 0;
};
