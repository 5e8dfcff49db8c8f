#pragma once
// Merge events: its operations do nothing.

class MergeEventManager {
 public:
  void Init();
};
