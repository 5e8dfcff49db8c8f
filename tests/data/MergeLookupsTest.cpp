// The merge lookups the wallet and the records need: level thresholds, item experience and the
// item log.
#include "support/GameFixture.h"

#include <climits>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/MergeDataHandler.h"

namespace {

class MergeLookupsTest : public testing_support::GameTest {
 protected:
  DataManager& data() { return Managers::Data(); }
  MergeDataHandler merge;
};

TEST_F(MergeLookupsTest, LevelThresholdsAndItemExperience) {
  // Three levels; the row of level 3 is missing from the middle of the table.
  data().Model_MergeLvList = {{1, 1, 0}, {2, 2, 30}, {4, 4, 90}};
  data().Model_MergeItemExpList = {{1, 1, 2}, {2, 2, 5}};
  struct Case {
    int32_t level;
    int32_t need;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 30}, Case{2, 0}, Case{3, INT32_MAX}, Case{20, INT32_MAX}}) {
    EXPECT_EQ(merge.GetMergeMaxExp(c.level), c.need) << c.level;
  }
  EXPECT_EQ(merge.GetMergeItemExp(2), 5);
  EXPECT_EQ(merge.GetMergeItemExp(7), 0);
}

TEST_F(MergeLookupsTest, TheItemLogIsFoundOrAppendedWithoutSaving) {
  auto found = std::make_shared<Json_Client_MergeItemLog>();
  found->ItemName = "Brown_01";
  found->IsFound = true;
  data().Client_MergeItemLog = {found};
  EXPECT_EQ(merge.FindClientMergeItemLogBy("Brown_01"), found);

  auto created = merge.FindClientMergeItemLogBy("Brown_02");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->ItemName, "Brown_02");
  EXPECT_FALSE(created->IsFound);
  EXPECT_FALSE(created->IsRewarded);
  ASSERT_EQ(data().Client_MergeItemLog.size(), 2u);
  EXPECT_EQ(data().Client_MergeItemLog.back(), created);
  EXPECT_EQ(merge.FindClientMergeItemLogBy("Brown_02"), created);

  // An empty name gets a record of its own that is never stored.
  auto empty = merge.FindClientMergeItemLogBy("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(data().Client_MergeItemLog.size(), 2u);
}

}  // namespace
