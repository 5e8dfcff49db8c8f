#pragma once
// A character with an entry in the friend encyclopedia: AddToEncyc records it there.

class ICollectible {
 public:
  virtual ~ICollectible() = default;
  virtual void AddToEncyc() = 0;
};
