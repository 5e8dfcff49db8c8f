// The profile cards: portrait and frame in use, the level-up mission bar, the badge and the press.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "HudSceneFixture.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/hud/UI_Profile.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/ui/Graphic.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "world/characters/SpineController.h"

using testing_support::HudTest;

namespace {

// Builds a small scene from JSON text with the player's own card and the visited player's card,
// and checks what they draw. The cards read shared data: the mission list, the profile image list
// and, for the visited card, the statics of PlayerLogic. SetUp fills the player's data before it
// loads the scene, because the first frame already draws from it. Most tests then replace a list
// whole, call the card's check method and read back texts, fill amounts, sprites and active flags.
std::string CardObject(const std::string& root, const std::string& type, const std::string& fields) {
  // The type name is used both as the object's name and as its component's type, so the references
  // to the children can be built from it.
  const std::string p = root + "/" + type;
  // Doubled braces come out of fmt as single ones. The extra fields follow the last common field
  // directly, so a non-empty text must begin with its own comma.
  return fmt::format(
      R"({{"name": "{0}", "layer": 5, "components": [{{"type": "RectTransform"}}, {{"type": "{0}", "fields": {{"_name": {{"ref": "{1}/Txt_Name"}}, "_spineProfile": {{"ref": "{1}/Spine"}}, "_imageProfile": {{"ref": "{1}/Image"}}, "_frameProfile": {{"ref": "{1}/Frame"}}{2}}}}}], "children": [
        {{"name": "Spine", "components": [{{"type": "SkeletonGraphic"}}, {{"type": "SpineController"}}]}},
        {{"name": "Image", "components": [{{"type": "Image"}}]}},
        {{"name": "Frame", "components": [{{"type": "Image"}}]}},
        {{"name": "Txt_Name", "components": [{{"type": "Text"}}]}},
        {{"name": "Txt_Level", "components": [{{"type": "Text"}}]}},
        {{"name": "Notice", "active": false}},
        {{"name": "Fill", "components": [{{"type": "Image"}}]}},
        {{"name": "Reached", "components": [{{"type": "Image"}}]}},
        {{"name": "Seg1"}}, {{"name": "Seg2"}}, {{"name": "Seg3"}}, {{"name": "Seg4"}}]}})",
      type, p, fields);
}

std::string CardSceneText() {
  const std::string p = "Canvas/UI_Profile";
  // This text passes through fmt and needs doubled braces. The one for the other card below is
  // used as it stands and has single ones.
  const std::string profileFields = fmt::format(
      R"(, "_popupName": "Profile", "_profileNotice": {{"ref": "{0}/Notice"}}, "_missionProgress": {{"ref": "{0}/Fill"}}, "_completeableProgress": {{"ref": "{0}/Reached"}}, "_segmentLists": [{{"ref": "{0}/Seg1"}}, {{"ref": "{0}/Seg2"}}, {{"ref": "{0}/Seg3"}}, {{"ref": "{0}/Seg4"}}])",
      p);
  const std::string otherFields = R"(, "_levelTMP": {"ref": "Canvas/UI_OtherProfile/Txt_Level"})";
  return fmt::format(R"({{"name": "CardScene", "objects": [
  {{"name": "Canvas", "layer": 5, "components": [{{"type": "RectTransform"}}, {{"type": "Canvas"}}, {{"type": "GraphicRaycaster"}}], "children": [
    {0},
    {1}]}}]}})",
                     CardObject("Canvas", "UI_Profile", profileFields),
                     CardObject("Canvas", "UI_OtherProfile", otherFields));
}

// Every record is owned; a test that needs a locked image clears Owned itself. Notice 1 marks a
// new image that raises the badge, 2 one already confirmed; 0 raises no badge either.
std::shared_ptr<Json_Client_ProfileImage> Record(int32_t index, bool usingIt, int32_t notice = 0) {
  auto r = std::make_shared<Json_Client_ProfileImage>();
  r->Index = index;
  r->Owned = true;
  r->Using = usingIt;
  r->Notice = notice;
  return r;
}

// The counts and Complete are independent. 5 of 5 with Complete false is a mission waiting to be
// claimed; with Complete true it has been claimed.
LevelUpMissionData Mission(int32_t current, int32_t success, bool complete) {
  LevelUpMissionData m;
  m.MissionName = "Test_Mission";
  m.CurrentCount = current;
  m.SuccessCount = success;
  m.Complete = complete;
  return m;
}

class ProfileCardTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    DataManager& data = Managers::Data();
    for (const auto& table : ModelCatalog::Tables()) {
      if (std::string(table.key) != "ProfileImage") continue;
      auto text = engine().resources.LoadText("tables/ProfileImage.json");
      // A fatal failure here ends SetUp, and GoogleTest then skips the test body.
      ASSERT_TRUE(text && table.bind(data, *text));
    }
    player->Name_Player = "Mochi";
    // 100 is a portrait and 201 a frame; both kinds share one list, each with its own image in
    // use.
    data.Client_ProfileImageList = {Record(100, true), Record(201, true)};
    // One claimed, one reached but unclaimed and one unfinished mission, so the two fills of the
    // bar get different values.
    missions().CurrentMissionList = {Mission(5, 5, true), Mission(5, 5, false), Mission(1, 5, false)};
    // The resource root is kept across LoadSceneText and set again, so that the Load below reads
    // from the usual place.
    const std::string root = engine().resources.Root();
    LoadSceneText(CardSceneText(), "CardScene");
    engine().resources.SetRoot(root);
    Audio();
    Managers::Resource().Load();
    card_ = Get<UI_Profile>("Canvas/UI_Profile");
    other_ = Get<UI_OtherProfile>("Canvas/UI_OtherProfile");
    // Added in the order 1 to 4, so entry 0 of Dividers() is Seg1.
    for (int i = 1; i <= 4; ++i) segments_.push_back(Find("Canvas/UI_Profile/Seg" + std::to_string(i)));
    // Lets the cards draw by themselves; the first test relies on this and calls no draw method.
    RunFor(1);
  }
  static LevelUpMissionManager& missions() { return Managers::LevelUpMission(); }
  template <class T>
  T* Part(const std::string& card, const std::string& name) const {
    // A card name other than "UI_Profile" selects the visited card. The child must exist, as the
    // result of Find is used at once.
    return (card == "UI_Profile" ? card_->gameObject() : other_->gameObject())->Find(name)->GetComponent<T>();
  }
  // For children that are only switched on and off and have no component to ask for, such as
  // Notice.
  engine::GameObject* PartObject(const std::string& card, const std::string& name) const {
    return (card == "UI_Profile" ? card_->gameObject() : other_->gameObject())->Find(name);
  }
  std::vector<bool> Dividers() const {
    std::vector<bool> out;
    for (engine::GameObject* s : segments_) out.push_back(s->activeSelf());
    return out;
  }
  static std::string IconName(const std::string& name) {
    // The icon's code name is looked up in the atlas, since images hold the sprite's own name. A
    // missing icon gives a readable text that makes the comparison fail, instead of a null access.
    const auto sprite = Managers::Resource().GetSprite(AtlasType::Icon, name);
    return sprite ? sprite->name : "(missing " + name + ")";
  }

  UI_Profile* card_ = nullptr;
  UI_OtherProfile* other_ = nullptr;
  std::vector<engine::GameObject*> segments_;
};

TEST_F(ProfileCardTest, TheFirstFrameDrawsNameBarAndBadge) {
  // The card has made itself known to UIManager without a call from the test.
  EXPECT_EQ(Managers::UI().Profile.Get(), card_);
  EXPECT_EQ(Part<engine::ui::Text>("UI_Profile", "Txt_Name")->text(), "Mochi");
  // Three missions, one complete: two dividers and a third of the bar.
  EXPECT_EQ(Dividers(), (std::vector<bool>{true, true, false, false}));
  // Fill counts claimed missions, 1 of 3. Reached also counts the one waiting to be claimed, so 2
  // of 3.
  EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Fill")->fillAmount, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Reached")->fillAmount, 2.0f / 3.0f);
  EXPECT_TRUE(PartObject("UI_Profile", "Notice")->activeSelf());  // one mission can be claimed
}

TEST_F(ProfileCardTest, TheBarFollowsTheMissionList) {
  struct Case {
    std::vector<LevelUpMissionData> list;
    std::vector<bool> dividers;
    float fill;
  };
  // n missions need n - 1 dividers: one mission shows none, two show one. Seven would need six,
  // but the card has four, so all four show. The empty list must give 0 and not a division by
  // zero.
  const Case cases[] = {
      {{Mission(0, 5, false)}, {false, false, false, false}, 0},
      {{Mission(5, 5, true), Mission(5, 5, true)}, {true, false, false, false}, 1},
      {{}, {false, false, false, false}, 0},  // no missions: an empty bar
      {std::vector<LevelUpMissionData>(7, Mission(5, 5, true)), {true, true, true, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size());
    missions().CurrentMissionList = c.list;
    card_->CheckProgressMission();
    EXPECT_EQ(Dividers(), c.dividers);
    EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Fill")->fillAmount, c.fill);
  }
  // At the top level every divider hides and both fills keep their values.
  missions().CurrentMissionList = {Mission(0, 5, false), Mission(5, 5, true), Mission(5, 5, true)};
  card_->CheckProgressMission();
  // Drawn normally, the next list would set both fills to 0 of 1. Finding 2/3 afterwards proves
  // that they were not touched.
  missions().IsMaxLevel = true;
  missions().CurrentMissionList = {Mission(0, 5, false)};
  card_->CheckProgressMission();
  EXPECT_EQ(Dividers(), (std::vector<bool>{false, false, false, false}));
  EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Fill")->fillAmount, 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Reached")->fillAmount, 2.0f / 3.0f);
}

TEST_F(ProfileCardTest, PortraitsAndFramesInUse) {
  struct Case {
    std::vector<int32_t> usedIndexes;
    const char* skeleton;  // the character loaded, or null for the icon view
    const char* icon;      // the portrait icon's code name
    const char* frame;
  };
  // The list mixes portraits and frames. 100 and 101 are portraits drawn as a skeleton, 104 is one
  // drawn as an icon; 201 and 203 are frames. Without a frame in use the basic one is shown.
  const Case cases[] = {
      {{100, 201}, "Player", nullptr, "ProfileFrame_Gold"},
      {{101}, "Partner", nullptr, "ProfileFrame_Basic"},
      {{203, 104}, nullptr, "ProfileImage_Resident_003", "ProfileFrame_Xmas25"},
      {{}, nullptr, nullptr, "ProfileFrame_Basic"},  // nothing in use: no portrait shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usedIndexes.size() ? c.usedIndexes[0] : 0);
    auto& list = Managers::Data().Client_ProfileImageList;
    // All records start unused, so nothing in use is carried over from the row before. The card
    // itself is not reset: the third row also checks that the skeleton view of the second is
    // switched off.
    list = {Record(100, false), Record(101, false), Record(104, false), Record(201, false), Record(203, false)};
    for (auto& r : list)
      for (int32_t used : c.usedIndexes)
        if (r->Index == used) r->Using = true;
    card_->ChangeProfileImage();
    engine::GameObject* spine = PartObject("UI_Profile", "Spine");
    engine::GameObject* image = PartObject("UI_Profile", "Image");
    EXPECT_EQ(spine->activeSelf(), c.skeleton != nullptr);
    if (c.skeleton) {
      EXPECT_EQ(spine->GetComponent<SpineController>()->CharacterName(), c.skeleton);
    }
    EXPECT_EQ(image->activeSelf(), c.icon != nullptr);
    if (c.icon) {
      EXPECT_EQ(image->GetComponent<engine::ui::Image>()->sprite, IconName(c.icon));
    }
    EXPECT_EQ(Part<engine::ui::Image>("UI_Profile", "Frame")->sprite, IconName(c.frame));
  }
}

TEST_F(ProfileCardTest, TheVisitedCardShowsTheVisitedPlayer) {
  auto visited = std::make_shared<Json_Client_Player>();
  visited->Name_Player = "Neighbour";
  visited->Level = 17;
  // These are statics and outlive the test, so they are reset at its end. The checks between are
  // non-fatal and cannot skip that reset.
  PlayerLogic::OtherPlayer_PlayerData = visited;
  PlayerLogic::OtherPlayer_ProfileImage = {Record(101, true)};  // no frame in use
  // The card had its first frame before the visited player was set, so each part is drawn again by
  // hand.
  other_->SetName();
  other_->ChangeProfileImage();
  other_->CheckLevel();
  EXPECT_EQ(Part<engine::ui::Text>("UI_OtherProfile", "Txt_Name")->text(), "Neighbour");
  EXPECT_EQ(Part<engine::ui::Text>("UI_OtherProfile", "Txt_Level")->text(), "17");
  EXPECT_EQ(Part<SpineController>("UI_OtherProfile", "Spine")->CharacterName(), "Partner");
  EXPECT_EQ(Part<engine::ui::Image>("UI_OtherProfile", "Frame")->sprite, IconName("ProfileFrame_Basic"));
  // The player's own card is left alone.
  EXPECT_EQ(Part<engine::ui::Text>("UI_Profile", "Txt_Name")->text(), "Mochi");
  PlayerLogic::ResetStatics();
}

TEST_F(ProfileCardTest, NewImagesBadgeTheCardUntilConfirmed) {
  missions().CurrentMissionList = {Mission(0, 5, false)};  // nothing to claim
  auto& list = Managers::Data().Client_ProfileImageList;
  // One image already confirmed and two new ones, so the confirmation has to change two records
  // and leave the first at 2.
  list = {Record(100, true, 2), Record(104, false, 1), Record(105, false, 1)};
  card_->CheckNotice();
  EXPECT_TRUE(card_->CheckProfileImages());
  EXPECT_TRUE(PartObject("UI_Profile", "Notice")->activeSelf());
  // Confirming changes the records; the badge is read after the next CheckNotice.
  card_->ConfirmNoticeProfileImage();
  card_->CheckNotice();
  EXPECT_FALSE(card_->CheckProfileImages());
  EXPECT_FALSE(PartObject("UI_Profile", "Notice")->activeSelf());
  for (const auto& r : list) EXPECT_EQ(r->Notice, 2) << r->Index;
}

TEST_F(ProfileCardTest, TheBadgeShowsForANewImageAMissionToClaimOrALevelToRise) {
  struct Case {
    const char* name;
    int32_t imageNotice;
    std::vector<LevelUpMissionData> missions;
    bool badge;
  };
  // The first row has one claimed and one unfinished mission: nothing to claim, and the level
  // cannot rise yet. In the fourth all are claimed, so it can. An empty list must not pass as "all
  // claimed", although no mission in it is open.
  const std::vector<Case> cases = {
      {"nothing waits", 2, {Mission(1, 5, false), Mission(5, 5, true)}, false},
      {"a new image", 1, {Mission(1, 5, false)}, true},
      {"a mission to claim", 0, {Mission(5, 5, false), Mission(1, 5, false)}, true},
      {"every mission claimed: the level can rise", 0, {Mission(5, 5, true), Mission(5, 5, true)}, true},
      {"no missions at all", 0, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Managers::Data().Client_ProfileImageList = {Record(100, true, c.imageNotice)};
    missions().CurrentMissionList = c.missions;
    card_->CheckNotice();
    EXPECT_EQ(PartObject("UI_Profile", "Notice")->activeSelf(), c.badge);
  }
}

TEST_F(ProfileCardTest, TheMissionsRedrawAndAnUnlockedImageRecheckTheBadge) {
  Managers::Scene().CurrentSceneType = SceneType::Main;
  auto& list = Managers::Data().Client_ProfileImageList;
  list = {Record(100, true, 2), Record(101, false, 0)};
  // Image 101 starts locked, so the unlock below has something to do and its Notice can go from 0
  // to 1.
  list[1]->Owned = false;
  missions().CurrentMissionList = {Mission(1, 5, false)};
  card_->CheckNotice();
  ASSERT_FALSE(PartObject("UI_Profile", "Notice")->activeSelf());

  missions().CurrentMissionList = {Mission(5, 5, false)};
  // From here the test does not call the card; the redraw has to reach it through the mission
  // manager.
  missions().UpdateGUI();
  EXPECT_TRUE(PartObject("UI_Profile", "Notice")->activeSelf()) << "the missions' redraw";
  // The one mission is reached but not claimed, so 1 of 1.
  EXPECT_FLOAT_EQ(Part<engine::ui::Image>("UI_Profile", "Reached")->fillAmount, 1.0f);

  // Takes the badge down again, so that its return can come only from the unlocked image.
  missions().CurrentMissionList = {Mission(1, 5, false)};
  card_->CheckNotice();
  ASSERT_FALSE(PartObject("UI_Profile", "Notice")->activeSelf());
  Managers::Game().UnlockProfileImage("ProfileImage_Partner", "Test");
  EXPECT_EQ(list[1]->Notice, 1);
  EXPECT_TRUE(PartObject("UI_Profile", "Notice")->activeSelf()) << "an unlocked image";
}

TEST_F(ProfileCardTest, APressOpensTheProfileAndReportsItUnlessTheTutorialRefuses) {
  StandInPopup::Register("Profile");
  std::vector<std::string> reports;
  // The handler writes to a local vector, so it is removed at the end of the test, before that
  // vector is gone.
  Managers::Mission().eMissionProgressReported.Add(this, [&](std::string key, int32_t) { reports.push_back(key); });

  Managers::Tutorial().IsTutorial = true;
  card_->TryShowPopup();
  EXPECT_EQ(Playing("Effect_Button"), 1);  // the sound plays also when the tutorial refuses
  // Also lets the first sound run out, so that the count of 1 after the next press belongs to that
  // press.
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Profile"));
  EXPECT_EQ(Playing("Effect_Button"), 0);
  // With this key the press is accepted although the tutorial is still running.
  Managers::Tutorial().AddKey(TutorialKey::LevelUp);
  card_->TryShowPopup();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Profile"));  // at once: no press animation
  EXPECT_EQ(Playing("Effect_Button"), 1);
  EXPECT_TRUE(reports.empty());  // plain reports wait for the tutorial's end

  // A popup still visible would not be shown again, so it is closed and given time to hide before
  // the last press.
  Managers::UI().HidePopup("Profile");
  RunFor(1);
  Managers::Tutorial().IsTutorial = false;
  card_->TryShowPopup();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Profile"));
  // Three presses, one report: the first was refused and the second fell within the tutorial.
  EXPECT_EQ(reports, (std::vector<std::string>{"Check_Profile"}));
  Managers::Mission().eMissionProgressReported.Remove(this);
}

}  // namespace
