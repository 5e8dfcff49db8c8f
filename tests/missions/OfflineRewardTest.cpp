// The offline reward's reset, the time away at a return, and the notification that its cap is
// reached.
#include <string>

#include "support/RecordFixture.h"

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "missions/OfflineRewardManager.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using engine::platform::LocalNotifications;

class OfflineRewardTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 10, 0, 0));
    engine::Engine::Get().clock.SetFollowsFrames(false);
    engine::PlayerPrefs::SetInt("NightNotification", 1);
    data().Model_SpecialDecoList.clear();
    data().Model_DecoPoint_RewardList.clear();
    LocalNotifications::Clear();
  }
  OfflineRewardManager& offline() { return Managers::OfflineReward(); }
  void Stamp(std::string text) { DataFinder::General().FindSavedTimeBy("OfflineTime", true)->EndTime = std::move(text); }
};

TEST_F(OfflineRewardTest, FirstInitResetsTheManager) {
  offline().firstOfflineReward = true;
  offline().FirstInit();
  EXPECT_FALSE(offline().firstOfflineReward);
  EXPECT_TRUE(offline().OfflineReward() == engine::BigNumber(0));
  EXPECT_TRUE(LogContains("[OfflineReward] First Init"));
}

TEST_F(OfflineRewardTest, TheTimeAwayIsMeasuredFromTheOfflineStamp) {
  offline().ReturnApplyTime = engine::TimeSpan::FromSeconds(5);
  offline().SetReturnTime();
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 0) << "no stamp: nothing away";

  Stamp("01/07/2026 09:15:30");
  offline().SetReturnTime();
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 44 * 60 + 30);

  Stamp("not a moment");
  offline().SetReturnTime();
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 0);
}

TEST_F(OfflineRewardTest, TheNotificationFiresWhenTheCapIsReached) {
  offline().SendNotification();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << "no stamp: nothing scheduled";

  Stamp(engine::text::FormatDateTime(DateTime(2026, 1, 7, 10, 0, 0)));
  offline().SendNotification();
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 12, 0, 0));  // 120 minutes
  EXPECT_TRUE(LogContains("[Notification] Send Notification OfflineReward : 7200"));

  // A decoration-point tier of the offline kind lengthens the cap by its whole minutes.
  Json_Model_DecoPoint_Reward tier;
  tier.Index = 1;
  tier.Effect_Kind = "Set_Effect_05";
  tier.Effect_Value = 30;
  data().Model_DecoPoint_RewardList = {tier};
  auto claimed = std::make_shared<Json_Client_DecoPoint_Reward>();
  claimed->Index = 1;
  claimed->State = 2;
  data().Client_DecoPoint_Reward = {claimed};
  EXPECT_EQ(OfflineRewardManager::MaxOfflineMinutes(), 150);
  LocalNotifications::Clear();
  offline().SendNotification();
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 12, 30, 0));
}

}  // namespace
