// The special package tab against the local server: a house box sold out by its purchases or by
// its house, a box limited to its event's window (its start included), the "Remodeling" sub-tab
// following the brick oven, and the furniture package popup with its cells, its buy button and a
// close that brings the shop back once; its buy button waits for the product check.
#include "shop/ShopTabFixture.h"

#include <string>

#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/platform/Store.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "shop/packages/Popup_Shop_SpecialPackage.h"
#include "shop/packages/SpecialPackagePanels.h"
#include "shop/popup/ShopCategory.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_ShopPackage.h"

namespace {

using engine::platform::Store;

class SpecialPackageTabTest : public testing_support::ShopTabTest {
 protected:
  // The store gets its product before any tab opens, so a later product check has something to
  // find.
  void SetUp() override {
    ShopTabTest::SetUp();
    OpenTown();
    Store::SetProducts({{"morvantle.furniture.castle", 9.99, "USD", "House"}});
  }
  // The store's products and the event list are shared by all tests, so both are emptied here;
  // otherwise an event set by one test would still decide which boxes the next one sees.
  void TearDown() override {
    Store::Clear();
    EventLogic::EventList.reset();
    ShopTabTest::TearDown();
  }
  ShopSpecialPackagePanel* OpenTab() {
    if (!OpenShop("SpecialPackage")) return nullptr;
    return dynamic_cast<ShopSpecialPackagePanel*>(shop->PanelOf("SpecialPackage"));
  }
  // The path runs through the furniture panel and ends in the package's index, so only house boxes
  // of the open tab are found, and a missing one gives null.
  Box_SpecialPackage* Box(int32_t idx) const {
    return At<Box_SpecialPackage>("Panels/Panel_SpecialPackage_Furniture/Box_" + std::to_string(idx));
  }
  static std::shared_ptr<Json_Client_ShopPackage> Record(int32_t idx) { return DataFinder::Shop().FindClientShopPackageBy(idx); }
  // Both offsets are in seconds from the server's present time, and a negative one lies in the
  // past. The whole list is replaced, so this is the only event there is.
  static void Halloween(int64_t startFromNow, int64_t endFromNow) {
    const int64_t now = ServerTime::Now().ToUnixSeconds();
    EventData event;
    event.id = 1;
    event.start_at = now + startFromNow;
    event.end_at = now + endFromNow;
    event.payload = "{\"code\":\"Event_Halloween25\"}";
    EventLogic::EventList = std::vector<EventData>{event};
  }
};

// Buy holds the purchases left, so 0 closes box 3002. Box 3000 is closed by the owned house alone,
// and 3003, which has neither, stays for sale. Both records are changed before the tab opens.
TEST_F(SpecialPackageTabTest, AHouseBoxIsSoldOutByItsPurchasesOrByItsHouse) {
  Record(3002)->Buy = 0;
  auto house = DataFinder::Furniture().FindClientFurnitureBy("House_Catworld", true);
  ASSERT_NE(house, nullptr);
  house->TotalQty = 1;
  ASSERT_NE(OpenTab(), nullptr);
  struct Case {
    int32_t index;
    bool sold;
  };
  for (const Case c : {Case{3000, true}, Case{3002, true}, Case{3003, false}}) {
    Box_SpecialPackage* box = Box(c.index);
    ASSERT_NE(box, nullptr) << c.index;
    EXPECT_EQ(Shown(box->_btnSold), c.sold) << c.index;
    EXPECT_EQ(Shown(box->_btnPurchase), !c.sold) << c.index;
  }
}

TEST_F(SpecialPackageTabTest, AnEventBoxFollowsItsEventsWindowWithItsStartIncluded) {
  struct Case {
    int64_t start;
    int64_t end;
    bool shown;
  };
  // Start 0 is the present second and must already count. A start 60 s ahead is too early, and an
  // end 1 s ago is too late even though the event had begun.
  for (const Case c : {Case{0, 3600, true}, Case{60, 3600, false}, Case{-3600, -1, false}}) {
    Halloween(c.start, c.end);
    ShopSpecialPackagePanel* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // Init is called again by hand so that the boxes are set from the event list of this round.
    tab->Panel_SpecialFurniture()->Init();
    Box_SpecialPackage* box = Box(3004);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Shown(box->gameObject()), c.shown) << c.start;
    if (c.shown) {
      EXPECT_TRUE(Shown(box->_timer));
    }
    // The shop is closed and given frames to go, so the next round opens it anew.
    shop->ForcedHide();
    ShowFrames();
  }
}

TEST_F(SpecialPackageTabTest, TheRemodelingSubTabFollowsTheBrickOvenYetOpensByName) {
  ShopSpecialPackagePanel* tab = OpenTab();
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(Shown(tab->_categoryPackageDic.at("Remodeling")->gameObject())) << "the fixture runs no brick oven";
  // Selecting by name works although the button is hidden, and the furniture panel has to give way
  // to the chosen one.
  tab->SelectCategory("Remodeling");
  EXPECT_EQ(tab->CurrentCategory(), "Remodeling");
  EXPECT_FALSE(Shown(tab->Panel_SpecialFurniture()->gameObject()));
}

TEST_F(SpecialPackageTabTest, ThePackagePopupShowsTheSetAndBuysFromTheStoreAndClosesOnce) {
  // The cat world house's set (the fixture's tables hold no set rows).
  Json_Model_ShopFurnitureSlot set;
  // The row is added before the tab opens; the popup is later expected to have found it by its
  // Set_Kind of 18.
  set.Index = 18;
  set.Set_Kind = 18;
  set.Effect_Kind = "Set_Effect_07";
  set.Set_Effect3 = 3;
  Managers::Data().Model_ShopFurnitureSlotList.push_back(set);
  ASSERT_NE(OpenTab(), nullptr);
  Box(3000)->OpenPackage();
  ASSERT_TRUE(RunUntil([] { return Open("Shop_SpecialPackage"); }, 5));
  ShowFrames();
  auto* popup = Managers::UI().Popups().Instance("Popup_Shop_SpecialPackage")->GetComponent<Popup_Shop_SpecialPackage>();
  EXPECT_EQ(popup->_model.Index, 3000);
  EXPECT_EQ(popup->_modelFurnitureSlot.Set_Kind, 18);
  EXPECT_EQ(popup->_boxFurnitureList.size(), popup->_furnitureList.size());
  EXPECT_FALSE(Shown(shop->_shopMainPanel));
  ASSERT_TRUE(Shown(popup->_purchaseBtn));
  ASSERT_TRUE(RunUntil([&] { return popup->PurchaseEnabled(); }, 5)) << "the product check said True";
  // Asked again, the button waits for the new answer and a press before it buys nothing.
  popup->SetIAP();
  EXPECT_FALSE(popup->PurchaseEnabled());
  popup->OnPurchase();
  // An empty request list shows that the early press never reached the store, which a missing
  // purchase alone would not prove.
  EXPECT_TRUE(Store::Requested().empty());
  ASSERT_TRUE(RunUntil([&] { return popup->PurchaseEnabled(); }, 5));
  int notices = 0;
  // Registered only now, so the count covers this purchase and nothing before it. The lambda holds
  // a reference to the local notices, so it is removed under the same key before the test ends.
  Managers::Observer().eChackNotification.Add(this, [&] { ++notices; });
  popup->OnPurchase();
  // The purchase is complete when the record has no purchases left; the notice and the hidden
  // button are checked only after that.
  ASSERT_TRUE(RunUntil([] { return Record(3000)->Buy == 0; }, 5));
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(Shown(popup->_purchaseBtn));
  Managers::Observer().eChackNotification.Remove(this);
  // The second call comes while the first close is still under way. The shop's main panel and its
  // close button, covered by the popup until now, must be back afterwards.
  popup->Hide();
  popup->Hide();
  ShowFrames();
  EXPECT_FALSE(Open("Shop_SpecialPackage"));
  EXPECT_TRUE(Shown(shop->_shopMainPanel));
  EXPECT_TRUE(Shown(shop->_hideBtn));
}

}  // namespace
