// The registration table of the static tables: keys, lists, flags and the order of the flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/ModelCatalog.h"

namespace {

// Pins the catalogue to 61 entries, so adding or removing a table means changing the numbers here
// and the entries in TableList.h together.
TEST(ModelCatalog, SixtyOneTablesWithOneListAndFlagEach) {
  const auto& tables = ModelCatalog::Tables();
  ASSERT_EQ(tables.size(), 61u);
  std::set<std::string_view> keys, lists;
  for (const auto& t : tables) {
    keys.insert(t.key);
    lists.insert(t.listName);
    // Flags are pointers to members, which can be compared for equality but not ordered, so they
    // can't go into a set like the keys and list names. Counting the equal ones must give 1, the
    // table itself.
    EXPECT_EQ(std::count_if(tables.begin(), tables.end(), [&](const ModelTableInfo& o) { return o.flag == t.flag; }), 1)
        << t.key;
  }
  EXPECT_EQ(keys.size(), 61u);
  EXPECT_EQ(lists.size(), 61u);

  // The completion check walks the same 61 flags, each once, named "Complete" + list name.
  const auto& order = ModelCatalog::FlagOrder();
  ASSERT_EQ(order.size(), 61u);
  for (const auto& f : order) {
    // Rows are paired through the flag and not by position, because the flag order differs from
    // the list order: CharTalk's flag comes before ProfileImage's, their lists the other way
    // round.
    auto it = std::find_if(tables.begin(), tables.end(), [&](const ModelTableInfo& t) { return t.flag == f.flag; });
    ASSERT_NE(it, tables.end()) << f.name;
    EXPECT_EQ(f.name, "Complete" + std::string(it->listName));
  }
}

TEST(ModelCatalog, SharedRowTablesAndNamesAsWritten) {
  std::set<std::string_view> shared;
  for (const auto& t : ModelCatalog::Tables())
    if (t.shared) shared.insert(t.key);
  EXPECT_EQ(shared, (std::set<std::string_view>{"PlayerInventory", "Furniture", "Customize", "ShopMoneySlot"}));

  struct Case {
    const char* key;
    const char* list;
  };
  // These list names don't follow from the key by one rule, so the pairs are pinned by hand.
  // Changing a list name also changes its flag name, which is the text the completion check logs.
  for (Case c : {Case{"ShopMoneySlot", "Model_ShopMoenySlotList"}, Case{"Information_Upgrade", "Model_InfomationUpgradeList"},
                 Case{"CharGreeting", "Model_CharGreetingtList"}, Case{"EventRelease_Item", "Model_EventRelease_Item"},
                 Case{"PassReward", "Model_PassrewardList"}, Case{"Guest_Celeb", "Model_GuestCelebList"},
                 Case{"CharLevelup", "Model_CharLevelUpList"}, Case{"Collect_Friend", "Model_CollectFriendList"}}) {
    const ModelTableInfo* t = ModelCatalog::Find(c.key);
    ASSERT_NE(t, nullptr) << c.key;
    EXPECT_EQ(t->listName, c.list);
  }
  // Keys match with exact case, and the spelling used inside a list name is not a key.
  EXPECT_EQ(ModelCatalog::Find("shopmoneyslot"), nullptr);
  EXPECT_EQ(ModelCatalog::Find("ShopMoenySlot"), nullptr);
}

TEST(ModelCatalog, BindFillsTheTablesOwnList) {
  DataManager store;
  const ModelTableInfo* t = ModelCatalog::Find("Guest_Gift");
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(t->bind(store, R"([{"Index": 1, "CodeName": "Gift_Yarn", "Gift_Guest": "Resident_001"}])"));
  ASSERT_EQ(store.Model_Guest_GiftList.size(), 1u);
  EXPECT_EQ(store.Model_Guest_GiftList[0].Gift_Guest, "Resident_001");
  EXPECT_EQ(t->count(store), 1u);
  EXPECT_FALSE(store.*t->flag);  // binding alone sets no flag; the store does

  // Every other list stays empty.
  for (const auto& other : ModelCatalog::Tables()) {
    // Compares addresses, so Find has to return the element of Tables() itself; with a copy,
    // Guest_Gift would be checked against 0 too.
    if (&other == t) continue;
    EXPECT_EQ(other.count(store), 0u) << other.key;
  }

  // Unreadable text makes bind return false and leaves the row bound before in place.
  EXPECT_FALSE(t->bind(store, "[{]"));
  EXPECT_EQ(store.Model_Guest_GiftList.size(), 1u);
}

}  // namespace
