#pragma once
// Logs two text readings: the digits around the first "-" of a name, and whole minutes.
#include <string>

#include "engine/core/Component.h"

class MurkhollowTextTest : public engine::Component {
 public:
  void TEST01(std::string name);
  void TEST02(double savedTime);
};
