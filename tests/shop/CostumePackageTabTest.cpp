// The special package tab's costume and remodeling lists against the local server: the set and its
// parts excluding each other after a store purchase made through the contents popup, a failed
// purchase granting nothing, the contents list expanding its sets, an owned package kept after its
// event, and the empty state.
#include "shop/ShopTabFixture.h"

#include <string>

#include "account/popups/Popup_MailReward.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "engine/platform/Store.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "shop/packages/CostumePackagePanels.h"
#include "shop/packages/Popup_IAPPurchase_Customize.h"
#include "shop/packages/SpecialPackagePanels.h"
#include "data/model/Json_Model_Remodeling.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

using engine::platform::PurchaseOutcome;
using engine::platform::Store;

// The tests open a category of the special package tab and compare the buttons, sold marks and
// timers of its boxes with the Buy count in the package records. A purchase runs from a box
// through the contents popup to the store, whose outcome the test chooses, and ends in the reward
// popup. Where the purchase itself is not the subject, the record or the event is changed directly
// before the tab is opened. SetUp opens the town first, and OpenTab relies on that.
class CostumePackageTabTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
    Store::SetProducts({{"morvantle.costume.springall", 9.99, "USD", "Set"},
                        {"morvantle.costume.spring1", 9.99, "USD", "Shirt"},
                        {"morvantle.costume.spring2", 9.99, "USD", "Trousers"}});
  }
  void TearDown() override {
    // The store and the event list are static, so products, outcomes and events would carry over
    // into the next test if they were not emptied here.
    Store::Clear();
    EventLogic::EventList.reset();
    ShopTabTest::TearDown();
  }
  // Gives null when the shop does not open or the panel has another type, so callers check the
  // result before using it.
  ShopSpecialPackagePanel* OpenTab(const std::string& sub) {
    if (!OpenShop("SpecialPackage")) return nullptr;
    auto* tab = dynamic_cast<ShopSpecialPackagePanel*>(shop->PanelOf("SpecialPackage"));
    if (tab) tab->SelectCategory(sub);
    RunFrames(2);
    return tab;
  }
  CostumePackageBox* Costume(const std::string& code) const {
    return At<CostumePackageBox>("Panels/Panel_SpecialPackage_Customize/Box_" + code);
  }
  CostumePackageBox* Remodel(const std::string& code) const {
    return At<CostumePackageBox>("Panels/Panel_SpecialPackage_Remodeling/Box_" + code);
  }
  static std::shared_ptr<Json_Client_ShopPackage> Record(int32_t idx) { return DataFinder::Shop().FindClientShopPackageBy(idx); }
  // Both arguments are seconds from the server's present time: 0 and 3600 make an event that runs
  // for another hour, -7200 and -3600 one that ended an hour ago. The whole event list is
  // replaced.
  static void Halloween(int64_t startFromNow, int64_t endFromNow) {
    const int64_t now = ServerTime::Now().ToUnixSeconds();
    EventData event;
    event.id = 1;
    event.start_at = now + startFromNow;
    event.end_at = now + endFromNow;
    // The payload is JSON text inside a string, hence the escaped quotes.
    event.payload = "{\"code\":\"Event_Halloween25\"}";
    EventLogic::EventList = std::vector<EventData>{event};
  }
};

TEST_F(CostumePackageTabTest, BuyingAPartThroughTheContentsPopupSellsTheSetOutAndOffersItsUse) {
  ASSERT_NE(OpenTab("Customize"), nullptr);
  CostumePackageBox* part = Costume("Package_Costume_Spring_1");
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(Shown(part->_btnPurchase));
  EXPECT_FALSE(Shown(part->_btnMove));
  part->OpenPackage();
  ASSERT_TRUE(RunUntil([] { return Open("IAPPurchase_Customize"); }, 5));
  ShowFrames();
  auto* popup = Managers::UI().Popups().Instance("Popup_IAPPurchase_Customize")->GetComponent<Popup_IAPPurchase_Customize>();
  EXPECT_EQ(popup->_model.Index, 5001);
  EXPECT_EQ(popup->_banner->sprite, part->_banner->sprite);
  ASSERT_EQ(popup->_rewardDataList.size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return popup->PurchaseEnabled(); }, 5));
  // The outcomes that grant nothing come first and use the same popup. It must stay open with the
  // package still on sale, so that the completed purchase below can follow from it.
  for (PurchaseOutcome outcome : {PurchaseOutcome::Failed, PurchaseOutcome::Cancelled}) {
    Store::SetOutcome(outcome);
    popup->OnPurchase();
    RunFor(1);
    EXPECT_TRUE(Open("IAPPurchase_Customize")) << engine::platform::PurchaseOutcomeName(outcome);
    EXPECT_FALSE(Open("MailReward"));
    // Buy counts the purchases left: 1 while the package is on sale, 0 once it is owned.
    EXPECT_EQ(Record(5001)->Buy, 1);
  }
  // This record is kept across the purchase, so the later check also shows that the grant changes
  // the existing record.
  auto shirt = DataFinder::Customize().FindClientCustomizeBy("Cloth_0003", false);
  ASSERT_NE(shirt, nullptr);
  EXPECT_FALSE(shirt->Owned);
  Store::SetOutcome(PurchaseOutcome::Complete);
  popup->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  EXPECT_FALSE(Open("IAPPurchase_Customize"));
  EXPECT_EQ(Record(5001)->Buy, 0);
  EXPECT_TRUE(shirt->Owned);
  auto* mail = Managers::UI().Popups().Instance("Popup_MailReward")->GetComponent<Popup_MailReward>();
  // The popup can be open before its rewards are filled in, so the list is waited for separately.
  ASSERT_TRUE(RunUntil([&] { return !mail->RewardList().empty(); }, 5));
  EXPECT_EQ(mail->RewardList().size(), 2u);
  // The part offers its use; the set is sold out; the other part stays on sale.
  EXPECT_FALSE(Shown(part->_btnPurchase));
  EXPECT_TRUE(Shown(part->_btnMove));
  // The set was not bought itself, so it shows the sold mark and neither button. The move button
  // belongs to a package that is owned.
  CostumePackageBox* set = Costume("Package_Costume_Spring");
  EXPECT_TRUE(Shown(set->_sold));
  EXPECT_FALSE(Shown(set->_btnPurchase));
  EXPECT_FALSE(Shown(set->_btnMove));
  CostumePackageBox* other = Costume("Package_Costume_Spring_2");
  EXPECT_TRUE(Shown(other->_btnPurchase));
  EXPECT_FALSE(Shown(other->_sold));
}

TEST_F(CostumePackageTabTest, BuyingTheSetSellsOutBothParts) {
  // Marks the set as bought without going through the store. This comes before the tab opens, so
  // the boxes are first drawn with the set owned.
  Record(5000)->Buy = 0;
  ASSERT_NE(OpenTab("Customize"), nullptr);
  EXPECT_TRUE(Shown(Costume("Package_Costume_Spring")->_btnMove));
  for (const char* code : {"Package_Costume_Spring_1", "Package_Costume_Spring_2"}) {
    EXPECT_TRUE(Shown(Costume(code)->_sold)) << code;
    EXPECT_FALSE(Shown(Costume(code)->_btnPurchase)) << code;
  }
}

TEST_F(CostumePackageTabTest, TheContentsListPutsPlainRewardsFirstThenCostumesThenDecorations) {
  // Two decorations are added to set 1 so that the decoration count below cannot be zero.
  for (const char* code : {"Tree_103", "Tree_104"}) {
    Json_Model_Remodeling deco;
    deco.CodeName = code;
    deco.SetKind = 1;
    Managers::Data().Model_RemodelingList.push_back(deco);
  }
  const std::vector<RewardData> list =
      Popup_IAPPurchase_Customize::Rewards("SetRemodeling/1/1/Currency/101/5/SetCustomize/1/1/Customize/Hat_0002/1");
  int costumes = 0;
  int decos = 0;
  // Costume rows are pointers and may be null, while remodeling rows are plain values. Each
  // comparison adds 1 or 0.
  for (const auto& row : Managers::Data().Model_CustomizeList) costumes += row && row->SetKind == 1;
  for (const auto& row : Managers::Data().Model_RemodelingList) decos += row.SetKind == 1;
  ASSERT_GT(costumes, 0);
  ASSERT_GT(decos, 0);
  // Each set is replaced by its members. With three costumes and two decorations the list would
  // have seven rows, costumes at 2 to 4 and decorations at 5 and 6.
  ASSERT_EQ(list.size(), static_cast<std::size_t>(2 + costumes + decos));
  EXPECT_EQ(list[0], (RewardData{"Currency", "101", "5"}));
  EXPECT_EQ(list[1], (RewardData{"Customize", "Hat_0002", "1"}));
  for (int i = 0; i < costumes; ++i) {
    EXPECT_EQ(list[2 + i].rewardType, "Customize");
    EXPECT_EQ(list[2 + i].rewardValue, "1");
    EXPECT_EQ(DataFinder::Customize().FindServerCustomizeBy(list[2 + i].rewardId)->SetKind, 1);
  }
  for (int i = 0; i < decos; ++i) EXPECT_EQ(list[2 + costumes + i].rewardType, "RemodelingDeco");
  // Two fields do not make a full group, so no reward comes out.
  EXPECT_TRUE(Popup_IAPPurchase_Customize::Rewards("SetCustomize/1").empty());
}

TEST_F(CostumePackageTabTest, AnOwnedEventPackageStaysAfterItsEventAndAnUnownedOneHides) {
  struct Case {
    int32_t buy;
    int64_t start;
    int64_t end;
    bool shown;
    bool timer;
  };
  // In order: on sale during the event, shown with a timer; on sale after it, hidden; owned after
  // it, shown without a timer.
  for (const Case c : {Case{1, 0, 3600, true, true}, Case{1, -7200, -3600, false, false}, Case{0, -7200, -3600, true, false}}) {
    Halloween(c.start, c.end);
    Record(6001)->Buy = c.buy;
    ShopSpecialPackagePanel* tab = OpenTab("Remodeling");
    ASSERT_NE(tab, nullptr);
    // Init is run again so that each case is judged on a list built from its own event and Buy
    // count.
    tab->Panel_SpecialRemodeling()->Init();
    CostumePackageBox* box = Remodel("Package_Remodel_Catworld");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->gameObject()->activeSelf(), c.shown) << c.buy << " " << c.start;
    EXPECT_EQ(box->_timer->activeSelf(), c.timer) << c.buy << " " << c.start;
    // The move button needs both a visible box and an owned package, which only the third case
    // has.
    EXPECT_EQ(Shown(box->_btnMove), c.shown && c.buy == 0);
  }
}

TEST_F(CostumePackageTabTest, TheEmptyStateShowsOnlyWhenNoBoxIsShown) {
  ShopSpecialPackagePanel* tab = OpenTab("Remodeling");
  ASSERT_NE(tab, nullptr);
  Panel_SpecialPackage_Remodeling* list = tab->Panel_SpecialRemodeling();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->_emptyPanel->activeSelf());
  // The boxes stay in _packageList and are only switched off, so CheckEmpty must go by what is
  // visible and not by the length of the list.
  for (CostumePackageBox* box : list->_packageList) box->gameObject()->SetActive(false);
  list->CheckEmpty();
  EXPECT_TRUE(list->_emptyPanel->activeSelf());
}

}  // namespace
