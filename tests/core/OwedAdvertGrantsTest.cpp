// Every advert's grant left owed by a cut between the advert's reward and its completion (a quit or
// a kill inside the 0.55 s, or a caller gone by then) is made by the town's next start from the
// records alone, with no screen open: the day's count spent with it where the completion spends
// one, a timer's skip counted as of the timer's stamp, once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "support/SignedInServerFixture.h"

#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "events/TokenEventManager.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "events/popups/token/Box_TokenEventAcquisition.h"
#include "housing/campfire/Popup_CampfireSkipTime.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/residents/popups/Popup_ResidentWaitingAD.h"
#include "housing/residents/popups/Popup_SkipConstructionTime.h"
#include "housing/residents/presents/Popup_PresentAD.h"
#include "merge/popups/Popup_MergeEnergy.h"
#include "merge/popups/Popup_MergeMissionAds.h"
#include "missions/popups/Popup_OfflineReward.h"
#include "remodeling/cycle/Popup_RemodelingSkipTime.h"
#include "shop/costume/Popup_RotationConfirm_Customize.h"
#include "shop/delivery/Popup_DeliveryTime.h"
#include "shop/furnituredraw/ShopGachaController.h"
#include "shop/gacha/Popup_Gacha.h"
#include "shop/packages/EventPackages.h"
#include "shop/roullet/ShopRoulletPanel.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_SavedTime.h"
#include "state/records/Json_Client_ShopCustomizeSlot.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"
#include "state/records/Json_Client_TokenEvent.h"
#include "world/customize/Popup_Customize.h"

namespace {

using owed_grants::Grant;

// The case table is built before a test's SetUp has run, so the cases reach the records through
// functions like this one, at the moment a case runs, and hold no reference to a record that does
// not exist yet.
Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
// The found row is dereferenced at once, so a case can set or read a timer in one expression; the
// name must lead to a row.
Json_Client_SavedTime& Timer(const std::string& name) { return *DataFinder::General().FindSavedTimeBy(name, true); }
// A null row counts as not owned: the condition of the ?: is the whole of row && row->Owned, so
// Owned is read only from a row that exists.
int OwnedCostumes() {
  int n = 0;
  for (const auto& row : Managers::Data().Client_CustomizeList) n += row && row->Owned ? 1 : 0;
  return n;
}
// Sums the pieces over all rows, which lets a case check a draw without knowing which piece came
// out: one new piece of any kind raises the total by exactly 1.
int TotalFurniture() {
  int n = 0;
  for (const auto& row : Managers::Data().Client_FurnitureList) n += row ? row->TotalQty : 0;
  return n;
}
// The first furniture-shop slot that draws for adverts (a set of kind other than 0), and a piece of
// its set.
const Json_Model_ShopFurnitureSlot* AdvertSlot() {
  // The loop takes each slot by reference because its address is returned; a copy would leave the
  // caller with a dangling pointer. The result is null when no slot matches, and the cases
  // dereference it directly, so they need a table with at least one such slot.
  for (const auto& slot : Managers::Data().Model_ShopFurnitureSlotList)
    if (slot.Set_Kind != 0) return &slot;
  return nullptr;
}
// Takes the first row that is not null, so the grant and the expectation, which each call it on
// their own, name the same piece. An empty string means the set has no piece.
std::string PieceOf(int32_t setKind) {
  for (const auto& row : DataFinder::Furniture().FindFurnitureListSetKindBy(setKind))
    if (row) return row->CodeName;
  return {};
}
// A std::string and not a character array, so that "ADReward_" + kTokenCode in the token cases
// compiles; it gives "ADReward_Event_Token01".
const std::string kTokenCode = "Event_Token01";
// Puts one running event in place of the whole list. Its index is copied from the first client
// token row, the same row TokenRow() returns, so the tokens a case pays are looked for where the
// event points. The day's maximum of 100000 is far above the 1000 and 500 the cases grant.
// TearDown empties the list again.
void ListTokenEvent() {
  auto event = std::make_shared<TokenEventData>();
  event->TokenEventIndex = Managers::Data().Client_TokenEventList.front()->Index;
  event->TokenEventCode = kTokenCode;
  event->TokenTodayMaxValue = 100000;
  Managers::TokenEvent().TokenEventList = {event};
}
std::shared_ptr<Json_Client_TokenEvent> TokenRow() { return Managers::Data().Client_TokenEventList.front(); }
std::string FirstResident() { return Managers::Data().Model_ResidentList.front().CodeName; }
// Looks the client row up by the first model resident's code name, the same name the present case
// puts in its grant, so the refill and the check meet on one row.
Json_Client_Resident& Resident() { return *DataFinder::Resident().FindClientResidentBy(FirstResident()); }
// The account's diamonds on the local server.
std::function<int64_t()> serverBalance;
// A count a case's set-up takes before the payment.
int before = 0;

// One advert cut short. The test calls setUp, then grant, then expectMade twice, so expectMade
// must state the end result in fixed numbers or relative to what setUp stored in before, and must
// not change anything itself.
struct GrantCase {
  // Also the suffix of the test's name, so it has to be unique in the table and made of letters,
  // digits and underscores, as GoogleTest demands.
  const char* name;
  std::function<Grant()> grant;      // read after the set-up
  std::function<void()> setUp;       // the records as the cut left them
  std::function<void()> expectMade;  // what the start's payment made
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure output,
// in place of the raw bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* out) { *out << c.name; }

// Runs one GrantCase on a signed-in account with a local server. Two things a case leaves behind
// live outside the fixture, the token event list and serverBalance, so TearDown has to undo both.
class OwedAdvertGrantsTest : public testing_support::SignedInServerTest,
                             public ::testing::WithParamInterface<GrantCase> {
 protected:
  void TearDown() override {
    // The list belongs to the managers, so it is emptied before the base class's TearDown, and
    // only if the managers exist at that point.
    if (Managers::Instance()) Managers::TokenEvent().TokenEventList.clear();
    // The function holds this fixture's this pointer but is stored in a namespace variable that
    // outlives the fixture; dropping it keeps a later test from calling into a destroyed object.
    serverBalance = nullptr;
    SignedInServerTest::TearDown();
  }
};

// Owe writes the grant into the player's record and PayOwed pays from that record alone, so no
// popup or panel is created anywhere in this test.
TEST_P(OwedAdvertGrantsTest, TheNextStartMakesTheGrantFromTheRecordsOnce) {
  const GrantCase& c = GetParam();
  // Reads the server's ledger and not the client's copy of the balance. A missing account gives
  // -1, which no case expects.
  serverBalance = [this] { return Ledger().Balance(account).value_or(-1); };
  // Has to come before grant(): the costume cases raise the level here, and their grants then pick
  // from GetAvailableCostumes().
  c.setUp();
  owed_grants::Owe(c.grant());
  // Without this check a grant that was never recorded would pass the wait below at once, since an
  // empty OwedGrants is also the sign of a finished payment.
  ASSERT_NE(Player().OwedGrants, "");
  owed_grants::PayOwed();
  // The payment may need several frames, for example for the server's answer, so the test waits
  // until the record is empty. On a timeout the message shows what is still owed.
  ASSERT_TRUE(RunUntil([] { return Player().OwedGrants.empty(); }, 5)) << Player().OwedGrants;
  c.expectMade();
  // Paid: a second start makes nothing more.
  owed_grants::PayOwed();
  // Gives a wrongly repeated payment a chance to arrive before the second check. In the campfire
  // case a second payment would leave a count of 8 and not 9.
  RunFrames(2);
  c.expectMade();
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, OwedAdvertGrantsTest,
    ::testing::Values(
        GrantCase{"CampfireSkip",
                  [] {
                    // The third value says what the grant applies to and the fourth how much. It
                    // is empty here because the campfire has a single timer; cases with several
                    // possible targets put a timer name, an index or a code name there.
                    return Grant{Popup_CampfireSkipTime::kAdvertGrant, Popup_CampfireSkipTime::kAdvertKind, "", 1800,
                                 "CampfireSkip"};
                  },
                  [] {
                    Player().CampfireADCount = 10;
                    // This timer runs down, so the skip is taken off: 3600 - 1800 = 1800. The
                    // expansion, delivery, remodeling and merge order timers run up, and there the
                    // skip is added.
                    Timer("Campfire").SavedTime = 3600;
                  },
                  [] {
                    EXPECT_EQ(Player().CampfireADCount, 9);
                    EXPECT_EQ(Timer("Campfire").SavedTime, 1800);
                    // Looks in the saved text as well as in memory: a count spent only in memory
                    // would come back after a restart.
                    EXPECT_NE(testing_support::SavedRecordText(StorableDataType::Player).find(R"("CampfireADCount":9)"),
                              std::string::npos);
                  }},
        GrantCase{"WoodsmanSkip",
                  [] {
                    return Grant{PlacementAreaUpdater::kAdvertGrant, PlacementAreaUpdater::kAdvertKind, "", 1800,
                                 "ExpandPlacementArea"};
                  },
                  [] {
                    Player().ExpandADCount = 3;
                    // Runs up, so the 1800 is added: 100 + 1800 = 1900.
                    Timer(PlacementAreaUpdater::kTimerName).SavedTime = 100;
                  },
                  [] {
                    EXPECT_EQ(Player().ExpandADCount, 2);
                    EXPECT_EQ(Timer(PlacementAreaUpdater::kTimerName).SavedTime, 1900);
                  }},
        GrantCase{"DeliverySkip",
                  [] {
                    // The third value is the timer's own name, the one set up below, so the
                    // payment can tell this controller's timer from another's.
                    return Grant{Popup_DeliveryTime::kAdvertGrant, Popup_DeliveryTime::kAdvertKind,
                                 "DeliveryController_1", 3600, "DeliverySkip"};
                  },
                  [] {
                    Player().DeliveryADCount = 5;
                    Timer("DeliveryController_1").SavedTime = 60;
                  },
                  [] {
                    EXPECT_EQ(Player().DeliveryADCount, 4);
                    EXPECT_EQ(Timer("DeliveryController_1").SavedTime, 3660);
                  }},
        GrantCase{"RemodelingSkip",
                  [] {
                    // This skip spends no daily count, so the case sets up and checks only the
                    // timer: 0 + 1800.
                    return Grant{Popup_RemodelingSkipTime::kAdvertGrant, Popup_RemodelingSkipTime::kAdvertKind, "",
                                 1800, "Remodeling_SkipTimer"};
                  },
                  [] { Timer("RemodelingCoolTime").SavedTime = 0; },
                  [] { EXPECT_EQ(Timer("RemodelingCoolTime").SavedTime, 1800); }},
        GrantCase{"MergeOrderSkip",
                  [] {
                    // The target is the order's timer name; 10 + 900 = 910, and one of the 5
                    // adverts is spent.
                    return Grant{Popup_MergeMissionAds::kAdvertGrant, Popup_MergeMissionAds::kAdvertKind,
                                 "MergeMission_1", 900, "MergeMissionSkip"};
                  },
                  [] {
                    Player().MergeMissionADCount = 5;
                    Timer("MergeMission_1").SavedTime = 10;
                  },
                  [] {
                    EXPECT_EQ(Player().MergeMissionADCount, 4);
                    EXPECT_EQ(Timer("MergeMission_1").SavedTime, 910);
                  }},
        GrantCase{"ResidentWait",
                  [] {
                    // The "7" is the slot's Index as text, matching the slot added below, and not
                    // its position in the list.
                    return Grant{Popup_ResidentWaitingAD::kAdvertGrant, Popup_ResidentWaitingAD::kAdvertKind, "7", 1800,
                                 "ResientWaitTime"};
                  },
                  [] {
                    auto slot = std::make_shared<Json_Client_ResidentSlot>();
                    slot->Index = 7;
                    // Runs down: 5000 - 1800 = 3200. The slot is appended, so the check can find
                    // it with back().
                    slot->SavedTime = 5000;
                    Managers::Data().Client_ResidentSlotList.push_back(slot);
                  },
                  [] { EXPECT_EQ(Managers::Data().Client_ResidentSlotList.back()->SavedTime, 3200); }},
        GrantCase{"ResidentConstruction",
                  [] {
                    // The amount is 0 because this advert ends the construction outright: the 500
                    // set below goes to 0 and not to 500 less some skip.
                    return Grant{Popup_SkipConstructionTime::kAdvertGrant, Popup_SkipConstructionTime::kAdvertKind,
                                 "Resident_Test", 0, "ResidentAreaSkip"};
                  },
                  [] {
                    auto plot = std::make_shared<Json_Client_PlacementFurniture>();
                    plot->Name = "ResidentArea";
                    // The link between grant and plot: this has to equal the grant's third value.
                    plot->ResidentName = "Resident_Test";
                    plot->SavedTime = 500;
                    Managers::Data().Client_PlacementFurnitureList.push_back(plot);
                  },
                  [] { EXPECT_EQ(Managers::Data().Client_PlacementFurnitureList.back()->SavedTime, 0); }},
        GrantCase{
            "PresentRefill",
            [] {
              return Grant{Popup_PresentAD::kAdvertGrant, Popup_PresentAD::kAdvertKind, FirstResident(), 3, "Present"};
            },
            [] {
              // Both fields start away from their expected values, so the check cannot pass on
              // what the record happened to hold.
              Resident().Give = 0;
              Resident().PresentReset = false;
            },
            [] {
              EXPECT_EQ(Resident().Give, 3);
              EXPECT_TRUE(Resident().PresentReset);
            }},
        GrantCase{"OfflineTriple",
                  [] {
                    // The third value is the moment of the advert in Unix seconds, 1 March 2024
                    // 11:00 UTC. The payment writes that moment into the timer's EndTime,
                    // replacing the January date of the set-up, and not the time at which the
                    // start happens to pay.
                    return Grant{Popup_OfflineReward::kAdvertGrant, Popup_OfflineReward::kAdvertKind, "1709290800", 900,
                                 "ADReward_Offline"};
                  },
                  [] { Timer("OfflineTime").EndTime = "01/01/2024 00:00:00"; },
                  [] {
                    // A lower bound, because the set-up does not record the coins the player began
                    // with.
                    EXPECT_TRUE(Managers::Game().Coin() >= engine::BigNumber(900));
                    EXPECT_EQ(Timer("OfflineTime").EndTime.value_or(""),
                              engine::text::FormatDateTime(engine::DateTime::FromUnixSeconds(1709290800)))
                        << "the next return counts from the advert";
                  }},
        GrantCase{
            "MergeEnergy",
            [] {
              return Grant{Popup_MergeEnergy::kAdvertGrant, Popup_MergeEnergy::kAdvertKind, "", 30, "MergeEnergy"};
            },
            [] {
              // One of 5 charges is spent, and the 30 is added to the energy already there: 10 +
              // 30 = 40.
              Player().DessertCage_ChargeEnergeCount = 5;
              Player().MergeEnergy = 10;
            },
            [] {
              EXPECT_EQ(Player().DessertCage_ChargeEnergeCount, 4);
              EXPECT_EQ(Player().MergeEnergy, 40);
            }},
        GrantCase{"TokenAcquisition",
                  [] {
                    return Grant{Box_TokenEventAcquisition::kAdvertGrant, Box_TokenEventAcquisition::kAdvertKind,
                                 kTokenCode, 1000, "ADReward_" + kTokenCode};
                  },
                  [] {
                    // Lists the event first, so that the code in the grant leads to a running
                    // event and through it to the token row.
                    ListTokenEvent();
                    Player().EventRelease_ADCount = 2;
                    TokenRow()->EventToken = 5;
                  },
                  [] {
                    EXPECT_EQ(Player().EventRelease_ADCount, 1);
                    EXPECT_EQ(TokenRow()->EventToken, 1005);
                  }},
        GrantCase{"TokenPackage",
                  [] {
                    return Grant{Box_TokenEventPackageAD::kAdvertGrant, Box_TokenEventPackageAD::kAdvertKind,
                                 kTokenCode, 500, "ADReward_" + kTokenCode};
                  },
                  [] {
                    ListTokenEvent();
                    // The package keeps its advert count in the token row, while the acquisition
                    // case above spends one from the player's record.
                    TokenRow()->ADCount = 3;
                    TokenRow()->EventToken = 0;
                  },
                  [] {
                    EXPECT_EQ(TokenRow()->ADCount, 2);
                    EXPECT_EQ(TokenRow()->EventToken, 500);
                  }},
        GrantCase{"DoorGamePlay",
                  [] {
                    return Grant{Popup_EventPlay_Halloween25::kPlayGrant, Popup_EventPlay_Halloween25::kPlayKind, "", 1,
                                 "TrickOrTreat25_PlayMore"};
                  },
                  [] {
                    // The three fields move together: one advert is turned into one play (0 to 1
                    // and 1 to 0), and the play flag goes up.
                    Player().EventPlay_TrickorTreat25 = 0;
                    Player().EventPlay_TrickorTreat25_AD = 1;
                    Player().EventPlay_TrickorTreat25_Play = false;
                  },
                  [] {
                    EXPECT_EQ(Player().EventPlay_TrickorTreat25, 1);
                    EXPECT_EQ(Player().EventPlay_TrickorTreat25_AD, 0);
                    EXPECT_TRUE(Player().EventPlay_TrickorTreat25_Play);
                  }},
        GrantCase{"DoorGameTriple",
                  [] {
                    // TripleId packs the round's prizes into the grant's text, since after a
                    // restart nothing else remembers them. The amount 3 multiplies each: 10 coins
                    // pay 30 and 5 diamonds pay 15.
                    return Grant{Popup_EventPlay_Halloween25::kTripleGrant, Popup_EventPlay_Halloween25::kTripleKind,
                                 Popup_EventPlay_Halloween25::TripleId({{"FishCoin", "10"}, {"Diamond", "5"}}), 3,
                                 "TrickOrTreat25_Reward"};
                  },
                  [] { before = static_cast<int>(Managers::Game().FishCoin()); },
                  [] {
                    EXPECT_EQ(Managers::Game().FishCoin(), before + 30);
                    // 500 at the start plus 15. Diamonds are checked in the server's ledger, the
                    // coins above in the game's own balance.
                    EXPECT_EQ(serverBalance(), 515) << "the diamonds from the server";
                  }},
        GrantCase{"CostumeDraw",
                  [] {
                    // The grant stores the costume's category as text and no particular costume,
                    // so the check counts owned costumes and does not look for one by name.
                    const int category = DataFinder::Customize().GetAvailableCostumes().front()->Category;
                    return Grant{Popup_Customize::kAdvertGrant, Popup_Customize::kAdvertKind,
                                 engine::text::FormatInt(category), 1, Popup_Customize::kAdvertCause};
                  },
                  [] {
                    Player().Level = 10;  // costumes within reach
                    before = OwnedCostumes();
                  },
                  [] { EXPECT_EQ(OwnedCostumes(), before + 1); }},
        GrantCase{"CostumeRotation",
                  [] {
                    return Grant{Popup_RotationConfirm_Customize::kAdvertGrant,
                                 Popup_RotationConfirm_Customize::kAdvertKind, "", 1, "Rotation_Customize"};
                  },
                  [] {
                    auto& slots = Managers::Data().Client_ShopCustomizeSlotList;
                    // Empties every slot, so that a code name found afterwards can only come from
                    // the new draw.
                    for (const auto& slot : slots) slot->CodeName.clear();
                    Player().Level = 10;  // costumes within reach
                    slots.front()->SlotAD = false;
                  },
                  [] {
                    const auto& slot = Managers::Data().Client_ShopCustomizeSlotList.front();
                    EXPECT_TRUE(slot->SlotAD);
                    EXPECT_FALSE(slot->CodeName.empty()) << "new costumes drawn";
                  }},
        GrantCase{"FurnitureFreeDraw",
                  [] {
                    const Json_Model_ShopFurnitureSlot* slot = AdvertSlot();
                    // Slot and piece are packed as index, colon, code name, so slot 3 with Sofa_05
                    // would read "3:Sofa_05". The piece is fixed in the grant, which is why the
                    // check can look for exactly that piece.
                    return Grant{ShopGachaController::kAdvertGrant, ShopGachaController::kAdvertKind,
                                 engine::text::FormatInt(slot->Index) + ":" + PieceOf(slot->Set_Kind),
                                 engine::BigNumber(slot->Price), "Gacha_Furniture"};
                  },
                  [] {
                    DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(AdvertSlot()->Index)->AD_Count = 5;
                    Player().Count_FurnitureDraw = 0;
                  },
                  [] {
                    EXPECT_EQ(DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(AdvertSlot()->Index)->AD_Count,
                              4);
                    EXPECT_EQ(Player().Count_FurnitureDraw, 1);
                    // Has to be tested for null before its quantity is read; the ASSERT leaves
                    // only this lambda, and the test body goes on.
                    const auto piece =
                        DataFinder::Furniture().FindClientFurnitureBy(PieceOf(AdvertSlot()->Set_Kind), false);
                    ASSERT_NE(piece, nullptr);
                    // At least 1, since the player may have held the piece before.
                    EXPECT_GE(piece->HeldQty, 1);
                    EXPECT_EQ(Timer(AdvertSlot()->CodeName).SavedTime, 1) << "the free draw's wait starts";
                  }},
        GrantCase{"GachaBonus",
                  [] {
                    return Grant{Popup_Gacha::kBonusGrant, Popup_Gacha::kBonusKind, "", 1, "Gacha"};
                  },
                  [] { before = TotalFurniture(); }, [] { EXPECT_EQ(TotalFurniture(), before + 1); }},
        GrantCase{"RoulletPrize",
                  [] {
                    // The prize is named "FurnitureCoin", but the balance it raises is the one
                    // FishCoin() reads.
                    return ShopRoulletPanel::PrizeGrant({2, RewardType::Currency, "FurnitureCoin", 37});
                  },
                  [] {
                    Player().ShopRoulletCount = 8;
                    before = static_cast<int>(Managers::Game().FishCoin());
                  },
                  [] {
                    EXPECT_EQ(Managers::Game().FishCoin(), before + 37);
                    EXPECT_EQ(Player().ShopRoulletCount, 7);
                  }},
        GrantCase{"CatJelly",
                  [] {
                    // The set-up is empty and the check expects exactly 1000, so the case relies
                    // on a new account holding no CatJelly.
                    return owed_grants::MoneyGrant(Box_EventPackageAD::kCatJellyGrant, MoneyType::CatJelly, 1000,
                                                   "ADReward_EventRelease");
                  },
                  [] {}, [] { EXPECT_EQ(Managers::Game().CatJelly(), 1000); }},
        GrantCase{"Costume",
                  [] {
                    // Names one costume by its code, unlike the draw by category. The count rises
                    // only if that costume is not owned yet.
                    return owed_grants::CostumeGrant("LevelUpBonusAD",
                                                     DataFinder::Customize().GetAvailableCostumes().front()->CodeName,
                                                     "ADReward_LevelUp");
                  },
                  [] {
                    Player().Level = 10;
                    before = OwnedCostumes();
                  },
                  [] { EXPECT_EQ(OwnedCostumes(), before + 1); }},
        GrantCase{"Furniture",
                  [] {
                    // Names the piece and the quantity, 1; the total over all furniture has to
                    // rise by just that.
                    return owed_grants::FurnitureGrant("SalesmanAD", PieceOf(AdvertSlot()->Set_Kind), 1,
                                                       "Purchase_Salesman");
                  },
                  [] { before = TotalFurniture(); }, [] { EXPECT_EQ(TotalFurniture(), before + 1); }},
        GrantCase{"DiamondsWithTheirOwnCause",
                  [] { return owed_grants::DiamondGrant("MailAD_Diamond", "Mail_AD_Diamond", 0, 50, "ADReward_Mail"); },
                  [] { Player().DailyMailAd = false; },  // spent at the advert's reward
                  [] { EXPECT_EQ(serverBalance(), 550); }}),
    [](const ::testing::TestParamInfo<GrantCase>& info) { return std::string(info.param.name); });

}  // namespace
