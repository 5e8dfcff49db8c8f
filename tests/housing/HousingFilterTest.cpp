// The furniture set filter: counts by scene, entries shown by their unlock kind, choosing a set
// narrows the housing list, and the resident display while the resident tab shows.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "housing/HousingFixture.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Popup_Housing.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Resident.h"

namespace {

using housing_test::HousingTest;

// Checks the owned/total counts on the furniture set filter, which set entries show, and how a
// chosen set carries over to the list and across tabs. SetUp swaps the furniture, client and slot
// tables for two small sets and one set without rows, and supplies the label texts. Most tests
// then open the housing popup and work its filter button, setting the draw level before opening
// where entry visibility depends on it. The counting function is static, so some tests call it
// with no popup open.
class HousingFilterTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    // The base SetUp switches housing mode on, so this has to come after it.
    housing().IsHousing = false;
    OxtelService::codeDict = {{"Set_All", "All sets"}, {"Set_Camp", "Camping"}, {"Set_Garden", "Garden"},
                              {"Set_Picnic", "Picnic"}, {"Max_Resident", "Residents"}};
    data().Model_FurnitureList.clear();
    data().Client_FurnitureList.clear();
    data().Model_ShopFurnitureSlotList.clear();
    StandInPopup::Register("ResidentHousing");
    // Set 1: a house, a chair, a wall clock; set 2: a rug and a stool, neither owned.
    Row("House_1", 0, 1, true);
    Row("Chair_1", 3, 1, true);
    Row("Clock_1", 5, 1, true);
    Row("Rug_2", 4, 2, false);
    Row("Stool_2", 3, 2, false);
    // The last two arguments decide how an entry unlocks: category 0 waits for a draw level, 5
    // here, while category 2 needs at least one owned piece of the set.
    Slot("Set_Camp", 1, 0, 5);
    Slot("Set_Garden", 2, 2, 0);
    Slot("Set_Picnic", 3, 2, 0);  // no rows: stays as it was
  }
  void Row(const std::string& name, int category, int setKind, bool owned) {
    // An unowned furniture still gets a player record, with no copies and Owned false, so counts
    // must go by the flag and not by the record being there.
    OwnRow(name, category, owned ? 1 : 0, 2, owned, setKind);
  }
  void Slot(const std::string& code, int setKind, int category, int openLevel) {
    Json_Model_ShopFurnitureSlot slot;
    slot.CodeName = code;
    slot.Set_Kind = setKind;
    slot.Category = category;
    slot.Open_Level = openLevel;
    data().Model_ShopFurnitureSlotList.push_back(slot);
  }
  Popup_Housing* Open() {
    Managers::UI().ShowPopup("MainHousing");
    RunFrames(10);
    return Managers::UI().Popups().Instance("Popup_MainHousing")->GetComponent<Popup_Housing>();
  }
  static Box_Housing_Filter* Entry(Btn_HousingFilter* button, int id) {
    // Callers use the result at once, so the id must be one that exists: a slot's set number, or
    // -1 for the all-sets entry.
    for (Box_Housing_Filter* box : button->Boxes())
      if (box->Id() == id) return box;
    return nullptr;
  }
};

TEST_F(HousingFilterTest, CountsAndEntriesInTheTown) {
  player().GachaLevel = 4;
  Popup_Housing* popup = Open();
  Btn_HousingFilter* button = popup->_filterBtn;
  ASSERT_NE(button, nullptr);
  // Town: every category but 5 and 7.
  EXPECT_EQ(button->Text(), "All sets (2/4)");
  // Clock_1 is category 5 and drops out in town. That leaves House_1 and Chair_1 owned out of four
  // rows, and the same two make up all of Camping.
  EXPECT_EQ(Entry(button, 1)->Text(), "Camping (2/2)");
  EXPECT_EQ(Entry(button, 2)->Text(), "Garden (0/2)");
  // Draw level 4 < 5 hides Camping; Garden has no owned piece; Picnic keeps its state.
  EXPECT_FALSE(Entry(button, 1)->gameObject()->activeSelf());
  EXPECT_FALSE(Entry(button, 2)->gameObject()->activeSelf());
  EXPECT_TRUE(Entry(button, 3)->gameObject()->activeSelf());
  EXPECT_TRUE(Entry(button, -1)->IsSelected());
}

TEST_F(HousingFilterTest, DrawLevelFiveShowsTheSet) {
  // Reaching the open level exactly is enough; the check is not for a higher one.
  player().GachaLevel = 5;
  Btn_HousingFilter* button = Open()->_filterBtn;
  EXPECT_TRUE(Entry(button, 1)->gameObject()->activeSelf());
}

TEST_F(HousingFilterTest, CampfireCountsOnlyFurnitureWithCopiesLeft) {
  Row("Lamp_1", 3, 1, true);
  data().Client_FurnitureList.back()->HeldQty = 0;  // owned, every copy placed
  // Lamp_1 has no copy left, so it fills the total of 2 but not the owned side. The town count
  // below ignores held copies: House_1, Chair_1 and Lamp_1 give 3 of 3.
  EXPECT_EQ(Box_Housing_Filter::Count(1, true), (std::pair<int, int>{1, 2}));
  EXPECT_EQ(Box_Housing_Filter::Count(1, false), (std::pair<int, int>{3, 3}));
}

TEST_F(HousingFilterTest, ChoosingASetNarrowsTheListAndSurvivesTheResidentTab) {
  player().Level = 5;
  Popup_Housing* popup = Open();
  Btn_HousingFilter* button = popup->_filterBtn;
  Box_Housing_Filter* camp = Entry(button, 1);
  button->OnDropDown();
  EXPECT_TRUE(button->IsDropDown());
  // Choosing an entry also closes the drop-down and moves the selection mark away from the
  // all-sets entry.
  camp->Select_Filter();
  EXPECT_FALSE(button->IsDropDown());
  EXPECT_EQ(popup->CurSetKind(), 1);
  EXPECT_TRUE(camp->IsSelected());
  EXPECT_FALSE(Entry(button, -1)->IsSelected());
  // The list is given a few frames to follow the new set before its rows are read.
  RunFrames(3);
  std::vector<std::string> names;
  for (const auto& r : popup->_furnitureBoxView->BoxList) names.push_back(r->CodeName);
  // The label counts 2 for Camping, but the list shows one row: House_1 is counted and not listed,
  // and Clock_1 is neither.
  EXPECT_EQ(names, (std::vector<std::string>{"Chair_1"}));

  // Two residents live in town.
  data().Client_ResidentList.clear();
  // The waiting-room resident counts in the total only, which gives 2 of 3.
  for (ResidentStatus status : {ResidentStatus::InResidence, ResidentStatus::InWaitingRoom, ResidentStatus::InResidence}) {
    auto resident = std::make_shared<Json_Client_Resident>();
    resident->Status = static_cast<int32_t>(status);
    data().Client_ResidentList.push_back(resident);
  }
  // The resident tab borrows the button for its own count and locks it. Leaving the tab must
  // restore the chosen set's text, not the all-sets one.
  popup->SelectCategory("ResidentHousing", false);
  EXPECT_EQ(button->Text(), "Residents (2/3)");
  EXPECT_FALSE(button->Interactable());
  popup->SelectCategory("Basic", false);
  EXPECT_EQ(button->Text(), "Camping (2/2)");
  EXPECT_TRUE(button->Interactable());
  // Another set afterwards keeps its own text across the trip.
  Entry(button, 2)->Select_Filter();
  popup->SelectCategory("ResidentHousing", false);
  // "All" here is a category, so it leaves the set filter on Garden.
  popup->SelectCategory("All", false);
  EXPECT_EQ(button->Text(), "Garden (0/2)");
}

// Reuses the tables above and changes only the scene, so different counts come from the scene's
// own category rules.
class HouseFilterTest : public HousingFilterTest {
 protected:
  std::string SceneName() const override { return "PlayerHouse"; }
};

TEST_F(HouseFilterTest, AllSetsCountHousesAndOneSetDoesNot) {
  // In the house Clock_1 counts too, so all five rows are in and three are owned. For set 1 alone
  // House_1 is left out, leaving Chair_1 and Clock_1.
  EXPECT_EQ(Box_Housing_Filter::Count(-1, false), (std::pair<int, int>{3, 5}));
  EXPECT_EQ(Box_Housing_Filter::Count(1, false), (std::pair<int, int>{2, 2}));
}

}  // namespace
