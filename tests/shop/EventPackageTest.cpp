// The event packages against the local server: the token page shows one box per event package of
// the event, a daily package's count line and its purchase through the store, the cat-jelly
// advert box spending its count before the advert, and the reward cells of a reward text.
#include "shop/ShopTabFixture.h"

#include <string>

#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "engine/host/Engine.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "shop/packages/EventPackages.h"
#include "shop/packages/Popup_IAPPurchase.h"
#include "state/records/Json_Client_EventPackage.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_TokenEvent.h"
#include "data/handlers/EventDataHandler.h"
#include "events/TokenEventManager.h"
#include "server/EventLogic.h"

#include "support/GameFixture.h"

namespace {

using engine::platform::Store;

// Drives the event package boxes in an opened town by calling their handlers directly, then runs
// frames until a payment, an advert or a grant has gone through. Tests of the token page build it
// with Page, while those of the popup open it with ShowPopup, and both read the boxes' own fields
// afterwards. Client records are changed before the page or popup is built, so that the boxes
// start from those values. The store's product list is shared state that SetUp fills and TearDown
// clears.
class EventPackageTest : public testing_support::ShopTabTest {
 protected:
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
    // The id comes from the same call the purchase test compares with, so the product and the
    // expected id cannot drift apart.
    Store::SetProducts({{IAPManager::GetEventProductId(10002), 0.99, "USD", "Tokens"}});
  }
  void TearDown() override {
    Store::Clear();
    ShopTabTest::TearDown();
  }
  // Gives null when the template cannot be instantiated, so callers assert on the result. One
  // frame runs between Instantiate and Init, and a caller that builds several pages destroys each
  // one itself.
  Panel_TokenEventPackage* Page(const std::string& eventCode) {
    engine::GameObject* go = engine::Instantiate(Panel_TokenEventPackage::kTemplatePath);
    if (!go) return nullptr;
    RunFrames(1);
    auto* page = go->GetComponent<Panel_TokenEventPackage>();
    page->Init(eventCode, "Event_PackageBox");
    return page;
  }
  static int ShownBoxes(const Panel_TokenEventPackage* page) {
    int n = 0;
    // The bool counts as 0 or 1, so three active boxes and two inactive ones give 3.
    for (const auto* box : page->_packageList) n += box->gameObject()->activeSelf();
    return n;
  }
};

TEST_F(EventPackageTest, ThePageShowsTheEventsPackagesAndHidesTheRestOfItsBoxes) {
  struct Case {
    const char* code;
    int shown;
  };
  // Circus expects 0 boxes but still a page: an event without packages must not make Page fail.
  for (const Case c : {Case{"Halloween25", 4}, Case{"Halloween25_3", 1}, Case{"Circus", 0}}) {
    Panel_TokenEventPackage* page = Page(c.code);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ShownBoxes(page), c.shown) << c.code;
    // The old page goes before the next is built, and the frame gives its destruction time to take
    // place.
    engine::Destroy(page->gameObject());
    RunFrames(1);
  }
}

TEST_F(EventPackageTest, AHopiBoxShowsItsTokensIcon) {
  // The atlases, as the boot's loading step reads them.
  Managers::Resource().Load();
  // Gives the atlases time to load, since the icon check below depends on them.
  RunFor(2);
  Panel_TokenEventPackage* page = Page("Event_Hopi");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(ShownBoxes(page), 2);
  const engine::ui::Image* tokens = page->_packageList[0]->_rewardImgList[0];
  EXPECT_TRUE(tokens->HasSprite()) << "the icon of Hopi's tokens is in the icon atlas";
}

TEST_F(EventPackageTest, ADailyPackageCountsDownAfterItsPurchaseAndShowsSold) {
  auto record = DataFinder::Shop().FindClientEventPackageBy(10002);
  ASSERT_NE(record, nullptr);
  // Buy holds what is left, not what was bought: 1 of a limit of 2 reads 1/2, and the purchase
  // takes it to 0/2 and sold.
  record->Buy = 1;
  Panel_TokenEventPackage* page = Page("Halloween25_3");
  ASSERT_NE(page, nullptr);
  Box_TokenEventPackage* box = page->_packageList[0];
  EXPECT_EQ(box->_model.ResetType, 1);
  EXPECT_EQ(box->_model.BuyLimit, 2);
  // The texts are their codes here.
  EXPECT_EQ(box->_buyCountTMP->text(), "DayBuyLimit\n1/2");
  // This only brings up the purchase popup; the payment starts at OnPurchase, once the popup
  // enables it.
  box->PurchasePackage();
  ShowFrames();
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_IAPPurchase");
  ASSERT_TRUE(go && Open("IAPPurchase"));
  auto* contents = go->GetComponent<Popup_IAPPurchase>();
  EXPECT_EQ(contents->_productId, IAPManager::GetEventProductId(10002));
  ASSERT_TRUE(RunUntil([&] { return contents->PurchaseEnabled(); }, 5));
  contents->OnPurchase();
  ASSERT_TRUE(RunUntil([&] { return record->Buy == 0; }, 5));
  EXPECT_EQ(box->_buyCountTMP->text(), "DayBuyLimit\n0/2");
  EXPECT_TRUE(box->_sold->activeSelf());
  EXPECT_FALSE(box->_purchaseBtn->activeSelf());
  RunFrames(3);
  EXPECT_FALSE(Open("IAPPurchase"));
}

TEST_F(EventPackageTest, TheCatJellyAdvertSpendsItsCountBeforeTheAdvertAndPaysAThousand) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  player->EventRelease_ADCount = 1;
  auto* popup = Managers::UI().ShowPopup<Popup_TokenEventPackage>("TokenEventPackage");
  ShowFrames();
  ASSERT_NE(popup, nullptr);
  Box_EventPackageAD* box = popup->_boxAD;
  EXPECT_EQ(box->_buyCountTMP->text(), "DayBuyLimit\n1/3");
  // Taken before the advert, so the later checks measure the gain whatever amount the player
  // started with.
  const double jelly = Managers::Game().CatJelly();
  box->OnShowAD();
  // No frame has run since OnShowAD, so the count was spent inside that call.
  EXPECT_EQ(player->EventRelease_ADCount, 0);
  // From the advert's end the cat jelly is owed, saved, until its grant 0.55 s later.
  ASSERT_TRUE(RunUntil([player] { return !player->OwedGrants.empty(); }, 1));
  EXPECT_EQ(player->OwedGrants, "EventReleaseAD_CatJelly/Money/7/1000/ADReward_EventRelease");
  // The debt must be in the saved record too, not just in memory.
  EXPECT_NE(testing_support::SavedRecordText(StorableDataType::Player).find(player->OwedGrants), std::string::npos);
  EXPECT_EQ(Managers::Game().CatJelly(), jelly);
  RunFor(0.6);
  EXPECT_EQ(Managers::Game().CatJelly(), jelly + 1000);
  EXPECT_EQ(player->OwedGrants, "");
  RunFor(0.5);
  EXPECT_TRUE(box->_sold->activeSelf());
  box->OnShowAD();
  RunFor(1);
  EXPECT_EQ(Managers::Game().CatJelly(), jelly + 1000) << "none left today";
}

TEST_F(EventPackageTest, TheTokenAdvertBoxCountsOverThreeAndPaysItsSetAmountPastTheCapAfterTheAdvert) {
  EventData e;
  e.payload = "Event_Hopi";
  e.end_at = 4000000000;
  EventLogic::EventList = std::vector<EventData>{e};
  // Init must follow the filling of EventList: the lookup below finds the event by its payload
  // text.
  Managers::TokenEvent().Init();
  TokenEventData* event = Managers::TokenEvent().FindTokenEventBy("Event_Hopi");
  ASSERT_NE(event, nullptr);
  auto client = DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex);
  ASSERT_NE(client, nullptr);
  client->ADCount = 1;
  // Today's gain already stands at its maximum, so the 500 arriving below shows that this reward
  // is not cut by the daily cap.
  event->TokenTodayValue = event->TokenTodayMaxValue;
  const double before = event->TokenValue;
  Panel_TokenEventPackage* page = Page("Event_Hopi");
  ASSERT_NE(page, nullptr);
  Box_TokenEventPackageAD* box = page->_boxAD;
  box->_settingRewardValue = "500";
  // Page has already run Init once, so it runs again to rebuild the reward list with the 500 set
  // just above.
  box->Init();
  EXPECT_EQ(box->_buyCountTMP->text(), "DayBuyLimit\n1/3") << "over 3 whatever the table holds";
  ASSERT_EQ(box->_rewardDataList.size(), 1u);
  EXPECT_EQ(box->_rewardDataList[0], (RewardData{"TokenEvent", "Event_Hopi", "500"}));
  box->OnShowAD();
  EXPECT_EQ(client->ADCount, 1) << "spent only once the advert has played";
  RunFor(1);
  EXPECT_EQ(client->ADCount, 0);
  EXPECT_EQ(event->TokenValue, before + 500);
  EXPECT_TRUE(box->_sold->activeSelf());
  EXPECT_EQ(box->_buyCountTMP->text(), "DayBuyLimit\n0/3");
  box->OnShowAD();
  RunFor(1);
  EXPECT_EQ(event->TokenValue, before + 500) << "none left today";
  // Both lists outlive the test, so they are emptied here to keep the event out of the tests that
  // follow.
  EventLogic::EventList.reset();
  Managers::TokenEvent().TokenEventList.clear();
}

TEST_F(EventPackageTest, AReadRewardTextPlacesWholeTriplesOnly) {
  auto* popup = Managers::UI().ShowPopup<Popup_TokenEventPackage>("TokenEventPackage");
  ShowFrames();
  ASSERT_NE(popup, nullptr);
  Box_EventPackage* box = popup->_packageList[0];
  struct Case {
    const char* text;
    int cells;
  };
  // Seven parts make two whole triples and one part left over, which gets no cell. All cases use
  // the same box, so going from two cells to one also shows that a cell of an earlier text is
  // hidden again.
  for (const Case c : {Case{"Currency/101/30/Currency/107/100/Currency", 2}, Case{"Currency/101/30", 1},
                       Case{"Currency/101/30/Currency/102/5/Currency/103/7", 3}}) {
    box->SetRewardItem(c.text, false);
    int shown = 0;
    for (auto* cell : box->_rewardItemList) shown += cell->activeSelf();
    EXPECT_EQ(shown, c.cells) << c.text;
  }
}

}  // namespace
