// The step pack against the local server at 250 coins a minute: which step is current and where the
// strip sits, free claims in order (coins as income minutes, diamonds through the server with the
// step owned in the upload), the paid step's store purchase marking only its own element, and its
// claim marking its own step owned even ahead of its turn.
#include "shop/ShopTabFixture.h"

#include <string>

#include "data/DataFinder.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/platform/Store.h"
#include "engine/ui/TouchReach.h"
#include "shop/packages/Popup_IAPSpecialPack.h"
#include "shop/packages/SpecialPackBoxes.h"
#include "state/records/Json_Client_IAPSpecialPack.h"

namespace {

using engine::platform::Store;

// Each test picks its starting state as two strings of nine flags split by slashes, one flag per
// step counted from 0, and opens the popup on them. The claims and purchases then go through the
// boxes, and the tests read the same record back to see which flag changed.
class StepPackTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
    Store::SetProducts({{"morvantle.special.remodel1", 4.99, "USD", "Step"}, {"morvantle.special.remodel3", 4.99, "USD", "Step"}});
  }
  void TearDown() override {
    // The store is reached through static calls and outlives the fixture, so it is cleared before
    // the next test counts its purchase requests.
    Store::Clear();
    ShopTabTest::TearDown();
  }
  static std::shared_ptr<Json_Client_IAPSpecialPack> Pack() { return DataFinder::Shop().FindClientIAPSpecialPack(14000); }
  // The order matters: the record is written first, then uploaded, and only then is the popup
  // shown, so device, server and boxes start from the same flags. Returns null when the popup did
  // not come up, which callers assert on first.
  Panel_IAPSpecialPack* OpenPack(const std::string& purchased, const std::string& owned) {
    Pack()->Purchased = purchased;
    Pack()->Owned = owned;
    // The server holds the pack as the device uploaded it.
    UploadRecords();
    auto* popup = Managers::UI().ShowPopup<Popup_IAPSpecialPack>("IAPSpecialPack");
    ShowFrames();
    return popup ? popup->_panel : nullptr;
  }
  // A step sits in one of two lists, free or paid, so both are searched. A step with no box in
  // either reads as not locked.
  static bool Locked(Panel_IAPSpecialPack* panel, int step) {
    for (auto* b : panel->_freePackList)
      if (b->_packNum == step) return b->_lock->activeSelf();
    for (auto* b : panel->_iapPackList)
      if (b->_packNum == step) return b->_lock->activeSelf();
    return false;
  }
  // Null for a step that has no free box. Callers use the result unchecked, so they pass only free
  // steps: 0, 1 and 7 here.
  static Box_SpecialPack_Free* Free(Panel_IAPSpecialPack* panel, int step) {
    for (auto* b : panel->_freePackList)
      if (b->_packNum == step) return b;
    return nullptr;
  }
  // The same lookup for paid steps, used here for 2 and 8.
  static Box_SpecialPack_IAP* Paid(Panel_IAPSpecialPack* panel, int step) {
    for (auto* b : panel->_iapPackList)
      if (b->_packNum == step) return b;
    return nullptr;
  }
  static constexpr const char* kNone = "false/false/false/false/false/false/false/false/false";
};

TEST_F(StepPackTest, TheCurrentStepIsTheFirstUnownedAndTheStripFollowsIt) {
  struct Case {
    const char* owned;
    int current;
    float x;
  };
  // The current step is the index of the first flag that is not true: four leading trues give step
  // 4. With every flag true there is no such step and the answer falls back to 0, with the strip
  // at its start. The mixed-case row shows that the flags are read without regard to case.
  const Case cases[] = {
      {kNone, 0, 0},
      {"true/true/false/false/false/false/false/false/false", 2, 0},
      {"true/true/true/true/false/false/false/false/false", 4, -360},
      {"TRUE/True/true/true/true/false/false/false/false", 5, -800},
      {"true/true/true/true/true/true/true/false/false", 7, -1180},
      {"true/true/true/true/true/true/true/true/true", 0, 0},
  };
  for (const Case& c : cases) {
    Panel_IAPSpecialPack* panel = OpenPack(kNone, c.owned);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentStep(), c.current) << c.owned;
    EXPECT_EQ(panel->_packScroll->transform().localPosition().x, c.x) << c.owned;
    EXPECT_EQ(panel->_packScroll->transform().localPosition().y, -360) << c.owned;
    // A current step of 0 means either nothing owned or everything owned; the absence of any
    // "false" in the string tells them apart.
    const bool allOwned = c.current == 0 && std::string(c.owned).find("false") == std::string::npos;
    for (int step = 0; step < 9; ++step) {
      const bool owned = allOwned || step < c.current;
      // Owned steps and the current one are open and later ones locked: with current step 4, steps
      // 0 to 4 are open and 5 to 8 locked.
      EXPECT_EQ(Locked(panel, step), !(owned || step == c.current)) << c.owned << " step " << step;
    }
    // Hidden at once so that the next case opens the popup again on its own flags.
    Managers::UI().Popups().Instance("Popup_IAPSpecialPack")->GetComponent<Popup_IAPSpecialPack>()->ForcedHide();
    ShowFrames();
  }
}

TEST_F(StepPackTest, AFingerDragsTheStripToTheStepsBeyondTheView) {
  // Tried from both a strip at its start and one already moved to -360 for step 4, since reach
  // depends on where the strip begins.
  for (const char* owned : {kNone, "true/true/true/true/false/false/false/false/false"}) {
    Panel_IAPSpecialPack* panel = OpenPack(kNone, owned);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_IAPSpecialPack");
    for (const engine::ui::UnreachableControl& c : engine::ui::FindUnreachableControls(*popup))
      ADD_FAILURE() << owned << ": " << c.path << ": " << c.why;
    // The last step lies past the view's right edge until the strip is dragged there.
    const engine::ui::ViewReach last = engine::ui::ViewReachOf(*Free(panel, 7)->_btn_Free);
    // Either answer will do: the button is in view already, or a drag brings it in.
    EXPECT_TRUE(last.kind == engine::ui::ViewReach::Kind::ScrollsIn || last.kind == engine::ui::ViewReach::Kind::Inside)
        << owned;
    popup->GetComponent<Popup_IAPSpecialPack>()->ForcedHide();
    ShowFrames();
  }
}

TEST_F(StepPackTest, FreeStepsAreClaimedInOrderAndTheDiamondStepWaitsForTheServer) {
  Panel_IAPSpecialPack* panel = OpenPack(kNone, kNone);
  ASSERT_NE(panel, nullptr);
  // Step 1 is tried while step 0 is still unowned, so this claim must leave the record alone.
  Free(panel, 1)->OnReward();
  EXPECT_EQ(Pack()->Owned, kNone) << "a locked step is not claimed";
  // Read after the refused claim, so the difference below comes from step 0 alone: 250 a minute
  // for 30 minutes, 7,500 coins.
  const engine::BigNumber coins = Managers::Game().Coin();
  Free(panel, 0)->OnReward();
  EXPECT_EQ(Managers::Game().Coin(), coins + engine::BigNumber(250 * 30)) << "30 minutes of income";
  EXPECT_EQ(Pack()->Owned, "true/false/false/false/false/false/false/false/false");
  ShowFrames();
  Free(panel, 1)->OnReward();
  // No frame has run since the tap, so the flag must still be false here; it turns true only in
  // the wait below.
  EXPECT_EQ(Pack()->Owned, "true/false/false/false/false/false/false/false/false") << "changed only on the answer";
  ASSERT_TRUE(RunUntil([] { return Pack()->Owned == "true/true/false/false/false/false/false/false/false"; }, 5));
  EXPECT_EQ(ServerBalance(), kStartBalance + 50);
  EXPECT_EQ(panel->CurrentStep(), 2);
}

TEST_F(StepPackTest, APaidStepIsBoughtOnceShowsBoughtAtOnceAndItsClaimGivesTheRest) {
  Panel_IAPSpecialPack* panel = OpenPack(kNone, "true/true/false/false/false/false/false/false/false");
  ASSERT_NE(panel, nullptr);
  Box_SpecialPack_IAP* paid = Paid(panel, 2);
  ASSERT_TRUE(paid->_btnBuy->activeSelf());
  EXPECT_FALSE(paid->_btnReward->activeSelf());
  paid->OnPurchase();
  paid->OnPurchase();  // a second tap while the first is on its way
  // The wait ends on any change to the flags, and the exact comparison after it then catches a
  // purchase that marked the wrong step.
  ASSERT_TRUE(RunUntil([] { return Pack()->Purchased != kNone; }, 5));
  EXPECT_EQ(Pack()->Purchased, "false/false/true/false/false/false/false/false/false");
  EXPECT_EQ(Pack()->Owned, "true/true/false/false/false/false/false/false/false");
  // The step shows bought from the completion on, and its diamonds came with the checked purchase.
  EXPECT_TRUE(paid->_btnReward->activeSelf());
  EXPECT_FALSE(paid->_btnBuy->activeSelf());
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == kStartBalance + 50; }, 5));
  EXPECT_EQ(Store::Requested().size(), 1u);
  // Bought, it is never bought again, even from a box drawn before the purchase.
  paid->_packData.Purchased = false;
  paid->OnPurchase();
  RunFor(1);
  EXPECT_EQ(Store::Requested().size(), 1u);
  EXPECT_EQ(DataFinder::Shop().FindClientShopPackageBy(13000)->Buy, 0);

  const double chur = Managers::Game().Chur().ToDouble();
  // Init runs before the claim because the box's flag was just set to false by hand.
  panel->Init();
  paid->OnReward();
  EXPECT_EQ(Pack()->Owned, "true/true/true/false/false/false/false/false/false");
  EXPECT_EQ(Managers::Game().Chur().ToDouble(), chur + 300);
  RunFor(1);
  EXPECT_EQ(ServerBalance(), kStartBalance + 50) << "the claim asks no diamonds again";
}

TEST_F(StepPackTest, APaidStepClaimedAheadOfItsTurnMarksItsOwnStep) {
  // Step 8 is bought but nothing is owned, so the claim comes while step 0 is still current.
  // Marking the current step instead of the box's own would set the first flag.
  Panel_IAPSpecialPack* panel = OpenPack("false/false/false/false/false/false/false/false/TRUE", kNone);
  ASSERT_NE(panel, nullptr);
  Box_SpecialPack_IAP* last = Paid(panel, 8);
  ASSERT_TRUE(last->_btnReward->activeSelf());
  last->OnReward();
  ASSERT_TRUE(RunUntil([] { return Pack()->Owned != kNone; }, 5));
  EXPECT_EQ(Pack()->Owned, "false/false/false/false/false/false/false/false/true");
  EXPECT_EQ(Pack()->Purchased, "false/false/false/false/false/false/false/false/true") << "written in lower case";
  EXPECT_EQ(panel->CurrentStep(), 0);
}

}  // namespace
