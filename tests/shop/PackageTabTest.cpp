// The normal package tab against the local server at 250 coins a minute: which offers the list
// shows (offered only, the sale twin hiding its regular pack), the sale window set by the offer
// popup and ending on an open list, sold boxes at the end, the contents popup that buys only after
// the product check and grants only on the store's completion, and the free daily package claimed
// once through the server; the pass packages' list over the tab; the starter package's window and
// the product ids of the shop's packages.
#include "shop/ShopTabFixture.h"

#include <boost/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "account/popups/Popup_MailReward.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "engine/platform/Store.h"
#include "events/pass/CookwarePassPanel.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/IAPManager.h"
#include "server/ServerTime.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/io/Resources.h"
#include "state/GameManager.h"
#include "shop/packages/Box_NormalPackage.h"
#include "shop/packages/Box_NormalPackage_Currency.h"
#include "shop/packages/NormalPackagePanels.h"
#include "shop/packages/Popup_IAPOpen.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "shop/packages/Panel_NormalPackagePass.h"
#include "shop/popup/ShopCategory.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

using engine::platform::PurchaseOutcome;
using engine::platform::Store;

// Drives the shop's package screens in an opened town by writing the client package records
// directly, then reading back boxes, popups, records and balances. Tests about the list offer a
// record and set its Buy or VariableTime first, then open the tab, which evaluates those values as
// it shows. The store's products are set for each test, and a test can choose the outcome of a
// purchase. Popups, timers and server answers need frames to pass, so checks on them follow
// ShowFrames, RunFrames, RunFor or RunUntil.
class PackageTabTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    // The base fixture and the town come first. Only two products are set here, so a test that
    // reads other prices has to set its own, as the pass list test does.
    ShopTabTest::SetUp();
    OpenTown();
    Store::SetProducts({{"morvantle.starter.1", 2.99, "USD", "Starter"}, {"morvantle.sale.adfree", 1.99, "USD", "Sale"}});
  }
  void TearDown() override {
    // The store is reached through static calls, so its products belong to no fixture object and
    // have to be cleared by hand before the next test.
    Store::Clear();
    ShopTabTest::TearDown();
  }
  // Hands out the live record, not a copy: a State, Buy or VariableTime written through it is what
  // the tab reads later. Callers dereference it unchecked, so the index must have a client record.
  static std::shared_ptr<Json_Client_ShopPackage> Record(int32_t idx) { return DataFinder::Shop().FindClientShopPackageBy(idx); }
  static void Offer(std::initializer_list<int32_t> indices) {
    for (int32_t idx : indices) Record(idx)->State = 1;
  }
  // Returns null both when the shop does not open and when the panel is of another type, so
  // callers assert on the result before using it.
  ShopNomalPackagePanel* OpenTab() {
    if (!OpenShop("NormalPackage")) return nullptr;
    return dynamic_cast<ShopNomalPackagePanel*>(shop->PanelOf("NormalPackage"));
  }
  // Boxes are found by object name, "Box_" plus the package index, so package 1004 is looked up as
  // Panels/Panel_NormalPackage/Box_1004.
  bool BoxShown(int32_t idx) const { return Shown(Object("Panels/Panel_NormalPackage/Box_" + std::to_string(idx))); }
  Box_NormalPackage* Box(int32_t idx) const { return At<Box_NormalPackage>("Panels/Panel_NormalPackage/Box_" + std::to_string(idx)); }
  static Popup_IAPPurchase* Contents() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_IAPPurchase");
    // An existing instance is not enough, the popup must be open as well. A null result therefore
    // means either that it was not created or that it is closed.
    return go && Open("IAPPurchase") ? go->GetComponent<Popup_IAPPurchase>() : nullptr;
  }
  static Popup_IAPOpen* OfferPopup() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_IAPOpen");
    return go && Open("IAPOpen") ? go->GetComponent<Popup_IAPOpen>() : nullptr;
  }
  void OpenOffer(int32_t idx, std::function<void()> action = nullptr) {
    // The index and the action are captured by copy, so they stay valid however late the popup
    // runs this callback.
    Managers::UI().ShowPopup("IAPOpen", [idx, action] {
      SendPopupInit(Managers::UI().Popups().Instance("Popup_IAPOpen"), idx, action);
    });
    // The frames let the popup finish opening, because OfferPopup returns null until it counts as
    // open.
    ShowFrames();
  }
  // Position among the parent's children, where a larger number means further down the list. The
  // object must have a parent; -1 means the parent does not list it.
  static int SiblingIndex(engine::GameObject* go) {
    engine::GameObject* parent = go->parent();
    for (std::size_t i = 0; i < parent->childCount(); ++i)
      if (parent->child(i) == go) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(PackageTabTest, TheListShowsOfferedPackagesAndTheSaleTwinHidesItsRegularPack) {
  struct Case {
    std::initializer_list<int32_t> offered;
    std::initializer_list<int32_t> shown;
    std::initializer_list<int32_t> hidden;
    bool empty;
  };
  // Packages 1004 and 1005 are the sale twins of 1002 and 1003. In the second row 1002 shows
  // because 1004 is not offered; in the third both are offered and only 1004 shows. With nothing
  // offered, the empty-list notice must appear.
  const Case cases[] = {
      {{}, {}, {1000, 1002, 1004}, true},
      {{1000, 1002}, {1000, 1002}, {1001, 1004}, false},
      {{1002, 1004}, {1004}, {1002}, false},
      {{1003, 1005}, {1005}, {1003}, false},
  };
  for (const Case& c : cases) {
    // All cases share one set of records, so offers left by the case before would otherwise still
    // count.
    for (const auto& row : Managers::Data().Client_ShopPackageList) row->State = 0;
    Offer(c.offered);
    ShopNomalPackagePanel* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    for (int32_t idx : c.shown) EXPECT_TRUE(BoxShown(idx)) << idx;
    for (int32_t idx : c.hidden) EXPECT_FALSE(BoxShown(idx)) << idx;
    EXPECT_EQ(tab->NoPrizeShown(), c.empty);
    // Closing the shop makes the next case open the tab afresh with its own offers.
    shop->ForcedHide();
    ShowFrames();
  }
}

TEST_F(PackageTabTest, TheOfferStartsANewSaleWindowEachTimeAndShowsTheRegularPackForced) {
  // Read before the popup opens, so the measured window is 24 hours (86400 s) plus the little time
  // the opening frames take, which the tolerance of 2 s covers.
  const engine::DateTime start = ServerTime::Now();
  OpenOffer(1004);
  ASSERT_NE(OfferPopup(), nullptr);
  EXPECT_EQ(Record(1004)->State, 1);
  const auto first = engine::text::ParseDateTimeExact(Record(1004)->VariableTime);
  ASSERT_TRUE(first);
  EXPECT_NEAR(static_cast<double>(first->ToUnixSeconds() - start.ToUnixSeconds()), 24 * 3600, 2);
  OfferPopup()->ForcedHide();
  RunFor(10);
  OpenOffer(1004);
  const auto second = engine::text::ParseDateTimeExact(Record(1004)->VariableTime);
  ASSERT_TRUE(second);
  // Ten seconds lie between the two openings. A kept window would give a difference of 0, a
  // restarted one about 10; the bound of 9 leaves one second for rounding.
  EXPECT_GE(second->ToUnixSeconds() - first->ToUnixSeconds(), 9);
  OfferPopup()->ForcedHide();
  ShowFrames();
  // The ad-removal pack is shown in the offer even while its sale twin is offered.
  OpenOffer(1002);
  // Record 1004 still has State 1 from the openings above, the state in which the tab's list would
  // hide 1002.
  ASSERT_NE(OfferPopup(), nullptr);
  EXPECT_TRUE(Shown(OfferPopup()->_normalPackage->gameObject()));
  EXPECT_TRUE(Record(1002)->VariableTime.empty()) << "only the sale twins get a window";
}

TEST_F(PackageTabTest, TheTabStartsAnOfferedSaleTwinsMissingWindowOnceAndSavesIt) {
  Offer({1004});
  Record(1004)->VariableTime.clear();
  ASSERT_NE(OpenTab(), nullptr);
  ASSERT_TRUE(BoxShown(1004));
  const std::string end = Record(1004)->VariableTime;
  // The end time is compared as exact text, so no RunFor may come between opening the tab and this
  // line.
  EXPECT_EQ(end, engine::text::FormatDateTime(ServerTime::Now().AddHours(24)));
  // Saved with it: a start after a cut counts down the same window.
  const std::string text = testing_support::SavedRecordText(StorableDataType::ShopPackage);
  ASSERT_FALSE(text.empty()) << "the window is saved";
  const auto saved = ParseRecordRows<Json_Client_ShopPackage>(text);
  // Parsed rows are pointers that may be null, so each is tested before its index is read.
  const auto row = std::find_if(saved.begin(), saved.end(), [](const auto& r) { return r && r->Index == 1004; });
  ASSERT_NE(row, saved.end());
  EXPECT_EQ((*row)->VariableTime, end);
  shop->ForcedHide();
  ShowFrames();
  RunFor(10);
  // Ten seconds have passed, so a window started again would end ten seconds later and its text
  // would differ.
  ASSERT_NE(OpenTab(), nullptr);
  EXPECT_EQ(Record(1004)->VariableTime, end) << "a later showing keeps the window";
}

TEST_F(PackageTabTest, ASaleWindowEndingOnTheOpenListBringsBackTheRegularPackOnTheSameFrame) {
  Offer({1002, 1004});
  Record(1004)->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(2));
  ASSERT_NE(OpenTab(), nullptr);
  ASSERT_TRUE(BoxShown(1004));
  ASSERT_FALSE(BoxShown(1002));
  ASSERT_TRUE(RunUntil([&] { return !BoxShown(1004); }, 4));
  // No frame runs between the wait above and this check, so the regular pack has to return on the
  // very frame the sale box goes. A delay of even one frame would fail here.
  EXPECT_TRUE(BoxShown(1002));
  // State moves from 1, offered, to 2 once the window is over.
  EXPECT_EQ(Record(1004)->State, 2);
}

TEST_F(PackageTabTest, ASaleWindowAlreadyOverHidesTheBoxAtItsFirstEvaluation) {
  Offer({1004});
  // The end lies five seconds in the past and no RunFor follows, so the expiry has to be noticed
  // while the tab opens, not by a later countdown.
  Record(1004)->VariableTime = engine::text::FormatDateTime(ServerTime::Now().AddSeconds(-5));
  ASSERT_NE(OpenTab(), nullptr);
  EXPECT_FALSE(BoxShown(1004));
  EXPECT_EQ(Record(1004)->State, 2);
}

TEST_F(PackageTabTest, ABoughtOutBoxShowsSoldAtTheEndOfTheListAndASaleTwinWithoutTimer) {
  Offer({1000, 1001, 1004});
  // Buy holds the purchases left: a completed purchase takes it from 1 to 0, and 0 makes the box
  // sold out.
  Record(1000)->Buy = 0;
  Record(1004)->Buy = 0;
  ASSERT_NE(OpenTab(), nullptr);
  Box_NormalPackage* sold = Box(1000);
  ASSERT_NE(sold, nullptr);
  EXPECT_TRUE(Shown(sold->_soldPanel));
  EXPECT_FALSE(Shown(sold->_purchaseBtn));
  // Package 1001 can still be bought, so the sold 1000 must stand below it.
  EXPECT_GT(SiblingIndex(sold->gameObject()), SiblingIndex(Box(1001)->gameObject()));
  Box_NormalPackage* sale = Box(1004);
  EXPECT_TRUE(Shown(sale->_saleObj));
  EXPECT_FALSE(Shown(sale->_timer));
  EXPECT_TRUE(Shown(sale->_soldPanel));
}

TEST_F(PackageTabTest, TheContentsAreGrantedOnlyWhenTheStoreCompletesThePurchaseAndOnce) {
  Offer({1000});
  ASSERT_NE(OpenTab(), nullptr);
  Box(1000)->OnPurchase();
  ShowFrames();
  Popup_IAPPurchase* contents = Contents();
  ASSERT_NE(contents, nullptr);
  ASSERT_EQ(contents->_iapBoxList.size(), 3u);
  // The button is enabled only after the product check has answered, which takes some frames.
  ASSERT_TRUE(RunUntil([&] { return contents->PurchaseEnabled(); }, 5));
  // Bound again, the button waits for the product check's answer.
  const PackageTableRow model = contents->_modelShop;
  contents->Init(model, [this] { Box(1000)->PurchaseComplete(); });
  EXPECT_FALSE(contents->PurchaseEnabled());
  // Called directly, past the disabled button, so OnPurchase itself has to refuse while the check
  // is pending.
  contents->OnPurchase();
  EXPECT_TRUE(Store::Requested().empty()) << "no purchase before the check";
  ASSERT_TRUE(RunUntil([&] { return contents->PurchaseEnabled(); }, 5));
  EXPECT_EQ(contents->_iapBoxList.size(), 3u) << "the cells are reused";
  const engine::BigNumber coins = Managers::Game().Coin();
  // A failed or cancelled purchase leaves the popup open and Buy at 1, which is why the same popup
  // can go on to the next outcome and then to the completed purchase.
  for (PurchaseOutcome outcome : {PurchaseOutcome::Failed, PurchaseOutcome::Cancelled}) {
    Store::SetOutcome(outcome);
    contents->OnPurchase();
    RunFor(1);
    EXPECT_TRUE(Open("IAPPurchase")) << engine::platform::PurchaseOutcomeName(outcome);
    EXPECT_FALSE(Open("MailReward"));
    EXPECT_EQ(Record(1000)->Buy, 1);
    EXPECT_EQ(Managers::Game().Coin(), coins);
  }
  Store::SetOutcome(PurchaseOutcome::Complete);
  contents->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  EXPECT_FALSE(Open("IAPPurchase"));
  EXPECT_EQ(Record(1000)->Buy, 0);
  EXPECT_EQ(Managers::Game().Coin(), coins + engine::BigNumber(50000));
  // Coins are already in the game state when the rewards popup opens, but the 100 on the server's
  // balance may arrive later, so it is waited for.
  ASSERT_TRUE(RunUntil([&] { return ServerBalance() == kStartBalance + 100; }, 5));
  EXPECT_EQ(Audited("furniture_earn", "Sofa_05", "IAP_Starter_Package"), 1);
  EXPECT_TRUE(Shown(Box(1000)->_soldPanel));
  // The popup is filled a few frames after it shows.
  auto* reward = Managers::UI().Popups().Instance("Popup_MailReward")->GetComponent<Popup_MailReward>();
  EXPECT_TRUE(RunUntil([reward] { return reward->RewardList().size() == 3u; }, 1));
}

TEST_F(PackageTabTest, TheFreeDailyPackageIsClaimedOnceThroughTheServerAndClearsTheRedDots) {
  Record(2000)->State = 1;
  Record(2000)->Buy = 1;
  ShopNomalPackagePanel* tab = OpenTab();
  ASSERT_NE(tab, nullptr);
  tab->SelectCategory("Currency");
  RunFrames(2);
  auto* box = At<Box_NormalPackage_Currency>("Panels/Panel_NormalPackage_Currency/Box_2000");
  ASSERT_NE(box, nullptr);
  ShopCategory* subTab = tab->_categoryPackageDic.at("Currency");
  EXPECT_TRUE(subTab->NoticeShown());
  // The red dot shows on three levels, the box, its sub-tab and the shop's own tab, and the claim
  // has to clear all three.
  EXPECT_TRUE(shop->_categoryDic.at("NormalPackage")->NoticeShown());
  EXPECT_TRUE(Shown(box->_notice));
  EXPECT_EQ(box->_priceTMP->text(), "Button_Free");
  const engine::BigNumber coins = Managers::Game().Coin();
  // Two taps before the server answers make one claim.
  box->PurchasePackage();
  box->PurchasePackage();
  EXPECT_EQ(Record(2000)->Buy, 1) << "the record changes only after the server's answer";
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  // Gives a second claim, had one been sent, time to reach the server. The balance must then have
  // grown by 30, not 60.
  RunFor(1);
  EXPECT_EQ(ServerBalance(), kStartBalance + 30);
  EXPECT_EQ(Record(2000)->Buy, 0);
  // At 250 coins a minute, one hour is 250 * 60 = 15000 coins.
  EXPECT_EQ(Managers::Game().Coin(), coins + engine::BigNumber(250 * 60)) << "one hour of income, not the 5000 written";
  EXPECT_EQ(Audited("item_earn", "Gift_Yarn", "Purchase_ItemPackage_Daily"), 1);
  EXPECT_TRUE(Shown(box->_sold));
  EXPECT_FALSE(Shown(box->_notice));
  EXPECT_FALSE(subTab->NoticeShown());
  EXPECT_FALSE(shop->_categoryDic.at("NormalPackage")->NoticeShown());
  const auto& listed = Managers::UI().Popups().Instance("Popup_MailReward")->GetComponent<Popup_MailReward>()->RewardList();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front().rewardValue, "5000") << "the rewards popup gets the reward text as written";
  // With Buy at 0 a further tap must change nothing, so the balance is read again after a second.
  box->PurchasePackage();
  RunFor(1);
  EXPECT_EQ(ServerBalance(), kStartBalance + 30);
}

TEST_F(PackageTabTest, TheItemPackageCountReadsTheLimitLineAndTheChurPackageNeverShows) {
  // Package 2004 is offered on purpose: its box must stay hidden even so, while 2001 is hidden
  // because it is not offered.
  Offer({2002, 2004, 2013});
  ShopNomalPackagePanel* tab = OpenTab();
  ASSERT_NE(tab, nullptr);
  tab->SelectCategory("Currency");
  RunFrames(2);
  auto* weekly = At<Box_NormalPackage_Currency>("Panels/Panel_NormalPackage_Currency/Box_2002");
  auto* daily = At<Box_NormalPackage_Currency>("Panels/Panel_NormalPackage_Currency/Box_2013");
  ASSERT_TRUE(weekly && daily);
  // The texts are their codes here; the English lines are checked by the play-through.
  EXPECT_EQ(weekly->_buyCountTMP->text(), "WeekBuyLimit\n1/1");
  EXPECT_EQ(daily->_buyCountTMP->text(), "DayBuyLimit\n1/1");
  EXPECT_FALSE(Shown(Object("Panels/Panel_NormalPackage_Currency/Box_2004")));
  EXPECT_FALSE(Shown(Object("Panels/Panel_NormalPackage_Currency/Box_2001"))) << "not offered";
}

TEST_F(PackageTabTest, ClosingTheOfferRunsTheFollowUpLaterAndAForcedCloseRunsNothing) {
  int followUps = 0;
  OpenOffer(1000, [&] { ++followUps; });
  ASSERT_NE(OfferPopup(), nullptr);
  OfferPopup()->Hide();
  RunFor(0.3);
  // The follow-up has not run 0.3 s after Hide but has run by 0.8 s, so its delay lies between the
  // two.
  EXPECT_EQ(followUps, 0);
  RunFor(0.5);
  EXPECT_EQ(followUps, 1);
  OpenOffer(1000, [&] { ++followUps; });
  OfferPopup()->ForcedHide();
  // One second is longer than the 0.8 s the normal close needed, so a follow-up still pending
  // would have raised the count to 2.
  RunFor(1);
  EXPECT_EQ(followUps, 1);
}

TEST_F(PackageTabTest, TheCookwarePassViewCoversTheTabAndItsCloseBringsTheTabBack) {
  ShopNomalPackagePanel* tab = OpenTab();
  ASSERT_NE(tab, nullptr);
  PackagePass_Cookware* view = tab->_panel_CookwarePass.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->gameObject()));
  tab->ShowPass();
  RunFrames(1);
  EXPECT_TRUE(Shown(view->gameObject()));
  EXPECT_FALSE(view->_isHide);
  EXPECT_FALSE(Shown(tab->_categoryTap));
  EXPECT_FALSE(Shown(tab->_categoryPanel));
  EXPECT_FALSE(Shown(shop->_hideBtn));
  EXPECT_TRUE(Shown(tab->_hideBtn));
  ASSERT_NE(view->_passPanel, nullptr);
  EXPECT_EQ(view->_passPanel->_passIdx, CookwarePassPanel::kPassIndex);
  // Checked before the sizes are compared, since two empty lists would also be equal.
  EXPECT_FALSE(view->_boxLists.empty());
  EXPECT_EQ(view->_boxLists.size(), view->_passPanel->_dataList.size());
  // HidePass closes this view and the pass packages' list alike, and hands the close button back
  // from the tab to the shop.
  tab->HidePass();
  RunFrames(1);
  EXPECT_FALSE(Shown(view->gameObject()));
  EXPECT_TRUE(view->_isHide);
  EXPECT_TRUE(Shown(tab->_categoryTap));
  EXPECT_TRUE(Shown(tab->_categoryPanel));
  EXPECT_TRUE(Shown(shop->_hideBtn));
  EXPECT_FALSE(Shown(tab->_hideBtn));
}

TEST_F(PackageTabTest, ThePassPackagesListCoversTheTabWithEachPasssRowAndPrice) {
  Store::SetProducts({{"morvantle.pass.seasonmanco", 4.99, "USD", "Season"}, {"morvantle.pass.level", 3.99, "USD", "Level"}});
  ShopNomalPackagePanel* tab = OpenTab();
  ASSERT_NE(tab, nullptr);
  Panel_NormalPackagePass* view = tab->_panel_PackagePass.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->gameObject()));
  tab->ShowPassPackages();
  RunFrames(1);
  EXPECT_TRUE(Shown(view->gameObject()));
  EXPECT_FALSE(Shown(tab->_categoryTap));
  EXPECT_FALSE(Shown(shop->_hideBtn));
  EXPECT_TRUE(Shown(tab->_hideBtn));
  ASSERT_EQ(view->_packagePassLists.size(), 5u);
  struct Case {
    std::size_t box;
    int32_t index;
    const char* price;
  };
  // Boxes are checked by position, so their order counts. Only 10000 and 11000 have a product set
  // above; the other three must show an empty price.
  for (const Case c : {Case{0, 10000, "USD 4.99"}, Case{1, 10001, ""}, Case{2, 11000, "USD 3.99"}, Case{3, 12000, ""},
                       Case{4, 12001, ""}}) {
    const Box_ItemPackage_Pass* box = view->_packagePassLists[c.box];
    SCOPED_TRACE(box->_packageCode);
    EXPECT_EQ(box->_model.Index, c.index) << "the pass has its package row";
    EXPECT_EQ(box->_titleTMP->text(), TranslateHandler::ReadText(box->_model.CodeName));
    EXPECT_EQ(box->_contentTMP->text(), TranslateHandler::ReadText(box->_model.Content));
    EXPECT_FALSE(box->_titleTMP->text().empty());
    EXPECT_EQ(box->_priceTMP->text(), c.price) << "the store's price of the pass, none for a product it does not sell";
  }
  tab->HidePass();
  RunFrames(1);
  EXPECT_FALSE(Shown(view->gameObject()));
  EXPECT_TRUE(Shown(tab->_categoryTap));
  EXPECT_TRUE(Shown(shop->_hideBtn));
}

TEST_F(PackageTabTest, TheStarterPackageIsTheStarterPackWhoseWindowStartsOnce) {
  const Json_Model_ShopPackage row = DataFinder::Shop().FindModelShopPackageBy(std::string_view("Starter_Package"));
  ASSERT_EQ(row.Index, 1000);
  Record(1000)->VariableTime.clear();
  Managers::Game().OpenPackage("Starter_Package");
  const std::string end = Record(1000)->VariableTime;
  // LimitTime is in seconds, and the row's own value is used, so the check follows the table.
  EXPECT_EQ(end, engine::text::FormatDateTime(ServerTime::Now().AddSeconds(row.LimitTime)));
  RunFor(10);
  Managers::Game().OpenPackage("Starter_Package");
  EXPECT_EQ(Record(1000)->VariableTime, end) << "a window once started is kept";
}

// Every shop package the screens sell (all but the free daily one) has a product the store
// stand-in sells and the server's product check answers for.
TEST(ShopPackageProducts, EverySoldPackageHasAProductInTheStoreAndTheProductCheck) {
  // A file that cannot be read gives an empty text, on which the parser throws, so the test fails
  // instead of passing with no rows.
  const auto read = [](const std::string& rel) {
    std::ifstream in(engine::DefaultContentRoot() + "/" + rel);
    return boost::json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  };
  std::set<std::string> store, checked;
  const boost::json::value storeFile = read("store.json");
  const boost::json::value checkFile = read("server/products.json");
  const boost::json::value table = read("tables/ShopPackage.json");
  for (const auto& p : storeFile.at("products").as_array()) store.insert(std::string(p.at("id").as_string()));
  for (const auto& p : checkFile.at("available").as_array()) checked.insert(std::string(p.as_string()));
  // Kept by hand: table rows outside this set are skipped below, so a newly sold package is
  // covered only once its index is added here.
  std::set<int32_t> sold = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 3000, 3001, 3002, 3003, 3004,
                            5000, 5001, 5002, 6000, 6001, 10000, 10001, 11000, 12000, 12001, 13000, 13001, 13002};
  for (int32_t i = 2001; i <= 2014; ++i) sold.insert(i);
  int rows = 0;
  for (const auto& row : table.as_array()) {
    const auto index = static_cast<int32_t>(row.at("Index").as_int64());
    if (!sold.contains(index)) continue;
    ++rows;
    const std::string id = IAPManager::GetProductId(index);
    EXPECT_FALSE(id.empty()) << index;
    EXPECT_TRUE(store.contains(id)) << index << " " << id;
    EXPECT_TRUE(checked.contains(id)) << index << " " << id;
  }
  // The set holds 28 listed indices and the 14 from 2001 to 2014, 42 in all. A package without a
  // table row would lower the count and go unnoticed in the loop.
  EXPECT_EQ(rows, static_cast<int>(sold.size())) << "every sold package has its row";
  EXPECT_TRUE(IAPManager::GetProductId(2000).empty()) << "the free daily package is claimed, not bought";
}

}  // namespace
