// The celebrity screens: the list's cells by unlock condition, the free unlock with its
// announcement, the levels shown, the information popup's ability rows and the tutorial's way
// through them.
#include "restaurant/StationSceneFixture.h"

#include "core/popups/PopupFacility.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "restaurant/popups/Box_CelebInfo.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "restaurant/popups/CelebRecruitTutorialHandler.h"
#include "restaurant/popups/Popup_CelebInfo.h"
#include "restaurant/popups/Popup_CelebPurchaseConfirm.h"
#include "restaurant/popups/Popup_CelebRecruit.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::StationSceneTest;

// Runs the celebrity screens through the real popup facility and reads the resulting widgets back.
// The tests first edit the shared table rows, client records and player values in
// Managers::Data(), then open a popup, since the cells take their state from that data when they
// are initialised. Clicks go either through engine::ui::Press with a hierarchy path or straight to
// a cell's handler. The effects are then read from the records, the audit lines, the tutorial keys
// and the popups that open in turn.
class CelebRecruitTest : public StationSceneTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so that the celebrity data and the texts below are laid over the
    // state it prepares.
    StationSceneTest::SetUp();
    LoadTable("Guest_Celeb", Managers::Data().Model_GuestCelebList);
    LoadRecords("Guest_Celeb", Managers::Data().Client_GuestCelebList);
    // Fixed texts keep the expected strings independent of the real translations. The placeholders
    // are filled by the cells: "Lv.{L}" with 10 becomes "Lv.10", and "Get it in Replace" with
    // Season_Pass_Name_01 becomes "Get it in the season pass".
    OxtelService::codeDict = {{"Unlock_Celeb_DecoPoint", "Deco points"},
                              {"Unlock_Celeb_Season_Pass", "Get it in Replace"},
                              {"Season_Pass_Name_01", "the season pass"},
                              {"Celeb_Event_Halloween25", "the pumpkin event"},
                              {"LvOpen", "Lv.{L}"},
                              {"Set_Effect_01", "Price +Replace%"},
                              {"Set_Effect_16", "Tip xReplace"}};
  }

  // Waits until a popup that was already asked for reaches the Shown state, then returns its
  // component. The name comes without the "Popup_" prefix, which Instance adds. A timeout is only
  // a non-fatal failure and a popup without an instance gives null, so callers assert the result
  // before using it.
  template <class P>
  P* Open(const std::string& name) {
    EXPECT_TRUE(RunUntil([&] { return Managers::UI().Popups().StateOf(Instance(name)) == PopupFacility::State::Shown; }, 2))
        << name;
    return Instance(name) ? Instance(name)->template GetComponent<P>() : nullptr;
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  Popup_CelebRecruit* OpenList() {
    Managers::UI().ShowPopup("CelebRecruit");
    return Open<Popup_CelebRecruit>("CelebRecruit");
  }
  // Hands out the table row itself and not a copy, so a test can change a condition or a maximum
  // level before the popup reads it. An unknown index throws, which fails the test, as there is no
  // row to refer to.
  static Json_Model_Guest_Celeb& Row(int index) {
    for (auto& row : Managers::Data().Model_GuestCelebList)
      if (row.Index == index) return row;
    throw std::out_of_range("row");
  }
  static std::shared_ptr<Json_Client_Guest_Celeb> Record(int index) { return DataFinder::Guest().FindClientCelebIdxBy(index); }
  static bool Shown(engine::ui::Button* b) { return b->gameObject()->activeSelf(); }
};

TEST_F(CelebRecruitTest, EachCellShowsWhatItsUnlockConditionAllows) {
  Json_Client_Player& player = *Managers::Data().PlayerData();
  // One level below the 10 that Celeb_004 asks for, so its cell has to show the requirement and
  // not the free button.
  player.Level = 9;
  Row(3).ReqValue = 50;  // "Decopoint"
  Row(7).OpenCondition = "Decopoint";
  Row(7).ReqValue = 50;
  Row(2).OpenCondition = "PlayerLv";  // the diamond button whatever the condition
  // Ten short of the 50 set above, which gives the "(40/50)" in the texts of Celeb_003 and
  // Celeb_007.
  Managers::Data().DecoPoint = 40;

  Popup_CelebRecruit* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->BoxList().size(), 7u);
  std::vector<std::string> order;
  // The code names are collected in list order, so the comparison checks the sorting as well as
  // the content.
  for (const Box_CelebRecruit* box : list->BoxList()) order.push_back(box->ModelData.CodeName);
  EXPECT_EQ(order, (std::vector<std::string>{"Celeb_001", "Celeb_002", "Celeb_003", "Celeb_004", "Celeb_005",
                                             "Celeb_006", "Celeb_007"}));

  struct Case {
    const char* celeb;
    bool free, diamond;
    std::string description;  // empty: hidden
  };
  // A cell offers the free button, the diamond button or a description, and in this table exactly
  // one of the three. The description names what is still lacking.
  const std::vector<Case> cases = {
      {"Celeb_001", true, false, ""},
      {"Celeb_002", false, true, ""},
      {"Celeb_003", false, false, "Deco points\n<sprite=11>(40/50)"},
      {"Celeb_004", false, false, "<sprite=6> Lv.10"},
      {"Celeb_005", false, false, "Get it in the season pass"},
      {"Celeb_006", false, false, "Get it in the pumpkin event"},
      {"Celeb_007", false, false, "Deco points\n<sprite=11>(40/50)"},
  };
  for (const Case& c : cases) {
    const Box_CelebRecruit* box = list->FindBox(c.celeb);
    ASSERT_NE(box, nullptr) << c.celeb;
    EXPECT_EQ(Shown(box->_btnFree), c.free) << c.celeb;
    EXPECT_EQ(Shown(box->_btnDiamond), c.diamond) << c.celeb;
    // The expected text doubles as the visibility flag: an empty one means that the text object
    // must be inactive, and its content is then not compared.
    EXPECT_EQ(box->_txtDescription->gameObject()->activeSelf(), !c.description.empty()) << c.celeb;
    if (!c.description.empty()) {
      EXPECT_EQ(box->_txtDescription->text(), c.description) << c.celeb;
    }
    EXPECT_FALSE(box->_ownedMark->activeSelf()) << c.celeb;
    EXPECT_FALSE(box->_txtLevel->gameObject()->activeSelf()) << c.celeb;
  }
  EXPECT_EQ(list->FindBox("Celeb_002")->_txtPrice->text(), "<sprite=1> 300");

  // Met conditions show the free button.
  Managers::Data().DecoPoint = 50;
  // Both values now equal their requirement, 50 of 50 points and level 10 of 10, so this also
  // checks that the limits are inclusive.
  player.Level = 10;
  for (const char* celeb : {"Celeb_003", "Celeb_004", "Celeb_007"}) {
    Box_CelebRecruit* box = list->FindBox(celeb);
    // Init is run again on the open cell with its own row, so that it evaluates its condition
    // against the new values without reopening the list.
    box->Init(box->ModelData);
    EXPECT_TRUE(Shown(box->_btnFree)) << celeb;
    EXPECT_FALSE(box->_txtDescription->gameObject()->activeSelf()) << celeb;
  }
}

TEST_F(CelebRecruitTest, TheFreeButtonUnlocksAndAnnouncesAndOwnedCellsShowTheirLevel) {
  // Ownership and level are written before the list opens, because its cells read the records
  // while they are built.
  Record(3)->Celeb_Get = true;
  Record(3)->Celeb_Lv = 5;
  Record(4)->Celeb_Get = true;
  Record(4)->Celeb_Lv = 2;
  Popup_CelebRecruit* list = OpenList();
  ASSERT_NE(list, nullptr);
  struct Level {
    const char* celeb;
    const char* text;
  };
  // Level 5 reads "MAX" instead of a number, while level 2 is shown as it is.
  for (const Level& l : {Level{"Celeb_003", "MAX"}, Level{"Celeb_004", "Lv 2"}}) {
    const Box_CelebRecruit* box = list->FindBox(l.celeb);
    EXPECT_EQ(box->_txtLevel->text(), l.text) << l.celeb;
    EXPECT_TRUE(box->_ownedMark->activeSelf()) << l.celeb;
    EXPECT_FALSE(Shown(box->_btnFree) || Shown(box->_btnDiamond)) << l.celeb;
    EXPECT_FALSE(box->_txtDescription->gameObject()->activeSelf()) << l.celeb;
  }

  // Drops the lines logged so far, so that an audit line found below can only come from the press.
  ServerManager::ClearAuditLines();
  const auto press = engine::ui::Press("Popup_CelebRecruit/Container/Scroll View/Content/Box_Celeb_001/Btn_Free");
  ASSERT_TRUE(press) << press.Describe();
  // No frames run between the press and these checks: the record and the cell must both have
  // changed by the time the click handler returns.
  EXPECT_TRUE(Record(1)->Celeb_Get);
  const Box_CelebRecruit* box = list->FindBox("Celeb_001");
  EXPECT_TRUE(box->_ownedMark->activeSelf());
  EXPECT_FALSE(Shown(box->_btnFree));
  bool audited = false;
  for (const auto& a : ServerManager::AuditLines())
    audited = audited || (a.type == "Celeb_UserLevel" && a.value == "1");
  EXPECT_TRUE(audited);
  // Only the appearance of the announcement matters here, so the plain component base is asked for
  // and no popup class is needed.
  ASSERT_NE(Open<engine::Component>("CelebUnlocked"), nullptr);
}

TEST_F(CelebRecruitTest, TheInformationListsOneAbilityRowPerLevelUpToTheMaximum) {
  // One entry in stats and reached per expected row. An empty stats entry leaves that row's text
  // unchecked, and reached tells whether the celebrity's level has got to the row: level 2 of 3
  // gives true, true, false.
  struct Case {
    int index;
    int maxLv, level;
    std::vector<std::string> stats;
    std::vector<bool> reached;
    std::string levelText;
  };
  const std::vector<Case> cases = {
      // Celeb_001: "Set_Effect_01" 1 and 1, shown times 100.
      {1, 3, 2, {"Price +<color=#3DA342>100</color>%", "", "Price +<color=#3DA342>200</color>%"}, {true, true, false},
       "Lv 2 / 3"},
      {2, 5, 5,
       {"Tip x<color=#3DA342>2</color>", "", "Price +<color=#3DA342>200</color>%", "Tip x<color=#3DA342>1</color>", ""},
       {true, true, true, true, true},
       "Lv 5 / 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The maximum decides the number of rows: 3 gives three and 5 gives five. It has to be set
    // before ShowPopup below, because the lambda captures a copy of the row.
    Row(c.index).Max_Lv = c.maxLv;
    Record(c.index)->Celeb_Lv = c.level;
    Record(c.index)->Celeb_Get = true;
    Managers::UI().ShowPopup("CelebInfo", [row = Row(c.index)] {
      SendPopupInit(Managers::UI().Popups().Instance("Popup_CelebInfo"), row);
    });
    Popup_CelebInfo* info = Open<Popup_CelebInfo>("CelebInfo");
    ASSERT_NE(info, nullptr);
    RunFrames(3);
    // A fatal check, since the loop below indexes the box list by the expected size.
    ASSERT_EQ(info->BoxList().size(), c.stats.size());
    for (std::size_t i = 0; i < c.stats.size(); ++i) {
      const Box_CelebInfo* row = info->BoxList()[i];
      if (!c.stats[i].empty()) {
        EXPECT_EQ(row->_txtStats->text(), c.stats[i]) << i;
      }
      // Rows count from 0 but levels from 1, so the first row asks for level 1.
      EXPECT_EQ(row->_txtReqLevel->text(), std::to_string(i + 1));
      EXPECT_EQ(row->_lockedMark->activeSelf(), !c.reached[i]) << i;
      EXPECT_EQ(row->_imgPanel->sprite, c.reached[i] ? Box_CelebInfo::kEnabledPanel : Box_CelebInfo::kDisabledPanel);
    }
    EXPECT_EQ(info->_txtLevel->text(), c.levelText);
    EXPECT_TRUE(info->_dialog->activeSelf());
    EXPECT_FALSE(info->_btnSeasonPass->gameObject()->activeSelf());
    // The next case opens the same popup with another celebrity, so this one gets eight frames to
    // close first.
    info->Hide();
    RunFrames(8);
  }
}

// Follows the tutorial keys through the whole path. The CelebRecruit key is used up when the list
// opens, comes back after the announcement closes, and goes for good when the information closes.
// HidePopup then takes its place and lets the close button work.
TEST_F(CelebRecruitTest, TheTutorialLeadsFromTheFreeButtonThroughTheInformationToTheClose) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // The key has to be there before the list opens, because opening is what starts the handler and
  // fixes the scrolling.
  tutorial.AddKey(TutorialKey::CelebRecruit);
  Popup_CelebRecruit* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->_scrollRect->vertical) << "no scrolling in a tutorial";
  RunFrames(2);
  auto* handler = list->gameObject()->GetComponent<CelebRecruitTutorialHandler>();
  ASSERT_EQ(handler->TargetBox(), list->FindBox("Celeb_001"));
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::CelebRecruit));

  // Closing is refused until the step says so.
  ASSERT_TRUE(engine::ui::Press("Popup_CelebRecruit/Container/Btn_Close"));
  // The same number of frames in which the permitted close further down completes, so a close that
  // had been accepted would show by now.
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CelebRecruit"));

  handler->TargetBox()->OnFreeButtonClicked();
  ASSERT_NE(Open<engine::Component>("CelebUnlocked"), nullptr);
  // Hiding the announcement is the step that moves the tutorial on. The key is checked right after
  // it, with no frames in between.
  Instance("CelebUnlocked")->GetComponent<PopupBase>()->Hide();
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::CelebRecruit)) << "the cell prompt gives the key back";

  handler->TargetBox()->ShowCelebInfoPopup();
  Popup_CelebInfo* info = Open<Popup_CelebInfo>("CelebInfo");
  ASSERT_NE(info, nullptr);
  info->Hide();
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::CelebRecruit));
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::HidePopup));
  RunFrames(8);

  // Taken just before the press, so the check at the end counts only the single advance that
  // closing brings.
  const int advances = tutorial.NextTutorialCount();
  const auto press = engine::ui::Press("Popup_CelebRecruit/Container/Btn_Close");
  ASSERT_TRUE(press) << press.Describe();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CelebRecruit"));
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::HidePopup));
  EXPECT_EQ(tutorial.NextTutorialCount(), advances + 1);
}

TEST_F(CelebRecruitTest, TheDiamondButtonAsksFirstAndTooFewDiamondsOnlyShowTheShortage) {
  // 100 against the price of 300, so the purchase has to fail at the question and not at the
  // button.
  Managers::Game().PlayerCash = 100;
  Popup_CelebRecruit* list = OpenList();
  ASSERT_NE(list, nullptr);
  const auto press = engine::ui::Press("Popup_CelebRecruit/Container/Scroll View/Content/Box_Celeb_002/Btn_Diamond");
  ASSERT_TRUE(press) << press.Describe();
  auto* confirm = Open<Popup_CelebPurchaseConfirm>("CelebPurchaseConfirm");
  ASSERT_NE(confirm, nullptr);
  RunFrames(3);
  // The question holds the very cell that was pressed, not a copy of it.
  EXPECT_EQ(confirm->SelectedBox(), list->FindBox("Celeb_002"));
  EXPECT_EQ(confirm->Price(), 300);
  EXPECT_EQ(confirm->_txtPrice->text(), "<sprite=1>300");

  // Cleared so that an empty list afterwards proves that pressing Buy logged nothing.
  ServerManager::ClearAuditLines();
  ASSERT_TRUE(engine::ui::Press("Popup_CelebPurchaseConfirm/Container/Btn_Buy"));
  RunFrames(5);
  EXPECT_NE(StandInPopup::Find("Shop_NotEnough_Moneys"), nullptr);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CelebPurchaseConfirm")) << "short: the question stays";
  EXPECT_TRUE(ServerManager::AuditLines().empty()) << "no diamond call";
  EXPECT_FALSE(Record(2)->Celeb_Get);
}

}  // namespace
