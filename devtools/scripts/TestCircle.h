#pragma once
// A marker of the grid tests: reports a mission count, and takes a colour (alpha 0.8) with its
// index among its siblings as its name.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class TestCircle : public engine::Component {
 public:
  void ReportQuest(const std::string& guestName, int64_t count);
  void SetColor(engine::Color color);
};
