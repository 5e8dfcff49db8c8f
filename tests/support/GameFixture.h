#pragma once
// A game test: a host with the game's program load done and the title scene started.
//
// Most scenarios play a player who has been through the opening lesson: whenever the town scene
// loads, its lines (the reset ranges below 210) are marked clear as saved and the first station
// as open, before the scene's start-up check looks at them. A test of the lesson itself sets
// playsOpeningLesson before it loads the town.
#include "support/EngineFixture.h"

#include <string>

#include "core/Managers.h"
#include "state/StorableDataType.h"

namespace testing_support {

// The opening lesson as an account that finished it holds it: its lines clear (as saved rows)
// and the first station open.
void FinishOpeningLesson();
// The day's greetings behind the player, as the sample accounts hold them: the notice, the
// attendance and the full-moon attendance seen, and the package offer 1005 bought, so the return
// sequence that follows a finished lesson opens no popup.
void GreetingsDone();

// The rows of a kind's local dump file as JSON text (decompressed), "" when it has none.
std::string SavedRecordText(StorableDataType kind);

class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Loads the title scene again (the registry's Init runs from the title controller's Start).
  void StartTitle();
  Managers& registry() { return *Managers::Instance(); }
  // Runs the frames of a scene change through the loading screen until the scene is active.
  bool WaitForScene(const std::string& name, double limitSeconds = 10);

  // The town plays the opening lesson from the records as they are.
  bool playsOpeningLesson = false;
};

}  // namespace testing_support
