#pragma once
// Fairies: its operations do nothing.

class FairyManager {
 public:
  void Clear();
};
