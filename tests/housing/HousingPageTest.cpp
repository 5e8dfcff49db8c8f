// Layout pages in the town: the entries by state and the snapshot of the page in use, the
// level-locked page at level 10, loading a saved page (only copies the player owns, the rest back
// to the inventory, names checked against content) and buying a page for 500 diamonds, kept by the
// local page save.
#include <gtest/gtest.h>

#include "support/AccumulationProbe.h"

#include <algorithm>
#include <ostream>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Text.h"
#include "housing/HousingToolFixture.h"
#include "housing/pages/Box_HousingPage.h"
#include "housing/pages/HousingPageStore.h"
#include "housing/pages/Popup_HousingPage.h"
#include "housing/pages/Popup_HousingPageConfirm.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "support/LevelUpMissionProbe.h"
#include "server/DumpData.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_Player.h"

namespace {


using housing_test::HousingToolTest;
using world_test::PlacementRow;

class HousingPageTest : public HousingToolTest {
 protected:
  void SetUp() override {
    HousingToolTest::SetUp();
    // Requests go to an in-memory transport. The raw pointer is taken before the move, since the
    // unique_ptr is empty afterwards; the tests use it to queue replies and read back requests.
    auto t = std::make_unique<engine::net::MemoryTransport>();
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    for (const char* name : {"CheckError", "Shop_NotEnough_Moneys"}) StandInPopup::Register(name);
  }
  void TearDown() override {
    // The transport is taken out before the base fixture goes down, and mem must not be used from
    // here on.
    engine::net::Http::SetTransport(nullptr);
    HousingToolTest::TearDown();
  }
  Popup_HousingPage* Open() {
    Managers::UI().ShowPopup("HousingPage");
    RunFrames(8);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_HousingPage");
    return object ? object->GetComponent<Popup_HousingPage>() : nullptr;
  }
  void Close(Popup_HousingPage* popup) {
    popup->Hide();
    RunFrames(8);
  }
  // Finds an entry by its page's Index, which starts at 1, and not by its place in the list.
  // Hidden boxes and boxes without data are passed over. ADD_FAILURE records the miss without
  // ending the test, so the null still reaches the caller.
  Box_HousingPage* Entry(Popup_HousingPage* popup, int index) {
    for (Box_HousingPage* box : popup->BoxList())
      if (box->gameObject()->activeSelf() && box->ClientData && box->ClientData->Index == index) return box;
    ADD_FAILURE() << "no entry " << index;
    return nullptr;
  }
  // Presses an entry and returns the confirmation it opens. What that popup offers follows from
  // the entry's state: a saved page shows the confirm button, an unbought one the purchase button.
  Popup_HousingPageConfirm* Confirm(Box_HousingPage* box) {
    box->OnSelected();
    RunFrames(4);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_HousingPageConfirm");
    return object ? object->GetComponent<Popup_HousingPageConfirm>() : nullptr;
  }
  // Saved pages: the defaults with some rows changed.
  void SavePages(const std::function<void(RecordList<Json_Client_HousingPage>&)>& change) {
    // Starts from what the store gives now, so a test states just the rows it changes. The tests
    // call this before opening the popup. The list counts from 0: pages[1] is the page with Index
    // 2.
    auto pages = HousingPageStore::Load();
    change(pages);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(HousingPageStore::Save(pages));
  }
  // Keeps order and duplicates, so comparing the result checks the sequence and the number of
  // copies too.
  static std::vector<std::string> Names(const std::vector<Json_Client_PlacementFurniture>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.Name);
    return out;
  }
  // Reads the town's live rows, where Names reads the rows stored in a page.
  std::vector<std::string> Placed() {
    std::vector<std::string> out;
    for (const auto& r : data().Client_PlacementFurnitureList) out.push_back(r->Name);
    return out;
  }
  // A part that does not exist counts as off, so expecting false accepts a missing part as well as
  // a hidden one.
  static bool On(engine::GameObject* part) { return part && part->activeSelf(); }

  engine::net::MemoryTransport* mem = nullptr;
};

TEST_F(HousingPageTest, EntriesShowTheirStateAndThePageInUseRecordsTheTownAsItIs) {
  Own("Table_01", 1);
  Own("Sofa_01", 1);
  Place("Table_01", 1);
  Place("Sofa_01", 2);
  player().House = "House_BrokenHouse_01";
  // Just the second room gets its own wallpaper, which shows that the snapshot keeps the rooms in
  // order: the expected list has it in second place, between the default ones.
  player().RoomWallPaper_02 = "Wallpaper_Stripe";
  SavePages([](auto& pages) {
    Json_Client_PlacementFurniture plot;
    plot.Name = "Nothing_Static";  // no static row: 0 points
    for (const char* cat :
         {"Resident_001", "Resident_002", "Resident_003", "Resident_004", "Resident_005", "Resident_006"}) {
      // The same row object is reused with a new resident name; push_back stores a copy, so rows
      // already added keep theirs.
      plot.ResidentName = cat;
      pages[1]->FurnitureList.push_back(plot);
    }
    Json_Client_PlacementFurniture lamp;
    lamp.Name = "Fountain_01";  // 20 points
    pages[1]->FurnitureList.push_back(lamp);
  });
  Popup_HousingPage* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Pages().size(), 4u);
  // At most one of the three buttons shows for a state: in use for Selected, load for Saved, buy
  // for NeedPurchase and none for LevelLocked. Points and residents show for the first two states
  // alone.
  struct Case {
    int index;
    HousingPageState state;
    bool deco, residents, locked, purchase, inUse, buy, load;
  } cases[] = {{1, HousingPageState::Selected, true, true, false, false, true, false, false},
               {2, HousingPageState::Saved, true, true, false, false, false, false, true},
               {3, HousingPageState::NeedPurchase, false, false, false, true, false, true, false},
               {4, HousingPageState::LevelLocked, false, false, true, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Box_HousingPage* box = Entry(popup, c.index);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->State(), c.state);
    EXPECT_EQ(box->_pageNameTMP->text(), "Page " + std::to_string(c.index));
    EXPECT_EQ(On(box->_decoPointUI), c.deco);
    EXPECT_EQ(On(box->_residentUI), c.residents);
    EXPECT_EQ(On(box->_levelLockedUI), c.locked);
    EXPECT_EQ(On(box->_purchaseUI), c.purchase);
    EXPECT_EQ(On(box->_selectedBtn), c.inUse);
    EXPECT_EQ(On(box->_purchaseBtn), c.buy);
    EXPECT_EQ(On(box->_loadBtn), c.load);
  }
  Box_HousingPage* inUse = Entry(popup, 1);
  // SavePages did not touch page 1, so these rows can only come from the town itself, in the order
  // the furniture was placed.
  EXPECT_EQ(Names(inUse->ClientData->FurnitureList), (std::vector<std::string>{"Table_01", "Sofa_01"}));
  EXPECT_EQ(inUse->ClientData->RoomWallPaperList,
            (std::vector<std::string>{"Myhome_Wall_001", "Wallpaper_Stripe", "Myhome_Wall_001", "Myhome_Wall_001"}));
  EXPECT_EQ(inUse->_decoPointTMP->text(), "14");  // 6 + 8
  Box_HousingPage* saved = Entry(popup, 2);
  EXPECT_EQ(saved->_decoPointTMP->text(), "20");
  int faces = 0;
  for (engine::ui::Image* face : saved->_residentFaces) faces += On(face->gameObject());
  EXPECT_EQ(faces, 5);  // six residents, five slots

  // Closing keeps the snapshot in the local save.
  Close(popup);
  // Loading through the store again checks what was written, not what the popup holds in memory.
  const auto stored = HousingPageStore::Load();
  EXPECT_EQ(Names(stored[0]->FurnitureList), (std::vector<std::string>{"Table_01", "Sofa_01"}));
}

TEST_F(HousingPageTest, ALevelLockedPageOpensAtLevelTenWithTheStartingLook) {
  // Page 4 gets a house, a wallpaper and a bench beforehand, to tell apart what opening it resets
  // and what it leaves. House and wallpapers must go back to the starting look, while the bench
  // stays.
  SavePages([](auto& pages) {
    Json_Client_PlacementFurniture bench;
    bench.Name = "Bench_01";
    pages[3]->FurnitureList.push_back(bench);
    pages[3]->PlayerHouseName = "House_Orchard";
    pages[3]->RoomWallPaperList = {"Wallpaper_Flower"};
  });
  // Level 9 comes first, so the locked look is checked on a page that has not opened yet; 10 is
  // the first level that opens it.
  for (const int level : {9, 10}) {
    SCOPED_TRACE(level);
    player().Level = level;
    Popup_HousingPage* popup = Open();
    Box_HousingPage* box = Entry(popup, 4);
    ASSERT_NE(box, nullptr);
    if (level < 10) {
      EXPECT_EQ(box->State(), HousingPageState::LevelLocked);
      EXPECT_TRUE(On(box->_levelLockedUI));
    } else {
      EXPECT_EQ(box->State(), HousingPageState::Saved);
      EXPECT_TRUE(On(box->_loadBtn));
      EXPECT_EQ(box->ClientData->PlayerHouseName, "House_BrokenHouse_01");
      EXPECT_EQ(box->ClientData->RoomWallPaperList, std::vector<std::string>(4, "Myhome_Wall_001"));
      EXPECT_EQ(Names(box->ClientData->FurnitureList), (std::vector<std::string>{"Bench_01"}));
    }
    Close(popup);
  }
}

TEST_F(HousingPageTest, LoadingASavedPagePlacesOnlyOwnedCopiesAndReturnsTheRest) {
  auto tables = Own("Table_01", 1);
  auto sofas = Own("Sofa_01", 2);
  // A quantity of 0 still makes the tile owned: the page's Tile_Wood is laid although none is
  // held, while Tile_Stone, which has no such entry, is left out.
  Own("Tile_Wood", 0);
  Place("Table_01", 1);
  Place("Sofa_01", 2);
  ASSERT_EQ(sofas->HeldQty, 1);
  ASSERT_EQ(tables->HeldQty, 0);
  // A resident at home in the old layout. Loading another page must switch its object off, which
  // is checked near the end.
  engine::GameObject* cat = engine::GameObject::Create("Resident");
  Managers::Resident().InResidenceList.push_back(engine::Handle<ResidentController>(cat->AddComponent<ResidentController>()));
  RunFrames(1);
  SavePages([](auto& pages) {
    auto& page = *pages[1];
    // Three sofas at x = -4, 0 and 4 with numbers 10, 11 and 12, while the player owns two; one of
    // them has to be dropped.
    for (int i = 0; i < 3; ++i)
      page.FurnitureList.push_back(*PlacementRow("Sofa_01", 2, {-4 + 4 * i, 0}, 12, false, 10 + i));
    page.FurnitureList.push_back(*PlacementRow("Lamp_01", 2, {0, 2}, 12, false, 20));  // not owned
    page.FurnitureList.push_back(*PlacementRow("Tile_Wood", -1, {0, 3}, 12));
    page.FurnitureList.push_back(*PlacementRow("Tile_Stone", -1, {4, 1}, 12));  // not owned
    // Two names for four rooms: the first is real, the second is unknown, and rooms 3 and 4 have
    // none. The last three must all end with Myhome_Wall_001, and the unknown name is logged.
    page.RoomWallPaperList = {"Wallpaper_Stripe", "Wall_FromNowhere"};
    page.PlayerHouseName = "House_Camping";  // not owned
  });
  Popup_HousingPage* popup = Open();
  Popup_HousingPageConfirm* confirm = Confirm(Entry(popup, 2));
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(On(confirm->_confirmBtn));
  EXPECT_FALSE(On(confirm->_purchaseBtn));
  // The page's count of placed furniture goes straight to the level-up missions; the hub's other
  // receivers (an achievement stands in for the guide mission here) keep what they reached.
  testing_support::AccumulationProbe deployed("Deploy_Furniture");
  // Both probes have to exist before OnConfirm, because the counts are sent while the page loads.
  testing_support::LevelUpMissionProbe levelUps("Deploy_Furniture");
  confirm->OnConfirm();
  RunFor(3);
  EXPECT_EQ(Entry(popup, 1)->State(), HousingPageState::Saved);
  EXPECT_EQ(Entry(popup, 2)->State(), HousingPageState::Selected);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("HousingPageConfirm"));

  EXPECT_EQ(Placed(), (std::vector<std::string>{"Sofa_01", "Sofa_01", "Tile_Wood"}));
  // The placed sofa goes back first, making 1 + 1 = 2 held, then the page takes both, leaving 0.
  // The table returns and is not on the page, so 0 becomes 1.
  EXPECT_EQ(sofas->HeldQty, 0);
  EXPECT_EQ(tables->HeldQty, 1);
  std::vector<std::string> shown;
  for (Furniture* f : housing().GetAllFurnitureList()) shown.push_back(f->Name());
  EXPECT_EQ(shown, (std::vector<std::string>{"Sofa_01", "Sofa_01"}));
  // False means the cell is taken. The wooden tile fills X:0Y:3, while X:4Y:1 stays free because
  // the stone tile was not laid. Tiles have a row and a flat cell but are not in the furniture
  // list checked above.
  EXPECT_FALSE(grid().FlatSlotDict.at("X:0Y:3"));
  EXPECT_TRUE(grid().FlatSlotDict.at("X:4Y:1"));
  EXPECT_EQ(player().RoomWallPaper_01, "Wallpaper_Stripe");
  for (const std::string* room : {&player().RoomWallPaper_02, &player().RoomWallPaper_03, &player().RoomWallPaper_04})
    EXPECT_EQ(*room, "Myhome_Wall_001");
  EXPECT_EQ(player().House, "House_BrokenHouse_01");
  EXPECT_TRUE(LogContains("[HousingPage] unknown house : House_Camping"));
  EXPECT_TRUE(LogContains("[HousingPage] unknown wallpaper : Wall_FromNowhere"));
  EXPECT_FALSE(cat->activeSelf());
  EXPECT_EQ(deployed.Last(), testing_support::AccumulationProbe::kNothing);
  // Three is two sofas and one tile, the rows really placed, and not the six the page asked for.
  EXPECT_EQ(levelUps.Count(), 3) << "the level-up missions have the new count";

  // The old arrangement stays on page 1 and loading it brings it back.
  Close(popup);
  popup = Open();
  EXPECT_EQ(Entry(popup, 2)->State(), HousingPageState::Selected);
  // Page 1 recorded the town when the popup was first opened, before the load replaced it.
  EXPECT_EQ(Names(Entry(popup, 1)->ClientData->FurnitureList), (std::vector<std::string>{"Table_01", "Sofa_01"}));
  Popup_HousingPageConfirm* again = Confirm(Entry(popup, 1));
  ASSERT_NE(again, nullptr);
  again->OnConfirm();
  RunFor(3);
  EXPECT_EQ(Placed(), (std::vector<std::string>{"Table_01", "Sofa_01"}));
  // The quantities run backwards: two sofas return and one is placed, leaving 1, and the single
  // table goes out again, leaving 0.
  EXPECT_EQ(sofas->HeldQty, 1);
  EXPECT_EQ(tables->HeldQty, 0);
}

// One purchase attempt. The text in what also becomes the test's name, so it must be unique and
// made of letters, digits or underscores.
struct BuyCase {
  const char* what;
  double diamonds;
  bool bought;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuyCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const BuyCase& c, std::ostream* out) { *out << c.what; }

class HousingPageBuyTest : public HousingPageTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(HousingPageBuyTest, APageCostsFiveHundredDiamondsAndIsKeptByTheLocalSave) {
  const BuyCase& c = GetParam();
  mem->Reply("cash/use", 200, R"({"response":{}})");
  // The player data sent back reports 0 cash, which agrees with 500 diamonds less the price of
  // 500.
  mem->Reply("player/info", 200,
             R"({"response":{"player":{"id":"77","character_code":"ABCD1234EFGH5678"},"player_cash":{"cash":0}}})");
  Managers::Game().PlayerCash = c.diamonds;
  Popup_HousingPage* popup = Open();
  Popup_HousingPageConfirm* confirm = Confirm(Entry(popup, 3));
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(On(confirm->_purchaseBtn));
  EXPECT_FALSE(On(confirm->_confirmBtn));
  EXPECT_EQ(confirm->_priceTMP->text(), "<sprite=1>500");
  // With a start position of 0, rfind can match only at the beginning, so this checks that the
  // text starts with the page's name.
  EXPECT_EQ(confirm->_docTMP->text().rfind("[Page 3]\n", 0), 0u);
  confirm->OnPurchase();
  // Read before any frame runs: the request must leave within OnPurchase itself, and its reply has
  // not been handled yet.
  const auto calls = mem->RequestsTo("cash/use");
  if (!c.bought) {
    // One diamond short, nothing may reach the server; the player sees the shortage popup and the
    // page stays unbought.
    EXPECT_TRUE(calls.empty());
    RunFrames(5);
    EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
    EXPECT_EQ(Entry(popup, 3)->State(), HousingPageState::NeedPurchase);
    return;
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, "http://game.test/cash/use?type=Buy_HousingPage&sub_id=3");
  Dump dump;
  // The body is JSON inside JSON: the dump is parsed first, then its data string is parsed again
  // as the list of pages.
  ASSERT_TRUE(engine::json::FromJson(calls[0].body, dump));
  ASSERT_EQ(dump.dump.size(), 1u);
  EXPECT_EQ(dump.dump[0].key, "HousingPage");
  std::vector<Json_Client_HousingPage> sent;
  ASSERT_TRUE(engine::json::FromJson(dump.dump[0].data, sent));
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].State, "Saved");
  // The pages sent already say "Saved" while the entry on screen does not change until the reply
  // is handled in the frames below.
  EXPECT_EQ(Entry(popup, 3)->State(), HousingPageState::NeedPurchase) << "the page waits for the server";

  RunFrames(8);
  EXPECT_EQ(Entry(popup, 3)->State(), HousingPageState::Saved);
  EXPECT_TRUE(On(Entry(popup, 3)->_loadBtn));
  EXPECT_DOUBLE_EQ(Managers::Game().Diamond(), 0);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("HousingPageConfirm"));
  // Read back from the local save: bought stays bought.
  const auto stored = HousingPageStore::Load();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[2]->State, "Saved");
  EXPECT_EQ(stored[2]->PlayerHouseName, "House_BrokenHouse_01");
}

// The two cases stand on either side of the price: 500 is just enough and 499 is not.
INSTANTIATE_TEST_SUITE_P(Cases, HousingPageBuyTest,
                         testing::Values(BuyCase{"Exactly500", 500, true}, BuyCase{"Short", 499, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HousingPageTest, AnUnreadablePageSaveGivesTheStartingPages) {
  // Three kinds of damage: text that is no JSON, a valid list with no entry, and a good outer
  // entry whose inner data breaks off. Each must fall back to all four starting pages, not to an
  // empty or partial list.
  for (const char* text : {"not json", "[]", R"([{"version":1,"key":"HousingPage","data":"[{\"Index\":"}])"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(files().WriteAllText(HousingPageStore::FilePath(), text));
    const auto pages = HousingPageStore::Load();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0]->State, "Selected");
    EXPECT_EQ(pages[2]->State, "NeedPurchase");
    EXPECT_TRUE(pages[1]->FurnitureList.empty());
  }
}

}  // namespace
