#include "support/GameFixture.h"

#include "core/GameStartup.h"
#include "engine/host/Engine.h"

namespace testing_support {

void GameTest::SetUp() {
  EngineTest::SetUp();
  GameStartup::OnProgramLoad();
  StartTitle();
}

void GameTest::StartTitle() {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Title"));
  RunFrames(1);  // Start calls: the title controller runs the registry's Init
  ASSERT_NE(Managers::Instance(), nullptr);
}

bool GameTest::WaitForScene(const std::string& name, double limitSeconds) {
  return RunUntil(
      [&] {
        auto* s = engine::Engine::Get().scenes.ActiveScene();
        return s && s->name() == name && !engine::Engine::Get().scenes.IsLoading();
      },
      limitSeconds);
}

}  // namespace testing_support
