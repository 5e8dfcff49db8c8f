#pragma once
// Screen tests: the game's program load with the screen components registered, the title scene,
// and a way into "the town with the player data loaded" without a scene load.
#include <memory>

#include "core/GameStartup.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/ScreenComponents.h"
#include "data/DataManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/GameFixture.h"

namespace testing_support {

class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameStartup::OnProgramLoad();
    RegisterScreenComponents();
    StartTitle();
  }
  // The scene counts as the town, a player row exists and the player data is loaded.
  Json_Client_Player& EnterTown() {
    Managers::Scene().CurrentSceneType = SceneType::Main;
    auto& list = Managers::Data().Client_PlayerList;
    if (list.empty()) list.push_back(std::make_shared<Json_Client_Player>());
    registry().IsDataload = true;
    Managers::Data().IsDataLoading = false;
    return *list.front();
  }
};

}  // namespace testing_support
