// The advert roulette on its own panel: the prize drawn when the advert ends and the cool-down
// stamped then, the confirm spending a spin and starting the 300 s there (a restart counts from
// the draw), the skip keeping the prize, the last spin of the day selling out, the grant of a
// furniture-coin prize, the guest-gift table left in its order, and the capsule popup's closes.
#include "support/RecordFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/rewards/OwedGrants.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "shop/ShopManager.h"
#include "shop/roullet/Popup_CapsuleGacha.h"
#include "shop/roullet/ShopRoulletPanel.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using testing_support::RecordTest;

class RoulletPanelTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    Managers::IAP().Apply_RemoveAD = true;  // adverts pay at once
    Managers::Shop().Init();
    holder = engine::GameObject::Create("Popup_Holder");
    holder->AddComponent<PopupHide>();
    panel = engine::GameObject::Attach(ShopRoulletPanel::Build(), holder)->GetComponent<ShopRoulletPanel>();
    RunFrames(1);
    panel->Init();
  }
  void TearDown() override {
    Managers::IAP().Apply_RemoveAD = false;
    RecordTest::TearDown();
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // A spin from the advert to the prize on show.
  void Spin() {
    panel->ShowAD();
    ASSERT_TRUE(RunUntil([&] { return Shown(panel->_rewardPanel); }, 10));
  }

  engine::GameObject* holder = nullptr;
  ShopRoulletPanel* panel = nullptr;
};

TEST_F(RoulletPanelTest, TheAdvertDrawsAndStampsTheConfirmSpendsASpinAndStartsTheCoolDown) {
  EXPECT_EQ(panel->_countTMP->text(), "8 / 8");
  EXPECT_TRUE(Shown(panel->_roulletBtn));
  RunFor(50);  // ready: nothing counts
  panel->ShowAD();
  EXPECT_FALSE(panel->_rewardName.empty()) << "the prize is drawn when the advert ends";
  EXPECT_FALSE(holder->GetComponent<PopupHide>()->_isHideable);
  const auto stamp = DataFinder::General().FindSavedTimeBy(ShopManager::kSaveTimeName, false);
  ASSERT_TRUE(stamp && stamp->EndTime);
  EXPECT_EQ(*stamp->EndTime, engine::text::FormatDateTime(ServerTime::Now()));
  EXPECT_TRUE(Player().ShopRoulletEnable);
  ASSERT_TRUE(RunUntil([&] { return Shown(panel->_rewardPanel); }, 10));
  RunFor(20);  // the prize waits on show
  panel->ConfirmReward();
  EXPECT_EQ(Player().ShopRoulletCount, 7);
  EXPECT_FALSE(Player().ShopRoulletEnable);
  EXPECT_TRUE(holder->GetComponent<PopupHide>()->_isHideable);
  EXPECT_FLOAT_EQ(Managers::Shop().GetRoulletTime(), 300) << "the 300 s start at the confirm";
  EXPECT_TRUE(Shown(panel->_timerBtn));
  EXPECT_FALSE(Shown(panel->_roulletBtn));
  EXPECT_EQ(panel->_countTMP->text(), "7 / 8");
  RunFor(100);
  const float left = Managers::Shop().GetRoulletTime();
  EXPECT_NEAR(left, 200, 0.1);
  // A restart counts from the draw, which lies further back.
  Managers::Shop().Init();
  EXPECT_LT(Managers::Shop().GetRoulletTime(), left - 20);
}

TEST_F(RoulletPanelTest, SkippingTheLeverKeepsThePrizeDrawnAtTheAdvert) {
  panel->ShowAD();
  const std::string name = panel->_rewardName;
  const double value = panel->_rewardValue;
  ASSERT_TRUE(RunUntil([&] { return Shown(panel->_skipBtn); }, 2));
  panel->OnSkip();
  EXPECT_FALSE(Shown(panel->_skipBtn));
  ASSERT_TRUE(RunUntil([&] { return Shown(panel->_rewardPanel); }, 4));
  EXPECT_EQ(panel->_rewardName, name);
  EXPECT_EQ(panel->_rewardValue, value);
}

TEST_F(RoulletPanelTest, TheLastSpinOfTheDaySellsOutUntilTheDailyCount) {
  Player().ShopRoulletCount = 1;
  panel->CheckEnable();
  Spin();
  panel->ConfirmReward();
  EXPECT_EQ(Player().ShopRoulletCount, 0);
  EXPECT_TRUE(Shown(panel->_sold));
  EXPECT_FALSE(Shown(panel->_roulletBtn));
  EXPECT_FALSE(Shown(panel->_timerBtn));
  EXPECT_FALSE(Shown(panel->_countTMP->gameObject()));
  // The count returns, the button only once the cool-down is over too.
  Player().ShopRoulletCount = 8;
  panel->CheckEnable();
  EXPECT_TRUE(Shown(panel->_timerBtn));
  RunFor(301);
  EXPECT_TRUE(Shown(panel->_roulletBtn));
}

TEST_F(RoulletPanelTest, AFurnitureCoinPrizeIsGrantedAsFishCoinsWithItsIcon) {
  Managers::Resource().Load();  // the icon atlases
  RunFor(1);
  const double before = Managers::Game().FishCoin();
  panel->_rewardType = RewardType::Currency;
  panel->_rewardName = "FurnitureCoin";
  panel->_rewardValue = 37;
  panel->SetReward();
  EXPECT_EQ(panel->_rewardIcon->sprite, "Icon_FishCoin");
  // The drawn prize is owed until the confirmation.
  owed_grants::Owe(ShopRoulletPanel::PrizeGrant({2, RewardType::Currency, "FurnitureCoin", 37}));
  panel->ConfirmReward();
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), before + 37);
}

TEST_F(RoulletPanelTest, DrawingAGiftLeavesTheGuestGiftTableInItsOrder) {
  std::vector<std::string> before;
  for (const auto& gift : Managers::Data().Model_Guest_GiftList) before.push_back(gift.CodeName);
  ASSERT_GT(before.size(), 2u);
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) drawn.insert(ShopRoulletPanel::GetGiftName());
  std::vector<std::string> after;
  for (const auto& gift : Managers::Data().Model_Guest_GiftList) after.push_back(gift.CodeName);
  EXPECT_EQ(after, before);
  EXPECT_GT(drawn.size(), 1u);
  for (const std::string& name : drawn) EXPECT_NE(std::find(before.begin(), before.end(), name), before.end()) << name;
}

TEST_F(RoulletPanelTest, TheCapsulePopupShowsItsOwnMachineAndClosesOnceThroughHide) {
  auto* popup = Managers::UI().ShowPopup<Popup_CapsuleGacha>("CapsuleGacha");
  ASSERT_NE(popup, nullptr);
  RunFrames(PopupFacility::kShowFrames + 1);
  EXPECT_EQ(popup->_roulletPanel->_countTMP->text(), "8 / 8");
  int hides = 0;
  Managers::Observer().eHidePopup.Add(this, [&hides] { ++hides; });
  popup->Hide();
  popup->Hide();
  RunFrames(PopupFacility::kHideFrames + 1);
  EXPECT_EQ(hides, 1);
  Managers::Observer().eHidePopup.Remove(this);
}

}  // namespace
