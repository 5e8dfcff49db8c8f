// A reward's kind read once from its type text, and the player-inventory index a reward's id holds:
// only a whole 32-bit number names a row, so a wider one does not wrap onto another index.
#include "data/LookupsTestFixture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardIcon.h"
#include "core/rewards/RewardKind.h"
#include "core/rewards/RewardList.h"
#include "data/DataManager.h"

namespace {

using testing_support::LookupsTest;

// The match is exact: "customize", "Customize " with a trailing space and "RandomGift" with a
// capital G all fall to Other. No error is raised for unknown text.
TEST(RewardKindText, EachTypeTextNamesItsKindAndAnyOtherIsOther) {
  struct Case {
    const char* text;
    RewardKind kind;
  };
  const Case cases[] = {
      {"Currency", RewardKind::Currency},   {"Dia", RewardKind::Dia},
      {"Diamond", RewardKind::Diamond},     {"Customize", RewardKind::Customize},
      {"SetCustomize", RewardKind::SetCustomize}, {"RemodelingDeco", RewardKind::RemodelingDeco},
      {"Remodeling", RewardKind::Remodeling}, {"Profile", RewardKind::Profile},
      {"ProfileImage", RewardKind::ProfileImage}, {"Set_Effect", RewardKind::SetEffect},
      {"Randomgift", RewardKind::Randomgift}, {"customize", RewardKind::Other},
      {"Customize ", RewardKind::Other},    {"RandomGift", RewardKind::Other},
      {"", RewardKind::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(rewards::KindOf(c.text), c.kind) << '"' << c.text << '"';
}

// The flat text is cut at the slashes into groups of three, type, id and count, so nine parts give
// three rewards. An unknown type such as "Gems" is kept as a reward of kind Other, not dropped.
TEST(RewardKindText, ARewardCarriesTheKindOfItsTypeFromTheRowItIsReadFrom) {
  const auto read = rewards::ParseFlat("Customize/Hair_0002/1/Furniture/Sofa_01/2/Gems/7/1");
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].kind, RewardKind::Customize);
  EXPECT_EQ(read[1].kind, RewardKind::Furniture);
  EXPECT_EQ(read[2].kind, RewardKind::Other);
  EXPECT_EQ(read[2].rewardType, "Gems");  // the text stays the data's
  EXPECT_EQ(rewards::ParseEntry("SetFurniture/5/1").front().kind, RewardKind::SetFurniture);
  EXPECT_EQ(RewardData().kind, RewardKind::Other);
}

// The id is compared as text, not parsed as a number: "0101", "+101" and " 101" would all read as
// 101 but name no currency.
TEST(CurrencyIndexText, OnlyTheExactIdTextOfACurrencyRowNamesIt) {
  const std::pair<const char*, CurrencyIndex> cases[] = {
      {"100", CurrencyIndex::Coin},      {"101", CurrencyIndex::Diamond},   {"102", CurrencyIndex::FishCoin},
      {"103", CurrencyIndex::Catnip},    {"104", CurrencyIndex::Chur},      {"105", CurrencyIndex::GoldScoop},
      {"106", CurrencyIndex::CoffeeBeans}, {"107", CurrencyIndex::CatJelly}, {"108", CurrencyIndex::None},
      {"99", CurrencyIndex::None},       {" 101", CurrencyIndex::None},     {"+101", CurrencyIndex::None},
      {"0101", CurrencyIndex::None},     {"101.0", CurrencyIndex::None},    {"", CurrencyIndex::None},
  };
  for (const auto& [text, currency] : cases) {
    EXPECT_EQ(rewards::CurrencyOf(text), currency) << '"' << text << '"';
    // Only real currencies survive the round trip to text and number and back. Many different
    // texts lead to None, whose own id text is empty.
    if (currency != CurrencyIndex::None) {
      EXPECT_EQ(rewards::IdText(currency), text);
      EXPECT_EQ(rewards::CurrencyOf(static_cast<int32_t>(currency)), currency);
    }
  }
  EXPECT_EQ(rewards::CurrencyOf(int32_t{200}), CurrencyIndex::None);
  EXPECT_EQ(rewards::IdText(CurrencyIndex::None), "");
  // A reward reads the currency its id names whatever its type; grant roads check the kind too.
  EXPECT_EQ(RewardData("Currency", "101", "5").currency, CurrencyIndex::Diamond);
  EXPECT_EQ(RewardData("Dia", "101", "5").currency, CurrencyIndex::Diamond);
  EXPECT_EQ(RewardData("Furniture", "Sofa_01", "1").currency, CurrencyIndex::None);
  EXPECT_EQ(RewardData().currency, CurrencyIndex::None);
}

// Adds three inventory rows to the data. 2147483647 is the largest 32-bit index, and 101 is left
// out on purpose so that a valid number without a row can be tested.
class InventoryIndexTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    const std::pair<int32_t, const char*> rows[] = {{100, "Coin"}, {102, "FishCoin"}, {2147483647, "Last"}};
    for (const auto& [index, code] : rows) {
      auto row = std::make_shared<Json_Model_PlayerInventory>();
      row->Index = index;
      row->CodeName = code;
      data().Model_PlayerInventoryList.push_back(row);
    }
  }
};

// Blanks around the number are accepted, but "1e2" is not read as 100. Cut to 32 bits, 4294967396
// would become 100 and wrongly give "Coin", so numbers out of range must yield no index at all.
TEST_F(InventoryIndexTest, OnlyAWhole32BitNumberNamesARow) {
  struct Case {
    const char* text;
    std::optional<int32_t> index;
    const char* codeName;
  };
  const Case cases[] = {
      {"100", 100, "Coin"},
      {" 102 ", 102, "FishCoin"},
      {"2147483647", 2147483647, "Last"},
      {"4294967396", std::nullopt, ""},   // 2^32 + 100
      {"4294967398", std::nullopt, ""},   // 2^32 + 102
      {"-4294967196", std::nullopt, ""},  // -2^32 + 100
      {"2147483648", std::nullopt, ""},
      {"101", 101, ""},  // no row
      {"1e2", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // Reading the index does not look for a row: "101" gives 101 although no row has it.
    EXPECT_EQ(rewards::InventoryIndex(c.text), c.index) << c.text;
    EXPECT_EQ(rewards::InventoryCodeName(c.text), c.codeName) << c.text;
    // A row must be found exactly when a code name is expected, so an empty name in the table also
    // means a null row.
    EXPECT_EQ(rewards::InventoryRow(c.text) != nullptr, *c.codeName != '\0') << c.text;
  }
}

}  // namespace
