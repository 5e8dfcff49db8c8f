// The currency tab against the local server at 250 coins a minute: a coin offer charged and then
// granted, the completion closing 1.5 s later; adverts paying locally (coins) or through the
// server (diamonds), three a day, with the sub-tab dots and the daily reset on an open panel; a
// diamond package completing only on the store's report; the shortage popup's move to the tab.
#include "shop/ShopTabFixture.h"

#include <string>

#include "core/TimeManager.h"
#include "core/rewards/OwedGrants.h"
#include "engine/platform/Store.h"
#include "engine/ui/Text.h"
#include "shop/currency/Box_Shop_Moneys.h"
#include "shop/currency/Popup_Purchase_Currency.h"
#include "shop/currency/ShopMoneysPanel.h"
#include "shop/popup/Popup_Shop_NotEnough_Moneys.h"
#include "shop/popup/ShopCategory.h"
#include "state/records/Json_Client_Player.h"
#include "support/GameFixture.h"

namespace {

using engine::BigNumber;
using engine::platform::PurchaseOutcome;
using engine::platform::Store;

// Each test starts with the town open and the shop on its currency tab, and works on the live
// panel. Taps are made by calling the boxes' and popups' own methods, and the results are read
// from the game state, the local server's balance and the audit lines. The account starts with 500
// on the server.
class CurrencyShopTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
    ASSERT_TRUE(OpenShop("Currency"));
    panel = dynamic_cast<ShopMoneysPanel*>(shop->MoneysPanel());
    // The cast gives null if the shop's panel is of another type. A fatal failure in SetUp makes
    // GoogleTest skip the test body, so the tests use the panel without checking it again.
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // The store's products and outcome are static and outlive the fixture, so they are cleared
    // here before the base tears down.
    Store::Clear();
    ShopTabTest::TearDown();
  }
  Box_Shop_Moneys* Box(const std::string& path) { return At<Box_Shop_Moneys>(path); }
  // The lookup with at() throws on an unknown tab name, so a misspelt tab fails the test instead
  // of reading as a dot that is off.
  bool Dot(const char* tab) const { return panel->_categoryCurrencyDic.at(tab)->NoticeShown(); }
  // Waits for the completion's grant and close.
  void Complete() { RunFor(Popup_Shop_Complete_MoneysSeconds()); }
  // 2.3 s in all: 0.5 s before the grant is asked, 1.5 s until the popup closes, and 0.3 s to
  // spare.
  static double Popup_Shop_Complete_MoneysSeconds() { return 0.5 + 1.5 + 0.3; }

  // Borrowed from the open shop, not owned. A test that hides the shop must fetch the panel again
  // from the reopened popup.
  ShopMoneysPanel* panel = nullptr;
};

TEST_F(CurrencyShopTest, TheTwoHourCoinOfferIsChargedThenGrantsTwoHoursOfIncome) {
  Box_Shop_Moneys* box = Box("Panel_Moneys/Box_Coin_2");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Price, 50);
  const BigNumber before = Managers::Game().Coin();
  box->OnSelected();
  ShowFrames();
  ASSERT_TRUE(Open("Purchase_Currency"));
  Managers::UI().Popups().Instance("Popup_Purchase_Currency")->GetComponent<Popup_Purchase_Currency>()->PurchaseItem();
  ShowFrames();
  EXPECT_TRUE(Open("Shop_Complete_Moneys"));
  EXPECT_FALSE(Open("Purchase_Currency"));
  // Two hours at 250 coins a minute is 120 x 250 = 30000. The comparison is exact, so a grant of
  // any other size runs into the timeout.
  ASSERT_TRUE(RunUntil([&] { return Managers::Game().Coin() == before + BigNumber(30000); }, 5));
  // The 50 of the price came off the 500 the account started with.
  EXPECT_EQ(ServerBalance(), 450);
  EXPECT_EQ(Audited("item_earn", "Coin", "Purchase_Coin"), 1);
  EXPECT_TRUE(Open("Shop_Complete_Moneys"));
  // Just past the 1.5 s the popup stays after its grant. The check before this line shows that the
  // grant itself does not close it.
  RunFor(1.6);
  EXPECT_FALSE(Open("Shop_Complete_Moneys"));
}

TEST_F(CurrencyShopTest, APaidOfferIsGrantedEvenWhenTheShopClosedBeforeTheServerAnswered) {
  Box_Shop_Moneys* box = Box("Panel_Moneys/Box_FishCoin_1");
  ASSERT_NE(box, nullptr);
  const double before = Managers::Game().FishCoin();
  // Setting the chosen box by hand skips the confirmation popup, and PurchaseComplete then starts
  // from the state a confirmed purchase leaves.
  panel->_curBox = engine::Handle<Box_Shop_Moneys>(box);
  panel->PurchaseComplete();
  ShowFrames();
  ASSERT_TRUE(Open("Shop_Complete_Moneys"));
  // The grant is asked after 0.5 s; the shop goes at once after it, its boxes with it.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash < 500 || !ServerManager::AuditLines().empty(); }, 2));
  // From here the box that started the purchase may be gone, so the grant must not depend on it
  // when the answer arrives.
  shop->ForcedHide();
  // The offer brings 200 fish coins for 20 diamonds, which leaves 480 of the 500.
  ASSERT_TRUE(RunUntil([&] { return Managers::Game().FishCoin() == before + 200; }, 5));
  EXPECT_EQ(ServerBalance(), 480);
}

TEST_F(CurrencyShopTest, AdvertsPayThreeTimesADayAndTheDotsFollowTheSoldOutBoxes) {
  Box_Shop_Moneys* coin = Box("Panel_Moneys/Box_Coin_AD");
  Box_Shop_Moneys* fish = Box("Panel_Moneys/Box_FishCoin_AD");
  ASSERT_TRUE(coin && fish);
  EXPECT_EQ(coin->_adcountTMP->text(), "3 / 3");
  const BigNumber before = Managers::Game().Coin();
  coin->ViewAD();
  Complete();
  // 2500 is ten minutes of income at 250 a minute.
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(2500));
  EXPECT_EQ(ServerBalance(), 500) << "the coin advert asks the server nothing";
  EXPECT_EQ(coin->_adcountTMP->text(), "2 / 3");
  // Two more views make three, the day's limit, and sell the box out.
  for (int i = 0; i < 2; ++i) {
    coin->ViewAD();
    Complete();
  }
  EXPECT_TRUE(Shown(coin->_soldObj));
  EXPECT_FALSE(Shown(coin->_btnAd));
  EXPECT_EQ(coin->_adcountTMP->text(), "");
  coin->ViewAD();
  Complete();
  EXPECT_EQ(Managers::Data().PlayerData()->ShopAdCoinCount, 3) << "a sold-out box plays no advert";
  // The sub-tab's dot covers both of its advert boxes: the coin box is sold out, but the fish-coin
  // box still has three views.
  EXPECT_TRUE(Dot("Moneys"));
  for (int i = 0; i < 3; ++i) {
    fish->ViewAD();
    Complete();
  }
  EXPECT_FALSE(Dot("Moneys"));
  // The diamond sub-tab has its own advert, not viewed here, so its dot is independent of the
  // other two boxes.
  EXPECT_TRUE(Dot("Diamond"));
  // The daily reset refreshes the open panel.
  Managers::Time().Init();
  // The reset must reach the boxes already on screen, since nothing reopens the panel between this
  // call and the checks.
  Managers::Time().UpdateDaily();
  EXPECT_TRUE(Shown(coin->_btnAd));
  EXPECT_EQ(coin->_adcountTMP->text(), "3 / 3");
  EXPECT_TRUE(Dot("Moneys"));
}

TEST_F(CurrencyShopTest, AnAdvertsGrantIsOwedFromItsRewardUntilPaidAndAStartPaysWhatACutLeftOwed) {
  Box_Shop_Moneys* coin = Box("Panel_Moneys/Box_Coin_AD");
  ASSERT_NE(coin, nullptr);
  Json_Client_Player& player = *Managers::Data().PlayerData();
  const BigNumber before = Managers::Game().Coin();
  coin->ViewAD();
  // Stops as soon as the count rises, which is before the completion pays, so the state between
  // reward and payment can be examined.
  ASSERT_TRUE(RunUntil([&] { return player.ShopAdCoinCount == 1; }, 3));
  // The count and the grant owed are saved together at the reward; the coins wait for the
  // completion and its popup's 0.5 s.
  const std::string saved = testing_support::SavedRecordText(StorableDataType::Player);
  EXPECT_NE(saved.find(R"("ShopAdCoinCount":1)"), std::string::npos);
  // The owed entry holds the same key, amount and reason that are passed to OweMoney further down.
  EXPECT_NE(saved.find("ShopAD_Coin/Money/0/2500/ADReward_ShopCoin"), std::string::npos) << saved;
  EXPECT_EQ(Managers::Game().Coin(), before);
  Complete();
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(2500));
  EXPECT_EQ(player.OwedGrants, "");
  // Paying with an empty list must add nothing; otherwise each start would repeat the last
  // advert's grant.
  owed_grants::PayOwed();
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(2500)) << "nothing is owed any more";

  // A start after cuts: the coin and the diamond adverts' grants left owed are paid, once.
  owed_grants::OweMoney("ShopAD_Coin", MoneyType::Coin, BigNumber(2500), "ADReward_ShopCoin");
  // Two grants are owed at once and are paid by different routes: the coins locally, the 30
  // diamonds through the server, which takes 500 to 530.
  owed_grants::OweMoney("ShopAD_Diamond", MoneyType::Diamond, BigNumber(30), "Shop_AD_Diamond");
  owed_grants::PayOwed();
  ASSERT_TRUE(RunUntil([this] { return ServerBalance() == 530; }, 5));
  // Gives a second, unwanted payment time to arrive before the totals are checked.
  RunFor(1);
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(5000));
  EXPECT_EQ(player.OwedGrants, "");
  // One line from the advert viewed above and one from the grant left owed.
  EXPECT_EQ(Audited("item_earn", "Coin", "ADReward_ShopCoin"), 2);
  owed_grants::PayOwed();
  RunFor(1);
  EXPECT_EQ(ServerBalance(), 530);
  EXPECT_EQ(Managers::Game().Coin(), before + BigNumber(5000));
}

TEST_F(CurrencyShopTest, TheDiamondAdvertEarnsExactlyThirtyFromTheServer) {
  panel->SelectCategory("Diamond");
  Box_Shop_Moneys* box = Box("Panel_Diamond/Box_Diamond_AD");
  ASSERT_NE(box, nullptr);
  box->ViewAD();
  // Waits for the device's own figure; the next check then confirms that the server holds the same
  // 530.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 530; }, 5));
  EXPECT_EQ(ServerBalance(), 530);
  EXPECT_EQ(Managers::Data().PlayerData()->ShopAdDiamondCount, 1);
  // The claim carried the player row with the count raised and the grant no longer owed.
  const auto dumps = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(dumps.size(), 1u);
  // Count and cleared debt are stored together with the diamonds, so a restart from the server's
  // copy neither offers the view again nor pays it twice.
  EXPECT_NE(dumps[0].data.find(R"("ShopAdDiamondCount":1)"), std::string::npos);
  EXPECT_NE(dumps[0].data.find(R"("OwedGrants":"")"), std::string::npos) << dumps[0].data;
  EXPECT_EQ(Managers::Data().PlayerData()->OwedGrants, "");
  RunFor(2);
  EXPECT_FALSE(Open("Shop_Complete_Moneys"));
}

TEST_F(CurrencyShopTest, APackageCompletesOnlyWhenTheStoreReportsThePurchaseAndOnce) {
  Store::SetProducts({{"morvantle.cash.1", 0.99, "USD", "Diamonds"}});
  panel->SelectCategory("Diamond");
  Box_Shop_Moneys* box = Box("Panel_Diamond/Box_Diamond_1");
  ASSERT_NE(box, nullptr);
  struct Case {
    PurchaseOutcome outcome;
    int purchases;
  };
  // The two outcomes without a purchase run first on the same box, so anything they left pending
  // would show in the count of the completed one.
  for (const Case c : {Case{PurchaseOutcome::Failed, 0}, Case{PurchaseOutcome::Cancelled, 0}, Case{PurchaseOutcome::Complete, 1}}) {
    // Cleared in each round so that the count below belongs to this outcome alone.
    ServerManager::ClearAuditLines();
    Store::SetOutcome(c.outcome);
    box->OnSelected();
    EXPECT_FALSE(Open("Shop_Complete_Moneys")) << "nothing completes before the store answers";
    RunFrames(3);
    ShowFrames();
    EXPECT_EQ(Open("Shop_Complete_Moneys"), c.purchases == 1) << engine::platform::PurchaseOutcomeName(c.outcome);
    // Runs after a failed or cancelled purchase too, so that a late grant would be caught.
    Complete();
    EXPECT_EQ(Audited("item_earn", "Diamond", "Purchase_Diamond"), c.purchases)
        << engine::platform::PurchaseOutcomeName(c.outcome);
  }
}

TEST_F(CurrencyShopTest, TheShortagePopupMovesAnOpenShopToTheMatchingSubTab) {
  struct Case {
    MoneyType type;
    const char* subTab;
  };
  for (const Case c : {Case{MoneyType::FishCoin, "Moneys"}, Case{MoneyType::Coin, "Moneys"}, Case{MoneyType::Diamond, "Diamond"}}) {
    shop->SelectCategory("Roullet");
    // Starts on the opposite sub-tab and, with the line above, on another category, so the move
    // has to change both to pass.
    panel->SelectCategory(std::string(c.subTab) == "Moneys" ? "Diamond" : "Moneys");
    // The amount is far beyond what the player holds, so the check fails and brings up the
    // shortage popup.
    EXPECT_FALSE(Managers::Game().CheckMoney(c.type, BigNumber(1e15), true));
    ShowFrames();
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Shop_NotEnough_Moneys");
    ASSERT_TRUE(go && Open("Shop_NotEnough_Moneys"));
    go->GetComponent<Popup_Shop_NotEnough_Moneys>()->MoveCategoryMoneys();
    RunFor(0.5);
    EXPECT_FALSE(Open("Shop_NotEnough_Moneys"));
    EXPECT_EQ(*shop->CurrentCategory(), "Currency");
    EXPECT_EQ(panel->CurrentCategory(), c.subTab);
  }
}

TEST_F(CurrencyShopTest, WithTheShopClosedTheMoveOpensItUnderTheTransitionOnTheDiamondSubTab) {
  shop->ForcedHide();
  // Waits out the hide frames with two to spare, so that the move starts from a shop that is
  // really closed.
  RunFrames(PopupFacility::kHideFrames + 2);
  ASSERT_FALSE(Open("Shop"));
  EXPECT_FALSE(Managers::Game().CheckMoney(MoneyType::Diamond, BigNumber(1e15), true));
  ShowFrames();
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Shop_NotEnough_Moneys");
  ASSERT_TRUE(go && Open("Shop_NotEnough_Moneys"));
  go->GetComponent<Popup_Shop_NotEnough_Moneys>()->MoveCategoryMoneys();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop"); }, 5));
  EXPECT_FALSE(Open("Shop_NotEnough_Moneys"));
  // Looked up again because the fixture's own shop and panel pointers date from before the hide.
  auto* reopened = Managers::UI().Popups().Instance("Popup_Shop")->GetComponent<Popup_Shop>();
  // The panel is fetched anew on each try, since it can still be missing while the reopened shop
  // is being set up.
  ASSERT_TRUE(RunUntil([&] {
    auto* moneys = dynamic_cast<ShopMoneysPanel*>(reopened->MoneysPanel());
    return moneys && moneys->CurrentCategory() == "Diamond";
  }, 3));
  EXPECT_EQ(*reopened->CurrentCategory(), "Currency");
}

}  // namespace
