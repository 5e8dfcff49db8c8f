#pragma once
// A character with an entry in the friends encyclopedia: AddToEncyc counts it there.

class ICollectible {
 public:
  virtual ~ICollectible() = default;
  virtual void AddToEncyc() = 0;
};
