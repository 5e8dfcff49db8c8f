// The roulette's cool-down: restored at the town's start from the saved timer (created at 0 when
// missing), exactly 300 s not yet the end but the first frame past it, and a new cool-down stamped
// by SetRoulletTime.
#include "support/RecordFixture.h"

#include <string>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "server/ServerTime.h"
#include "shop/ShopManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using testing_support::RecordTest;

// Stands in for the roulette panel. The manager reaches it through the object name
// ShopRoulletPanel and the operation name CheckEnable, so no real panel type is needed.
class RoulettePanelProbe : public engine::Component {
 public:
  void CheckEnable() { ++checks; }
  int checks = 0;
};

class ShopManagerTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    engine::ComponentRegistry::RegisterOperation<RoulettePanelProbe>("CheckEnable", &RoulettePanelProbe::CheckEnable);
  }
  // The timer as a quit left it: stamped secondsAgo before now with saved seconds.
  static void Stamped(int secondsAgo, int saved) {
    // EndTime holds the moment of the stamp and SavedTime the seconds counted before it. On Init
    // the elapsed time is now minus EndTime plus SavedTime: Stamped(100, 20) gives 120.
    auto timer = DataFinder::General().FindSavedTimeBy(ShopManager::kSaveTimeName, true);
    timer->EndTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-secondsAgo));
    timer->SavedTime = saved;
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
};

TEST_F(ShopManagerTest, AFirstStartCreatesTheTimerAndStartsFromZero) {
  auto& timers = data().Client_SavedTimeList;
  // Null entries stay in the list, since the test for t comes first. The lookup below passes false
  // so that it doesn't create the very row whose absence it checks.
  std::erase_if(timers, [](const auto& t) { return t && t->CodeName == ShopManager::kSaveTimeName; });
  ASSERT_FALSE(DataFinder::General().FindSavedTimeBy(ShopManager::kSaveTimeName, false));
  Managers::Shop().Init();
  EXPECT_TRUE(DataFinder::General().FindSavedTimeBy(ShopManager::kSaveTimeName, false));
  EXPECT_FLOAT_EQ(Managers::Shop().ElapsedSeconds(), 0);
  EXPECT_FLOAT_EQ(Managers::Shop().GetRoulletTime(), 300);
}

TEST_F(ShopManagerTest, ARestartRestoresTheSecondsSinceTheStampPlusTheSavedOnes) {
  Stamped(100, 20);
  // False means the cool-down is running; while the flag is true the timer doesn't count.
  Player().ShopRoulletEnable = false;
  Managers::Shop().Init();
  EXPECT_FLOAT_EQ(Managers::Shop().ElapsedSeconds(), 120);
  // 300 - 120 = 180 seconds are left.
  EXPECT_FLOAT_EQ(Managers::Shop().GetRoulletTime(), 180);
}

TEST_F(ShopManagerTest, ExactlyThreeHundredSecondsIsNotTheEndButTheNextFrameIs) {
  RoulettePanelProbe* panel = engine::GameObject::Create("ShopRoulletPanel")->AddComponent<RoulettePanelProbe>();
  // 300 + 0 puts the timer exactly on the limit. Init leaves the roulette disabled there, and the
  // next frame adds a little time, goes past 300 and enables it.
  Stamped(300, 0);
  Player().ShopRoulletEnable = false;
  Managers::Shop().Init();
  EXPECT_FLOAT_EQ(Managers::Shop().GetRoulletTime(), 0);
  EXPECT_FALSE(Player().ShopRoulletEnable);
  RunFrames(1);
  EXPECT_TRUE(Player().ShopRoulletEnable);
  EXPECT_EQ(panel->checks, 1);
  RunFor(1);
  // Still one call after another second: reaching the end is reported once, not on each later
  // frame.
  EXPECT_EQ(panel->checks, 1);
}

TEST_F(ShopManagerTest, WhileReadyNothingCountsAndANewCoolDownIsStamped) {
  // The enable flag is left as the defaults have it, which is ready, so two seconds add nothing.
  Managers::Shop().Init();
  RunFor(2);
  EXPECT_FLOAT_EQ(Managers::Shop().ElapsedSeconds(), 0);
  // Restoring this stamp would give 60 elapsed seconds. SetRoulletTime has to drop both parts,
  // leaving 0 elapsed and 0 saved.
  Stamped(50, 10);
  Managers::Shop().SetRoulletTime();
  EXPECT_FLOAT_EQ(Managers::Shop().ElapsedSeconds(), 0);
  const auto timer = DataFinder::General().FindSavedTimeBy(ShopManager::kSaveTimeName, false);
  EXPECT_EQ(timer->SavedTime, 0);
  Player().ShopRoulletEnable = false;
  // 299 s stays below the limit of 300 and the 2 s that follow bring it to about 301, so the end
  // is bracketed without depending on an exact frame.
  RunFor(299);
  EXPECT_FALSE(Player().ShopRoulletEnable);
  EXPECT_GT(Managers::Shop().GetRoulletTime(), 0);
  RunFor(2);
  EXPECT_TRUE(Player().ShopRoulletEnable);
}

}  // namespace
