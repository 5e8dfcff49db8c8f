// The merge shop opened from the cafe screen: the listing by level limit with the diamond offer
// first and the locked offers, each cell's picture opening its reward's information, a slider
// purchase and its daily return, the event board's offers
// paid in tokens, and the diamond offer through the server (one request per purchase).
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "merge/popups/Box_MergeShop.h"
#include "merge/popups/MergeShopTutorialHandler.h"
#include "missions/TutorialManager.h"
#include "merge/popups/Panel_MergeShopItem.h"
#include "merge/popups/Popup_MergeShop.h"
#include "merge/popups/Popup_MergeShopConfirm.h"
#include "server/ServerTime.h"
#include "shop/inventory/Popup_InvenInfo.h"
#include "shop/inventory/Popup_ItemInfo.h"
#include "engine/ui/UITree.h"
#include "state/GameManager.h"

namespace {

using testing_support::DessertCafeTest;

// Adds what the shop tests share: setting the bean balance, opening the shop, and finding an offer
// or the confirm popup.
class MergeShopTest : public DessertCafeTest {
 protected:
  // Brings the balance to an exact amount by paying in or spending the difference: with 130 held,
  // Beans(100) spends 30. Both tests use the balance read at the start, so at most one of them
  // acts, and none when it already fits.
  void Beans(double amount) {
    const double now = Managers::Game().CoffeeBeans();
    if (amount > now) Managers::Game().GainMoney(MoneyType::CoffeeBeans, engine::BigNumber(amount - now), "Test");
    if (amount < now) Managers::Game().UseMoney(MoneyType::CoffeeBeans, engine::BigNumber(now - amount), "Test");
  }
  Popup_MergeShop& OpenShop() {
    Cafe()->OnShowMergeShop();
    // The popup can be there before its cells are, so both are waited for. An expectation is used
    // because the fatal assertions of gtest do not work in a function that returns a value.
    EXPECT_TRUE(RunUntil([] { return Popup_MergeShop::Current() && !Popup_MergeShop::Current()->Boxes().empty(); }, 2));
    return *Popup_MergeShop::Current();
  }
  // Finds an active cell by its offer's Index, or gives null. The shop has to be open, since the
  // current popup is read without a test.
  static Box_MergeShop* Offer(int32_t index) {
    for (Box_MergeShop* box : Popup_MergeShop::Current()->Boxes())
      if (box->gameObject()->activeSelf() && box->Model().Index == index) return box;
    return nullptr;
  }
  // Null means that no confirm popup is showing, even if a hidden instance still exists. The tests
  // use this to prove that a purchase was not offered.
  static Popup_MergeShopConfirm* Confirm() {
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_MergeShopConfirm");
    return popup && popup->activeInHierarchy() ? popup->GetComponent<Popup_MergeShopConfirm>() : nullptr;
  }
  // Runs until the confirm popup shows one of its panels.
  bool ConfirmShown() {
    // The popup has two panels, one with a slider for several buys and a basic one. Either will do
    // here, and each handle is tested before its object is read.
    return RunUntil([] {
      Popup_MergeShopConfirm* c = Confirm();
      return c && ((c->_sliderPanel && c->_sliderPanel->gameObject()->activeSelf()) ||
                   (c->_basicPanel && c->_basicPanel->gameObject()->activeSelf()));
    }, 2);
  }
};

std::vector<int32_t> Indices(const std::vector<Box_MergeShop*>& boxes) {
  std::vector<int32_t> out;
  for (Box_MergeShop* box : boxes) out.push_back(box->Model().Index);
  return out;
}

// Boxes() keeps the order of the table, ShownBoxes() the order on the screen, where 101, the
// diamond offer, moves to the front. At level 4 the offer with limit 5 is locked and those with
// limit 3 are open.
TEST_F(MergeShopTest, OffersAreListedByLevelLimitWithTheDiamondOfferFirstAndTheLockedOnesDrawnAsLocks) {
  player().MergeLevel = 4;
  Open();
  Popup_MergeShop& shop = OpenShop();
  EXPECT_EQ(Indices(shop.Boxes()), (std::vector<int32_t>{100, 101, 102, 103, 104, 105})) << "level limits 1, 1, 1, 3, 3, 5";
  EXPECT_EQ(Indices(shop.ShownBoxes()), (std::vector<int32_t>{101, 100, 102, 103, 104, 105}));
  EXPECT_EQ(shop.GetTutorialPurchaseItem()->Model().Index, 102);
  Box_MergeShop* locked = Offer(105);
  // A locked cell shows the lock and the level it needs and nothing else: picture, buy button and
  // sold mark all have to be off.
  EXPECT_TRUE(locked->_lockPanel->activeSelf());
  EXPECT_EQ(locked->_requireLvTMP->text(), "5");
  EXPECT_FALSE(locked->_icon->gameObject()->activeSelf());
  EXPECT_FALSE(locked->_purchaseBtn->activeSelf());
  EXPECT_FALSE(locked->_sold->activeSelf());
  Box_MergeShop* furniture = Offer(103);
  EXPECT_FALSE(furniture->_lockPanel->activeSelf());
  EXPECT_TRUE(furniture->_categoryIcon_Furniture->activeSelf());
  EXPECT_FALSE(furniture->_qtyTMP->gameObject()->activeSelf());
  EXPECT_EQ(furniture->_icon->sprite, "Icon_Camping_002");
}

TEST_F(MergeShopTest, ACellsPictureOpensItsRewardsInformation) {
  player().MergeLevel = 4;
  Open();
  OpenShop();
  RunFor(0.5);  // shown in full: the cells take taps
  struct Case {
    int32_t offer;
    const char* popup;
    const char* type;  // the information's type line
    const char* name;  // and its name
  };
  // Pieces and coins open the inventory information, furniture and clothes the item one. The cases
  // cover both popups with two offers each.
  for (const Case& c : {Case{100, "InvenInfo", "Type_03", "RecipePiece_01"}, Case{102, "InvenInfo", "Type_00", "Coin"},
                        Case{103, "ItemInfo", "Button_Furniture", "Camping_002"},
                        Case{104, "ItemInfo", "Button_Custom", "Hat_0002"}}) {
    // Adds the offer's number to any failure inside the loop, which would otherwise not say which
    // case it was.
    SCOPED_TRACE(c.offer);
    const std::string cell = "Popup_MergeShop/Container/Content/Box_MergeShop_" + std::to_string(c.offer);
    // Presses the picture by its path in the UI and not by calling the cell, so the way from the
    // tap to the cell is tested too. The result can tell why a press did not land.
    const engine::ui::PressResult tapped = engine::ui::Press(cell + "/Icon");
    ASSERT_TRUE(tapped) << tapped.Describe();
    ASSERT_TRUE(RunUntil([&] { return Managers::UI().IsPopupVisible(c.popup); }, 2));
    RunFrames(8);
    engine::GameObject* go = Managers::UI().Popups().Instance(std::string("Popup_") + c.popup);
    // The component found decides the branch: no inventory information on the popup means it has
    // to be the item one.
    if (auto* inven = go->GetComponent<Popup_InvenInfo>()) {
      EXPECT_EQ(inven->TypeCode(), c.type);
      EXPECT_EQ(inven->NameCode(), c.name);
      inven->Hide();
    } else {
      auto* item = go->GetComponent<Popup_ItemInfo>();
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->TypeCode(), c.type);
      EXPECT_EQ(item->NameCode(), c.name);
      item->Hide();
    }
    RunFor(0.5);
    // The popup must be gone before the next turn, or it could take the tap meant for the next
    // cell.
    ASSERT_FALSE(go->activeInHierarchy());
  }
  // A locked cell shows no picture to tap.
  EXPECT_FALSE(engine::ui::Press("Popup_MergeShop/Container/Content/Box_MergeShop_105/Icon"));
}

// One buy is 30 minutes of income for 20 beans. Three buys give 3 * 30 * 1200 = 108000 coins for
// 60 beans, leaving 40 of the 100 beans and 2 of the 5 buys.
TEST_F(MergeShopTest, TheSliderBuysThreeTimesThirtyMinutesOfIncomeAndTheDayBringsTheBuysBack) {
  IncomePerMinute(1200);
  // 100 beans pay for exactly five buys at 20, so the balance does not stop the slider before the
  // buys left do.
  Beans(100);
  Open();
  OpenShop();
  const engine::BigNumber coins = Managers::Game().Coin();
  Offer(102)->OnTryPurchase();
  ASSERT_TRUE(ConfirmShown());
  Panel_MergeShopItem& panel = *Confirm()->_sliderPanel.Get();
  panel.OnIncrease();
  panel.OnIncrease();
  panel.OnIncrease();
  panel.OnIncrease();
  panel.OnIncrease();  // no more than the buys left
  EXPECT_EQ(panel.SliderValue(), 5);
  panel.OnDecrease();
  panel.OnDecrease();
  EXPECT_EQ(panel.SliderValue(), 3);
  EXPECT_EQ(panel.SliderPrice(), 60);
  EXPECT_EQ(panel._priceTMP->text(), "<sprite=12>60");
  panel.OnPurchase();
  EXPECT_EQ(Managers::Game().Coin(), coins + engine::BigNumber(1200 * 90));
  EXPECT_EQ(Managers::Game().CoffeeBeans(), 40);
  EXPECT_EQ(Offer(102)->Client()->BuyCount, 2);
  EXPECT_EQ(Offer(102)->_countTMP->text(), "Today 5 times\n2/5");
  // Stands for the change of day, which brings the count from 2 back to the full 5.
  Managers::Data().UpdateDaily_Data();
  EXPECT_EQ(DataFinder::Merge().FindClientMergeShopBy(102)->BuyCount, 5);
}

TEST_F(MergeShopTest, AShortBalanceShowsTheCellsPriceRedAndItsBuyButtonDoesNothing) {
  // One bean short of the price of 20, the closest balance that must still be refused.
  Beans(19);
  Open();
  OpenShop();
  EXPECT_EQ(Offer(102)->_priceTMP->color, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(Offer(100)->_priceTMP->color, engine::Color(1, 1, 1, 1));
  Offer(102)->OnTryPurchase();
  // The confirm popup does not open within the call, so it gets ten frames to appear before its
  // absence counts.
  RunFrames(10);
  EXPECT_EQ(Confirm(), nullptr);
}

// The same offer is tried with 19 tokens and with 20 against a price of 20, which pins the limit
// on both sides. The daily update, which refills the normal shop, must leave the event's count
// alone.
TEST_F(MergeShopTest, OnTheEventBoardTokensPayTheEventsOffersWhoseBuysLastTheEvent) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  auto event = Managers::MergeEvent().FindMergeEvent("Event_Xmas25");
  // The price is set on the event's own table before the shop opens, so the cell is drawn with it.
  for (auto& offer : event->Model_MergeShopList)
    if (offer.Index == 2) offer.Price = 20;
  event->MergeEventTokenValue = 19;
  Open("Event_Xmas25");
  OpenShop();
  Box_MergeShop* coins = Offer(2);
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->_countTMP->text(), "Buys left\n3/3");
  EXPECT_EQ(coins->_priceTMP->color, engine::Color(1, 0, 0, 1));
  coins->OnTryPurchase();
  RunFrames(10);
  EXPECT_EQ(Confirm(), nullptr) << "19 tokens do not pay 20";
  // Changed while the shop stays open: the next try has to look at the balance of that moment and
  // not at the one the cell was drawn with.
  event->MergeEventTokenValue = 20;
  coins->OnTryPurchase();
  ASSERT_TRUE(ConfirmShown());
  // The slider is left where it starts, which is one buy: 20 tokens become 0 and 3 buys become 2.
  Confirm()->_sliderPanel->OnPurchase();
  RunFrames(3);
  EXPECT_EQ(event->MergeEventTokenValue, 0);
  EXPECT_EQ(coins->Client()->BuyCount, 2);
  Managers::Data().UpdateDaily_Data();
  EXPECT_EQ(coins->Client()->BuyCount, 2) << "event buys never come back";
}

// The offer costs 50 beans, grants 10 diamonds and can be bought once. Until the server accepts,
// neither the beans nor the count may change; afterwards 500 becomes 510 and 100 beans become 50.
TEST_F(MergeShopTest, TheDiamondOfferSendsOneRequestAndCountsOnlyOnTheServersAcceptance) {
  Beans(100);
  Open();
  OpenShop();
  Offer(101)->OnTryPurchase();
  ASSERT_TRUE(ConfirmShown());
  Panel_MergeShopItem& panel = *Confirm()->_basicPanel.Get();
  Box_MergeShop* diamonds = Offer(101);
  panel.OnPurchase();
  // Called on the cell itself, past the popup, so the cell's own guard has to hold back the second
  // request. A second grant would lift the balance beyond 510.
  diamonds->Purchase(1);  // a second purchase while the first waits
  EXPECT_TRUE(diamonds->IsPurchasing());
  EXPECT_EQ(diamonds->Client()->BuyCount, 1) << "counted only on success";
  EXPECT_EQ(Managers::Game().CoffeeBeans(), 100);
  ASSERT_TRUE(RunUntil([diamonds] { return diamonds->Client()->BuyCount == 0; }, 5));
  EXPECT_EQ(Ledger().Balance(account), 510) << "one grant";
  EXPECT_EQ(Managers::Game().CoffeeBeans(), 50);
  EXPECT_TRUE(diamonds->_sold->activeSelf());
  // The server must hold the shop's record as well, so that the used-up buy is known there
  // together with the grant.
  const auto stored = server->store().LoadDumps(account, {"MergeShop"});
  ASSERT_EQ(stored.size(), 1u);
}

// Two parts of the lesson: opening the shop ends the first key and moves the count on by one, then
// the purchase step lets through offer 102 alone until it is bought.
TEST_F(MergeShopTest, TheShopLessonMovesOnWhenTheShopOpensAndAdmitsOnlyTheThirdOffer) {
  Beans(100);
  Open();
  TutorialManager& tutorial = Managers::Tutorial();
  // Flag and key are set before the shop opens, because it is the opening that looks for the key
  // and removes it.
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::MergeShop);
  const int asked = tutorial.NextTutorialCount();
  OpenShop();
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::MergeShop));
  EXPECT_EQ(tutorial.NextTutorialCount(), asked + 1);
  // Set again before the purchase step, so this part does not depend on what the end of the first
  // one did to the flag.
  tutorial.IsTutorial = true;
  engine::GameObject* shop = Managers::UI().Popups().Instance("Popup_MergeShop");
  shop->GetComponent<MergeShopTutorialHandler>()->StartMergeTutorial_PurchaseItem();
  RunFor(0.4);
  ASSERT_TRUE(tutorial.ContainsKey(TutorialKey::MergeShopPurchase));
  EXPECT_FALSE(Popup_MergeShop::Current()->_scrollable);
  // A balance of 100 beans covers this offer, so it is the lesson and not the price that keeps the
  // popup away.
  Offer(100)->OnTryPurchase();
  RunFrames(10);
  EXPECT_EQ(Confirm(), nullptr) << "during the lesson only the offer 102 is bought";
  Offer(102)->OnTryPurchase();
  ASSERT_TRUE(ConfirmShown());
  EXPECT_FALSE(Confirm()->_sliderPanel->SliderEnabled()) << "the lesson holds the slider";
  Confirm()->_sliderPanel->OnPurchase();
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::MergeShopPurchase));
  // With the slider held the purchase is a single one, so the count goes from 5 to 4.
  EXPECT_EQ(Offer(102)->Client()->BuyCount, 4);
}

}  // namespace
