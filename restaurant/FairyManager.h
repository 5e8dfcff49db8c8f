#pragma once
// Fairies; the restaurant step fills it in.

class FairyManager {
 public:
  void Clear();
};
