// The shop's furniture tab on its own: sub-tabs and their lists, the set boxes' lock faces and
// one-time reveal, the package sub-tab rule, the house and landmark offers, the tutorial gates and
// the set and purchase popups they open by name.
#include "support/RecordFixture.h"

#include <string>
#include <tuple>
#include <vector>

#include "core/DeferredCallHelper.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/hud/badges/NoticeRules.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/input/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "server/OxtelService.h"
#include "shop/furniture/Box_Shop_FurnitureHouse.h"
#include "shop/furniture/Box_Shop_FurnitureLandmark.h"
#include "shop/furniture/Box_Shop_FurniturePackageSet.h"
#include "shop/furniture/Box_Shop_FurnitureSet.h"
#include "core/widgets/Category.h"
#include "core/widgets/scroll/SmoothLoopTextScroller.h"
#include "shop/furniture/ShopFurnitureSetPanel.h"
#include "shop/gacha/GachaType.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

using testing_support::RecordTest;

// The texts the boxes show, as the downloaded text table would give them.
const std::pair<std::string, std::string> kTexts[] = {
    {"LvOpen", "Opens at level {L}"},
    {"Invite_Resident_002", "Invite the resident first"},
    {"Set_Effect_04", "Resident calls come Replace% sooner"},
    {"Set_Effect_11", "Replace more guests per bus"},
    {"Set_Effect_Twice", "Replace now, Replace later"},
    {"Landmark_Ability", "Effect"},
};

// Fixture over the live records held by the managers. The helpers below write to those records
// directly and a box reads them when it is built or when its sub-tab is chosen, so a test normally
// sets level, notices and ownership before MakePanel or SelectCategory.
class FurnitureShopPanelTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so no test
    // runs on unbound tables. TearDown is still called in that case.
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    for (const char* name : {"Shop_FurnitureSetLearnMore", "Shop_FurniturePackageSetLearnMore",
                             "Shop_Purchase_Furniture"})
      StandInPopup::Register(name);
    // The dictionary does not belong to the fixture, so an entry added here would outlive the
    // test. TearDown erases the same keys, which is why both loops run over kTexts.
    for (const auto& [code, text] : kTexts) OxtelService::codeDict[code] = text;
    Managers::Resource().Load();
    RunFrames(60);
  }
  void TearDown() override {
    for (const auto& [code, text] : kTexts) OxtelService::codeDict.erase(code);
    TutorialManager& tutorial = Managers::Tutorial();
    tutorial.IsTutorial = false;
    // The loop walks a copy of the key list, because DeleteKey changes the manager's keys while
    // the loop is still running.
    for (TutorialKey key : std::vector<TutorialKey>(tutorial.Keys())) tutorial.DeleteKey(key);
    RecordTest::TearDown();
  }

  // Each call builds a separate panel under its own new host, so a test can make a second one to
  // imitate reopening the shop. Returns null if the template can't be instantiated. The host's
  // name is part of the paths used by the press test at the end.
  ShopFurnitureSetPanel* MakePanel() {
    engine::GameObject* host = engine::GameObject::Create("Popup_ShopHost");
    engine::GameObject* object = engine::Instantiate(ShopFurnitureSetPanel::kTemplatePath, host);
    return object ? object->GetComponent<ShopFurnitureSetPanel>() : nullptr;
  }
  // Writes the level without telling any box. A box that is already built is refreshed by leaving
  // its sub-tab and choosing it again.
  static void SetGachaLevel(int level) { Managers::Data().PlayerData()->GachaLevel = level; }
  // Adds one piece through the GameManager. A test that needs built boxes to react raises
  // eGainFurniture itself afterwards.
  static void Own(const std::string& furniture) {
    Managers::Game().UpdateFurnitureQty(furniture, 1, "Test", true, false);
  }
  // A count of 1 is enough for the resident to count as met. The code must exist in the friend
  // records, since the lookup result is used without a check.
  static void MeetResident(const std::string& code) {
    DataFinder::Library().FindClientFriendBy(code)->CurrentCount = 1;
  }
  // Hands out the shared record itself and not a copy, so setting Notice through it changes what
  // the panel reads, and a finished reveal can be read back from it.
  static std::shared_ptr<Json_Client_ShopFurnitureSlot> Slot(int index) {
    return DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(index);
  }
  // Notice 1 marks an opening as already shown; 0 on an open set makes its box play the reveal.
  // Setting all of them to 1 gives boxes that settle at once and do not block touches.
  static void SetAllNotices(int notice) {
    for (auto& slot : Managers::Data().Client_ShopFurnitureSlotList) slot->Notice = notice;
  }
  // Finds a box by its set's code name and returns null when the list has none, so callers that
  // are not sure of the set assert on the result first.
  static Box_Shop_FurnitureSet* SetBox(const std::vector<Box_Shop_FurnitureSet*>& list, const std::string& code) {
    for (auto* box : list)
      if (box->Model().CodeName == code) return box;
    return nullptr;
  }
  // Works for any box type with a GetCodeName method; the house and landmark lists both use it to
  // compare a whole row, order included.
  template <class Box>
  static std::vector<std::string> Codes(const std::vector<Box*>& list) {
    std::vector<std::string> codes;
    for (auto* box : list) codes.push_back(box->GetCodeName());
    return codes;
  }
  // Reads the object's own active flag, so a face counts as shown even while its sub-tab is
  // hidden. A null object counts as hidden, which means an EXPECT_FALSE on it also passes when the
  // object is missing.
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
  // A missing label reads as an empty string, so the comparison fails with a message instead of
  // crashing the test run.
  static std::string Text(const engine::ui::Text* t) { return t ? t->text() : std::string(); }
  static StandInPopup* Purchase() { return StandInPopup::Find("Shop_Purchase_Furniture"); }
};

// ---- sub-tabs

TEST_F(FurnitureShopPanelTest, EachSubTabShowsItsOwnPanelAndTheSameTabTwiceDoesNothing) {
  ShopFurnitureSetPanel* panel = MakePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject()->name(), "ShopFurnitureSetPanel");
  struct Case {
    const char* name;
    // A pointer to member lets each row of the table name its panel field, which the loop then
    // reads from the actual panel with the ->* operator.
    engine::GameObject* ShopFurnitureSetPanel::*shown;
  };
  const Case cases[] = {{"Furniture", &ShopFurnitureSetPanel::_panel_FurnitureSet},
                        {"Resident", &ShopFurnitureSetPanel::_panel_ResidentSet},
                        {"House", &ShopFurnitureSetPanel::_panel_House},
                        {"Landmark", &ShopFurnitureSetPanel::_panel_Landmark},
                        {"Package", &ShopFurnitureSetPanel::_panel_PackageSet}};
  // Each of the five sub-tabs is chosen in turn and all five panels are checked after it, 25 pairs
  // in all, so a panel left open by the previous choice is caught.
  for (const Case& c : cases) {
    panel->SelectCategory(c.name);
    for (const Case& other : cases) {
      // The address comparison is true only when both loops stand on the same row. Both loops must
      // take the rows by reference; with a copy in either one the addresses would differ every
      // time.
      EXPECT_EQ(Shown(panel->*other.shown), &other == &c) << c.name << " shows " << other.name;
      // Only the chosen sub-tab has the "on" look: its button sprite and its label colour.
      const Category* tab = panel->_categoryFurnitureDic.at(other.name);
      EXPECT_EQ(tab->_buttonImage->sprite, &other == &c ? "Category_On" : "Category_Off") << c.name << ": " << other.name;
      EXPECT_EQ(tab->_text->color, &other == &c ? tab->_on_text : tab->_off_text) << c.name << ": " << other.name;
    }
    EXPECT_TRUE(panel->_categoryFurnitureDic.at(c.name)->IsOn()) << c.name;
  }
  EXPECT_FALSE(panel->_categoryFurnitureDic.at("Furniture")->IsOn());

  // The same tab again builds nothing and leaves the panels alone.
  panel->SelectCategory("House");
  const std::size_t houses = panel->_boxList_FurnitureHouse.size();
  // Hiding the panel by hand makes a repeated choice detectable: if the second SelectCategory did
  // its work again, the panel would come back and the next check would fail.
  panel->_panel_House->SetActive(false);
  panel->SelectCategory("House");
  EXPECT_FALSE(Shown(panel->_panel_House));
  EXPECT_EQ(panel->_boxList_FurnitureHouse.size(), houses);

  // A name outside the five changes nothing.
  panel->SelectCategory("Landmark");
  panel->SelectCategory("Houses");
  EXPECT_TRUE(Shown(panel->_panel_Landmark));
  EXPECT_EQ(*panel->CurCategoryName(), "Landmark");
  EXPECT_TRUE(panel->_categoryFurnitureDic.at("Landmark")->IsOn());
}

TEST_F(FurnitureShopPanelTest, TheHouseLockNoticeReachesThePanelByItsObjectName) {
  MakePanel();
  // The object and the method are both found by string, so renaming either would still compile but
  // cut off the caller. This test holds both names in place.
  engine::GameObject* found = engine::GameObject::FindGlobal("ShopFurnitureSetPanel");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->SendMessage("SelectCategory", std::string("House")), 1);
  auto* panel = found->GetComponent<ShopFurnitureSetPanel>();
  EXPECT_TRUE(Shown(panel->_panel_House));
  EXPECT_FALSE(panel->_boxList_FurnitureHouse.empty());
}

TEST_F(FurnitureShopPanelTest, DuringATutorialOnlyTheGuidedResidentTabTapPasses) {
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Furniture");
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;

  // OnSeletedCategory is the tap handler and applies the tutorial gate. SelectCategory switches
  // without asking the gate, which is why other tests can call it in a tutorial with no tab key
  // set.
  panel->OnSeletedCategory("Resident");
  EXPECT_FALSE(Shown(panel->_panel_ResidentSet)) << "no key: ignored";
  tutorial.AddKey(TutorialKey::ShopSelectCategory);
  panel->OnSeletedCategory("House");
  EXPECT_FALSE(Shown(panel->_panel_House)) << "another tab: ignored";
  // A tap on the wrong tab must leave the key in place, otherwise the guided tap that follows
  // would be refused and the player would be stuck.
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::ShopSelectCategory));
  panel->OnSeletedCategory("Resident");
  EXPECT_TRUE(Shown(panel->_panel_ResidentSet));
  // The accepted tap uses up the key, so the gate is closed again for further taps until a new key
  // is added.
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::ShopSelectCategory));

  tutorial.IsTutorial = false;
  panel->OnSeletedCategory("House");
  EXPECT_TRUE(Shown(panel->_panel_House));
}

TEST_F(FurnitureShopPanelTest, TheResidentSetTutorialPointsAtTheResidentTabAfterTheStartDelay) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::ShopResidentFurnitureSet);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Furniture");
  // The panel's start delay is 0.2 s. At 0.1 s the key must still be absent, and the next 0.2 s
  // bring the total to 0.3 s, safely past the delay.
  RunFor(0.1);
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::ShopSelectCategory));
  RunFor(0.2);
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::ShopSelectCategory));
  EXPECT_FALSE(panel->_furnitureScroll->horizontal) << "the set list stops scrolling in a tutorial";
}

TEST_F(FurnitureShopPanelTest, TheTotalEffectButtonOpensTheTotalAbilityPopupOutsideTutorials) {
  ShopFurnitureSetPanel* panel = MakePanel();
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  panel->ShowTotalFurnitureAbility();
  // A few frames are run even though nothing should open, so that a popup which appears late would
  // still be noticed.
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("TotalAbility"));
  // What opens the button here is the key None being present. IsTutorial is still true, and with
  // an empty key list the same call was refused just above.
  tutorial.AddKey(TutorialKey::None);
  panel->ShowTotalFurnitureAbility();
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("TotalAbility"));
}

// ---- package sub-tab

TEST_F(FurnitureShopPanelTest, ThePackageTabShowsOnceAPackageSetFurnitureIsOwned) {
  struct Case {
    std::vector<std::string> owned;
    bool shown;
  };
  const Case cases[] = {
      {{}, false},
      {{"House_Luck"}, false},  // set kind 20 is listed among the package sets but does not count
      {{"House_Camping", "Sofa_01"}, false},
      {{"House_Chess"}, true},
      {{"House_Luck", "House_Spring"}, true},
      {{"House_HalloweenIAP"}, true},
  };
  for (const Case& c : cases) {
    GameManager& game = Managers::Game();
    // Ownership is kept by the GameManager and not by the panel, so without this reset a house
    // from an earlier row would still be owned and could show the tab in a later one.
    game.ResetFurniture();
    for (const auto& name : c.owned) Own(name);
    ShopFurnitureSetPanel* panel = MakePanel();
    engine::GameObject* tab = panel->_categoryFurnitureDic.at("Package")->gameObject();
    // The tab is first put in the opposite state, so CheckCategory has to change it. Without this,
    // a rule that does nothing would pass every row whose result matches the template's starting
    // state.
    tab->SetActive(!c.shown);
    panel->CheckCategory();
    EXPECT_EQ(Shown(tab), c.shown) << ::testing::PrintToString(c.owned);
  }
}

TEST_F(FurnitureShopPanelTest, ThePackageListFollowsTheHouseOrderAndChoosingItClearsTheNotice) {
  Own("House_Luck");
  Own("House_Chess");
  Own("House_Spring");
  Managers::Data().PlayerData()->IsSpecialPackageNotification = true;
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->CheckCategory();
  RunFrames(1);  // the red dot checks its rule on its first frame
  ASSERT_NE(panel->_packageNotice, nullptr);
  EXPECT_TRUE(Shown(panel->_packageNotice->gameObject()));
  panel->SelectCategory("Package");

  std::vector<int> indices;
  for (auto* box : panel->_boxList_PackageSet) indices.push_back(box->Model().Index);
  // House_Chess has index 3001 and was gained second, yet it comes first, so the list does not
  // follow the order of gaining. House_Luck is listed here although it would not make the tab
  // visible by itself.
  EXPECT_EQ(indices, (std::vector<int>{3001, 3004, 3006}));
  EXPECT_FALSE(Managers::Data().PlayerData()->IsSpecialPackageNotification);
  EXPECT_FALSE(Shown(panel->_packageNotice->gameObject()));
  // Dismissed, the dot stays away on a notice check even once the flag is set again.
  Managers::Data().PlayerData()->IsSpecialPackageNotification = true;
  // The event asks the notices to check their rules again. The flag is true at this point, so it
  // is the earlier choice of the tab that keeps this dot hidden.
  ObserverManager::Raise(Managers::Observer().eChackNotification);
  EXPECT_FALSE(Shown(panel->_packageNotice->gameObject()));
}

TEST_F(FurnitureShopPanelTest, ThePackageTabsRedDotFollowsTheSpecialPackageFlag) {
  // A package house is owned so that CheckCategory shows the tab that carries the dot.
  Own("House_Chess");
  for (const bool flag : {false, true}) {
    Managers::Data().PlayerData()->IsSpecialPackageNotification = flag;
    // A new panel is needed for each flag value, because the dot looks at its rule on its first
    // frame.
    ShopFurnitureSetPanel* panel = MakePanel();
    panel->CheckCategory();
    RunFrames(1);
    EXPECT_EQ(Shown(panel->_packageNotice->gameObject()), flag) << flag;
  }
}

TEST_F(FurnitureShopPanelTest, APackageSetOpensItsPopupOnlyWhenTheInkCoversTheScreen) {
  Own("House_Chess");
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Package");
  ASSERT_EQ(panel->_boxList_PackageSet.size(), 1u);
  panel->_boxList_PackageSet[0]->OnSelect();
  // One frame after the tap the ink is still on its way, so the popup must not be visible yet. The
  // wait below then gives the transition up to 5 seconds to cover the screen and open it.
  RunFrames(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_FurniturePackageSetLearnMore"));
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Shop_FurniturePackageSetLearnMore"); }, 5));
  // The chosen set is kept in a static member, because a popup opened by name has no other link to
  // the box that was tapped.
  EXPECT_EQ(ShopFurnitureSetPanel::SelectedFurnitureSet.Index, 3001);
}

TEST_F(FurnitureShopPanelTest, PackageSetsUseTheirOwnInkPatterns) {
  const std::pair<int, InkSprite> cases[] = {
      {3000, InkSprite::Pattern_38}, {3001, InkSprite::Pattern_36}, {3002, InkSprite::Pattern_34},
      {3003, InkSprite::Pattern_45}, {3004, InkSprite::Pattern_25}, {3005, InkSprite::Pattern_49},
      {3006, InkSprite::Pattern_50}, {3007, InkSprite::Pattern_14}, {0, InkSprite::Pattern_14}};
  // The mapping is static and needs no panel. Index 0 is not a package set's index, so its row
  // checks the fallback, which is the same Pattern_14 that 3007 gets.
  for (const auto& [index, pattern] : cases) EXPECT_EQ(Box_Shop_FurniturePackageSet::PatternOf(index), pattern) << index;
}

// ---- set boxes

TEST_F(FurnitureShopPanelTest, LockFacesShowTheOpeningLevelOrTheResidentWhateverTheLevel) {
  // Level 30 is well above the level 10 that Set_Lake asks for, so a set that stays locked here is
  // held back by its resident and not by the level.
  SetGachaLevel(30);
  SetAllNotices(1);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Resident");
  Box_Shop_FurnitureSet* pang = SetBox(panel->_boxList_ResidentSet, "Pang_Thumbnail_01");
  ASSERT_NE(pang, nullptr);
  EXPECT_TRUE(pang->IsLock());
  EXPECT_TRUE(Shown(pang->_lockPanel));
  EXPECT_TRUE(Shown(pang->_openResidentPanel));
  EXPECT_FALSE(Shown(pang->_openLevelPanel));
  EXPECT_EQ(Text(pang->_reqResidentTMP), "Invite the resident first");
  EXPECT_EQ(pang->_residentIcon->sprite, "Icon_Housing_Resident_002");

  SetGachaLevel(3);
  panel->SelectCategory("Furniture");
  Box_Shop_FurnitureSet* lake = SetBox(panel->_boxList_FurnitureSet, "Set_Lake");
  ASSERT_NE(lake, nullptr);
  EXPECT_TRUE(lake->IsLock());
  EXPECT_TRUE(Shown(lake->_openLevelPanel));
  EXPECT_FALSE(Shown(lake->_openResidentPanel));
  // The {L} in the text is filled with the level the set needs, 10, and not with the player's
  // current level, 3.
  EXPECT_EQ(Text(lake->_reqLevelTMP), "Opens at level 10");

  // Meeting the resident opens its set the next time the box becomes active.
  MeetResident("Resident_002");
  // Changing the friend record does not reach the built box by itself, so it still reports the old
  // state until its sub-tab is shown again.
  EXPECT_TRUE(pang->IsLock());
  // This works only because Furniture is the current sub-tab. Choosing Resident while it was
  // already current would do nothing and the box would stay locked.
  panel->SelectCategory("Resident");
  EXPECT_FALSE(pang->IsLock());
  EXPECT_TRUE(Shown(pang->_unLockPanel)) << "seen before: open at once";
}

TEST_F(FurnitureShopPanelTest, UnlockedSetsComeFirstThenLockedOnesEachInTableOrder) {
  SetGachaLevel(3);
  SetAllNotices(1);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Furniture");
  std::vector<std::string> order;
  // The order is read from the children of the content object, which is the order the player sees
  // on screen, and not from the panel's own box list.
  for (std::size_t i = 0; i < panel->_furnitureContent->childCount(); ++i)
    order.push_back(panel->_furnitureContent->child(i)->GetComponent<Box_Shop_FurnitureSet>()->Model().CodeName);
  // Set_Lake opens at level 10, so at level 3 it is one of the locked sets and stands at the end
  // of the row.
  EXPECT_EQ(order, (std::vector<std::string>{"Normal_Thumbnail_01", "Set_Cozy", "Set_Garden", "Set_Sunflower",
                                             "Set_Picnic", "Set_Lake"}));
}

TEST_F(FurnitureShopPanelTest, ANewlyOpenedSetWaitsWithTouchesBlockedThenRevealsOnce) {
  SetGachaLevel(10);
  SetAllNotices(1);
  // The end of the reveal saves the slot records, and the check on the saved file below needs a
  // folder for that file to go to.
  MakeDumpFolder();
  // Must come after SetAllNotices, which would otherwise put it back to 1 and leave nothing to
  // reveal. Level 10 exactly meets the set's requirement, so reaching the level is enough.
  Slot(8)->Notice = 0;  // "Set_Lake", just opened at level 10
  ShopFurnitureSetPanel* panel = MakePanel();
  RunFor(0.3);  // past the panel's own start-up wait
  panel->SelectCategory("Furniture");
  Box_Shop_FurnitureSet* lake = SetBox(panel->_boxList_FurnitureSet, "Set_Lake");
  ASSERT_NE(lake, nullptr);
  EXPECT_FALSE(lake->IsLock());
  EXPECT_TRUE(lake->IsUnlocking());
  EXPECT_TRUE(Shown(lake->_lockPanel));

  // The wait before the animation ends between 0.7 s and 0.8 s after the sub-tab was chosen. This
  // check lies just before that moment and the one after the next 0.1 s just past it.
  RunFor(0.7);
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches are ignored during the wait";
  EXPECT_TRUE(Shown(lake->_lockPanel));
  EXPECT_FALSE(panel->IsScroll);
  RunFor(0.1);
  EXPECT_TRUE(panel->IsScroll) << "the list moves when the animation starts";
  EXPECT_EQ(Slot(8)->Notice, 0) << "the notice is set only at the animation's end";
  ASSERT_TRUE(RunUntil([lake] { return !lake->IsUnlocking(); }, 3));
  EXPECT_FALSE(Shown(lake->_lockPanel));
  EXPECT_TRUE(Shown(lake->_unLockPanel));
  EXPECT_EQ(Slot(8)->Notice, 1);
  // A missing file gives an empty string, so the search below fails as a normal expectation.
  const std::string saved = files().ReadAllText(DumpFile("ShopFurnitureSlot")).value_or("");
  // The backslashes are part of the raw string: the slot records are stored as JSON text inside
  // another JSON string, so their quotes are escaped in the file.
  EXPECT_NE(saved.find(R"(\"Index\":8,\"Notice\":1)"), std::string::npos) << "the slot records are saved";

  // A later opening shows it open at once.
  ShopFurnitureSetPanel* again = MakePanel();
  again->SelectCategory("Furniture");
  Box_Shop_FurnitureSet* lakeAgain = SetBox(again->_boxList_FurnitureSet, "Set_Lake");
  EXPECT_FALSE(lakeAgain->IsUnlocking());
  EXPECT_TRUE(Shown(lakeAgain->_unLockPanel));
  // With Notice now 1 there is no reveal, and without a reveal the list is not moved either.
  EXPECT_FALSE(again->IsScroll);
}

TEST_F(FurnitureShopPanelTest, OnlyTheFirstOfSeveralRevealsMovesTheList) {
  SetGachaLevel(3);
  SetAllNotices(1);
  Slot(1)->Notice = 0;  // "Set_Cozy", second in the list
  Slot(2)->Notice = 0;  // "Set_Garden", third
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Furniture");
  auto* row = panel->_furnitureContent->GetComponent<engine::ui::RectTransform>();
  // Taken before any frame has run, so it is the row's position before the reveal moves it.
  const float x0 = row->anchoredPosition.x;
  Box_Shop_FurnitureSet* cozy = SetBox(panel->_boxList_FurnitureSet, "Set_Cozy");
  Box_Shop_FurnitureSet* garden = SetBox(panel->_boxList_FurnitureSet, "Set_Garden");
  ASSERT_TRUE(RunUntil([&] { return !cozy->IsUnlocking() && !garden->IsUnlocking(); }, 5));
  // One reveal moves the row left by 353. If the second reveal moved it as well, the row would end
  // at x0 - 706.
  EXPECT_FLOAT_EQ(row->anchoredPosition.x, x0 - 353);
  // The normalised position is the distance moved divided by the scrollable range: 6 * 353 + 2 *
  // 10.5 - 1080 = 1059, and 353 / 1059 is about 0.333. A value of 0 would mean the scroll view had
  // not taken over the new position and could pull the row back.
  EXPECT_NEAR(panel->_furnitureScroll->horizontalNormalizedPosition(), 353.0f / (6 * 353 + 2 * 10.5f - 1080), 1e-4)
      << "the scroll view goes on from where the reveal left the row";
  EXPECT_EQ(Slot(1)->Notice, 1);
  EXPECT_EQ(Slot(2)->Notice, 1);
}

TEST_F(FurnitureShopPanelTest, AnOpenSetOpensItsPopupWithTheSetStoredForIt) {
  SetAllNotices(1);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Furniture");
  Box_Shop_FurnitureSet* lake = SetBox(panel->_boxList_FurnitureSet, "Set_Lake");
  lake->OnSelect();
  RunFrames(2);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_FurnitureSetLearnMore")) << "a locked set does nothing";

  SetBox(panel->_boxList_FurnitureSet, "Set_Cozy")->OnSelect();
  RunFrames(2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_FurnitureSetLearnMore"));
  // The locked tap came first and must not have stored its set, so the value read here comes from
  // the second tap.
  EXPECT_EQ(ShopFurnitureSetPanel::SelectedFurnitureSet.CodeName, "Set_Cozy");
}

TEST_F(FurnitureShopPanelTest, DuringTheSetTutorialOnlyTheGuidedSetOpens) {
  struct Case {
    std::vector<TutorialKey> keys;
    const char* code;
    bool opens;
  };
  // Each tutorial key lets through one set only. HidePopup refuses even the guided set, and an
  // empty key list during a tutorial refuses everything.
  const Case cases[] = {
      {{TutorialKey::ShopFurnitureSet}, "Normal_Thumbnail_01", true},
      {{TutorialKey::ShopFurnitureSet}, "Set_Cozy", false},
      {{TutorialKey::ShopFurnitureSet}, "Pang_Thumbnail_01", false},
      {{TutorialKey::ShopResidentFurnitureSet}, "Pang_Thumbnail_01", true},
      {{TutorialKey::ShopResidentFurnitureSet}, "Normal_Thumbnail_01", false},
      {{TutorialKey::ShopFurnitureSet, TutorialKey::HidePopup}, "Normal_Thumbnail_01", false},
      {{}, "Set_Cozy", false},
  };
  for (const Case& c : cases) {
    TutorialManager& tutorial = Managers::Tutorial();
    // Keys left by the previous row would let its guided set through in this one, so they are
    // removed before the row's own keys are added.
    for (TutorialKey key : std::vector<TutorialKey>(tutorial.Keys())) tutorial.DeleteKey(key);
    tutorial.IsTutorial = true;
    for (TutorialKey key : c.keys) tutorial.AddKey(key);
    EXPECT_EQ(Box_Shop_FurnitureSet::TutorialAllows(c.code), c.opens) << c.code;
  }
  Managers::Tutorial().IsTutorial = false;
  EXPECT_TRUE(Box_Shop_FurnitureSet::TutorialAllows("Set_Cozy"));
}

TEST_F(FurnitureShopPanelTest, InTheResidentSetTutorialTheMetResidentsSetOpensItsPopup) {
  MeetResident("Resident_002");
  SetAllNotices(1);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::ShopResidentFurnitureSet);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Resident");
  Box_Shop_FurnitureSet* pang = SetBox(panel->_boxList_ResidentSet, "Pang_Thumbnail_01");
  ASSERT_NE(pang, nullptr);
  EXPECT_FALSE(pang->IsLock());
  // Lets the panel's 0.2 s start pass first, since touches are blocked during it.
  RunFor(0.3);
  pang->OnSelect();
  RunFrames(2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_FurnitureSetLearnMore"));
  // The selected set is static and may still hold a value from elsewhere, so its kind is checked
  // as well as the popup being visible.
  EXPECT_EQ(ShopFurnitureSetPanel::SelectedFurnitureSet.Set_Kind, 22);
}

// ---- houses and landmarks

TEST_F(FurnitureShopPanelTest, OffersAreSortedByTheirSetsOpeningLevelAndPackageOrSetlessRowsLeftOut) {
  auto setless = std::make_shared<Json_Model_Furniture>();
  setless->Index = 9001;
  setless->CodeName = "House_NoSet";
  setless->Set_Kind = 99;
  // The row is added before the panel exists, because the offers are built from this list when the
  // sub-tab is first chosen. No set has kind 99, so there is no opening level to sort it by.
  Managers::Data().Model_FurnitureList.push_back(setless);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("House");
  // Houses of package sets, such as House_Chess and House_Spring, are absent, and so is the added
  // House_NoSet. House_Lake, which opens at level 10, comes last.
  EXPECT_EQ(Codes(panel->_boxList_FurnitureHouse),
            (std::vector<std::string>{"House_Orchard", "House_Camping", "House_Restaurant", "House_Sunflower", "House_Lake"}));
  panel->SelectCategory("Landmark");
  EXPECT_EQ(Codes(panel->_boxList_FurnitureLandmark),
            (std::vector<std::string>{"Landmark_ClockTower", "Landmark_PangStatue", "Landmark_Windmill",
                                      "Landmark_Lighthouse", "Landmark_LakeTower"}));
  // Kind 22 is the resident set of Pang_Thumbnail_01, so resident sets count as part of the shop
  // list too.
  EXPECT_TRUE(ShopFurnitureSetPanel::CheckInShopList(22));
  EXPECT_FALSE(ShopFurnitureSetPanel::CheckInShopList(99));
}

TEST_F(FurnitureShopPanelTest, AHouseShowsExactlyOneOfLevelOwnedAndPurchase) {
  // Level 9 is one short of the level 10 that House_Lake needs, so together with the later step to
  // 10 it checks the exact boundary.
  SetGachaLevel(9);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("House");
  Box_Shop_FurnitureHouse* lake = panel->_boxList_FurnitureHouse.back();
  ASSERT_EQ(lake->GetCodeName(), "House_Lake");
  EXPECT_TRUE(Shown(lake->_openLevelPanel));
  EXPECT_FALSE(Shown(lake->_btnPurchase));
  EXPECT_FALSE(Shown(lake->_btnOwned));
  EXPECT_EQ(Text(lake->_openLvTMP), "Opens at level 10");
  EXPECT_EQ(Text(lake->_decoPointTMP), "<sprite=11>260");
  EXPECT_EQ(lake->_icon->sprite, "Icon_House_Lake");

  // Reaching the level and coming back to the sub-tab shows the purchase button.
  SetGachaLevel(10);
  // The detour through Landmark is needed because choosing House while it is current does nothing.
  // The box pointer stays valid, as coming back refreshes the boxes and does not rebuild them.
  panel->SelectCategory("Landmark");
  panel->SelectCategory("House");
  EXPECT_FALSE(Shown(lake->_openLevelPanel));
  EXPECT_TRUE(Shown(lake->_btnPurchase));

  // Gaining it turns the box owned without a rebuild.
  Own("House_Lake");
  // The piece is added before the event is raised, so a box that looks up its ownership in
  // response finds it there.
  Managers::Observer().eGainFurniture.Invoke();
  EXPECT_TRUE(Shown(lake->_btnOwned));
  EXPECT_FALSE(Shown(lake->_btnPurchase));
  EXPECT_FALSE(Shown(lake->_openLevelPanel));
}

TEST_F(FurnitureShopPanelTest, AResidentLandmarkWaitsForItsResidentWhateverTheLevel) {
  SetGachaLevel(30);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("Landmark");
  // Position 1 follows from the landmark order checked in the offers test; the assertion on the
  // code name stops this test early if that order ever changes.
  Box_Shop_FurnitureLandmark* pang = panel->_boxList_FurnitureLandmark[1];
  ASSERT_EQ(pang->GetCodeName(), "Landmark_PangStatue");
  EXPECT_TRUE(Shown(pang->_requireResident));
  EXPECT_FALSE(Shown(pang->_btnPurchase));
  EXPECT_FALSE(Shown(pang->_openLevelPanel));
  EXPECT_EQ(Text(pang->_requireResidentTMP), "Invite the resident first");
  EXPECT_EQ(pang->_residentIcon->sprite, "Icon_Housing_Resident_002");

  // A resident landmark ignores the level once its resident is met; re-checked when the sub-tab
  // is chosen again.
  SetGachaLevel(1);
  MeetResident("Resident_002");
  panel->SelectCategory("House");
  panel->SelectCategory("Landmark");
  EXPECT_FALSE(Shown(pang->_requireResident));
  EXPECT_TRUE(Shown(pang->_btnPurchase));

  Box_Shop_FurnitureLandmark* tower = panel->_boxList_FurnitureLandmark.back();
  ASSERT_EQ(tower->GetCodeName(), "Landmark_LakeTower");
  // At level 1 this landmark is held back by its level, in contrast to the resident landmark
  // above, which is open for purchase at the same level.
  EXPECT_TRUE(Shown(tower->_openLevelPanel));
  EXPECT_FALSE(Shown(tower->_requireResident));
  // The effect runs in the marquee: both copies carry it, the second one text width and the
  // spacing after the first, and the strip moves left as frames pass.
  SmoothLoopTextScroller* marquee = tower->_smoothLoopTextScroller;
  ASSERT_NE(marquee, nullptr);
  EXPECT_EQ(Text(marquee->textA.Get()), "1 more guests per bus");
  EXPECT_EQ(Text(marquee->textB.Get()), "1 more guests per bus");
  // With a width of 0 both copies would lie almost on top of each other and the position check
  // below would still pass, so the width is checked first.
  EXPECT_GT(marquee->TextWidth(), 0);
  const auto* second = marquee->textB->gameObject()->GetComponent<engine::ui::RectTransform>();
  // The offset of width plus spacing keeps the gap between the two copies constant, which lets the
  // text follow itself without a jump as the strip moves.
  EXPECT_FLOAT_EQ(second->anchoredPosition.x, marquee->TextWidth() + marquee->spacing);
  const float before = marquee->scrollContent->anchoredPosition.x;
  RunFrames(3);
  EXPECT_LT(marquee->scrollContent->anchoredPosition.x, before);
}

TEST_F(FurnitureShopPanelTest, LandmarkEffectTextsReplaceEveryReplaceWithTheValue) {
  struct Case {
    const char* effect;
    double value;
    const char* text;
  };
  // The values also fix the number format: 0.5 and 2.25 keep their decimals, while 5 is written
  // without any. Set_Effect_Twice contains the placeholder two times, so replacing just the first
  // one would fail.
  const Case cases[] = {
      {"Set_Effect_04", 0.5, "Resident calls come 0.5% sooner"},
      {"Set_Effect_11", 5, "5 more guests per bus"},
      {"Set_Effect_Twice", 2.25, "2.25 now, 2.25 later"},
      {"Landmark_Ability", 3, "Effect"},  // no "Replace": unchanged
      {"", 3, ""},                        // no landmark row: no effect text
  };
  for (const Case& c : cases) {
    Json_Model_Landmark landmark;
    landmark.Effect_Kind = c.effect;
    landmark.Value = c.value;
    EXPECT_EQ(Box_Shop_FurnitureLandmark::EffectText(landmark), c.text) << c.effect;
  }
}

TEST_F(FurnitureShopPanelTest, PurchaseButtonsOpenThePurchasePopupWithTheRowAndTheOfferKind) {
  SetGachaLevel(30);
  ShopFurnitureSetPanel* panel = MakePanel();
  panel->SelectCategory("House");
  // Level 30 opens the level-bound offers, so the first house shows its purchase button and Select
  // is allowed to go through.
  panel->_boxList_FurnitureHouse.front()->Select();
  ASSERT_NE(Purchase(), nullptr);
  ASSERT_EQ(Purchase()->initCalls.size(), 1u);
  auto [house, houseKind] = Purchase()->InitArgs<Json_Model_Furniture, GachaType>(0);
  EXPECT_EQ(house.CodeName, "House_Orchard");
  EXPECT_EQ(houseKind, GachaType::House);

  panel->SelectCategory("Landmark");
  panel->_boxList_FurnitureLandmark.back()->Select();
  ASSERT_EQ(Purchase()->initCalls.size(), 2u);
  auto [landmark, landmarkKind] = Purchase()->InitArgs<Json_Model_Furniture, GachaType>(1);
  EXPECT_EQ(landmark.CodeName, "Landmark_LakeTower");
  EXPECT_EQ(landmarkKind, GachaType::Landmark);
}

TEST_F(FurnitureShopPanelTest, EverySubTabAndEveryOfferTakesAPressAtItsCentre) {
  SetGachaLevel(30);
  MeetResident("Resident_002");
  Own("House_Chess");
  SetAllNotices(1);  // every opening shown before: no reveal blocks the touches
  ShopFurnitureSetPanel* panel = MakePanel();
  // On a screen canvas, as in the shop popup; outside the popup's frame the rows run wider than a
  // phone's screen, so a wide screen keeps every offer on it (a press off the screen is refused).
  struct WideScreen {
    // These initialisers run before the constructor body, so they hold the old size, and the
    // destructor puts it back even when an ASSERT below returns from the test early.
    int width = engine::Screen::width(), height = engine::Screen::height();
    WideScreen() { engine::Screen::SetSize(2400, height); }
    ~WideScreen() { engine::Screen::SetSize(width, height); }
  } wide;
  engine::GameObject* host = panel->gameObject()->parent();
  host->AddComponent<engine::ui::Canvas>();
  host->AddComponent<engine::ui::GraphicRaycaster>();
  host->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  // House_Chess is owned, so this makes the Package tab visible; a hidden tab could not take the
  // press in the loop below.
  panel->CheckCategory();
  RunFor(0.5);  // past the panel's start, which blocks the touches for 0.2 s
  const std::string root = "Popup_ShopHost/ShopFurnitureSetPanel/";
  for (const char* tab : {"Furniture", "Resident", "Package", "House", "Landmark"}) {
    // Presses go through the canvas at the button's centre, unlike the direct calls in the other
    // tests, so a button that is covered or off the screen is caught here.
    const engine::ui::PressResult pressed = engine::ui::Press(root + "CategoryTap/Btn_" + tab);
    ASSERT_TRUE(pressed) << tab << ": " << pressed.Describe();
    ASSERT_NE(panel->CurCategoryName(), nullptr);
    EXPECT_EQ(*panel->CurCategoryName(), tab);
  }
  std::vector<std::string> bought;
  for (const char* tab : {"House", "Landmark"}) {
    panel->SelectCategory(tab);
    engine::GameObject* content = engine::ui::FindUIObject(root + "Panel_" + tab + "/Content");
    ASSERT_NE(content, nullptr) << tab;
    auto* scroll = engine::ui::FindUIObject(root + "Panel_" + tab)->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << tab;
    const std::size_t count = content->childCount();
    for (std::size_t i = 0; i < count; ++i) {
      engine::GameObject* box = content->child(i);
      // The row scrolled so the box stands in the middle of the view (or as near as the row goes).
      if (count > 3) scroll->SetHorizontalNormalizedPosition((static_cast<float>(i) - 1) / static_cast<float>(count - 3));
      const engine::ui::PressResult pressed =
          engine::ui::Press(root + "Panel_" + tab + "/Content/" + box->name() + "/Btn_Purchase");
      ASSERT_TRUE(pressed) << box->name() << ": " << pressed.Describe();
      ASSERT_NE(Purchase(), nullptr);
      // The calls add up over the whole loop, so the last entry belongs to the press just made.
      bought.push_back(std::get<0>(Purchase()->InitArgs<Json_Model_Furniture, GachaType>(Purchase()->initCalls.size() - 1)).CodeName);
      // The popup must be fully shown before it is closed and fully hidden before the next press,
      // or it would still lie over the row and take that press itself.
      RunFrames(PopupFacility::kShowFrames + 1);
      Purchase()->Close();
      RunFrames(PopupFacility::kHideFrames + 1);
    }
  }
  // Ten different offers in row order show that each press reached its own box and that none was
  // skipped or bought twice.
  EXPECT_EQ(bought, (std::vector<std::string>{"House_Orchard", "House_Camping", "House_Restaurant", "House_Sunflower",
                                               "House_Lake", "Landmark_ClockTower", "Landmark_PangStatue",
                                               "Landmark_Windmill", "Landmark_Lighthouse", "Landmark_LakeTower"}));
}

}  // namespace
