// The salesman's sale popup and purchase popups against the local server: a costume slot bought
// sends "Salesman_Buy_Customize" once however often the buy button is tapped, it is granted with
// the server's acceptance, the reveal shows it and its confirm shows the slot sold (kept in the slot record); a refused purchase leaves the
// slot for sale and the popup open; furniture is checked and charged in diamonds whatever its own
// currency; an item held at the cap is offered as "Coin" for 100, and the server charges that.
#include "shop/ShopTabFixture.h"

#include <memory>
#include <vector>

#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "shop/SalesmanManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/salesman/Box_Salesman.h"
#include "shop/salesman/Popup_Salesman.h"
#include "shop/salesman/Popup_Salesman_Buy_Customize.h"
#include "shop/salesman/Popup_Salesman_Buy_Item.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_PlayerInventory.h"
#include "state/records/Json_Client_SalesmanSlot.h"

namespace {

// Plays purchases through the real popups: a test puts goods in the manager's draw list, opens the
// sale popup, presses a box and then the buy popup, and reads the server's balance, the slot
// record and the boxes. The draw list has to be filled before OpenSale, since Init takes the goods
// of the boxes from it. Frames must run between the steps, because popups and server answers
// arrive over time and not inside the call that asks for them.
class SalesmanSaleTest : public testing_support::ShopTabTest {
 protected:
  // Gives null both when no such popup exists and when it lacks the component, so callers assert
  // on the result before using it.
  template <class T>
  static T* Instance(const std::string& name) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Creates the record on first use, so a test may ask for it whether or not the town has one.
  static Json_Client_SalesmanSlot& Slot() {
    if (!Managers::Data().SalesmanData())
      Managers::Data().Client_SalesmanSlotList = {std::make_shared<Json_Client_SalesmanSlot>()};
    return *Managers::Data().SalesmanData();
  }
  // A costume without a client record counts as not owned.
  static bool Owned(const std::string& code) {
    const auto record = DataFinder::Customize().FindClientCustomizeBy(code, false);
    return record && record->Owned;
  }
  // The sale popup of a costume seller offering these costumes.
  Popup_Salesman* OpenSale(const std::string& saleType) {
    // The code name is the same for costumes, rugs and items; what is sold follows from the
    // saleType given to Init below.
    Slot().Salseman_CodeName = "Salesman_001";
    Managers::UI().ShowPopup("Salesman");
    RunFrames(2);
    auto* popup = Instance<Popup_Salesman>("Salesman");
    // Comes after the popup is shown, as the instance has to exist first. A missing popup is
    // returned as null for the caller's assert.
    if (popup) popup->Init(saleType);
    RunFrames(1);
    return popup;
  }
  static Json_Model_Customize Costume(int index, const std::string& code, int price) {
    Json_Model_Customize row;
    row.Index = index;
    row.CodeName = code;
    // Category 1 is the one for which the buy popup shows its skin mark.
    row.Category = 1;
    row.Attachment = "_0002";
    row.Price = price;
    return row;
  }
};

TEST_F(SalesmanSaleTest, ACostumeTappedTwiceIsChargedOnceRevealedAndItsSlotStaysSold) {
  OpenTown();
  const auto& costumes = Managers::Data().Model_CustomizeList;
  const Json_Model_Customize* costume = nullptr;
  // There is no break, so the last matching row wins. It must cost something, be affordable and
  // not be owned yet, or the checks on charge and grant below would prove nothing.
  for (const auto& row : costumes)
    if (row && row->Price > 0 && row->Price <= kStartBalance && !Owned(row->CodeName)) costume = row.get();
  ASSERT_NE(costume, nullptr);
  // One costume for several boxes: the first box is filled and the second has to hide.
  Managers::Salesman().DrawCustomizeList = {*costume};
  Popup_Salesman* sale = OpenSale("Customize");
  ASSERT_NE(sale, nullptr);
  Box_Salesman* box = sale->_boxLists[0];
  EXPECT_FALSE(sale->_boxLists[1]->gameObject()->activeSelf()) << "a slot without a costume is hidden";
  box->TryPurchase();
  ShowFrames();
  auto* buy = Instance<Popup_Salesman_Buy_Customize>("Salesman_Buy_Customize");
  ASSERT_NE(buy, nullptr);
  buy->Puchase_Customize();
  // The second tap follows with no frame between, so the first purchase is still unanswered and
  // the popup itself has to turn this one away.
  buy->Puchase_Customize();
  EXPECT_TRUE(buy->IsPurchasing());
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  EXPECT_EQ(ServerBalance(), kStartBalance - costume->Price) << "one tap, one charge";
  // The audit is counted besides the balance: one entry shows that a single charge was booked, not
  // two that were later evened out.
  EXPECT_EQ(Audited("item_use", "Diamond", "Purchase_Customize"), 1);
  EXPECT_TRUE(Slot().SaleSlot_01_Owned);
  EXPECT_TRUE(Owned(costume->CodeName)) << "granted with the server's acceptance, before the wardrobe opens";
  // Gives the reveal time to play before it is confirmed.
  RunFor(5);
  auto* reveal = Instance<Popup_Gacha>("Gacha");
  ASSERT_NE(reveal, nullptr);
  reveal->Confirm();
  RunFor(2);
  EXPECT_TRUE(box->_sold->activeSelf()) << "the reveal's confirm tells the sale popup";
  EXPECT_FALSE(box->_btnPurchase->activeSelf());
  // Read again after the confirm, which must not charge anything itself.
  EXPECT_EQ(ServerBalance(), kStartBalance - costume->Price);
}

TEST_F(SalesmanSaleTest, TheCostumePopupShowsTheSkinMarkForASkinColourOnly) {
  OpenTown();
  Json_Model_Customize skin = Costume(2, "SkinColor_0002", 30);
  Managers::Salesman().DrawCustomizeList = {skin};
  Popup_Salesman* sale = OpenSale("Customize");
  ASSERT_NE(sale, nullptr);
  Box_Salesman* box = sale->_boxLists[0];
  box->TryPurchase();
  ShowFrames();
  auto* buy = Instance<Popup_Salesman_Buy_Customize>("Salesman_Buy_Customize");
  ASSERT_NE(buy, nullptr);
  ASSERT_NE(buy->_skinIcon, nullptr);
  struct Case {
    int category;
    bool shown;
  };
  // Category 1 comes back after two hidden cases, so the mark must be switched on again and not
  // just off. The code name stays "SkinColor_0002" throughout, so the mark has to follow the
  // category and not the name.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}, Case{7, false}}) {
    skin.Category = c.category;
    buy->Init(skin, GachaType::Salesman_Customize, box);
    EXPECT_EQ(buy->_skinIcon->activeSelf(), c.shown) << c.category;
  }
}

TEST_F(SalesmanSaleTest, ARefusedPurchaseLeavesThePopupOpenAndTheSlotForSale) {
  OpenTown();
  Managers::Salesman().DrawCustomizeList = {Costume(2, "Cloth_0002", 30)};
  // Lowers the server's balance alone. The client's own check still passes, so the purchase
  // reaches the server, where 10 does not pay 30.
  ASSERT_TRUE(Ledger().SetBalance(account, 10));  // the wallet still says more
  Popup_Salesman* sale = OpenSale("Customize");
  ASSERT_NE(sale, nullptr);
  Box_Salesman* box = sale->_boxLists[0];
  box->TryPurchase();
  ShowFrames();
  auto* buy = Instance<Popup_Salesman_Buy_Customize>("Salesman_Buy_Customize");
  ASSERT_NE(buy, nullptr);
  buy->Puchase_Customize();
  // Time for the refusal to come back; checked sooner, the popup would be open simply because no
  // answer had arrived.
  RunFor(5);
  EXPECT_FALSE(Open("Gacha"));
  EXPECT_TRUE(Open("Salesman_Buy_Customize"));
  EXPECT_FALSE(buy->IsPurchasing()) << "a refusal frees the buy button";
  EXPECT_FALSE(Slot().SaleSlot_01_Owned);
  EXPECT_TRUE(box->_btnPurchase->activeSelf());
  EXPECT_EQ(ServerBalance(), 10);
}

TEST_F(SalesmanSaleTest, FurnitureIsShownAndCheckedInDiamondsWhateverItsOwnCurrency) {
  OpenTown(100);
  Json_Model_Furniture rug;
  rug.Index = 1001;
  rug.CodeName = "Rug_Test";
  rug.Money = static_cast<int32_t>(MoneyType::Coin);
  rug.Price = 300;
  Managers::Salesman().DrawFurnitureList = {rug};
  // Enough coins for the price of 300: if the rug's own currency counted, the buy popup would open
  // and the test would fail.
  Managers::Game().SetCoin(engine::BigNumber(100000));
  Popup_Salesman* sale = OpenSale("Rug");
  ASSERT_NE(sale, nullptr);
  Box_Salesman* box = sale->_boxLists[0];
  EXPECT_EQ(box->CurrencyType(), MoneyType::Diamond);
  box->TryPurchase();
  ShowFrames();
  EXPECT_FALSE(Open("Salesman_Buy_Furniture")) << "100 diamonds do not pay 300, however many coins";
  EXPECT_EQ(ServerBalance(), 100);
}

TEST_F(SalesmanSaleTest, AnItemHeldAtTheCapIsOfferedAsCoinForAHundred) {
  OpenTown();
  const auto& items = Managers::Data().Model_PlayerInventoryList;
  const Json_Model_PlayerInventory* item = nullptr;
  for (const auto& row : items)
    if (row && row->Index >= 200 && row->Price > 0) item = row.get();
  ASSERT_NE(item, nullptr);
  // The same item fills two boxes; the checks below look at the first.
  Managers::Salesman().DrawItemList = {*item, *item};
  Popup_Salesman* sale = OpenSale("Item");
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->_boxLists[0]->Item()->CodeName, item->CodeName);
  Managers::Game().GainPlayerItem(item->CodeName, "Test", engine::BigNumber(9999));
  // The offer is worked out in Init, so the popup has to be initialised again after the player
  // reaches the cap.
  sale->Init("Item");
  const auto& offered = sale->_boxLists[0]->Item();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->CodeName, "Coin");
  EXPECT_EQ(offered->Price, Box_Salesman::kCoinPrice);
  // Name and price become those of the coin offer, but the index stays the item's, which still
  // tells which good the slot was drawn with.
  EXPECT_EQ(offered->Index, item->Index);
}

TEST_F(SalesmanSaleTest, TheServerChargesAHundredForTheCoinOfACappedItemAndTheItemsPriceOtherwise) {
  OpenTown();
  std::vector<Json_Model_PlayerInventory> goods;
  // Takes the first two priced rows with an index from 200 to 499, one to be capped and one to be
  // sold as itself.
  for (const auto& row : Managers::Data().Model_PlayerInventoryList)
    if (row && row->Index >= 200 && row->Index < 500 && row->Price > 0 && goods.size() < 2) goods.push_back(*row);
  ASSERT_EQ(goods.size(), 2u);
  // Must precede OpenSale, where the offers are made. Just the first good is raised, so slot 1
  // turns into the coin offer and slot 2 keeps its item.
  Managers::Game().GainPlayerItem(goods[0].CodeName, "Test", engine::BigNumber(9999));
  Managers::Salesman().DrawItemList = goods;
  Popup_Salesman* sale = OpenSale("Item");
  ASSERT_NE(sale, nullptr);
  // Dereferences the record without a check, so it may be asked only for items the player has a
  // record of. The amount comes back as text.
  const auto held = [](const std::string& code) { return DataFinder::General().FindClientPlayerInventoryCodeNameBy(code)->value; };

  struct Case {
    std::size_t slot;
    std::string revealed;
    int64_t price;
  };
  const Case cases[] = {{0, "Coin", Box_Salesman::kCoinPrice}, {1, goods[1].CodeName, static_cast<int64_t>(goods[1].Price)}};
  // Runs on through both cases: the start balance less 100 after the first, less the second item's
  // price as well after the second.
  int64_t balance = static_cast<int64_t>(kStartBalance);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revealed);
    sale->_boxLists[c.slot]->TryPurchase();
    ShowFrames();
    auto* buy = Instance<Popup_Salesman_Buy_Item>("Salesman_Buy_Item");
    ASSERT_NE(buy, nullptr);
    buy->Puchase_Item();
    ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5)) << "the server took the sale";
    balance -= c.price;
    EXPECT_EQ(ServerBalance(), balance);
    // The manager's selected item has to name what was really sold: "Coin" for the capped good,
    // not the item drawn for that slot.
    ASSERT_TRUE(Managers::Salesman().SelectedItem);
    EXPECT_EQ(Managers::Salesman().SelectedItem->CodeName, c.revealed);
    RunFor(6);
    // The reveal must be closed before the next case, whose wait for "Gacha" would otherwise be
    // met at once by this one.
    if (auto* reveal = Instance<Popup_Gacha>("Gacha")) reveal->Confirm();
    RunFor(2);
  }
  EXPECT_EQ(held(goods[0].CodeName), "9999") << "the capped item is not raised";
  EXPECT_TRUE(Slot().SaleSlot_01_Owned);
  EXPECT_TRUE(Slot().SaleSlot_02_Owned);
}

}  // namespace
