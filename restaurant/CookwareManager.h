#pragma once
// The station registry; the restaurant step fills it in.

class CookwareManager {
 public:
  void Clear();
};
