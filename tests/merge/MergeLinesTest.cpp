// The item lines and the merge lookups: names and levels, the creation, bonus and order picks,
// the experience table's end.
#include "merge/MergeBoardFixture.h"

#include <climits>
#include <map>
#include <set>

#include "data/DataFinder.h"

namespace {

using testing_support::MergeBoardTest;

// Adds to the board fixture a short way to the merge lookups and a counter for random picks.
class MergeLinesTest : public MergeBoardTest {
 protected:
  MergeDataHandler& merge() { return DataFinder::Merge(); }
  // Draws n items and counts them by type. Types that never came up have no entry, so size() is
  // the number of different items drawn and comparing whole maps also rules out strangers.
  std::map<MergeItemType, int> Picks(int32_t level, MergeBoardType type, int n, std::string_view code = "Normal") {
    std::map<MergeItemType, int> counts;
    for (int i = 0; i < n; ++i) ++counts[merge().PickItemForLevel(level, code, type)];
    return counts;
  }
};

TEST_F(MergeLinesTest, LinesLevelsAndNames) {
  struct Case {
    MergeItemCategory line;
    int32_t maxLevel;
  };
  for (const Case& c : {Case{MergeItemCategory::Brown, 10}, Case{MergeItemCategory::Coin, 5},
                        Case{MergeItemCategory::Energy, 5}, Case{MergeItemCategory::Leaf, 10},
                        Case{MergeItemCategory::None, 0}})
    EXPECT_EQ(MergeDataHandler::GetMaxLevel(c.line), c.maxLevel) << MergeItemCategoryName(c.line);
  EXPECT_EQ(MergeItemTypeName(MergeItemType::Diamond_01), "Diamond_01");
  // The numbers are pinned along with the names. Diamond has five levels and takes 41 to 45, which
  // puts Coin_01 at 46; inserting a level in an earlier line would shift all that follow.
  EXPECT_EQ(static_cast<int>(MergeItemType::Diamond_01), 41);
  EXPECT_EQ(static_cast<int>(MergeItemType::Coin_01), 46);
  EXPECT_EQ(static_cast<int>(MergeItemType::Leaf_10), 100);
  EXPECT_EQ(MergeDataHandler::CategoryOf(MergeItemType::FishCoin_03), MergeItemCategory::FishCoin);
  EXPECT_EQ(MergeDataHandler::LevelOf(MergeItemType::FishCoin_03), 3);
  EXPECT_EQ(MergeDataHandler::ItemOf("Coin", 5), MergeItemType::Coin_05);
  // Coin_05 is 50, so adding the level to the start of the line would run on to 51, outside the
  // line. The lookup has to check the line's top and answer None.
  EXPECT_EQ(MergeDataHandler::ItemOf("Coin", 6), MergeItemType::None);

  // The next item of a line, none at its top.
  SetNormalRows({});
  Open();
  struct Next {
    MergeItemType from, next;
  };
  // Takes the step below the top and the top itself, for lines of five levels and of ten.
  for (const Next& n : {Next{MergeItemType::Coin_04, MergeItemType::Coin_05}, Next{MergeItemType::Coin_05, MergeItemType::None},
                        Next{MergeItemType::Brown_10, MergeItemType::None}, Next{MergeItemType::Snow_09, MergeItemType::Snow_10}}) {
    MergeItem& item = board->CreateMergeItem();
    item.Init(n.from);
    MergeItem* next = board->GetNextMergeItem(item);
    // At the top of a line the result is a null pointer, not an item of type None, hence the test
    // before Type() is read.
    EXPECT_EQ(next ? next->Type() : MergeItemType::None, n.next) << MergeItemTypeName(n.from);
    // The lookup hands out a live item, which is put away again before the next case.
    if (next) next->Disable();
  }
}

// Below level 15 the level's own row of weights decides; from 15 on eight items share the picks.
// Both are checked by counting many draws.
TEST_F(MergeLinesTest, CreationFollowsTheWeightsBelowLevelFifteenAndTheFixedListFromIt) {
  engine::Random::Seed(7);
  std::vector<MergeItemType> first;
  for (int i = 0; i < 40; ++i) first.push_back(merge().PickItemForLevel(14, "Normal", MergeBoardType::Normal));
  // Seeding again with the same number must repeat all 40 picks, which holds only while the pick
  // takes its chance from this generator and nothing else.
  engine::Random::Seed(7);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(merge().PickItemForLevel(14, "Normal", MergeBoardType::Normal), first[i]) << i;

  auto level1 = Picks(1, MergeBoardType::Normal, 400);
  // The size is checked before the two reads below, because reading a map with [] adds a missing
  // key and would change the size.
  EXPECT_EQ(level1.size(), 2u);
  EXPECT_GT(level1[MergeItemType::Brown_01], 0);
  EXPECT_GT(level1[MergeItemType::Green_01], 0);
  EXPECT_EQ(Picks(12, MergeBoardType::Normal, 100), (std::map<MergeItemType, int>{{MergeItemType::Yellow_02, 100}}));
  EXPECT_EQ(Picks(14, MergeBoardType::Normal, 800).size(), 8u);

  auto fixed = Picks(15, MergeBoardType::Normal, 800);
  EXPECT_EQ(fixed.size(), 8u);
  // Eight equal shares of 800 are 100 each, with a spread of about 9. The bound of 60 is more than
  // four spreads away, so chance hardly ever breaks it, while a clearly uneven list does.
  for (const auto& [type, count] : fixed) EXPECT_GT(count, 60) << MergeItemTypeName(type);
  std::set<MergeItemCategory> eventLines;
  // Categories go into a set, so the check below wants all four lines of the event to turn up and
  // no other.
  for (const auto& [type, count] : Picks(20, MergeBoardType::Event, 400, "Event_Xmas25")) {
    eventLines.insert(MergeDataHandler::CategoryOf(type));
    EXPECT_LE(MergeDataHandler::LevelOf(type), 2);
  }
  EXPECT_EQ(eventLines, (std::set<MergeItemCategory>{MergeItemCategory::Santa, MergeItemCategory::Snow,
                                                      MergeItemCategory::Cookie, MergeItemCategory::Leaf}));
}

// Two ways to have nothing to pick from: a level whose weights are not positive, and a level
// without a row. Both give Brown_01, a real item, so the caller is not left with None. This holds
// on the event board too, although Brown is none of its lines.
TEST_F(MergeLinesTest, NoPositiveWeightGivesBrownOneWithALogLineOnEitherBoard) {
  // The log is shared, so it is emptied first; the count of 2 at the end then stands for one line
  // from each of the two picks.
  engine::Debug::ClearLines();
  EXPECT_EQ(merge().PickItemForLevel(13, "Normal", MergeBoardType::Normal), MergeItemType::Brown_01);
  EXPECT_EQ(merge().PickItemForLevel(9, "Event_Xmas25", MergeBoardType::Event), MergeItemType::Brown_01)
      << "no event row for level 9";
  EXPECT_EQ(LogCount("[MergeItem] Not PickItem"), 2);
}

// The weight columns go by position: the event's first line takes the first columns, its fourth
// line the Yellow ones, whatever the lines are called.
TEST_F(MergeLinesTest, TheEventsFourthLineTakesTheYellowColumn) {
  // The event names its lines in another order: Leaf stands for Brown, Santa for Yellow.
  xmas().MergeItemTypes = {"Leaf", "Cookie", "Snow", "Santa"};
  // A row is the level followed by eight weights. The last weight belongs to level 2 of the fourth
  // line, so the 5 gives Santa_02; the first belongs to level 1 of the first line, so the 3 gives
  // Leaf_01. With a single positive weight all 50 picks must agree.
  xmas().Model_MergeCreateItemList = {{1, 0, 0, 0, 0, 0, 0, 0, 5}, {2, 3, 0, 0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(Picks(1, MergeBoardType::Event, 50, "Event_Xmas25"),
            (std::map<MergeItemType, int>{{MergeItemType::Santa_02, 50}}));
  EXPECT_EQ(Picks(2, MergeBoardType::Event, 50, "Event_Xmas25"),
            (std::map<MergeItemType, int>{{MergeItemType::Leaf_01, 50}}));
}

// With four equal chances, the odds that 200 draws miss one of them are (3/4)^200, which is
// practically nothing. Comparing the sets also rules out a fifth item.
TEST_F(MergeLinesTest, TheBonusIsOneOfTheFourCurrencyFirsts) {
  std::set<MergeItemType> seen;
  for (int i = 0; i < 200; ++i) seen.insert(merge().GetRandomAdditionalMergeItem());
  EXPECT_EQ(seen, (std::set<MergeItemType>{MergeItemType::Coin_01, MergeItemType::Diamond_01, MergeItemType::FishCoin_01,
                                           MergeItemType::Energy_01}));
}

TEST_F(MergeLinesTest, OrderPicksSkipTheExcludedLineAndAnswerNoneWhenNothingIsLeft) {
  // A row is the board level, then the highest item level wanted for each of the four lines, 0 for
  // a line not wanted. {2, 2, 1, 0, 0} means Brown_01, Brown_02 or Green_01 at level 2, so leaving
  // out Brown leaves Green_01.
  data().Model_MergeMissionList = {{1, 3, 0, 0, 0}, {2, 2, 1, 0, 0}, {3, 0, 0, 0, 0}};
  std::set<MergeItemType> seen;
  for (int i = 0; i < 200; ++i) seen.insert(merge().GetRandomItemForLevel(2, MergeItemCategory::Brown, "Normal", MergeBoardType::Normal));
  EXPECT_EQ(seen, std::set<MergeItemType>{MergeItemType::Green_01});
  seen.clear();
  for (int i = 0; i < 200; ++i) seen.insert(merge().GetRandomItemForLevel(1, MergeItemCategory::Brown, "Normal", MergeBoardType::Normal));
  EXPECT_EQ(seen, (std::set<MergeItemType>{MergeItemType::Brown_01, MergeItemType::Brown_02, MergeItemType::Brown_03}))
      << "only Brown left: the pick runs again without the exclusion";
  // None has two causes: level 3 has a row of zeros, level 40 has no row at all. Callers have to
  // be ready for it.
  EXPECT_EQ(merge().GetRandomItemForLevel(3, MergeItemCategory::None, "Normal", MergeBoardType::Normal), MergeItemType::None);
  EXPECT_EQ(merge().GetRandomItemForLevel(40, MergeItemCategory::None, "Normal", MergeBoardType::Normal), MergeItemType::None);
  // The event's columns stand for Santa, Snow, Cookie, Leaf.
  xmas().Model_MergeMissionList = {{1, 0, 0, 0, 2}};
  seen.clear();
  for (int i = 0; i < 100; ++i) seen.insert(merge().GetRandomItemForLevel(1, MergeItemCategory::None, "Event_Xmas25", MergeBoardType::Event));
  EXPECT_EQ(seen, (std::set<MergeItemType>{MergeItemType::Leaf_01, MergeItemType::Leaf_02}));
}

// The step from 19 to 20 costs a finite amount. From 20 on the answer is INT32_MAX, also for
// levels past the table's 20 rows, so the board stops rising without a special case. Adding to
// that value would overflow.
TEST_F(MergeLinesTest, TheContentsLevelTableLetsNineteenReachTwentyAndEndsThere) {
  EXPECT_EQ(data().Model_MergeLvList.size(), 20u);
  EXPECT_GT(merge().GetMergeMaxExp(19), 0);
  EXPECT_LT(merge().GetMergeMaxExp(19), INT32_MAX);
  EXPECT_EQ(merge().GetMergeMaxExp(20), INT32_MAX);
  EXPECT_EQ(merge().GetMergeMaxExp(35), INT32_MAX);
  EXPECT_GT(merge().GetMergeItemExp(10), 0);
  for (const auto& row : data().Model_MergeCurrencyList) EXPECT_NE(row.Index, 0) << row.CodeName;
}

// The lookups report a miss in two ways: those for saved records return a null pointer, those for
// tables a row whose fields are zero. Only the first kind needs a test before it is read.
TEST_F(MergeLinesTest, RecordAndTableLookupsByIndexAndName) {
  EXPECT_EQ(merge().FindClientMergeSlotBy(3)->OwnedItem, "Red_02");
  EXPECT_EQ(merge().FindClientMergeSlotBy(35), nullptr);
  EXPECT_EQ(merge().FindModelMergeCurrencyBy("Coin_03").Reward, 3) << "minutes of income";
  // The Coin line ends at level 5, so this name has no row and the reward is 0.
  EXPECT_EQ(merge().FindModelMergeCurrencyBy("Coin_06").Reward, 0);
  EXPECT_EQ(merge().FindModelMergeInventoryBy(99).Price, 0);
  EXPECT_EQ(merge().FindClientMergeInventoryEmpty()->Index, 1);
  // The list position is one below the Index: position 0 holds Index 1. Filling the places one by
  // one moves the answer from 1 to 2 and then to null.
  data().Client_MergeInventoryList[0]->ItemName = "Brown_01";
  EXPECT_EQ(merge().FindClientMergeInventoryEmpty()->Index, 2);
  data().Client_MergeInventoryList[1]->ItemName = "Brown_01";
  EXPECT_EQ(merge().FindClientMergeInventoryEmpty(), nullptr) << "the others are not bought";
  EXPECT_EQ(merge().FindModelMergeCreateItemBy(1).Green_01, 30);
  EXPECT_EQ(merge().FindModelMergeShopBy(102).Price, 20);
  EXPECT_NE(merge().FindClientMergeShopBy(102), nullptr);
  EXPECT_NE(merge().FindClientMergeMissionBy(1), nullptr);
}

}  // namespace
