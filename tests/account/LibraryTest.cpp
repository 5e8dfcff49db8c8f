// The library popup in the town: its tab totals, the opening on the furniture tab, the back
// action of sub-views, and the furniture, station and costume encyclopedias' lists and edge cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/library/Box_CookwareEncyc.h"
#include "account/library/Box_CostumeEncyc.h"
#include "account/library/Box_CostumeEncycDetailView.h"
#include "account/library/Box_FurnitureEncyc.h"
#include "account/library/CookwareEncycPanel.h"
#include "account/library/CostumeEncycPanel.h"
#include "account/library/FurnitureEncycPanel.h"
#include "account/library/LibraryCategory.h"
#include "account/library/Popup_Library.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "state/records/Json_Client_Player.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"

namespace {

// The set kind ties a row to its set: a slot made by Slot with the same kind shows the share of
// these rows that is owned. A kind that no row carries makes an empty set.
std::shared_ptr<Json_Model_Furniture> Furniture(std::string code, int setKind) {
  auto row = std::make_shared<Json_Model_Furniture>();
  row->CodeName = std::move(code);
  row->Set_Kind = setKind;
  return row;
}

// An owned record is matched to its row by the code name, so the code has to be spelled as in the
// Furniture row that it stands for.
std::shared_ptr<Json_Client_Furniture> Owned(std::string code) {
  auto r = std::make_shared<Json_Client_Furniture>();
  r->CodeName = std::move(code);
  r->Owned = true;
  return r;
}

// The opening friend is empty by default, which leaves the set to be opened by level alone. Index
// is given apart from the position in the list.
Json_Model_ShopFurnitureSlot Slot(int index, std::string code, int setKind, int openLevel, std::string openChar = "") {
  Json_Model_ShopFurnitureSlot s;
  s.Index = index;
  s.CodeName = std::move(code);
  s.Set_Kind = setKind;
  s.Open_Level = openLevel;
  s.Open_Char = std::move(openChar);
  return s;
}

// The attachment decides whether the row is a basic one: rows ending in "_0000" are left out of
// the totals, rows such as "_0001" count.
std::shared_ptr<Json_Model_Customize> Costume(std::string code, int category, std::string attachment) {
  auto r = std::make_shared<Json_Model_Customize>();
  r->CodeName = std::move(code);
  r->Category = category;
  r->Attachment = std::move(attachment);
  return r;
}

std::shared_ptr<Json_Client_Customize> OwnedCostume(std::string code) {
  auto r = std::make_shared<Json_Client_Customize>();
  r->CodeName = std::move(code);
  r->Owned = true;
  return r;
}

// Each test rewrites the data lists first and opens the popup afterwards, so the tabs and boxes it
// reads are built from the test's own rows.
class LibraryTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function. Without this check the town
    // would be loaded on top of a failed sign-in.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(3);
    // Cleared last, after the town has run, so that the tests start with the tutorial off whatever
    // the load did.
    Managers::Tutorial().IsTutorial = false;
  }
  // Opens the library; firstTab: also waits for the furniture tab to show.
  Popup_Library* Open(bool firstTab = true) {
    // Returns null if no instance exists one frame after the request, so callers assert on the
    // result before using it. With firstTab false the popup is handed back after that single
    // frame, before a tab has been chosen.
    Managers::UI().ShowPopup("Library");
    RunFrames(1);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Library");
    if (!go) return nullptr;
    // The furniture tab is chosen shortly after the popup appears. Waiting for the whole opening
    // and two frames more covers both.
    if (firstTab) RunFrames(PopupFacility::kShowFrames + 2);
    return go->GetComponent<Popup_Library>();
  }
  // Runs past the closing frames, so that a later Open starts from a closed popup and not from one
  // still on its way out.
  void CloseAll() {
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  bool IsOpen() { return Managers::UI().IsPopupVisible("Library"); }
};

TEST_F(LibraryTest, TheTabTotalsCountEachCollection) {
  DataManager& data = Managers::Data();
  // Stations: 30 skin records, 12 owned, 3 stations not found: 9/30.
  data.Client_CookwareSkinList.clear();
  // Skins 1 to 12 get State 1, the owned state. The owned count is then lowered by the three
  // stations not found: 12 - 3 = 9, and 9 / 30 fills 0.3 of the bar.
  for (int i = 0; i < 30; ++i) {
    auto skin = std::make_shared<Json_Client_Cookware_Skin>();
    skin->Index = i + 1;
    skin->State = i < 12 ? 1 : 0;
    data.Client_CookwareSkinList.push_back(skin);
  }
  // Sets the flag on every station, not just the first three, so the total does not depend on what
  // the loaded town had found.
  for (std::size_t i = 0; i < data.Client_CookwareList.size(); ++i) data.Client_CookwareList[i]->IsFound = i >= 3;
  // Costumes: 100 rows of which 8 basic, 20 owned records (basics among them): 12/92.
  data.Model_CustomizeList.clear();
  data.Client_CustomizeList.clear();
  // C_0 to C_7 are the basic rows. The owned records are C_0 to C_19 and include all eight, so
  // both sides lose eight: 20 - 8 = 12 owned of 100 - 8 = 92.
  for (int i = 0; i < 100; ++i) data.Model_CustomizeList.push_back(Costume("C_" + std::to_string(i), 0, i < 8 ? "_0000" : "_0001"));
  for (int i = 0; i < 20; ++i) data.Client_CustomizeList.push_back(OwnedCostume("C_" + std::to_string(i)));
  // No friends at all: 0/0.
  data.Client_FriendEncycList.clear();
  Popup_Library* library = Open();
  ASSERT_NE(library, nullptr);
  struct Case {
    const char* tab;
    const char* text;
    float fill;
  };
  for (const Case& c : {Case{"Cookware", "9/30", 0.3f}, Case{"Costume", "12/92", 12.0f / 92.0f}, Case{"Friend", "0/0", 0.0f}}) {
    LibraryCategory* tab = library->_categoryDic.at(c.tab);
    EXPECT_EQ(tab->_totalFillTMP->text(), c.text) << c.tab;
    EXPECT_FLOAT_EQ(tab->_totalFill->fillAmount, c.fill) << c.tab;
  }
}

TEST_F(LibraryTest, OpensOnTheFurnitureTabTwoFramesLateAndTheBackKeyStepsOutOfSubViews) {
  // Only one frame has run at this point, so the category is still the empty string. The two
  // frames that follow bring the furniture tab.
  Popup_Library* library = Open(false);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->CurrentCategory(), "");
  RunFrames(2);
  EXPECT_EQ(library->CurrentCategory(), "Furniture");
  EXPECT_EQ(library->_patternMask->sprite, "Library_Pattern_02");
  // Lets the opening finish before tabs are pressed and the popup is asked to hide.
  RunFrames(PopupFacility::kShowFrames);
  library->OnSelectCategory("Achievement");
  EXPECT_EQ(library->_patternMask->sprite, "Library_Pattern_01");
  library->OnSelectCategory("Furniture");

  // A set's list open: the back key returns to the sets and the popup stays; the next one closes.
  FurnitureEncycPanel* furniture = library->_furniturePanel;
  // Picking a set swaps the normal view for the detail view and gives the popup a back action,
  // which the next Hide uses up.
  furniture->SeletedBox(furniture->_boxList.front().Get());
  ASSERT_TRUE(furniture->_detailView->activeSelf());
  library->Hider()->Hide();
  EXPECT_TRUE(furniture->_nomalView->activeSelf());
  EXPECT_FALSE(furniture->_detailView->activeSelf());
  // A few frames pass before the check, so a close wrongly started by the first back key would
  // have had time to begin.
  RunFrames(2);
  EXPECT_TRUE(IsOpen());
  library->Hider()->Hide();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(IsOpen());

  // Pressing the tab that shows returns the panels to their lists without building them again;
  // a tab switch keeps the hidden panel's back action, so the first back key only runs it.
  library = Open();
  // The panel is fetched again because the popup was closed and reopened in between.
  furniture = library->_furniturePanel;
  // Counted before the tab is pressed again. A rebuild that added boxes without removing the old
  // ones would raise this number.
  const std::size_t boxes = furniture->_content->childCount();
  furniture->SeletedBox(furniture->_boxList.front().Get());
  library->OnSelectCategory("Furniture");
  EXPECT_TRUE(furniture->_nomalView->activeSelf());
  EXPECT_EQ(furniture->_content->childCount(), boxes);
  // The second pick sets the back action anew, since returning to the list had left the detail
  // view.
  furniture->SeletedBox(furniture->_boxList.front().Get());
  library->SelectCategory("Costume");
  // The action belongs to the furniture panel, now hidden behind the costume tab. Hide runs it
  // once and clears it, and the popup stays open.
  ASSERT_TRUE(library->eHided);
  library->Hide();
  RunFrames(2);
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(library->eHided);
}

TEST_F(LibraryTest, FurnitureSetsShowTheirOwnedShareAndLockedSetsComeLast) {
  DataManager& data = Managers::Data();
  // Kinds 1 and 2 have three rows each and kind 3 has one. Kind 4 has none, which gives the two
  // sets that use it no furniture to count.
  data.Model_FurnitureList = {Furniture("A1", 1), Furniture("A2", 1), Furniture("A3", 1), Furniture("B1", 2),
                              Furniture("B2", 2), Furniture("B3", 2), Furniture("L1", 3)};
  // Set_A owns two of three: 66.67 is cut, not rounded, to 66%, and the grey cover keeps the
  // missing third. Set_B owns three of three, so its cover is 0.
  data.Client_FurnitureList = {Owned("A1"), Owned("A2"), Owned("B1"), Owned("B2"), Owned("B3")};
  // The locked set has the lowest index on purpose. It must still end up last, while the four open
  // sets keep their index order.
  data.Model_ShopFurnitureSlotList = {Slot(1, "Set_Locked", 3, 99), Slot(2, "Set_A", 1, 1), Slot(3, "Set_B", 2, 1),
                                      Slot(4, "Set_Empty", 4, 1), Slot(5, "Set_Friend", 4, 99, "Resident_001")};
  // Level 3 lies between the opening levels 1 and 99, so only slots asking for 99 can be locked by
  // level.
  data.PlayerData()->GachaLevel = 3;
  // Set_Friend also asks for level 99. Having met its friend once is what opens it here.
  data.Client_FriendEncycList.at(0)->CurrentCount = 1;  // Resident_001 met once
  Popup_Library* library = Open();
  ASSERT_NE(library, nullptr);
  FurnitureEncycPanel* panel = library->_furniturePanel;
  std::vector<std::string> order;
  for (std::size_t i = 0; i < panel->_content->childCount(); ++i) order.push_back(panel->_content->child(i)->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Box_Set_A", "Box_Set_B", "Box_Set_Empty", "Box_Set_Friend", "Box_Set_Locked"}));
  auto box = [&](const std::string& name) { return panel->_content->FindChild(name)->GetComponent<Box_FurnitureEncyc>(); };
  EXPECT_EQ(box("Box_Set_A")->_progressTMP->text(), "66%");
  EXPECT_NEAR(box("Box_Set_A")->_thumbnailMonoChrome->fillAmount, 1.0f / 3.0f, 1e-5);
  EXPECT_FALSE(box("Box_Set_A")->_shyAnimation->activeSelf());
  EXPECT_EQ(box("Box_Set_B")->_progressTMP->text(), "100%");
  EXPECT_EQ(box("Box_Set_B")->_thumbnailMonoChrome->fillAmount, 0.0f);
  EXPECT_TRUE(box("Box_Set_B")->_shyAnimation->activeSelf());
  // No furniture: 0%, fully covered, and the shine.
  EXPECT_EQ(box("Box_Set_Empty")->_progressTMP->text(), "0%");
  EXPECT_EQ(box("Box_Set_Empty")->_thumbnailMonoChrome->fillAmount, 1.0f);
  EXPECT_TRUE(box("Box_Set_Empty")->_shyAnimation->activeSelf());
  // A set with an opening friend ignores the level; a locked set only sounds.
  EXPECT_FALSE(box("Box_Set_Friend")->IsLock());
  EXPECT_TRUE(box("Box_Set_Locked")->IsLock());
  // The same call is made on a locked and then on an open box: the first must leave the detail
  // view closed, the second must open it with the set's name.
  box("Box_Set_Locked")->OnSelected();
  EXPECT_FALSE(panel->_detailView->activeSelf());
  box("Box_Set_A")->OnSelected();
  EXPECT_TRUE(panel->_detailView->activeSelf());
  EXPECT_EQ(panel->_kindNameTMP->text(), "Set_A");

  // In German the percentage has a space.
  CloseAll();
  // The language is changed while the popup is closed, and the text is read from the boxes shown
  // after reopening.
  data.PlayerData()->Language = "German";
  library = Open();
  EXPECT_EQ(library->_furniturePanel->_content->FindChild("Box_Set_A")->GetComponent<Box_FurnitureEncyc>()->_progressTMP->text(),
            "66 %");
}

TEST_F(LibraryTest, StationsNotFoundAreSilentAndAnEpicSkinLightsItsEffect) {
  DataManager& data = Managers::Data();
  for (std::size_t i = 0; i < data.Client_CookwareList.size(); ++i) data.Client_CookwareList[i]->IsFound = i == 0;
  // The cauldron's skins: two of four owned (the default and the epic one).
  for (const auto& skin : data.Client_CookwareSkinList) skin->State = 0;
  data.Client_CookwareSkinList.at(0)->State = 1;
  data.Client_CookwareSkinList.at(3)->State = 1;
  Popup_Library* library = Open();
  library->OnSelectCategory("Cookware");
  CookwareEncycPanel* panel = library->_cookwarePanel;
  auto* cauldron = panel->_content->FindChild("Box_Cookware_Cauldron")->GetComponent<Box_CookwareEncyc>();
  auto* grill = panel->_content->FindChild("Box_Cookware_FishGrill")->GetComponent<Box_CookwareEncyc>();
  EXPECT_EQ(grill->_nameTMP->text(), "???");
  EXPECT_EQ(grill->_cookwareIcon->sprite, "Icon_FishGrill_Off");
  EXPECT_EQ(grill->_fillTMP->text(), "");
  // Selecting a station that is not found must not open the detail view, though the box itself is
  // shown in the list.
  grill->OnSelected();
  EXPECT_FALSE(panel->_detailView->activeSelf());
  EXPECT_EQ(cauldron->_fillTMP->text(), "2/4");
  EXPECT_FLOAT_EQ(cauldron->_fiil->fillAmount, 0.5f);

  cauldron->OnSelected();
  ASSERT_TRUE(panel->_detailView->activeSelf());
  EXPECT_EQ(panel->_seletedSkinNameTMP->text(), "Classic cauldron") << "the first skin shows first";
  EXPECT_EQ(panel->_seletedGradeTMP->text(), "Common");
  // The effect object is looked up once, before the epic skin is picked, so the same object can be
  // watched going on and then off.
  engine::GameObject* epicEffect = panel->_cookwareSkinEffecter->gameObject()->FindChild("Cauldron_Cauldron_03");
  ASSERT_NE(epicEffect, nullptr);
  // The detail boxes count from 0, so box 3 is the fourth skin, the epic one.
  panel->SeletedDetailBox(panel->_detailBoxList.at(3).Get());
  EXPECT_TRUE(epicEffect->activeSelf());
  EXPECT_EQ(panel->_seletedGradeTMP->text(), "Epic");
  EXPECT_FLOAT_EQ(panel->_seletedGradeImage->color.a, 0.4470588f);
  // Moving to another skin must put the earlier skin's effect out, or effects would pile up as the
  // player browses.
  panel->SeletedDetailBox(panel->_detailBoxList.at(1).Get());
  EXPECT_FALSE(epicEffect->activeSelf());
}

TEST_F(LibraryTest, CostumeGroupsCountTheirCategoriesTogetherWithoutTheBasicRow) {
  DataManager& data = Managers::Data();
  // Categories 4 and 6 share one box, so its group has five rows, two of them owned. One is taken
  // off each side: 2 - 1 = 1 and 5 - 1 = 4. Hair has just its basic row, owned, which leaves 0/0.
  data.Model_CustomizeList = {Costume("Hair_0000", 0, "_0000"), Costume("Dress_0000", 4, "_0000"),
                              Costume("Dress_0001", 4, "_0001"), Costume("DollMask_0000", 6, "_0000"),
                              Costume("DollMask_0001", 6, "_0001"), Costume("DollMask_0002", 6, "-0000")};
  data.Client_CustomizeList = {OwnedCostume("Hair_0000"), OwnedCostume("Dress_0000"), OwnedCostume("DollMask_0001")};
  Popup_Library* library = Open();
  library->OnSelectCategory("Costume");
  CostumeEncycPanel* panel = library->_costumePanel;
  auto* hair = panel->_content->FindChild("Box_Category_0")->GetComponent<Box_CostumeEncyc>();
  // The group's box is named after category 4; the masks of category 6 have no separate lookup
  // here.
  auto* dress = panel->_content->FindChild("Box_Category_4")->GetComponent<Box_CostumeEncyc>();
  EXPECT_EQ(hair->_fillTMP->text(), "0/0");
  EXPECT_EQ(hair->_fiil->fillAmount, 0.0f);
  // Five rows of dresses and masks, one basic row taken off however many there are.
  EXPECT_EQ(dress->_fillTMP->text(), "1/4");
  dress->OnSeleted();
  std::vector<std::string> listed;
  // Only activated boxes are read, as the list may hold others. The "_0000" rows and the "-0000"
  // row are left out, so two rows are listed although the count says four.
  for (auto& h : panel->_detailBoxList)
    if (h->IsActivated) listed.push_back(h->Data().CodeName);
  EXPECT_EQ(listed, (std::vector<std::string>{"Dress_0001", "DollMask_0001"}));
  EXPECT_EQ(panel->_categoryTMP->text(), "Dresses and masks");
}

}  // namespace
