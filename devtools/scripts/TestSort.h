#pragma once
// Lays the queued objects out in rows of six: the n-th at (n - 5 x floor(n / 6), n mod 6, 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class TestSort : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> queue;
  void SortingWaitingGuest();
};
