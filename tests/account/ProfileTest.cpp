// The profile popup: stamping a reached level-up mission, the level-up road, the package offer
// after a stamp, the counts shown for decoration points and expansions, and the options' switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/Box_ProfileMission.h"
#include "account/profile/OptionSelect.h"
#include "account/profile/Popup_OptionLanguage.h"
#include "server/OxtelService.h"
#include "account/profile/Popup_Profile.h"
#include "account/profile/Profile_Main.h"
#include "account/profile/Profile_Option.h"
#include "account/profile/images/BoxView_ProfileFrame.h"
#include "account/profile/images/Box_ProfileFrame.h"
#include "account/profile/images/Box_ProfileImage.h"
#include "account/profile/images/Popup_ProfileImage.h"
#include "account/profile/images/Popup_RequireProfileImage.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/ui/RecycleScrollView.h"
#include "state/records/Json_Client_ProfileImage.h"
#include "state/records/Json_Client_Resident.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/host/Application.h"
#include "engine/io/Preferences.h"
#include "engine/text/CaseFolding.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/TutorialManager.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "state/records/Json_Client_LevelUpMission.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"

namespace {

// Base fixture for all the profile tests. On top of the signed-in server session it loads a town,
// the English texts and the resources, and its helpers change the live records and look popups up
// by name. A test writes the records first and then opens the popup, because the page is filled
// from them.
class ProfileTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the rest would run on a session that was never built.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    // Many tests compare labels with exact English strings, so a failed load ends the setup here.
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(3);
    // During a lesson the popup refuses tab changes and closes that the lesson does not admit.
    // Lessons are therefore off by default, and the lesson test turns them on itself.
    Managers::Tutorial().IsTutorial = false;
    Managers::Scene().CurrentSceneType = SceneType::Main;
    StandInPopup::Register("LevelUpBonus");
    StandInPopup::Register("IAPOpen");
  }

  // Gives the live record, not a copy, so a write through it changes what the popup and the
  // managers read. The pointer is dereferenced unchecked and needs the data that SetUp loads.
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }

  // Level 2: of the missions for level 3 (SellFood 30, Cookware_Level_Up 3, Deploy_Furniture 5)
  // the given counts and stamps.
  static void AtLevel2(const std::string& counts, const std::string& stamps, int level = 2) {
    // Only the player's level follows the argument; the record written below is the one for target
    // level 3 in any case.
    Player().Level = level;
    // Mission records are keyed by the level to be reached, so a player at level 2 works on record
    // 3.
    auto record = DataFinder::Mission().FindClientLevelUpMissionBy(3);
    ASSERT_TRUE(record);
    // Both strings hold one entry per mission, each followed by a slash. "30/3/0/" with
    // "False/True/True/" is a first mission that has its 30 of 30 but no stamp, and two others
    // that are already stamped.
    record->CurrentCount = counts;
    record->Complete = stamps;
    // Runs last so that the manager starts from the level and the record just written.
    Managers::LevelUpMission().Init();
  }

  // Shows the popup, runs enough frames for the opening to end, then finds the instance under its
  // prefixed name. The result is null if there is no such instance, so callers assert on it before
  // use.
  Popup_Profile* Open() {
    Managers::UI().ShowPopup("Profile");
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Profile");
    return go ? go->GetComponent<Popup_Profile>() : nullptr;
  }
  // Takes the short name, without the "Popup_" prefix that the instance lookup needs.
  static bool IsOpen(const char* name) { return Managers::UI().IsPopupVisible(name); }
  static Profile_Main* Page(Popup_Profile* popup) { return popup->_profilePanel.Get(); }
  // Boxes stand in the order of the record's entries: 0 to 2 are the missions, and box 3 is a
  // locked one. An index past the list throws from at().
  static Box_ProfileMission* Box(Popup_Profile* popup, int i) { return Page(popup)->_missionLists.at(i).Get(); }

  // Copies the matching lines in their order, so a result stays valid after the audit lines are
  // cleared.
  static std::vector<AuditLine> Lines(const std::string& type) {
    std::vector<AuditLine> out;
    for (const AuditLine& line : ServerManager::AuditLines())
      if (line.type == type) out.push_back(line);
    return out;
  }
  static bool Sent(const std::string& name) {
    // The names are held in one local so that begin and end below belong to the same list.
    const auto names = engine::platform::Analytics::SentNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  // Sets the two fields that the package offer depends on. The assertion leaves only this helper,
  // so after a missing row the test fails but still runs on.
  static void SetPackage(int index, int buy, int state) {
    auto row = DataFinder::Shop().FindClientShopPackageBy(index);
    ASSERT_TRUE(row) << index;
    row->Buy = buy;
    row->State = state;
  }
};

TEST_F(ProfileTest, AStampCompletesTheMissionWhenItEndsAndACloseMeanwhileIsIgnored) {
  // Two stamps are in place and the first mission is reached, so one more stamp is all the
  // level-up needs.
  AtLevel2("30/3/0/", "False/True/True/");
  // Drops whatever the setup logged, so that the single PlayTime line expected below can only come
  // from the stamp.
  ServerManager::ClearAuditLines();
  Popup_Profile* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_ProfileMission* box = Box(popup, 0);
  ASSERT_TRUE(box->_btnComplete->activeSelf()) << "a reached mission shows the complete button";
  EXPECT_FALSE(box->_clearMark->activeSelf());
  EXPECT_FALSE(Page(popup)->_isLevelUpable);
  EXPECT_EQ(Page(popup)->_btnLevelUp->sprite, "Profile_LevelUp_Off");

  box->OnComplete();
  // Half a second falls inside the stamp sequence, which must be over at the next check, about 1.2
  // seconds after the start.
  RunFor(0.5);
  EXPECT_TRUE(box->IsStampActivated());
  EXPECT_FALSE(box->_missionData->Complete) << "stamped only when the sequence ends";
  popup->OnHide();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_TRUE(IsOpen("Profile")) << "the close is ignored while the stamp shows";

  RunFor(0.7);
  EXPECT_FALSE(box->IsStampActivated());
  EXPECT_TRUE(box->_clearMark->activeSelf());
  EXPECT_EQ(DataFinder::Mission().FindClientLevelUpMissionBy(3)->Complete, "True/True/True/");
  const auto playTime = Lines("PlayTime");
  ASSERT_EQ(playTime.size(), 1u);
  // The value is the player's level and the mission's name. The event's mission number counts from
  // one, so box 0 sends mission1.
  EXPECT_EQ(playTime[0].value, "2 / SellFood");
  EXPECT_TRUE(Sent("level_2_mission1"));
  EXPECT_TRUE(Page(popup)->_isLevelUpable);
  EXPECT_EQ(Page(popup)->_btnLevelUp->sprite, "Profile_LevelUp_On");
  EXPECT_TRUE(Page(popup)->IsIconPlaying());
  // The progress counts stamps and not reached targets: the third mission is included although its
  // stored count is 0 of 5.
  EXPECT_EQ(Page(popup)->_requireProgressTMP->text(), "3 / 3");
}

TEST_F(ProfileTest, TheLevelUpRaisesTheLevelOnceOpensTheFanfareAndClosesWithoutThePackageOffer) {
  AtLevel2("30/3/0/", "False/False/True/");
  // These are the package values under which the offer is made at level 3, so its absence below is
  // due to the fanfare and not to the rows.
  SetPackage(1002, 1, 0);
  SetPackage(1004, 1, 0);
  SetPackage(1005, 1, 0);
  Popup_Profile* popup = Open();
  ASSERT_NE(popup, nullptr);
  Profile_Main* page = Page(popup);
  ServerManager::ClearAuditLines();
  page->OnLevelUp();
  RunFrames(3);
  EXPECT_EQ(Player().Level, 2) << "one mission unstamped: nothing happens";
  EXPECT_TRUE(Lines("PlayerLvUp").empty());

  for (int i : {0, 1}) {
    Box(popup, i)->OnComplete();
    // Longer than one stamp sequence, so the first stamp is finished before the second begins.
    RunFor(1.3);
  }
  ASSERT_TRUE(page->_isLevelUpable);
  // Each stamp has logged a PlayTime line of its own; clearing them leaves only the line of the
  // level-up to be counted.
  ServerManager::ClearAuditLines();
  page->OnLevelUp();
  // The second press comes with no frame in between, while the popup is still there, and must not
  // raise the level to 4.
  page->OnLevelUp();
  RunFrames(PopupFacility::kHideFrames + 4);
  EXPECT_EQ(Player().Level, 3) << "exactly one level";
  const auto up = Lines("PlayerLvUp");
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].value, "LvUp1");
  EXPECT_NE(up[0].data.find("\"prev_value\":\"2\""), std::string::npos) << up[0].data;
  EXPECT_NE(up[0].data.find("\"now_value\":\"3\""), std::string::npos) << up[0].data;
  EXPECT_NE(up[0].data.find("PlayerLevelUp"), std::string::npos) << up[0].data;
  const auto playTime = Lines("PlayTime");
  ASSERT_EQ(playTime.size(), 1u);
  EXPECT_EQ(playTime[0].value, "3");
  EXPECT_TRUE(Sent("level_3"));
  EXPECT_FALSE(IsOpen("Profile"));
  EXPECT_TRUE(IsOpen("LevelUpBonus"));
  EXPECT_FALSE(IsOpen("IAPOpen")) << "with the fanfare up the package offer stays closed";
  // The flag stays unset, so the offer has not been used up and can still be made later.
  EXPECT_FALSE(Player().IAP_Open_ADSale_Level3);
  EXPECT_EQ(Managers::LevelUpMission().CurrentMissionList.front().TargetLv, 4) << "the next level's missions";
}

TEST_F(ProfileTest, AtLevel3AStampThenACloseOffersPackage1004Once) {
  // Level 3: the missions for level 4 are SellFood 60, Cookware_Mortar_Level 3, Owned_Furniture 5.
  Player().Level = 3;
  auto record = DataFinder::Mission().FindClientLevelUpMissionBy(4);
  ASSERT_TRUE(record);
  record->CurrentCount = "60/0/0/";
  record->Complete = "False/False/False/";
  Managers::LevelUpMission().Init();
  struct Case {
    // The last row meets the conditions, and each earlier one breaks a single one of them: State
    // of 1005 is 1, Buy of 1002 is 0, or Buy of 1005 is 0. Buy of 1004 is 1 in every row.
    int buy1002, buy1004, buy1005, state1005;
    bool offered;
  };
  for (const Case c : {Case{1, 1, 1, 1, false}, Case{0, 1, 1, 0, false}, Case{1, 1, 0, 0, false}, Case{1, 1, 1, 0, true}}) {
    // The cases share one player and one record, so the flag and the stamps left by the case
    // before must be undone first.
    Player().IAP_Open_ADSale_Level3 = false;
    record->Complete = "False/False/False/";
    Managers::LevelUpMission().Init();
    SetPackage(1002, c.buy1002, 0);
    SetPackage(1004, c.buy1004, 0);
    SetPackage(1005, c.buy1005, c.state1005);
    Popup_Profile* popup = Open();
    ASSERT_NE(popup, nullptr);
    const std::size_t before = StandInPopup::Find("IAPOpen") ? StandInPopup::Find("IAPOpen")->initCalls.size() : 0;
    Box(popup, 0)->OnComplete();
    RunFor(1.3);
    popup->OnHide();
    // Waits for the length of an opening, because the offer appears only after the profile has
    // closed.
    RunFrames(PopupFacility::kShowFrames + 4);
    EXPECT_FALSE(IsOpen("Profile"));
    EXPECT_EQ(IsOpen("IAPOpen"), c.offered) << c.buy1002 << c.buy1004 << c.buy1005 << c.state1005;
    EXPECT_EQ(Player().IAP_Open_ADSale_Level3, c.offered);
    if (c.offered) {
      StandInPopup* offer = StandInPopup::Find("IAPOpen");
      ASSERT_EQ(offer->initCalls.size(), before + 1);
      // The type list has to match the arguments given to Init; the first of them is the package
      // index.
      EXPECT_EQ(std::get<0>(offer->InitArgs<int, std::function<void()>>(before)), 1004);
      offer->Close();
      RunFrames(PopupFacility::kHideFrames + 2);
      // Once offered, never again.
      record->Complete = "False/False/False/";
      Managers::LevelUpMission().Init();
      // Packages and stamps are again as in the offering case, and only the player's flag, left
      // set on purpose, holds the offer back.
      popup = Open();
      Box(popup, 0)->OnComplete();
      RunFor(1.3);
      popup->OnHide();
      RunFrames(PopupFacility::kShowFrames + 4);
      EXPECT_FALSE(IsOpen("IAPOpen"));
    }
  }
}

TEST_F(ProfileTest, DecorationPointsAndExpansionsShowTheirOwnCountsAndLockedBoxesTheirLevel) {
  // Level 1's missions: Check_Profile 1, SellFood 10, Expansion 1; level 2's hold Deploy_Furniture.
  for (auto& row : Managers::Data().Model_LevelUpMissionList)
    if (row.TargetLv == 2) {
      // Rewrites the loaded mission rows so that the third box is certain to be the expansion
      // mission. These lists have no closing slash, unlike the counts and stamps of the client
      // record.
      row.MissionName = "Check_Profile/SellFood/Expansion";
      row.SuccessCount = "1/10/1";
    }
  Player().Level = 1;
  // The box shows 4 - 1 = 3 against a target of 1, although the stored count below is 0.
  Player().MainExpansionCount = 4;
  auto record = DataFinder::Mission().FindClientLevelUpMissionBy(2);
  ASSERT_TRUE(record);
  record->CurrentCount = "0/0/0/";
  record->Complete = "False/False/False/";
  Managers::LevelUpMission().Init();
  Popup_Profile* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Box(popup, 2)->_progressCountTMP->text(), "3/1") << "the expansions less one, whatever was stored";
  EXPECT_TRUE(Box(popup, 2)->_btnComplete->activeSelf()) << "over the target: the button, not the mark";
  EXPECT_FALSE(Box(popup, 2)->_clearMark->activeSelf());
  EXPECT_TRUE(Box(popup, 3)->_lockPanel->activeSelf());
  EXPECT_EQ(Box(popup, 3)->_lockLvTMP->text(), "Lv.10");
  EXPECT_FALSE(Page(popup)->_btnAttendance->activeSelf()) << "no attendance button at level 1";
  popup->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 2);

  AtLevel2("0/0/0/", "False/False/False/");
  // Set before the popup opens, so the furniture box reads 7 of 5 from here while the record still
  // says 0.
  Managers::Data().DecoPoint = 7;
  popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Box(popup, 2)->_nameTMP->text(), "Decorate with furniture");
  EXPECT_EQ(Box(popup, 2)->_progressCountTMP->text(), "7/5");
  EXPECT_TRUE(Page(popup)->_btnAttendance->activeSelf());
}

TEST_F(ProfileTest, TheLevelUpLessonPointsAtTheFirstMissionThenAtTheCloseButtonWhichMovesItOn) {
  AtLevel2("30/3/0/", "False/True/True/");
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::LevelUp);
  // Reads the first text below the guide box, or an empty string if the box or its text is absent,
  // so a missing guide fails a comparison instead of crashing.
  auto guideText = [] {
    engine::GameObject* box = engine::GameObject::FindGlobal("UI_TutorialGuideText");
    auto texts = box ? box->GetComponentsInChildren<engine::ui::Text>() : std::vector<engine::ui::Text*>{};
    return texts.empty() ? std::string() : texts.front()->text();
  };
  Popup_Profile* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnSelectPanel(1);
  EXPECT_EQ(popup->_curCategoryNum, 0) << "no tab change during a lesson";
  popup->OnHide();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_TRUE(IsOpen("Profile")) << "the lesson does not admit the close yet";
  // The guide text is not expected at once, so the test gives it just over half a second.
  RunFor(0.6);
  EXPECT_EQ(guideText(), "This mission is done: stamp it!");
  Box(popup, 0)->OnComplete();
  RunFor(1.3);
  // The end of the stamp adds this key, and with it the lesson admits the same close that it
  // refused above.
  EXPECT_TRUE(tutorial.ContainsKey(TutorialKey::HidePopup));
  EXPECT_EQ(guideText(), "All stamped? Close your profile to go on.");
  // Read after the stamp and just before the close, so the step of one belongs to the close alone.
  const int before = tutorial.NextTutorialCount();
  popup->OnHide();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_FALSE(IsOpen("Profile"));
  EXPECT_EQ(tutorial.NextTutorialCount(), before + 1);
  tutorial.IsTutorial = false;
}

TEST_F(ProfileTest, PerMissionEventsAreSentOnlyAtTheFirstFourLevels) {
  AtLevel2("0/0/0/", "False/False/False/");
  Popup_Profile* popup = Open();
  ASSERT_NE(popup, nullptr);
  Box_ProfileMission* box = Box(popup, 1);
  // The level is read at the moment of sending, so the popup opened at level 2 serves for the
  // other levels too. Box 1 gives mission2.
  for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{
           {1, "level_1_mission2"}, {2, "level_2_mission2"}, {4, "level_4_mission2"}}) {
    Player().Level = level;
    box->CheckSendEvent();
    EXPECT_TRUE(Sent(name)) << name;
  }
  // Compares the number of events instead of looking for a name, so an event under any name at
  // level 5 would fail the test.
  const std::size_t before = engine::platform::Analytics::Sent().size();
  Player().Level = 5;
  box->CheckSendEvent();
  EXPECT_EQ(engine::platform::Analytics::Sent().size(), before);
}

// ---- portraits

class ProfileImageTest : public ProfileTest {
 protected:
  // Returns the shared client row, so setting Owned or Notice on it prepares what the chooser will
  // show.
  static std::shared_ptr<Json_Client_ProfileImage> Row(int index) {
    return DataFinder::General().FindClientProfileImageBy(index);
  }
  // Works like Open but runs four frames more, since the tests look up list cells right
  // afterwards.
  Popup_ProfileImage* OpenChooser() {
    Managers::UI().ShowPopup("ProfileImage");
    RunFrames(PopupFacility::kShowFrames + 6);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_ProfileImage");
    return go ? go->GetComponent<Popup_ProfileImage>() : nullptr;
  }
  // The type parameter hides the fixture's Box helper inside this function. The index is the
  // position in the list, not the row's Index, and the result is null if the view, the cell or the
  // component is absent.
  template <class Box>
  static Box* Cell(engine::GameObject* list, int idx) {
    auto* view = list->GetComponent<engine::ui::RecycleScrollView>();
    engine::GameObject* cell = view ? view->CellOf(idx) : nullptr;
    return cell ? cell->GetComponent<Box>() : nullptr;
  }
  // Collects the indices in list order, pictures and frames together. The default is therefore 100
  // and 200, and a confirmed change replaces one of the two.
  static std::vector<int> InUse() {
    std::vector<int> out;
    for (const auto& row : Managers::Data().Client_ProfileImageList)
      if (row->Using) out.push_back(row->Index);
    return out;
  }
};

TEST_F(ProfileImageTest, ConfirmingOnlyAFrameKeepsThePictureAndClosingMarksNewRowsSeen) {
  Row(102)->Owned = true;
  Row(102)->Notice = 1;
  Row(201)->Owned = true;
  Row(201)->Notice = 1;
  EXPECT_EQ(InUse(), (std::vector<int>{100, 200})) << "one picture and one frame in use by default";
  Popup_ProfileImage* chooser = OpenChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->_noticeIcon->activeSelf());
  EXPECT_TRUE(chooser->_noticeFrame->activeSelf());
  // A locked picture's cell is grey and opens its condition instead of being chosen.
  auto* locked = Cell<Box_ProfileImage>(chooser->_itemBoxView->gameObject(), 3);
  ASSERT_NE(locked, nullptr);
  EXPECT_FLOAT_EQ(locked->_icon->color.r, 0.5f);
  chooser->SelectCategory(1);
  // Gives the frame list time to fill after the change of category, before its second cell is
  // looked up.
  RunFrames(6);
  auto* gold = Cell<Box_ProfileFrame>(chooser->_frameBoxView->gameObject(), 1);
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->_notice->activeSelf());
  // Only a frame is chosen, so confirming must turn 200 into 201 and leave picture 100 in use.
  gold->OnSeleted();
  chooser->ConfirmPorifleImage();
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_EQ(InUse(), (std::vector<int>{100, 201})) << "the picture in use stays";
  // Both rows go from 1 to 2, the unchosen picture included: being seen does not depend on being
  // picked.
  EXPECT_EQ(Row(102)->Notice, 2);
  EXPECT_EQ(Row(201)->Notice, 2);
  EXPECT_FALSE(IsOpen("ProfileImage"));
}

TEST_F(ProfileImageTest, TheRequirementReadsEachKindOfCondition) {
  auto resident = DataFinder::Resident().FindClientResidentBy("Resident_001");
  ASSERT_TRUE(resident);
  // Three sources feed the counts: row 102 shows the resident's level (2 of 3), row 111 the
  // player's level (7 of 10), and row 112 its own stored count (6 of 10).
  resident->Level = 2;
  Player().Level = 7;
  Row(112)->CurrentCount = 6;
  struct Case {
    int index;
    const char* content;
    const char* count;  // null: hidden
  };
  for (const Case c : {Case{102, "Raise this resident's friendship level.", "( 2 / 3 )"},
                       Case{111, "Reach the player level.", "( 7 / 10 )"},
                       Case{112, "Catch fairies in the town.", "( 6 / 10 )"},
                       Case{202, "Chase trouble-makers out of the town.", "( 0 / 20 )"},
                       Case{113, "Join the Halloween festival to get it.", nullptr}}) {
    auto* require = Managers::UI().ShowPopup<Popup_RequireProfileImage>("RequireProfileImage");
    ASSERT_NE(require, nullptr);
    require->Init(DataFinder::General().FindModelProfileImageBy(c.index));
    EXPECT_EQ(require->_content->text(), c.content) << c.index;
    EXPECT_EQ(require->_countTMP->gameObject()->activeSelf(), c.count != nullptr) << c.index;
    // A null count must not reach the comparison, since comparing a std::string with a null
    // pointer is undefined.
    if (c.count) {
      EXPECT_EQ(require->_countTMP->text(), c.count) << c.index;
    }
    require->ForcedHide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

// ---- options

class OptionsTest : public ProfileTest {
 protected:
  // Opens the profile and moves to its second tab, which works only outside a lesson. Returns null
  // if the popup did not open.
  Profile_Option* OpenOptions() {
    Popup_Profile* popup = Open();
    if (!popup) return nullptr;
    popup->OnSelectPanel(1);
    return popup->_optionPanel.Get();
  }
};

TEST_F(OptionsTest, TheFrameRateSwitchesFollowOnlyThirtyOrSixtyButEveryRateIsStored) {
  Player().Framerate = 45;
  Profile_Option* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->_framerate[0]->IsOn()) << "any stored rate but 60 shows 30";
  EXPECT_FALSE(options->_framerate[1]->IsOn());
  options->ChangeFramerate(60);
  EXPECT_TRUE(options->_framerate[1]->IsOn());
  EXPECT_FALSE(options->_framerate[0]->IsOn());
  EXPECT_EQ(Player().Framerate, 60);
  // A rate without a switch of its own is applied and stored, yet the switches still show 60, the
  // last choice they know.
  options->ChangeFramerate(45);
  EXPECT_TRUE(options->_framerate[1]->IsOn()) << "switches unchanged";
  EXPECT_EQ(engine::Application::targetFrameRate(), 45);
  EXPECT_EQ(Player().Framerate, 45);
  options->ChangeFramerate(30);
  EXPECT_TRUE(options->_framerate[0]->IsOn());
  EXPECT_EQ(options->_framerate[0]->_txt->text(), "ON");
  EXPECT_EQ(options->_framerate[1]->_txt->text(), "OFF");
}

TEST_F(OptionsTest, TheNightSwitchTogglesOnlyAStoredZeroOrOne) {
  Profile_Option* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  struct Case {
    // False means that the key is absent, which must act like a stored 0: the first change turns
    // it into 1. A stored 2 is neither state, so it stays 2 and the switch stays off.
    bool stored;
    int value;
    int after;
    bool on;
  };
  for (const Case c : {Case{false, 0, 1, true}, Case{true, 0, 1, true}, Case{true, 1, 0, false}, Case{true, 2, 2, false}}) {
    engine::PlayerPrefs::DeleteKey("NightNotification");
    if (c.stored) engine::PlayerPrefs::SetInt("NightNotification", c.value);
    // The panel was filled before this case's value was written, so it has to read the preference
    // again.
    options->Init();
    EXPECT_EQ(options->_nightNotification->IsOn(), c.stored && c.value == 1);
    options->ChangeNightNotification();
    // The default of -1 tells a key that is still absent from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NightNotification", -1), c.after) << c.value;
    EXPECT_EQ(options->_nightNotification->IsOn(), c.on) << c.value;
  }
}

TEST_F(OptionsTest, TheSwitchesInvertTheStoredFlagsAndTheLanguageLabelFallsBackToEnglish) {
  Player().Notification = true;
  Player().UIAutohide = false;
  Profile_Option* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  options->ChangeNotification();
  options->ChangeUIAutohide();
  EXPECT_FALSE(Player().Notification);
  EXPECT_TRUE(Player().UIAutohide);
  EXPECT_FALSE(options->_notification->IsOn());
  EXPECT_TRUE(options->_uiAutohide->IsOn());
  // German and traditional Chinese have labels of their own; a name without one, the empty name
  // included, gets the English label.
  for (const auto& [name, label] : std::vector<std::pair<std::string, std::string>>{
           {"German", "Deutsch"}, {"ChineseTraditional", "繁體"}, {"Russian", "English"}, {"Italian", "English"}, {"", "English"}}) {
    Setting::language = name;
    options->ChangeLanguage();
    EXPECT_EQ(options->_languageTMP->text(), label) << name;
  }
}

TEST_F(OptionsTest, TheCouponAndWebShopButtonsShowOnlyBelowTheCouponVersion) {
  OxtelService::cleint_version = "1.0.0";
  struct Case {
    const char* couponVersion;  // null: none in the service data
    bool shown;
  };
  // The client is at 1.0.0, so only 1.0.1 lies above it. An equal version, a lower one or none at
  // all hides both buttons.
  for (const Case c : {Case{"1.0.1", true}, Case{"1.0.0", false}, Case{"0.9.9", false}, Case{nullptr, false}}) {
    if (c.couponVersion)
      OxtelService::ServiceData.value["coupon_version"] = c.couponVersion;
    else
      OxtelService::ServiceData.value.erase("coupon_version");
    // The profile is opened anew for each case, so that the buttons are decided from the version
    // just set.
    Profile_Option* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->_btnCoupon->activeSelf(), c.shown) << (c.couponVersion ? c.couponVersion : "none");
    EXPECT_EQ(options->_btnWebshop->activeSelf(), c.shown);
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(OptionsTest, TheSaveToastShowsAtOnceAndTheLanguageButtonsSwitchOnlyKnownNames) {
  Profile_Option* options = OpenOptions();
  ASSERT_NE(options, nullptr);
  options->OnSave();
  // No frame runs between the save and this lookup, so the message must already be there when
  // OnSave returns.
  engine::GameObject* line = engine::GameObject::FindGlobal("UI_GameMessage");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->FindChild("Txt_Message")->GetComponent<engine::ui::Text>()->text(), "Your town is saved")
      << "before any reply";

  Setting::language = "English";
  options->OpenSelectLanguage();
  RunFrames(PopupFacility::kShowFrames + 2);
  auto* chooser = Managers::UI().Popups().Instance("Popup_OptionLanguage")->GetComponent<Popup_OptionLanguage>();
  ASSERT_NE(chooser, nullptr);
  RunFor(0.1);
  for (const auto& button : chooser->_btns) EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(chooser->_panel->activeSelf());
  // The unknown name still closes the chooser; only the language is left alone.
  chooser->SelecctLanguage("Klingon");
  RunFrames(PopupFacility::kHideFrames + 2);
  EXPECT_EQ(Setting::language, "English") << "an unknown name changes nothing";
  EXPECT_FALSE(IsOpen("OptionLanguage"));
  // Button names may be short codes or language names, and each has a fixed number. A name without
  // a button gives -1.
  for (const auto& [button, number] : std::vector<std::pair<std::string, int>>{
           {"KR", 0}, {"TW", 4}, {"German", 5}, {"Thai", 9}, {"Russian", -1}})
    EXPECT_EQ(Popup_OptionLanguage::LanguageNumber(button), number) << button;
  options->OpenSelectLanguage();
  RunFrames(PopupFacility::kShowFrames + 2);
  // The pointer from the first opening is used again, which relies on the popup keeping its
  // instance between openings.
  chooser->SelecctLanguage("German");
  // The setting is compared without regard to case, while the player's record must hold the name
  // exactly as it was chosen.
  EXPECT_EQ(engine::text::ToLowerAscii(Setting::language), "german");
  EXPECT_EQ(Player().Language, "German");
  EXPECT_EQ(options->_languageTMP->text(), "Deutsch");
}

}  // namespace
