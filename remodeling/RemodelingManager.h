#pragma once
// Remodeling: its operations do nothing.

class RemodelingManager {
 public:
  void Clear();
};
