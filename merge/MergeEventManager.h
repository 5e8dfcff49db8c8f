#pragma once
// Merge events; the merge step fills it in.

class MergeEventManager {
 public:
  void Init();
};
