// A visit against the local server: its sample town is drawn, downloaded and shown.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Managers.h"
#include "engine/io/Resources.h"
#include "server/PlayerLogic.h"
#include "SyncFixture.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::LocalSyncTest;

// Restarts the local server with the sample town file among its content, then lets PlayerLogic
// draw and download a town, which must take one list request and one data request.
class VisitRoadTest : public LocalSyncTest {
 protected:
  void SetUp() override {
    LocalSyncTest::SetUp();
    // LocalSyncTest has already started a server whose folder holds only the tables. It is stopped
    // while the file is added, and the new server needs a new sign-in, which also clears the
    // recorded requests counted below.
    localServer->Stop();
    namespace fs = std::filesystem;
    fs::create_directories(serverContent.path() + "/server");
    fs::copy_file(fs::path(engine::DefaultContentRoot()) / "server" / "visit_towns.json",
                  fs::path(serverContent.path()) / "server" / "visit_towns.json");
    StartServer();
    SignIn();
    PlayerLogic::ResetStatics();
  }
};

TEST_F(VisitRoadTest, TheSampleTownIsVisitable) {
  PlayerLogic::GetRandomPlayerList();
  ASSERT_TRUE(RunUntil([] { return Managers::Instance()->IsOtherPlayer; }, 20));
  ASSERT_TRUE(PlayerLogic::OtherPlayerDump);
  EXPECT_GT(PlayerLogic::OtherPlayerDump->dump.size(), PlayerLogic::kMinOtherPlayerDumps);
  ASSERT_TRUE(PlayerLogic::OtherPlayer_PlayerData);
  EXPECT_GT(PlayerLogic::OtherPlayer_PlayerData->Level, PlayerLogic::kMinOtherPlayerLevel);
  EXPECT_EQ(recorder->To("friend/recommend_list").size(), 1u);
  EXPECT_EQ(recorder->To("player/data").size(), 1u);
}

}  // namespace
