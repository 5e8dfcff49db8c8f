#pragma once
// A game test: a host with the game's program load done and the title scene started.
#include "support/EngineFixture.h"

#include "core/Managers.h"

namespace testing_support {

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  // Loads the title scene again (the registry's Init runs from the title controller's Start).
  void StartTitle();
  Managers& registry() { return *Managers::Instance(); }
  // Runs the frames of a scene change through the loading screen until the scene is active.
  bool WaitForScene(const std::string& name, double limitSeconds = 10);
};

}  // namespace testing_support
