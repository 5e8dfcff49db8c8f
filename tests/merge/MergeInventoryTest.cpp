// The merge inventory on the cafe screen: the button's gauge, the cells' states on the normal and
// an event board, storing by a drop on the button, taking back with the reorder, the full board's
// toast and a slot bought with diamonds through the server.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "core/popups/StandInPopup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "merge/popups/Box_MergeInventory.h"
#include "merge/popups/Popup_MergeInventory.h"
#include "merge/popups/Popup_MergeInventoryPurchase.h"
#include "merge/ui/UI_MergeInventory.h"
#include "data/handlers/EventDataHandler.h"
#include "data/handlers/MergeDataHandler.h"
#include "missions/TutorialManager.h"
#include "server/ServerTime.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_EventMergeData.h"

namespace {

using testing_support::DessertCafeTest;

// Every helper reads the live singletons behind Managers and Cafe(), so the tests seed rows before
// Open(): the board then loads with them and the button's first count already includes them.
class MergeInventoryTest : public DessertCafeTest {
 protected:
  // The normal inventory: one row per entry, Index 1.., the name and whether open.
  static void SetInventory(const std::vector<std::pair<std::string, bool>>& rows) {
    // The list is emptied in place because it is shared static data and may still hold rows. Index
    // starts at 1 while the vector starts at 0, so until a reorder the slot with Index 3 is
    // element [2].
    auto& list = Managers::Data().Client_MergeInventoryList;
    list.clear();
    int32_t index = 1;
    for (const auto& [name, open] : rows) {
      auto row = std::make_shared<Json_Client_MergeInventory>();
      row->Index = index++;
      row->ItemName = name;
      row->Open = open;
      list.push_back(row);
    }
  }
  // Returns the Index values in list order, which makes a reorder visible: an untouched list of
  // four reads {1, 2, 3, 4}.
  static std::vector<int32_t> NormalOrder() {
    std::vector<int32_t> order;
    for (const auto& row : Managers::Data().Client_MergeInventoryList) order.push_back(row->Index);
    return order;
  }
  static UI_MergeInventory& Button() { return *Cafe()->_uiInventory.Get(); }
  static float Fill() { return Button()._fill->fillAmount; }

  // The inventory popup opened from its button.
  Popup_MergeInventory* OpenInventory() {
    Button().OnShowPopup();
    // The popup can be current before its boxes exist, so the wait asks for both. A timeout
    // records a failure but does not stop the test, and the caller then gets whatever Current()
    // returns.
    EXPECT_TRUE(RunUntil([] { return Popup_MergeInventory::Current() && !Cells().empty(); }, 5));
    return Popup_MergeInventory::Current();
  }
  // Collects the active boxes only, so positions here follow the slots on display. With no popup
  // open the result is empty, which OpenInventory relies on while it waits. Call it again after a
  // change rather than keeping the pointers.
  static std::vector<Box_MergeInventory*> Cells() {
    std::vector<Box_MergeInventory*> cells;
    if (Popup_MergeInventory* popup = Popup_MergeInventory::Current())
      for (const auto& box : popup->_boxList)
        if (Box_MergeInventory* b = box.Get(); b && b->gameObject()->activeSelf()) cells.push_back(b);
    return cells;
  }
  static std::vector<MergeInventoryState> States() {
    std::vector<MergeInventoryState> states;
    for (Box_MergeInventory* cell : Cells()) states.push_back(cell->_state);
    return states;
  }
  // The purchase popup once it has its slot.
  Popup_MergeInventoryPurchase* PurchasePopup() {
    // The instance may exist before it has been told which slot it sells, so it counts as found
    // only once _clientData is set. Reading the price or calling OnPurchase earlier would act on a
    // popup without a slot.
    auto find = [] {
      engine::GameObject* go = Managers::UI().Popups().Instance("Popup_MergeInventoryPurchase");
      auto* popup = go ? go->GetComponent<Popup_MergeInventoryPurchase>() : nullptr;
      return popup && popup->_clientData ? popup : nullptr;
    };
    EXPECT_TRUE(RunUntil([&] { return find() != nullptr; }, 5));
    return find();
  }
  // A finger drags the slot's item onto the inventory button.
  static void DropOnInventory(int32_t slot) {
    // The drag starts at the slot's own centre and ends at the centre of the button's screen
    // rectangle, so the drop is decided by position, as it is for a real finger.
    MergeBoardView& view = *Cafe()->_mergeBoard.Get();
    view.BeginDrag(slot, view.SlotCentre(slot));
    view.EndDrag(engine::ui::ScreenRectOf(*Button().gameObject()).center());
  }
};

using S = MergeInventoryState;

// Needs no fixture, because FillOf is static and works on the list it is handed.
TEST(MergeInventoryFillTest, HeldItemsOverOpenSlotsWithNoOpenSlotReadingZero) {
  struct Case {
    std::vector<std::pair<std::string, bool>> rows;
    float fill;
  };
  auto rows = [](std::vector<std::pair<std::string, bool>> r) {
    RecordList<Json_Client_MergeInventory> list;
    for (auto& [name, open] : r) {
      auto row = std::make_shared<Json_Client_MergeInventory>();
      row->ItemName = name;
      row->Open = open;
      list.push_back(row);
    }
    return list;
  };
  // The second row shows the counting rule: "null" and "" both mean an empty slot, and the closed
  // Leaf_02 counts neither as held nor as open, which leaves one item over three open slots. In
  // the fourth row an item sits in a closed slot and nothing is open, so the result has to be 0
  // instead of a division by zero.
  const std::vector<Case> cases = {
      {{{"Brown_01", true}, {"Green_02", true}, {"Red_03", true}, {"", true}}, 0.75f},
      {{{"Snow_01", true}, {"null", true}, {"", true}, {"Leaf_02", false}}, 1.0f / 3.0f},
      {{{"", true}, {"", true}}, 0.0f},
      {{{"", false}, {"Brown_01", false}}, 0.0f},
      {{}, 0.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(UI_MergeInventory::FillOf(rows(c.rows)), c.fill);
}

TEST_F(MergeInventoryTest, TheButtonCountsTheBoardsOpenSlotsWhenTheBoardLoads) {
  SetInventory({{"Brown_01", true}, {"Green_02", true}, {"Red_03", true}, {"", true}, {"", false}});
  Open();
  // Three items over four open slots. Counting the closed fifth slot as well would give 0.6.
  EXPECT_FLOAT_EQ(Fill(), 0.75f);
  EXPECT_EQ(Button().openList.size(), 4u);
}

TEST_F(MergeInventoryTest, TheNextClosedSlotShowsItsPriceTheOneAfterItsLockAndBuyingOpensOnEveryBoard) {
  SetInventory({{"", true}, {"", true}, {"", false}, {"", false}});
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  // The event window runs from 100 seconds before now to well after it, so the event is running
  // for the whole test and has an inventory of its own to compare at the end.
  AnnounceXmas(now - 100, now + 100000);
  Open();
  OpenInventory();
  // Only the first closed slot is for sale. Those behind it stay locked until it has been bought,
  // so slots open in order.
  EXPECT_EQ(States(), (std::vector<S>{S::Empty, S::Empty, S::Purchase, S::Lock}));
  EXPECT_EQ(Cells()[2]->_priceTMP->text(), "<sprite=1>20");
  EXPECT_FALSE(Cells()[3]->_purchasePanel->activeSelf());
  EXPECT_TRUE(Cells()[3]->_lockPanel->activeSelf());

  Cells()[2]->OnClick();
  Popup_MergeInventoryPurchase* purchase = PurchasePopup();
  ASSERT_TRUE(purchase);
  EXPECT_EQ(purchase->_priceTMP->text(), "<sprite=1>20");
  purchase->OnPurchase();
  // This call must be swallowed while the first is pending. The account starts with 500, so one
  // purchase at 20 leaves 480, and a second request could have taken more.
  purchase->OnPurchase();  // a second tap while the request runs
  EXPECT_FALSE(Managers::Data().Client_MergeInventoryList[2]->Open) << "nothing opens before the server's answer";
  ASSERT_TRUE(RunUntil([] { return Managers::Data().Client_MergeInventoryList[2]->Open; }, 5));
  EXPECT_EQ(Ledger().Balance(account), 480) << "one purchase at the table's price";
  // The client's own cash figure is a separate value from the server's ledger and may catch up
  // later, hence the wait.
  EXPECT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 480; }, 5));
  // Looks at what the server has stored for the account, not at client memory: the dump must hold
  // all four rows with the third open and the fourth still closed.
  const auto stored = server->store().LoadDumps(account, {"MergeInventory"});
  ASSERT_EQ(stored.size(), 1u);
  const auto dumped = ParseRecordRows<Json_Client_MergeInventory>(stored[0].data);
  ASSERT_EQ(dumped.size(), 4u);
  EXPECT_TRUE(dumped[2]->Open);
  EXPECT_FALSE(dumped[3]->Open);
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("MergeInventoryPurchase"); }, 5));
  EXPECT_EQ(Toast(), "Purchase complete!");
  // The offer moves on by one slot: the third is now open and empty, and the fourth turns from
  // Lock to Purchase at its own price of 30.
  EXPECT_EQ(States(), (std::vector<S>{S::Empty, S::Empty, S::Empty, S::Purchase}));
  EXPECT_EQ(Cells()[3]->_priceTMP->text(), "<sprite=1>30");
  const auto xmas = Managers::MergeEvent().FindMergeEvent("Event_Xmas25");
  ASSERT_TRUE(xmas);
  // The event keeps a separate list, so the bought slot is looked up by its Index and not by its
  // position.
  for (const auto& entry : xmas->Client_MergeInventoryList)
    if (entry->Index == 3) {
      EXPECT_TRUE(entry->Open) << "the event board opens the same slot";
    }
}

TEST_F(MergeInventoryTest, ShortOfDiamondsTheShortagePopupOpensAndNothingIsAsked) {
  StandInPopup::Register("Shop_NotEnough_Moneys");
  SetInventory({{"", true}, {"", true}, {"", false}});
  Open();
  // Only the client's figure is lowered and the ledger keeps its 500. The refusal therefore has to
  // come from the client's check, before the server is asked.
  Managers::Game().PlayerCash = 10;
  OpenInventory();
  Cells()[2]->OnClick();
  Popup_MergeInventoryPurchase* purchase = PurchasePopup();
  ASSERT_TRUE(purchase);
  purchase->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("Shop_NotEnough_Moneys") != nullptr; }, 5));
  EXPECT_FALSE(purchase->IsPurchasing());
  // Gives a request sent by mistake time to be answered, so that the two checks below would notice
  // it.
  RunFrames(30);
  EXPECT_FALSE(Managers::Data().Client_MergeInventoryList[2]->Open);
  EXPECT_EQ(Ledger().Balance(account), 500);
}

TEST_F(MergeInventoryTest, OnAnEventBoardEveryClosedSlotIsLocked) {
  SetInventory({{"", true}, {"", true}, {"", false}, {"", false}});
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  Open("Event_Xmas25");
  OpenInventory();
  // The same two closed normal slots would read Purchase and Lock on the normal board. Here no
  // slot is for sale, and the first two are open because the normal ones are.
  EXPECT_EQ(States(), (std::vector<S>{S::Empty, S::Empty, S::Lock, S::Lock, S::Lock, S::Lock, S::Lock, S::Lock}))
      << "the event's eight slots, opened as the normal ones";
}

TEST_F(MergeInventoryTest, ADropOnTheButtonStoresTheItemInTheFirstFreeSlotAndTheGaugeRises) {
  SetInventory({{"Red_01", true}, {"", true}, {"", true}, {"", false}});
  SetBoard({{7, "Brown_02"}});
  Open();
  DropOnInventory(7);
  EXPECT_EQ(ItemAt(7), MergeItemType::None);
  // Element [0] holds Red_01, so the item lands in [1], the first slot that is both open and
  // empty.
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[1]->ItemName, "Brown_02");
  // The saved board row must be emptied together with the board on screen, otherwise the item
  // would exist both on the board and in the inventory.
  EXPECT_EQ(Managers::Data().Client_MergeBoard[7]->State, "Empty");
  // Two of three open slots are now filled, up from one of three. The closed fourth slot does not
  // count.
  EXPECT_FLOAT_EQ(Fill(), 2.0f / 3.0f);
  // A drop beside the button puts the item back.
  SetBoard({});
  MergeBoardView& view = *Cafe()->_mergeBoard.Get();
  TapSlot(0);
  // Slot 0 needs an item before it can be dragged, and the ASSERT stops the test if none could be
  // pulled.
  ASSERT_TRUE(Board().PullMergeItem("Green_01"));
  view.BeginDrag(0, view.SlotCentre(0));
  view.EndDrag({-5000, -5000});
  EXPECT_EQ(ItemAt(0), MergeItemType::Green_01);
}

TEST_F(MergeInventoryTest, AFullInventoryRefusesTheDropAndTheItemGoesBack) {
  // The second slot is empty but closed. It must not take the item, so the inventory counts as
  // full with one item in it.
  SetInventory({{"Red_01", true}, {"", false}});
  SetBoard({{7, "Brown_02"}});
  Open();
  DropOnInventory(7);
  EXPECT_EQ(ItemAt(7), MergeItemType::Brown_02);
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[1]->ItemName, "");
}

TEST_F(MergeInventoryTest, TakingBackTheFirstOfThreeLeavesSecondThirdThenTheEmptiedSlot) {
  SetInventory({{"Brown_01", true}, {"Green_02", true}, {"Red_03", true}, {"", true}});
  Open();
  OpenInventory();
  Cells()[0]->OnClick();
  EXPECT_EQ(ItemAt(0), MergeItemType::Brown_01) << "into the first empty board slot";
  // Rows that hold an item move to the front and the others follow, each group in its earlier
  // order. Emptying slot 1 of {1, 2, 3, 4} leaves 2 and 3 held, then 1 and 4 empty. The Index
  // travels with its row.
  EXPECT_EQ(NormalOrder(), (std::vector<int32_t>{2, 3, 1, 4}));
  EXPECT_EQ(States(), (std::vector<S>{S::Owned, S::Owned, S::Empty, S::Empty}));
  EXPECT_EQ(Cells()[0]->_itemIcon->sprite, "Green_02");
  // Two items remain over four open slots, down from three.
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(MergeInventoryTest, AfterStoringTwoAndTakingBackTheFirstTheNextItemGoesIntoSlotOne) {
  SetInventory({{"", true}, {"", true}, {"", false}});
  SetBoard({{5, "Brown_01"}, {6, "Green_01"}, {8, "Red_01"}});
  Open();
  // The two drops fill slots 1 and 2 in turn, so Cells()[0] is Brown_01 in slot 1, and taking it
  // back leaves only slot 2 with an item.
  DropOnInventory(5);
  DropOnInventory(6);
  OpenInventory();
  Cells()[0]->OnClick();
  // Every slot without an item, open or not, behind the one that holds one.
  EXPECT_EQ(NormalOrder(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_EQ(States(), (std::vector<S>{S::Owned, S::Empty, S::Purchase}));
  DropOnInventory(8);
  // After the reorder the slot with Index 1 is at position [1], ahead of the closed slot 3, so the
  // next free slot is found by list order.
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[1]->Index, 1);
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[1]->ItemName, "Red_01");
}

TEST_F(MergeInventoryTest, TakingBackOntoAFullBoardShowsTheToastAndChangesNothing) {
  SetInventory({{"Brown_01", true}, {"", true}});
  FillBoard("Green_01");
  Open();
  OpenInventory();
  // With no empty board slot the take-back has to stop before it touches the inventory. Clearing
  // the slot or reordering first would lose the item or shift the rows.
  Cells()[0]->OnClick();
  EXPECT_EQ(Toast(), "The board is full.");
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[0]->ItemName, "Brown_01");
  EXPECT_EQ(NormalOrder(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(States(), (std::vector<S>{S::Owned, S::Empty}));
}

TEST_F(MergeInventoryTest, TakingBackOnAnEventBoardEmptiesTheEventSlotAndLeavesTheNormalOnesAlone) {
  SetInventory({{"Brown_01", true}, {"", true}, {"", false}});
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  auto xmas = Managers::MergeEvent().FindMergeEvent("Event_Xmas25");
  // The event's rows are filled directly, after AnnounceXmas has made the event available and
  // before Open loads its board.
  xmas->Client_MergeInventoryList[0]->ItemName = "Snow_01";
  xmas->Client_MergeInventoryList[1]->ItemName = "Leaf_03";
  Open("Event_Xmas25");
  OpenInventory();
  Cells()[0]->OnClick();
  EXPECT_EQ(ItemAt(0), MergeItemType::Snow_01);
  EXPECT_EQ(xmas->Client_MergeInventoryList[0]->Index, 2);
  EXPECT_EQ(xmas->Client_MergeInventoryList[1]->Index, 1);
  // An emptied event slot is written as the text "null", which FillOf counts as empty just like
  // "".
  EXPECT_EQ(xmas->Client_MergeInventoryList[1]->ItemName, "null");
  const auto record = DataFinder::Event().FindClientMergeEventBy(xmas->MergeEventIndex);
  ASSERT_TRUE(record);
  // The saved text joins the rows with @, each as Index/ItemName/Open, in the new order. Thirty
  // characters cover the first two rows and the first three characters of the third, enough to
  // prove order and contents.
  EXPECT_EQ(record->EventInventory.substr(0, 30), "2/Leaf_03/True@1/null/True@3/n");
  EXPECT_EQ(States().front(), S::Owned);
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[0]->ItemName, "Brown_01");
}

TEST_F(MergeInventoryTest, TheDiamondCounterShowsWhileThePopupIsOpen) {
  Open();
  OpenInventory();
  EXPECT_TRUE(Cafe()->_itemInfoPanel->_uiDiamond->activeSelf());
  Popup_MergeInventory::Current()->OnClose();
  // Closing takes kHideFrames frames, so the counter is checked only after the popup has had time
  // to finish hiding.
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(Cafe()->_itemInfoPanel->_uiDiamond->activeSelf());
}

TEST_F(MergeInventoryTest, ARefusedPurchaseChangesNothingAndTakesNoSecondTapUntilThePopupOpensAnew) {
  // A ninth slot that the server sells no price for.
  SetInventory({{"", true}, {"", true}, {"", true}, {"", true}, {"", true}, {"", true}, {"", true}, {"", true}, {"", false}});
  // Gives the client a table row for slot 9, so the cell offers it for sale. The server has no
  // price for it and refuses the request, which is the failure this test needs.
  Managers::Data().Model_MergeInventoryList.push_back({9, 10});
  Open();
  OpenInventory();
  ASSERT_EQ(States().back(), S::Purchase);
  Cells().back()->OnClick();
  Popup_MergeInventoryPurchase* purchase = PurchasePopup();
  ASSERT_TRUE(purchase);
  purchase->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  RunFrames(5);
  EXPECT_FALSE(Managers::Data().Client_MergeInventoryList[8]->Open);
  EXPECT_EQ(Ledger().Balance(account), 500);
  // The flag stays set after the refusal, and it is what blocks the next tap. Only opening the
  // popup anew clears it.
  EXPECT_TRUE(purchase->IsPurchasing()) << "a refused purchase keeps the popup from asking again";
  StandInPopup::Find("CheckError")->Close();
  RunFrames(PopupFacility::kHideFrames + 2);
  purchase->OnPurchase();
  // Leaves a second request enough time to come back with another CheckError, so its absence means
  // that none was sent.
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError")) << "no second request";
  purchase->OnClose();
  RunFrames(PopupFacility::kHideFrames + 2);
  Cells().back()->OnClick();
  purchase = PurchasePopup();
  ASSERT_TRUE(purchase);
  EXPECT_FALSE(purchase->IsPurchasing()) << "opened anew it buys again";
}

TEST_F(MergeInventoryTest, ASlotBoughtWhileItsPopupClosedStillOpens) {
  SetInventory({{"", true}, {"", true}, {"", false}});
  Open();
  OpenInventory();
  Cells()[2]->OnClick();
  Popup_MergeInventoryPurchase* purchase = PurchasePopup();
  ASSERT_TRUE(purchase);
  purchase->OnPurchase();
  // The popup closes while the request is still out. The answer must open the slot and refresh the
  // inventory popup without relying on the purchase popup being there.
  purchase->OnClose();
  ASSERT_TRUE(RunUntil([] { return Managers::Data().Client_MergeInventoryList[2]->Open; }, 5));
  EXPECT_EQ(Ledger().Balance(account), 480);
  EXPECT_EQ(States(), (std::vector<S>{S::Empty, S::Empty, S::Empty}));
}

TEST_F(MergeInventoryTest, DuringALessonADropOnTheButtonPutsTheItemBack) {
  SetInventory({{"", true}, {"", true}});
  SetBoard({{7, "Brown_02"}});
  Open();
  // The flag is set only around the drop and cleared before the checks, since the tutorial manager
  // is shared and would carry it beyond this test.
  Managers::Tutorial().IsTutorial = true;
  DropOnInventory(7);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(ItemAt(7), MergeItemType::Brown_02) << "the lesson keeps its items on the board";
  EXPECT_EQ(Managers::Data().Client_MergeInventoryList[0]->ItemName, "");
}

}  // namespace
