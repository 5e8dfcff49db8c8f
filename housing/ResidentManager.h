#pragma once
// Resident cats; the residents step fills it in.

class ResidentManager {
 public:
  void Clear();
};
