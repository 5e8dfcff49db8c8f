// The store's daily and weekly resets, the attendance draw, the decoration-point total and the
// repair passes (resident houses, unknown furniture, lost landmarks, the recipe achievement).
#include "LookupsTestFixture.h"

#include <set>

#include "data/repairs/FurnitureChecker.h"
#include "data/repairs/UserDataFixer.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace {

using testing_support::LookupsTest;

// Each test loads small tables and player records into the store, runs one reset, draw, total or
// repair pass, and reads back the records, save marks and log or audit lines. Model lists carry
// the limits and requirements, Client lists the state that the passes change. The base fixture
// supplies a level 5 player, and two derived fixtures add builders for attendance days and
// resident houses. Where a later run must be told apart from an earlier one, the saves or audit
// lines are cleared in between, since old entries would otherwise satisfy the check.
class DataResetsTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    // The list needs its player before player() is used, because that helper dereferences
    // PlayerData() without a check.
    data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
    player().Level = 5;
  }
  Json_Client_Player& player() { return *data().PlayerData(); }

  // Works for shop and event rows alike, as both have these three fields. It returns a value
  // because the model package lists hold rows, not pointers.
  template <class Row>
  static Row Package(int32_t index, int32_t buyLimit, int32_t resetType) {
    Row row;
    row.Index = index;
    row.BuyLimit = buyLimit;
    row.ResetType = resetType;
    return row;
  }
  // Buy starts at 0 so that a refill shows up as the row's BuyLimit and an untouched record stays
  // at 0.
  template <class Record>
  static std::shared_ptr<Record> Bought(int32_t index) {
    auto r = std::make_shared<Record>();
    r->Index = index;
    r->Buy = 0;
    return r;
  }
  // Values come in list order, so each position in an expected vector belongs to the record at the
  // same position.
  std::vector<int32_t> ShopBuys() const {
    std::vector<int32_t> buys;
    for (const auto& r : Managers::Data().Client_ShopPackageList) buys.push_back(r->Buy);
    return buys;
  }
  std::vector<int32_t> EventBuys() const {
    std::vector<int32_t> buys;
    for (const auto& r : Managers::Data().Client_EventPackageList) buys.push_back(r->Buy);
    return buys;
  }
};

// ---- daily and weekly resets

TEST_F(DataResetsTest, PackagesRefillByTheirResetType) {
  // ResetType 1: daily, 2: weekly, anything else: never.
  data().Model_ShopPackageList = {Package<Json_Model_ShopPackage>(1, 3, 1), Package<Json_Model_ShopPackage>(2, 4, 2),
                                  Package<Json_Model_ShopPackage>(3, 5, 0)};
  data().Model_EventPackageList = {Package<Json_Model_EventPackage>(1, 6, 2), Package<Json_Model_EventPackage>(2, 7, 1)};
  // Rebuilds both client lists with Buy 0, so the weekly run cannot pass on amounts left by the
  // daily one.
  const auto fresh = [&] {
    data().Client_ShopPackageList = {Bought<Json_Client_ShopPackage>(1), Bought<Json_Client_ShopPackage>(2),
                                     Bought<Json_Client_ShopPackage>(3)};
    data().Client_EventPackageList = {Bought<Json_Client_EventPackage>(1), Bought<Json_Client_EventPackage>(2)};
  };

  fresh();
  data().UpdateDaily_Data();
  // Only row 1 is daily, so its record gets 3; the weekly row and the row with type 0 stay at 0.
  EXPECT_EQ(ShopBuys(), (std::vector<int32_t>{3, 0, 0}));
  // The event rows have their types the other way round: row 2 is the daily one and refills to 7.
  EXPECT_EQ(EventBuys(), (std::vector<int32_t>{0, 7}));

  fresh();
  data().UpdateWeekly_Data();
  EXPECT_EQ(ShopBuys(), (std::vector<int32_t>{0, 4, 0}));
  // The weekly run refills only event row 1, to 6. A weekly reset does not include the daily
  // packages, which stay at 0.
  EXPECT_EQ(EventBuys(), (std::vector<int32_t>{6, 0}));
  EXPECT_TRUE(Saved(StorableDataType::ShopPackage));
  EXPECT_TRUE(Saved(StorableDataType::EventPackage));
}

TEST_F(DataResetsTest, PackagesPairByPositionOnly) {
  data().Model_ShopPackageList = {Package<Json_Model_ShopPackage>(1, 3, 1), Package<Json_Model_ShopPackage>(2, 4, 1),
                                  Package<Json_Model_ShopPackage>(3, 5, 1)};
  // Records 2 and 1 swapped, and one record fewer than rows.
  data().Client_ShopPackageList = {Bought<Json_Client_ShopPackage>(2), Bought<Json_Client_ShopPackage>(1)};
  data().UpdateDaily_Data();
  // Row 1 meets record 2 and row 2 meets record 1, so neither Index matches and nothing refills.
  // Row 3 has no record at its position and must not be read past the end of the list.
  EXPECT_EQ(ShopBuys(), (std::vector<int32_t>{0, 0}));
  data().Client_ShopPackageList = {Bought<Json_Client_ShopPackage>(1), Bought<Json_Client_ShopPackage>(9),
                                   Bought<Json_Client_ShopPackage>(3), Bought<Json_Client_ShopPackage>(4)};
  data().UpdateDaily_Data();
  // Record 9 does not match row 2 and is skipped, but the pass goes on: record 3 still gets 5.
  // Record 4 has no row at its position and stays at 0.
  EXPECT_EQ(ShopBuys(), (std::vector<int32_t>{3, 0, 5, 0}));
}

TEST_F(DataResetsTest, DailyResetRefillsGiftsAdvertsAndTheMergeShop) {
  data().Client_ResidentList = {Make<Json_Client_Resident>([](auto& r) {
    r.Index = 1;
    r.Give = 0;
    r.PresentReset = true;
  })};
  data().Client_ShopFurnitureSlotList = {Make<Json_Client_ShopFurnitureSlot>([](auto& r) { r.AD_Count = 1; })};
  data().Model_MergeShopList = {Row<Json_Model_MergeShop>([](auto& r) {
                                  r.Index = 1;
                                  r.BuyLimit = 3;
                                }),
                                Row<Json_Model_MergeShop>([](auto& r) {
                                  r.Index = 2;
                                  r.BuyLimit = 8;
                                })};
  // The first record matches its row. The second stands where the row with Index 2 is but has
  // Index 5, so that row's limit of 8 must not reach it.
  data().Client_MergeShopList = {Make<Json_Client_MergeShop>([](auto& r) { r.Index = 1; }),
                                 Make<Json_Client_MergeShop>([](auto& r) { r.Index = 5; })};
  data().UpdateDaily_Data();
  // The gift and advert counts return to 3 and 5, which no table row in this test supplies.
  EXPECT_EQ(data().Client_ResidentList[0]->Give, 3);
  EXPECT_FALSE(data().Client_ResidentList[0]->PresentReset);
  EXPECT_EQ(data().Client_ShopFurnitureSlotList[0]->AD_Count, 5);
  EXPECT_EQ(data().Client_MergeShopList[0]->BuyCount, 3);
  EXPECT_EQ(data().Client_MergeShopList[1]->BuyCount, 0);  // another Index at that position
  // The package lists are marked for saving too, although this test gives them no rows or records
  // to refill.
  for (auto kind : {StorableDataType::Resident, StorableDataType::ShopFurnitureSlot, StorableDataType::MergeShop,
                    StorableDataType::ShopPackage, StorableDataType::EventPackage})
    EXPECT_TRUE(Saved(kind)) << StorableDataTypeName(kind);
}

// ---- attendance

class AttendanceDrawTest : public DataResetsTest {
 protected:
  // Replaces the whole cycle, numbering the days from 1 in the order given.
  void Days(const std::vector<std::pair<int32_t, const char*>>& days) {
    data().Client_Attendance.clear();
    int32_t index = 1;
    for (const auto& [state, weather] : days)
      data().Client_Attendance.push_back(Make<Json_Client_Attendance>([&](auto& r) {
        r.Index = index++;
        r.State = state;
        r.Weather = weather;
      }));
  }
  std::vector<std::string> Weathers() const {
    std::vector<std::string> out;
    for (const auto& d : Managers::Data().Client_Attendance) out.push_back(d->Weather);
    return out;
  }
  // True when each day has State 0 and one of the five weather names. An empty list also passes,
  // so use it only after Days has added records.
  bool AllFresh() const {
    static const std::set<std::string> names = {"Sunny", "Cloudiness", "Cloudy", "Snow", "Wind"};
    for (const auto& d : Managers::Data().Client_Attendance)
      if (d->State != 0 || !names.count(d->Weather)) return false;
    return true;
  }
};

TEST_F(AttendanceDrawTest, ANewCycleIsDrawnOnlyWhenDue) {
  // The cases separate the conditions. A day without weather forces a draw even if the player
  // attended today and the cycle is unfinished. Otherwise all days must have State 2 and today
  // must not be attended yet.
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, const char*>> days;
    bool attendedToday;
    bool draws;
  } cases[] = {
      {"undrawn weather", {{2, "Sunny"}, {0, ""}}, true, true},
      {"finished cycle", {{2, "Sunny"}, {2, "Snow"}}, false, true},
      {"finished cycle, attended today", {{2, "Sunny"}, {2, "Snow"}}, true, false},
      {"unfinished cycle", {{2, "Sunny"}, {0, "Snow"}}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Days(c.days);
    player().IsAttendance = c.attendedToday;
    // Without this, the save from an earlier case that drew would make a later case look as if it
    // had drawn too.
    ForgetSaves();
    const auto before = Weathers();
    data().DrawAttendanceWeather();
    EXPECT_EQ(Saved(StorableDataType::Attendance), c.draws);
    if (c.draws) {
      // A draw renews the whole cycle: the days that had State 2 are back at 0, and not just the
      // empty weather is filled in.
      EXPECT_TRUE(AllFresh());
    } else {
      EXPECT_EQ(Weathers(), before);
      // The first day has State 2 in each case, so a 0 here would mean the cycle was restarted
      // without being due.
      EXPECT_EQ(data().Client_Attendance[0]->State, 2);
    }
  }
}

TEST_F(AttendanceDrawTest, TheDrawRepeatsWithTheSeedAndUsesEveryWeather) {
  const auto draw = [&](uint64_t seed) {
    engine::Random::Seed(seed);
    // Empty weather on all 60 days makes the draw due whatever the player's attendance flag says.
    Days(std::vector<std::pair<int32_t, const char*>>(60, {0, ""}));
    data().DrawAttendanceWeather();
    return Weathers();
  };
  const auto first = draw(7);
  EXPECT_EQ(draw(7), first);
  // With equal odds, 60 draws would miss one of the five names in fewer than one of 100,000 seeds.
  // The fixed seed keeps the outcome the same from run to run.
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 5u);
}

TEST_F(AttendanceDrawTest, NoAttendanceRecordsNoDraw) {
  data().Client_Attendance.clear();
  // An empty list has no unfinished day, so it could pass for a finished cycle; the draw has to
  // treat it as nothing to do.
  data().DrawAttendanceWeather();
  EXPECT_FALSE(Saved(StorableDataType::Attendance));
}

// ---- decoration points

TEST_F(DataResetsTest, DecoPointsAddEverySource) {
  // The points differ in size from source to source, so a wrong total hints at its cause: counting
  // the resident area, for example, would add 1000.
  auto piece = [](int32_t index, std::string code, int32_t category, int32_t points) {
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Category = category;
      r.DecoPoint = points;
    });
  };
  data().Model_FurnitureList = {piece(1001, "House_Camping", 0, 100), piece(2001, "Sofa_01", 3, 5),
                                piece(3001, "Special_ResidentArea", 2, 1000)};
  auto placed = [](std::string name) {
    return Make<Json_Client_PlacementFurniture>([&](auto& r) { r.Name = std::move(name); });
  };
  // Sofa twice (10), the house placed (100), the resident area (excluded), an unknown name (0).
  data().Client_PlacementFurnitureList = {placed("Sofa_01"), placed("Sofa_01"), placed("House_Camping"),
                                          placed("Special_ResidentArea"), placed("Sofa_99")};
  // Owned houses (category 0) count again through the furniture records: 100; the sofa not.
  data().Client_FurnitureList = {Make<Json_Client_Furniture>([](auto& r) {
                                   r.Index = 1001;
                                   r.Owned = true;
                                 }),
                                 Make<Json_Client_Furniture>([](auto& r) {
                                   r.Index = 2001;
                                   r.Owned = true;
                                 })};
  data().Model_CookwareSkinList = {Row<Json_Model_Cookware_Skin>([](auto& r) {
                                     r.Index = 11;
                                     r.DecoPoint = 20;
                                   }),
                                   Row<Json_Model_Cookware_Skin>([](auto& r) {
                                     r.Index = 12;
                                     r.DecoPoint = 400;
                                   })};
  // Only the skin with State 1 adds its points. The second record sets no State, so its 400 must
  // be missing from the total.
  data().Client_CookwareSkinList = {Make<Json_Client_Cookware_Skin>([](auto& r) {
                                      r.Index = 11;
                                      r.State = 1;
                                    }),
                                    Make<Json_Client_Cookware_Skin>([](auto& r) { r.Index = 12; })};
  data().Model_SpecialDecoList = {Row<Json_Model_SpecialDeco>([](auto& r) {
    r.Index = 1;
    r.DecoPoint = 40;
  })};
  data().Client_SpecialDecoList = {Make<Json_Client_SpecialDeco>([](auto& r) {
    r.Index = 1;
    r.IsFound = true;
  })};
  data().Model_ResidentList = {Row<Json_Model_Resident>([](auto& r) {
                                 r.Index = 1;
                                 r.DecoPoint = 7;
                               }),
                               Row<Json_Model_Resident>([](auto& r) {
                                 r.Index = 2;
                                 r.DecoPoint = 3000;
                               })};
  // Resident 1 lives in the town and adds 7. Resident 2 is only in the waiting room, so the 3000
  // points stay out.
  data().Client_ResidentList = {Make<Json_Client_Resident>([](auto& r) {
                                  r.Index = 1;
                                  r.Status = static_cast<int32_t>(ResidentStatus::InResidence);
                                }),
                                Make<Json_Client_Resident>([](auto& r) {
                                  r.Index = 2;
                                  r.Status = static_cast<int32_t>(ResidentStatus::InWaitingRoom);
                                })};
  data().CheatDecoPoint = 10000;

  data().Check_DecoPoint();
  // Two sofas, the placed house, the owned house, the skin, the special decoration and the
  // resident make 277.
  EXPECT_EQ(data().DecoPoint, 10 + 100 + 100 + 20 + 40 + 7);
  registry().IsDevServer = true;  // the cheat counts only on the development server
  data().Check_DecoPoint();
  // The total is computed afresh on each run: 277 + 10000 gives 10277, whereas adding to the
  // earlier result would give 10554.
  EXPECT_EQ(data().DecoPoint, 10277);
  // Recomputing the total does not mark the player record for saving.
  EXPECT_FALSE(Saved(StorableDataType::Player));
}

// ---- resident houses

class ResidentHouseRepairTest : public DataResetsTest {
 protected:
  void SetUp() override {
    DataResetsTest::SetUp();
    // Rows and records are added in Index order 1 to 6; Live and StatusOf rely on this when they
    // turn an Index into a position.
    for (int32_t i = 1; i <= 6; ++i) {
      data().Model_ResidentList.push_back(Row<Json_Model_Resident>([&](auto& r) {
        r.Index = i;
        r.CodeName = "Resident_00" + std::to_string(i);
        r.ReqLevel = i;  // the player is level 5: residents 1-5 become Visitable, 6 NoVisitable
      }));
      data().Client_ResidentList.push_back(Make<Json_Client_Resident>([&](auto& r) { r.Index = i; }));
    }
    ServerManager::ClearAuditLines();
  }
  // The Index must be 1 to 6: it is reduced by one and used as a position without a range check.
  void Live(int32_t index, ResidentStatus status = ResidentStatus::InResidence) {
    data().Client_ResidentList[static_cast<std::size_t>(index - 1)]->Status = static_cast<int32_t>(status);
  }
  ResidentStatus StatusOf(int32_t index) {
    return static_cast<ResidentStatus>(data().Client_ResidentList[static_cast<std::size_t>(index - 1)]->Status);
  }
  void Place(std::string name, std::string resident) {
    data().Client_PlacementFurnitureList.push_back(Make<Json_Client_PlacementFurniture>([&](auto& r) {
      r.Name = std::move(name);
      r.ResidentName = std::move(resident);
    }));
  }
  // Lists the resident names, not the furniture names, so a piece without a resident shows up as
  // an empty string.
  std::vector<std::string> Placed() {
    std::vector<std::string> out;
    for (const auto& p : data().Client_PlacementFurnitureList) out.push_back(p->ResidentName);
    return out;
  }
};

TEST_F(ResidentHouseRepairTest, FewerThanFourResidentPlacesChangeNothing) {
  // Three resident places stay below the four at which the check starts to judge anything.
  for (int i = 1; i <= 3; ++i) Place("Special_ResidentArea", "Resident_00" + std::to_string(i));
  Live(1, ResidentStatus::InWaitingRoom);  // would be removed with a fourth place
  data().Check_ResidentHouseCount();
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 3u);
  EXPECT_EQ(StatusOf(1), ResidentStatus::InWaitingRoom);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_EQ(LogCount("[SaveData] All Save"), 0);  // nothing uploaded either
}

TEST_F(ResidentHouseRepairTest, AHouseWhoseResidentDoesNotLiveHereIsRemovedAndValidOnesStay) {
  for (int i = 1; i <= 3; ++i) {
    Place("Special_ResidentArea", "Resident_00" + std::to_string(i));
    Live(i);
  }
  // This fourth place starts the check. Its resident is still in the waiting room, so the area has
  // nobody living in it.
  Place("Special_ResidentArea", "Resident_006");
  Live(6, ResidentStatus::InWaitingRoom);
  Place("Sofa_01", "");  // not a resident place
  data().Check_ResidentHouseCount();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"Resident_001", "Resident_002", "Resident_003", ""}));
  EXPECT_EQ(StatusOf(6), ResidentStatus::NoVisitable);  // level 5 is below its ReqLevel 6
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(StatusOf(i), ResidentStatus::InResidence);
  // Removing the mismatched area leaves three, which is within the limit, so no second removal for
  // being over follows.
  ASSERT_EQ(ServerManager::AuditLines().size(), 1u);
  EXPECT_EQ(AuditCount("Remove_PlacementFurniture", "Resident_MatchFailed", "Resident_006"), 1);
  EXPECT_EQ(LogCount("[SaveData] All Save"), 1);  // the whole state goes up once
}

TEST_F(ResidentHouseRepairTest, OnlyTheLastOfFiveLivedInAreasIsRemoved) {
  for (int i = 1; i <= 5; ++i) {
    Place("Special_ResidentArea", "Resident_00" + std::to_string(i));
    Live(i);
  }
  data().Check_ResidentHouseCount();
  // Five areas are two over the limit of three, yet one run takes away only the last in the list.
  EXPECT_EQ(Placed(), (std::vector<std::string>{"Resident_001", "Resident_002", "Resident_003", "Resident_004"}));
  EXPECT_EQ(StatusOf(5), ResidentStatus::Visitable);  // the level test: ReqLevel 5, player level 5
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(StatusOf(i), ResidentStatus::InResidence);
  ASSERT_EQ(ServerManager::AuditLines().size(), 1u);
  EXPECT_EQ(AuditCount("Remove_PlacementFurniture", "Resident_Over", "Resident_005"), 1);
  EXPECT_EQ(LogCount("[SaveData] All Save"), 1);

  // Four areas are still more than allowed: the next run takes the then last one, again only one.
  ServerManager::ClearAuditLines();
  data().Check_ResidentHouseCount();
  EXPECT_EQ(Placed(), (std::vector<std::string>{"Resident_001", "Resident_002", "Resident_003"}));
  // Resident 4 needs level 4 and the player has 5, so the one moved out becomes Visitable again.
  EXPECT_EQ(StatusOf(4), ResidentStatus::Visitable);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(StatusOf(i), ResidentStatus::InResidence);
  ASSERT_EQ(ServerManager::AuditLines().size(), 1u);
  EXPECT_EQ(AuditCount("Remove_PlacementFurniture", "Resident_Over", "Resident_004"), 1);

  // Three areas: fewer than four resident places, nothing is judged.
  ServerManager::ClearAuditLines();
  data().Check_ResidentHouseCount();
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 3u);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
}

TEST_F(ResidentHouseRepairTest, ResidentsLivingWithoutAnAreaAreMovedOut) {
  // Four resident places (two areas, two houses), and four residents living in the town of whom
  // two have an area.
  Place("Special_ResidentArea", "Resident_001");
  // Areas and resident houses both count towards the four places that start the check, but only
  // areas count as a home for a resident. With two areas the limit is not exceeded either.
  Place("Special_ResidentArea", "Resident_002");
  Place("Resident_003_House", "Resident_003");
  Place("Resident_004_House", "Resident_004");
  for (int i = 1; i <= 4; ++i) Live(i);
  data().Check_ResidentHouseCount();
  // All four placements stay: this repair corrects the residents' status and leaves the houses
  // standing.
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 4u);
  EXPECT_EQ(StatusOf(1), ResidentStatus::InResidence);
  EXPECT_EQ(StatusOf(2), ResidentStatus::InResidence);
  // Residents 3 and 4 have a house but no area, so they lose InResidence; both meet their required
  // level and become Visitable.
  EXPECT_EQ(StatusOf(3), ResidentStatus::Visitable);
  EXPECT_EQ(StatusOf(4), ResidentStatus::Visitable);
  EXPECT_EQ(AuditCount("Fix_ResidentData", "ResidentStatus_Match_Failed", "Resident_003"), 1);
  EXPECT_EQ(AuditCount("Fix_ResidentData", "ResidentStatus_Match_Failed", "Resident_004"), 1);
  EXPECT_EQ(AuditCount("Remove_PlacementFurniture"), 0);
}

TEST_F(ResidentHouseRepairTest, WithoutTheResidentTableNothingIsJudged) {
  for (int i = 1; i <= 5; ++i) {
    Place("Special_ResidentArea", "Resident_00" + std::to_string(i));
    Live(i);
  }
  // The same five areas lose one when the table is present. Without it a resident cannot be
  // matched to a name, so the pass must leave all of them.
  data().Model_ResidentList.clear();
  data().Check_ResidentHouseCount();
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 5u);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
}

// ---- unknown furniture

TEST_F(DataResetsTest, UnknownFurnitureAndPlacementsAreRemovedAndValidOnesKept) {
  data().Model_FurnitureList = {Make<Json_Model_Furniture>([](auto& r) {
    r.Index = 2001;
    r.CodeName = "Sofa_01";
  })};
  auto owned = [](std::string code) {
    return Make<Json_Client_Furniture>([&](auto& r) { r.CodeName = std::move(code); });
  };
  auto placed = [](std::string name) {
    return Make<Json_Client_PlacementFurniture>([&](auto& r) { r.Name = std::move(name); });
  };
  // Both copies of the unknown code must go, which also tests removing several entries from one
  // list. The code "NULL" is kept although the table has no such row.
  data().Client_FurnitureList = {owned("Sofa_01"), owned("Gone_01"), owned("NULL"), owned("Gone_01")};
  // Special_ResidentArea is not in the table either but has to survive, since the resident house
  // check works on these placements.
  data().Client_PlacementFurnitureList = {placed("Sofa_01"), placed("Gone_02"), placed("Special_ResidentArea"),
                                          placed("Gone_02")};
  data().Check_UpdateFurnitureData();

  ASSERT_EQ(data().Client_FurnitureList.size(), 2u);
  EXPECT_EQ(data().Client_FurnitureList[0]->CodeName, "Sofa_01");
  EXPECT_EQ(data().Client_FurnitureList[1]->CodeName, "NULL");
  ASSERT_EQ(data().Client_PlacementFurnitureList.size(), 2u);
  EXPECT_EQ(data().Client_PlacementFurnitureList[0]->Name, "Sofa_01");
  EXPECT_EQ(data().Client_PlacementFurnitureList[1]->Name, "Special_ResidentArea");
  EXPECT_TRUE(LogContains("!!! Remove Furniture Data : Gone_01"));
  EXPECT_TRUE(LogContains("!!! Remove Place Furniture Data : Gone_02"));
  EXPECT_TRUE(Saved(StorableDataType::Furniture));
  EXPECT_TRUE(Saved(StorableDataType::PlacementFurniture));

  // Before the furniture table is bound nothing is removed.
  data().Model_FurnitureList.clear();
  // The first run marked furniture for saving, so the marks are cleared before checking that this
  // run saves nothing.
  ForgetSaves();
  data().Check_UpdateFurnitureData();
  EXPECT_EQ(data().Client_FurnitureList.size(), 2u);
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 2u);
  EXPECT_FALSE(Saved(StorableDataType::Furniture));
}

// ---- lost landmarks and the recipe achievement

TEST_F(DataResetsTest, FurnitureCheckerGivesBackOnlyLostLandmarks) {
  auto landmark = [](int32_t index, std::string code) {
    return Make<Json_Model_Furniture>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Category = 1;
      r.MaxQty = 1;
    });
  };
  data().Model_FurnitureList = {landmark(1, "Landmark_Lost"), landmark(2, "Landmark_Held"),
                                landmark(3, "Landmark_Placed"), landmark(4, "Landmark_NotOwned"),
                                Make<Json_Model_Furniture>([](auto& r) {
                                  r.Index = 5;
                                  r.CodeName = "Sofa_Lost";
                                  r.Category = 3;
                                })};
  // TotalQty is 1 whatever HeldQty says, so a record with 0 held describes a piece that should be
  // somewhere: either placed or lost.
  auto record = [](int32_t index, std::string code, bool owned, int32_t held) {
    return Make<Json_Client_Furniture>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Owned = owned;
      r.HeldQty = held;
      r.TotalQty = 1;
      r.Notice = 2;
    });
  };
  // Only the first record meets all the conditions: a landmark, owned, none held and none placed.
  // Each of the others fails one of them, and landmark 4 has no record at all.
  data().Client_FurnitureList = {record(1, "Landmark_Lost", true, 0), record(2, "Landmark_Held", true, 1),
                                 record(3, "Landmark_Placed", true, 0), record(5, "Sofa_Lost", true, 0)};
  data().Client_PlacementFurnitureList = {
      Make<Json_Client_PlacementFurniture>([](auto& r) { r.Name = "Landmark_Placed"; })};

  engine::GameObject::Create("FurnitureChecker")->AddComponent<FurnitureChecker>();
  // The checker's result is read only after one frame has run, unlike UserDataFixer below, which
  // is checked right after it is added.
  RunFrames(1);

  EXPECT_EQ(data().Client_FurnitureList[0]->HeldQty, 1);
  // Giving the landmark back raises the held quantity but leaves Notice at its earlier value.
  EXPECT_EQ(data().Client_FurnitureList[0]->Notice, 2);
  EXPECT_EQ(data().Client_FurnitureList[1]->HeldQty, 1);
  EXPECT_EQ(data().Client_FurnitureList[2]->HeldQty, 0);
  EXPECT_EQ(data().Client_FurnitureList[3]->HeldQty, 0);  // not a landmark
  EXPECT_EQ(data().Client_FurnitureList.size(), 4u);      // the unowned landmark got no record
  // One audit line matches the one landmark returned; a second would mean that a held or placed
  // one was given again.
  EXPECT_EQ(AuditCount("furniture_earn"), 1);
  EXPECT_TRUE(Saved(StorableDataType::Furniture));
}

TEST_F(DataResetsTest, UserDataFixerRaisesTheRecipeAchievementButNeverLowersIt) {
  data().Model_AchievementList = {Row<Json_Model_Achievement>([](auto& r) {
    r.Index = 10;
    r.AchieveName = "Recipe_Upgrade";
  })};
  data().Client_AchievementList = {Make<Json_Client_Achievement>([](auto& r) { r.Index = 10; })};
  for (int32_t level : {1, 2, 3, 1})
    data().Client_RecipeUpgradeList.push_back(Make<Json_Client_Recipe_Upgrade>([&](auto& r) { r.RecipeLv = level; }));

  engine::GameObject::Create("Fixer")->AddComponent<UserDataFixer>();
  // Levels 1, 2, 3 and 1 raise the count to 3, which is neither the number of records, 4, nor the
  // sum of the levels, 7. The work is done while the component is being added, so no frame is run.
  EXPECT_EQ(data().Client_AchievementList[0]->CurrentCount, 3);
  EXPECT_TRUE(Saved(StorableDataType::Achievement));

  ForgetSaves();
  // The records still lead to 3, so a stored count of 8 must stay, and with nothing changed there
  // is nothing to save.
  data().Client_AchievementList[0]->CurrentCount = 8;
  engine::GameObject::Create("Fixer")->AddComponent<UserDataFixer>();
  EXPECT_EQ(data().Client_AchievementList[0]->CurrentCount, 8);
  EXPECT_FALSE(Saved(StorableDataType::Achievement));

  // Without the achievement record nothing changes.
  data().Client_AchievementList.clear();
  // The achievement row is still in the table, but its client record is gone; the fixer must get
  // by without it and not create or save one.
  engine::GameObject::Create("Fixer")->AddComponent<UserDataFixer>();
  EXPECT_FALSE(Saved(StorableDataType::Achievement));
}

}  // namespace
