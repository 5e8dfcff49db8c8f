// The merge board model: loading and saving the rows, drops (merge, swap, unwrap, refusals), the
// bonus roll, experience and the locked groups, creation into the first empty slot, the double
// tap and the hint.
#include "merge/MergeBoardFixture.h"

#include <climits>

#include "data/DataFinder.h"
#include "server/ServerManager.h"

namespace {

using testing_support::MergeBoardTest;

// Builds the JSON text of an audit line's change. Change("2", "1", "3", "MergeLevelUp") gives
// {"prev_value":"2","change_value":"1","now_value":"3","cause":"MergeLevelUp"}. The parts go in
// unescaped, so they must not contain quotes or backslashes.
std::string Change(std::string_view prev, std::string_view change, std::string_view now, std::string_view cause) {
  return R"({"prev_value":")" + std::string(prev) + R"(","change_value":")" + std::string(change) +
         R"(","now_value":")" + std::string(now) + R"(","cause":")" + std::string(cause) + R"("})";
}

// Sets no rows of its own, so it checks the default records. Changing those breaks the slot
// numbers and items expected here.
TEST_F(MergeBoardTest, TheDefaultBoardLoadsItsRowsWithThePackedItemUnderPaperAndNotFound) {
  Open();
  EXPECT_EQ(Slot(3).State(), MergeSlotState::Packed);
  EXPECT_EQ(ItemAt(3), MergeItemType::Red_02);
  EXPECT_TRUE(Slot(3).IsWrappingPaperShown());
  EXPECT_EQ(ItemAt(27), MergeItemType::Brown_01);
  EXPECT_EQ(ItemAt(29), MergeItemType::Brown_02);
  EXPECT_EQ(Slot(0).State(), MergeSlotState::Empty);
  // Looks a name up in the item log; a name that has no row counts as not found.
  auto found = [&](std::string_view name) {
    for (const auto& row : data().Client_MergeItemLog)
      if (row->ItemName == name) return row->IsFound;
    return false;
  };
  EXPECT_FALSE(found("Red_02")) << "a packed item is not marked found when it loads";
  EXPECT_TRUE(found("Brown_01"));
  EXPECT_EQ(screen.ready, 1);
  EXPECT_EQ(LogCount("[Merge] Save"), 1) << "two frames after the load";
  EXPECT_EQ(player().MergeLevel, 1);
  EXPECT_EQ(player().MergeExp, 0);
}

TEST_F(MergeBoardTest, EqualItemsMergeIntoTheNextOneShownWhenTheHalvesMeet) {
  SetNormalRows({{20, "Green_04"}, {21, "Green_04"}});
  Open();
  // Opening a board already saves once, so the merge's own save is counted from here.
  const int saves = LogCount("[Merge] Save");
  // Script supplies the next random draws. It has to come before the drag, because the merge rolls
  // for its bonus during the drop, and 1.0 fails that roll.
  engine::Random::Script({1.0f});  // no bonus item
  Drag(20, 21);
  EXPECT_EQ(ItemAt(21), MergeItemType::Green_05);
  EXPECT_EQ(Slot(20).State(), MergeSlotState::Empty);
  // Experience follows the level of the two items that met, 4, and not the level 5 of the result.
  EXPECT_EQ(player().MergeExp, DataFinder::Merge().GetMergeItemExp(4));
  EXPECT_EQ(LogCount("[Merge] Save"), saves + 1);
  EXPECT_EQ(screen.selected, 21);
  MergeItem& merged = *Slot(21).OwnedItem();
  // The slot owns the Green_05 as soon as the item is dropped; only its picture waits. It is
  // hidden at 0.25 s and shown by 0.35 s, together with the star effect.
  EXPECT_FALSE(merged.IsShown());
  RunSeconds(0.25f);
  EXPECT_FALSE(merged.IsShown());
  EXPECT_EQ(screen.mergeStars, 0);
  RunSeconds(0.1f);
  EXPECT_TRUE(merged.IsShown());
  EXPECT_EQ(screen.mergeStars, 1);
  EXPECT_TRUE(DataFinder::Merge().FindClientMergeItemLogBy("Green_05")->IsFound);

  // The emptied slot saves as "Empty" with its old item text and reloads empty.
  const auto& row20 = data().Client_MergeBoard.at(20);
  EXPECT_EQ(row20->State, "Empty");
  EXPECT_EQ(row20->OwnedItem, "Green_04");
  // Selecting the board again reads it back from the rows. The State decides, so the leftover
  // "Green_04" does not return.
  Open();
  EXPECT_EQ(Slot(20).State(), MergeSlotState::Empty);
  EXPECT_EQ(Slot(20).OwnedItem(), nullptr);
  EXPECT_EQ(ItemAt(21), MergeItemType::Green_05);
}

TEST_F(MergeBoardTest, AMergeRollsTheBonusItemIntoTheFirstEmptySlotButNeverForCurrencyItems) {
  SetNormalRows({{10, "Brown_02"}, {11, "Brown_02"}, {12, "Coin_03"}, {13, "Coin_03"}});
  Open();
  // The merge takes two draws in this order: 0.05 passes the bonus roll, then 0.0 picks the first
  // item of the bonus list.
  engine::Random::Script({0.05f, 0.0f});  // the roll passes; the first bonus item
  Drag(10, 11);
  EXPECT_EQ(ItemAt(11), MergeItemType::Brown_03);
  EXPECT_EQ(ItemAt(0), MergeItemType::Coin_01) << "inside a locked group too";

  // Comparing the number of draws shows that a currency merge skips the roll altogether, rather
  // than rolling and losing.
  const uint64_t draws = engine::Random::DrawCount();
  Drag(12, 13);
  EXPECT_EQ(ItemAt(13), MergeItemType::Coin_04);
  EXPECT_EQ(engine::Random::DrawCount(), draws) << "no roll after a currency merge";
  // The Brown_02 pair counts at level 2 and the Coin_03 pair at level 3: currency merges earn
  // experience although they roll no bonus.
  EXPECT_EQ(player().MergeExp, DataFinder::Merge().GetMergeItemExp(2) + DataFinder::Merge().GetMergeItemExp(3));
}

TEST_F(MergeBoardTest, DropsThatSwapReturnOrMoveIn) {
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, std::string>> rows;
    int32_t from, to;
    MergeItemType atFrom, atTo;
  };
  const std::vector<Case> cases = {
      {"top of the line swaps", {{10, "Red_10"}, {11, "Red_10"}}, 10, 11, MergeItemType::Red_10, MergeItemType::Red_10},
      {"different items swap", {{10, "Red_01"}, {11, "Green_01"}}, 10, 11, MergeItemType::Green_01, MergeItemType::Red_01},
      {"into an empty slot", {{10, "Red_01"}}, 10, 12, MergeItemType::None, MergeItemType::Red_01},
      {"back on its own slot", {{10, "Red_01"}}, 10, 10, MergeItemType::Red_01, MergeItemType::Red_01},
  };
  for (const Case& c : cases) {
    SetNormalRows(c.rows);
    Open();
    // Taken anew for each case, since every Open() adds a save of its own.
    const int saves = LogCount("[Merge] Save");
    const int32_t exp = player().MergeExp;
    Drag(c.from, c.to);
    EXPECT_EQ(ItemAt(c.from), c.atFrom) << c.what;
    EXPECT_EQ(ItemAt(c.to), c.atTo) << c.what;
    EXPECT_EQ(player().MergeExp, exp) << c.what;
    // Each of these drops saves exactly once, even the one back on its own slot. Refused drops,
    // tested further down, save nothing.
    EXPECT_EQ(LogCount("[Merge] Save"), saves + 1) << c.what;
    EXPECT_EQ(screen.selected, c.to) << c.what;
  }
  // A different item, or an equal one at the top of its line, on a packed one goes back.
  SetNormalRows({{10, "Brown_01"}, {11, "Red_10"}, {20, "Red_02"}, {21, "Red_10"}});
  // SetNormalRows marks every given row "Owned", so the packed state is put in afterwards, and
  // before Open() reads the rows.
  data().Client_MergeBoard.at(20)->State = "Packed";
  data().Client_MergeBoard.at(21)->State = "Packed";
  Open();
  // Slot 20 gets a Brown_01 on its Red_02, which does not match. Slot 21 gets a Red_10 on a
  // Red_10, which matches but has no next item to become. Both leave the packed slot as it was.
  for (int32_t packed : {20, 21}) {
    const MergeItemType mine = ItemAt(packed);
    const MergeItemType dragged = packed == 20 ? MergeItemType::Brown_01 : MergeItemType::Red_10;
    Drag(packed == 20 ? 10 : 11, packed);
    EXPECT_EQ(ItemAt(packed == 20 ? 10 : 11), dragged) << packed;
    EXPECT_EQ(ItemAt(packed), mine) << packed;
    EXPECT_EQ(Slot(packed).State(), MergeSlotState::Packed) << packed;
    EXPECT_TRUE(Slot(packed).IsWrappingPaperShown()) << packed;
  }
}

TEST_F(MergeBoardTest, DropsOnLockedOrTutorialFrozenSlotsOrOutsideReturnTheItemAndSaveNothing) {
  SetNormalRows({{10, "Brown_01"}, {31, "Brown_01"}});
  Open();
  // Slots 10 and 31 hold equal items, so without the lock the drop would merge them. This makes
  // the lock the reason for the refusal.
  ASSERT_TRUE(Slot(31).IsLocked()) << "the level-3 group at level 1";
  const int saves = LogCount("[Merge] Save");
  Drag(10, 31);
  EXPECT_EQ(ItemAt(10), MergeItemType::Brown_01);
  EXPECT_EQ(ItemAt(31), MergeItemType::Brown_01);
  Drag(10, -1);
  EXPECT_EQ(ItemAt(10), MergeItemType::Brown_01);
  // The same drop from 10 to 20 is refused during the tutorial and accepted after it, so nothing
  // but the freeze can have stopped it.
  board->StartTutorial();
  Drag(10, 20);
  EXPECT_EQ(ItemAt(10), MergeItemType::Brown_01);
  EXPECT_EQ(Slot(20).State(), MergeSlotState::Empty);
  EXPECT_EQ(LogCount("[Merge] Save"), saves);
  board->EndTutorial();
  Drag(10, 20);
  EXPECT_EQ(ItemAt(20), MergeItemType::Brown_01);
}

TEST_F(MergeBoardTest, PackedItemsCannotBeDraggedAndAnEqualItemUnwrapsThemOnTheEventBoard) {
  Open("Event_Xmas25");
  ASSERT_EQ(Slot(3).State(), MergeSlotState::Packed);
  ASSERT_EQ(ItemAt(3), MergeItemType::Snow_02);
  EXPECT_FALSE(Slot(3).OwnedItem()->OnBeginDrag());
  EXPECT_TRUE(Slot(3).IsLocked()) << "the level-5 group at the event's level 1";
  // Open the event board at level 5 to free the slot.
  xmas().MergeEventLv = 5;
  // Selecting the board again applies the new level to the locked groups; setting the field alone
  // does not free slot 3.
  Open("Event_Xmas25");
  // A pulled item goes into the first empty slot, which is slot 0 on this board. The drag below
  // starts there.
  ASSERT_TRUE(board->PullMergeItem("Snow_02"));
  const int32_t from = 0;
  ASSERT_EQ(ItemAt(from), MergeItemType::Snow_02);
  engine::Random::Script({1.0f});
  Drag(from, 3);
  EXPECT_EQ(Slot(3).State(), MergeSlotState::Owned);
  EXPECT_EQ(ItemAt(3), MergeItemType::Snow_03);
  EXPECT_FALSE(Slot(3).IsWrappingPaperShown());
  // Experience goes to the board being played: the event keeps its own count beside the player's.
  EXPECT_GT(xmas().MergeEventExp, 0);
  EXPECT_EQ(player().MergeExp, 0) << "the normal board's experience is untouched";
}

TEST_F(MergeBoardTest, TwoTapsCloseInTimeAndPlaceAreADoubleTapThatUsesACurrencyItem) {
  SetNormalRows({{10, "Coin_02"}, {11, "Brown_03"}});
  Open();
  struct Case {
    double gap;
    float distance;
    bool isDouble;
  };
  // Together the cases fence in both limits: 0.4 s apart still counts as a double tap and 0.5 s
  // does not, while 30 units apart counts and 70 does not.
  for (const Case& c : {Case{0.4, 30, true}, Case{0.5, 30, false}, Case{0.4, 70, false}}) {
    MergeItem& coin = *Slot(10).OwnedItem();
    // Without this the second tap of one case could pair up with the first tap of the next, as all
    // cases start at the same time and place.
    coin.Init(MergeItemType::Coin_02);  // no remembered tap
    screen.used.clear();
    EXPECT_EQ(coin.OnPointerDown(10.0, {100, 100}), MergeItem::Tap::First);
    const auto second = coin.OnPointerDown(10.0 + c.gap, {100 + c.distance, 100});
    EXPECT_EQ(second == MergeItem::Tap::Double, c.isDouble) << c.gap << " s, " << c.distance;
    EXPECT_EQ(screen.used.size(), c.isDouble ? 1u : 0u) << c.gap << " s, " << c.distance;
  }
  // A double tap on a colour item only selects its slot.
  MergeItem& brown = *Slot(11).OwnedItem();
  screen.used.clear();
  // Starts at 20 s, far from the earlier taps, so only the two taps 0.2 s apart can form a pair.
  brown.OnPointerDown(20.0, {0, 0});
  EXPECT_EQ(brown.OnPointerDown(20.2, {0, 0}), MergeItem::Tap::Double);
  EXPECT_TRUE(screen.used.empty());
  EXPECT_EQ(screen.selected, 11);
  // A moving item ignores taps.
  brown.SetMoving(true);
  EXPECT_EQ(brown.OnPointerDown(30.0, {0, 0}), MergeItem::Tap::Ignored);
}

TEST_F(MergeBoardTest, MergesRaiseTheLevelAndOpenTheLockedGroupOnceSwitchingBoardsLocksAndFreesIt) {
  player().MergeLevel = 2;
  // One point short of the next level, so the experience of a single Brown_01 merge is enough to
  // reach level 3.
  player().MergeExp = DataFinder::Merge().GetMergeMaxExp(2) - 1;
  SetNormalRows({{10, "Brown_01"}, {11, "Brown_01"}, {31, "Brown_05"}});
  Open();
  // The reference stays valid through the switches below because Open() builds the board once and
  // afterwards only selects other rows on it.
  MergeLockedGroup& group3 = *board->LockedGroups()[0];
  ASSERT_TRUE(group3.IsLock());
  EXPECT_EQ(group3.LabelText(), "3");
  engine::Random::Script({1.0f});
  Drag(10, 11);
  EXPECT_EQ(player().MergeLevel, 3);
  EXPECT_EQ(AuditCount("MergeLvUp", "LvUp1", Change("2", "1", "3", "MergeLevelUp")), 1);
  EXPECT_EQ(screen.opened, std::vector<int32_t>{3}) << "one star effect";
  EXPECT_FALSE(group3.IsLock());
  EXPECT_FALSE(group3.IsActive());
  for (int32_t i = 30; i <= 34; ++i) EXPECT_FALSE(Slot(i).IsLocked()) << i;

  // Locks follow the level of the board on show: the event stands at 1, below the group's 3, so
  // the group closes again although the player has reached 3.
  Open("Event_Xmas25");  // level 1
  EXPECT_TRUE(group3.IsLock());
  EXPECT_TRUE(group3.IsActive());
  EXPECT_TRUE(Slot(31).IsLocked());
  Open("Normal");
  EXPECT_FALSE(group3.IsLock());
  EXPECT_FALSE(Slot(31).IsLocked());
  // The star effect belongs to reaching the level during play, not to loading a board that has
  // already reached it.
  EXPECT_EQ(screen.opened.size(), 1u) << "switching back frees the group without the effect";
  EXPECT_EQ(ItemAt(31), MergeItemType::Brown_05) << "each board's rows name every slot";
}

TEST_F(MergeBoardTest, ALargeGainAtLevelNineteenStopsAtTwenty) {
  player().MergeLevel = 19;
  player().MergeExp = 0;
  Open();
  board->GainExp(1000000);
  EXPECT_EQ(player().MergeLevel, 20);
  // Level 19 starts from 0 here, so the gain pays that level's full cost once and the rest is kept
  // at level 20 without raising it further.
  EXPECT_EQ(player().MergeExp, 1000000 - DataFinder::Merge().GetMergeMaxExp(19));
  EXPECT_EQ(AuditCount("MergeLvUp", "LvUp1", Change("19", "1", "20", "MergeLevelUp")), 1);
  EXPECT_EQ(DataFinder::Merge().GetMergeMaxExp(20), INT32_MAX);
  const int32_t kept = player().MergeExp;
  // At level 20 a gain is dropped, not stored, so the kept remainder stays as it is.
  board->GainExp(50);
  EXPECT_EQ(player().MergeLevel, 20);
  EXPECT_EQ(player().MergeExp, kept);

  // During a tutorial a merge gives nothing.
  player().MergeLevel = 1;
  player().MergeExp = 0;
  Managers::Tutorial().IsTutorial = true;
  // The level went back to 1 first: at 20 the gain would be dropped anyway and the tutorial flag
  // would not be tested. The flag is reset right after the call, so it does not reach later code.
  board->GainExp(50);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(player().MergeExp, 0);
}

TEST_F(MergeBoardTest, AFullBoardRefusesEnergyCreationTheInventoryAndTheBonus) {
  Open();
  int created = 0;
  while (board->PickMergeItem()) ++created;
  // The default board starts with six occupied slots, so 29 creations fill it. Slots inside locked
  // groups are filled too.
  EXPECT_EQ(created, 35 - 6);
  EXPECT_FALSE(board->CheckEmptySlot());
  const size_t items = board->GetActiveMergeItems().size();
  EXPECT_FALSE(board->PullMergeItem("Brown_01"));
  // 0.0 would pass the bonus roll, so the refusal can only come from the full board.
  engine::Random::Script({0.0f});
  EXPECT_FALSE(board->AdditionalMergeItem());
  EXPECT_EQ(board->GetActiveMergeItems().size(), items);
}

TEST_F(MergeBoardTest, EnergyCreationAtLevelOneFillsTheFirstEmptySlotsWithItsTwoWeightedItems) {
  SetNormalRows({});
  Open();
  // Thirty creations fit on the 35 empty slots, so none can fail for lack of room. They must fill
  // slots 0 to 29 without a gap.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(board->PickMergeItem());
  for (int32_t i = 0; i < 30; ++i)
    EXPECT_TRUE(ItemAt(i) == MergeItemType::Brown_01 || ItemAt(i) == MergeItemType::Green_01) << i;
  EXPECT_FALSE(board->PullMergeItem("NotAnItem"));
  EXPECT_TRUE(LogContains("NotAnItem"));
}

TEST_F(MergeBoardTest, TwoEqualItemsPullTowardEachOtherThreeSecondsAfterTheLastDragAndEveryThreeSeconds) {
  // Just one pair can be hinted at, the two Yellow_02. The Brown_03 stands alone, and the Green_10
  // pair is at the top of its line and has nothing to merge into.
  SetNormalRows({{5, "Brown_03"}, {7, "Yellow_02"}, {8, "Green_10"}, {9, "Green_10"}, {12, "Yellow_02"}});
  Open();
  // Even with the two frames that Open() ran, this stays below three seconds; the next 0.2 s goes
  // past them.
  RunSeconds(2.9f);
  EXPECT_TRUE(screen.magnets.empty());
  RunSeconds(0.2f);
  ASSERT_EQ(screen.magnets.size(), 2u) << "each of the pair pulls toward the other";
  EXPECT_EQ(screen.magnets[0].first->Type(), MergeItemType::Yellow_02);
  EXPECT_EQ(screen.magnets[0].second, screen.magnets[1].first);
  RunSeconds(3.0f);
  EXPECT_EQ(screen.magnets.size(), 4u);

  // A drag stops the count; its end starts it again.
  MergeItem& brown = *Slot(5).OwnedItem();
  ASSERT_TRUE(brown.OnBeginDrag());
  EXPECT_FALSE(board->Helper().IsCounting());
  // Longer than a whole interval, so a count that kept running during the drag would have added
  // pulls.
  RunSeconds(4.0f);
  EXPECT_EQ(screen.magnets.size(), 4u);
  // Dropped on the empty slot 6, so nothing merges and the Yellow_02 pair stays on the board for
  // the next hint.
  brown.OnEndDrag(&Slot(6), false);
  RunSeconds(3.05f);
  EXPECT_EQ(screen.magnets.size(), 6u);
}

TEST_F(MergeBoardTest, RowsWithNamesThatAreNoMembersLoadEmptyWithALogLine) {
  SetNormalRows({{10, "Brown_01"}});
  // Row 11 has a valid state with an unknown item, and row 12 an unknown state with a valid item.
  // Either one alone is enough to load the slot empty.
  data().Client_MergeBoard.at(11)->State = "Owned";
  data().Client_MergeBoard.at(11)->OwnedItem = "Brown_99";
  data().Client_MergeBoard.at(12)->State = "Wrapped";
  data().Client_MergeBoard.at(12)->OwnedItem = "Brown_01";
  Open();
  EXPECT_EQ(ItemAt(10), MergeItemType::Brown_01);
  EXPECT_EQ(Slot(11).State(), MergeSlotState::Empty);
  EXPECT_EQ(Slot(12).State(), MergeSlotState::Empty);
  EXPECT_EQ(LogCount("Brown_99"), 1);
  EXPECT_EQ(LogCount("Wrapped"), 1);
}

TEST_F(MergeBoardTest, AnItemDroppedOnTheInventoryIsStoredWhenARowIsFree) {
  SetNormalRows({{10, "Brown_01"}, {11, "Green_02"}, {12, "Red_01"}});
  Open();
  // Slot -1 passes no target, so the inventory flag alone decides what happens to the item.
  Drag(10, -1, true);
  Drag(11, -1, true);
  EXPECT_EQ(Slot(10).State(), MergeSlotState::Empty);
  EXPECT_EQ(data().Client_MergeInventoryList[0]->ItemName, "Brown_01");
  EXPECT_EQ(data().Client_MergeInventoryList[1]->ItemName, "Green_02");
  Drag(12, -1, true);  // the two open rows are taken
  EXPECT_EQ(ItemAt(12), MergeItemType::Red_01);
  EXPECT_TRUE(board->PullMergeItem("Brown_01"));
  // The item comes back into the first empty slot, 0, and not into slot 10, which it left.
  EXPECT_EQ(ItemAt(0), MergeItemType::Brown_01);
}

TEST_F(MergeBoardTest, TheEventBoardLoadsTheEventsRowsAndSavesThemAsItsText) {
  Open("Event_Xmas25");
  EXPECT_EQ(board->BoardType(), MergeBoardType::Event);
  EXPECT_EQ(ItemAt(27), MergeItemType::Santa_01);
  EXPECT_EQ(LogCount("[Merge] Event Save"), 1);
  engine::Random::Script({1.0f});
  Drag(27, 28);
  EXPECT_EQ(ItemAt(28), MergeItemType::Santa_02);
  const std::string& text = DataFinder::Event().FindClientMergeEventBy(1)->EventBoardState;
  // The event's board is kept as one text: slots joined by "@", each as index/State/item. Slot 27
  // is saved as "27/Empty/Santa_01" after the merge, since an emptied slot keeps its old item name
  // here too.
  EXPECT_EQ(text.rfind("0/Empty/None@1/Empty/None@2/Empty/None@3/Packed/Snow_02@", 0), 0u) << text;
  EXPECT_NE(text.find("@27/Empty/Santa_01@28/Owned/Santa_02@"), std::string::npos) << text;
  EXPECT_EQ(LogCount("[Merge] Event Save"), 2);
  EXPECT_EQ(board->PickMergeItem(), true);
  const MergeItemType created = ItemAt(0);
  const auto line = MergeDataHandler::CategoryOf(created);
  // The draw is not scripted, so the test accepts each of the event's four item lines and no fixed
  // item.
  EXPECT_TRUE(line == MergeItemCategory::Santa || line == MergeItemCategory::Snow || line == MergeItemCategory::Cookie ||
              line == MergeItemCategory::Leaf)
      << MergeItemTypeName(created);
}

TEST_F(MergeBoardTest, TheOrderMarkerShowsOnItemsThatAnOpenOrderWants) {
  SetNormalRows({{10, "Brown_02"}, {11, "Green_01"}});
  // The first order asks for the Brown_02 in slot 10. The second asks for the Green_01 in slot 11
  // but is marked as rerolled, so its wish must be passed over.
  data().Client_MergeMission[0]->Item_01 = "Brown_02";
  data().Client_MergeMission[1]->Item_02 = "Green_01";
  data().Client_MergeMission[1]->IsReroll = true;
  Open();
  board->CheckAllCondition();
  EXPECT_TRUE(Slot(10).IsMissionMarkerShown());
  EXPECT_FALSE(Slot(11).IsMissionMarkerShown()) << "a rerolled order marks nothing";
  EXPECT_FALSE(Slot(3).IsMissionMarkerShown());
}

}  // namespace
