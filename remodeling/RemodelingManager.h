#pragma once
// Remodeling; the remodeling step fills it in.

class RemodelingManager {
 public:
  void Clear();
};
