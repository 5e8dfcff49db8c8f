// The first customisation: its opening, hair and skin choices without mission reports, the two
// characters, the names as stored, and the final confirmation into the town.
#include <gtest/gtest.h>

#include <string>

#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "engine/ui/Text.h"
#include "state/records/Json_Client_Player.h"
#include "world/CustomizeFixture.h"
#include "world/characters/SpineController.h"
#include "world/customize/Box_FirstCustomize.h"
#include "world/customize/Popup_FirstCustomize.h"

namespace {

// The prefix ends in a slash, so a child's name is simply appended: "Btn_Next" becomes
// "Popup_FirstCustomize/Container/Btn_Next".
const std::string kPopup = "Popup_FirstCustomize/Container/";

// Each test gets a fresh fixture and starts with the popup just opened on the player. The tests
// then press controls by path and read the result back from the popup, the costume records or the
// saved lists.
class FirstCustomizeTest : public testing_support::CustomizeTest {
 protected:
  // The second hair and skin are owned before the popup opens, because the first test checks their
  // boxes right after opening. Starting from Title means the later wait for Main cannot be met
  // before the confirmation. If the popup is null, the failed assert ends SetUp and gtest skips
  // the test body, so no test dereferences it.
  void SetUp() override {
    CustomizeTest::SetUp();
    Managers::Scene().CurrentSceneType = SceneType::Title;
    Own("Hair_0002");
    Own("Skin_0002");
    popup = Open<Popup_FirstCustomize>("FirstCustomize");
    ASSERT_NE(popup, nullptr);
  }
  std::string Label() const { return popup->_conetntTMP->text(); }
  Popup_FirstCustomize* popup = nullptr;
};

TEST_F(FirstCustomizeTest, ItOpensOnThePlayerWithOnlyTheNextButton) {
  EXPECT_TRUE(LogContains("Send Event : start_nick"));
  EXPECT_EQ(popup->SelectedCharacter(), Popup_FirstCustomize::CharacterType::Player);
  EXPECT_EQ(Label(), "Create_Player");
  EXPECT_TRUE(Shown(kPopup + "Btn_Next"));
  EXPECT_FALSE(Shown(kPopup + "Btn_Confirm"));
  EXPECT_FALSE(Shown(kPopup + "Btn_SelectPlayer"));
  EXPECT_FALSE(Shown(kPopup + "Btn_SelectPartner"));
  EXPECT_FALSE(Shown(kPopup + "Portrait_Partner"));
  EXPECT_TRUE(Shown(kPopup + "HairContent/Hair_0002"));
  EXPECT_FALSE(Shown(kPopup + "HairContent/Hair_0003")) << "not owned";
  EXPECT_TRUE(Shown(kPopup + "SkinContent/SkinColor_0002/Img_Category"));
  // This has to be fatal, since the next line dereferences the box.
  ASSERT_NE(popup->SelectedHairBox(), nullptr);
  EXPECT_EQ(popup->SelectedHairBox()->Design, "Hair_0001");
  EXPECT_EQ(popup->SelectedSkinBox()->Design, "SkinColor_0001");
}

TEST_F(FirstCustomizeTest, HairAndSkinDressTheSelectedCharacterWithoutMissionReports) {
  // Drops whatever the opening left in the dump lists, so what they hold from here on comes from
  // the presses below.
  OxtelService::DumpLists.clear();
  ASSERT_TRUE(engine::ui::Press(kPopup + "HairContent/Hair_0002"));
  ASSERT_TRUE(engine::ui::Press(kPopup + "SkinContent/SkinColor_0002"));
  // The records keep only the suffix: both the box "Hair_0002" and the box "SkinColor_0002" are
  // stored as "_0002". The hair must also reach the preset in use, not just the worn costume.
  EXPECT_EQ(Worn("Player")->Hair, "_0002");
  EXPECT_EQ(Worn("Player")->SkinColor, "_0002");
  EXPECT_EQ(PresetInUse("Player")->Hair, "_0002");
  EXPECT_EQ(changeReports, 0);
  EXPECT_TRUE(Saved(StorableDataType::WearingCostume));
  EXPECT_TRUE(Saved(StorableDataType::Player));

  // Next hands the selection to the partner and swaps the buttons: Next goes, Confirm and the way
  // back to the player appear.
  ASSERT_TRUE(engine::ui::Press(kPopup + "Btn_Next"));
  EXPECT_EQ(popup->SelectedCharacter(), Popup_FirstCustomize::CharacterType::Partner);
  EXPECT_EQ(Label(), "Create_Partner");
  EXPECT_TRUE(Shown(kPopup + "Portrait_Partner"));
  EXPECT_TRUE(Shown(kPopup + "AppearEffect"));
  EXPECT_FALSE(Shown(kPopup + "Btn_Next"));
  EXPECT_TRUE(Shown(kPopup + "Btn_Confirm"));
  EXPECT_TRUE(Shown(kPopup + "Btn_SelectPlayer"));
  EXPECT_FALSE(Shown(kPopup + "Btn_SelectPartner"));
  // The character not selected is darkened to half brightness; alpha stays 1, so it does not turn
  // transparent.
  EXPECT_EQ(popup->_playerUISpine->_skeleton()->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(popup->SelectedHairBox()->Design, "Hair_0002") << "the partner's worn hair is marked";
  ASSERT_TRUE(engine::ui::Press(kPopup + "HairContent/Hair_0001"));
  EXPECT_EQ(Worn("Partner")->Hair, "_0001");
  // A press dresses only the selected character: the partner is now on "_0001" while the player
  // keeps the "_0002" chosen earlier.
  EXPECT_EQ(Worn("Player")->Hair, "_0002");

  ASSERT_TRUE(engine::ui::Press(kPopup + "Btn_SelectPlayer"));
  EXPECT_EQ(popup->SelectedCharacter(), Popup_FirstCustomize::CharacterType::Player);
  EXPECT_TRUE(Shown(kPopup + "Btn_SelectPartner"));
  EXPECT_EQ(popup->_partnerUISpine->_skeleton()->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
  // The marked box follows the character. The last press marked Hair_0001 for the partner, so
  // finding Hair_0002 here shows that the mark was set again from the player's own hair.
  EXPECT_EQ(popup->SelectedHairBox()->Design, "Hair_0002");
}

// Leading spaces, inner spaces and punctuation survive, and only the length is limited.
// "<b>Cat</b>" has ten characters, so its last two are dropped and "<b>Cat</" is stored. An empty
// field falls back to a default name.
TEST_F(FirstCustomizeTest, NamesAreStoredUncheckedUntrimmedAndCutToEight) {
  struct Case {
    std::string typed, stored;
  };
  const Case cases[] = {
      {"  Bo", "  Bo"},
      {"", "Player"},
      {"<b>Cat</b>", "<b>Cat</"},  // markup is kept as typed text
      {"a b!", "a b!"},
  };
  Json_Client_Player* player = Managers::Data().PlayerData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Both fields are filled directly and saved by an explicit call, so the four cases run on one
    // open popup without pressing any button.
    popup->_inputField_Player->SetTextWithoutNotify(c.typed);
    popup->_inputField_Partner->SetTextWithoutNotify("");
    popup->SaveNameSettings();
    EXPECT_EQ(player->Name_Player, c.stored);
    // The partner's field is empty on each pass, so its own default is checked next to each player
    // name.
    EXPECT_EQ(player->Name_Partner, "Partner");
  }
  EXPECT_FALSE(popup->_inputField_Player->richText);
}

// The way to the town has two steps: Btn_Confirm on the first popup stores the names and opens a
// second popup, and only confirming there leaves the title scene. Closing the second one leads
// back to the first.
TEST_F(FirstCustomizeTest, TheConfirmationReturnsOnCloseAndLoadsTheTownOnConfirm) {
  popup->_inputField_Player->SetText("Biscuit");
  engine::ui::Press(kPopup + "Btn_Next");
  ASSERT_TRUE(engine::ui::Press(kPopup + "Btn_Confirm"));
  // The name is already in the record here, before the second popup has been answered.
  EXPECT_EQ(Managers::Data().PlayerData()->Name_Player, "Biscuit");
  // Opening and closing take some frames to show, so the test runs ten before it looks at
  // visibility or presses anything in the new popup.
  RunFrames(10);
  ASSERT_TRUE(Visible("FirstCustomizeConfirm"));
  ASSERT_TRUE(engine::ui::Press("Popup_FirstCustomizeConfirm/Container/Btn_Close"));
  RunFrames(10);
  EXPECT_FALSE(Visible("FirstCustomizeConfirm"));
  EXPECT_TRUE(Visible("FirstCustomize"));

  popup->OnHide();  // the back key asks for the confirmation too
  RunFrames(10);
  ASSERT_TRUE(Visible("FirstCustomizeConfirm"));
  ASSERT_TRUE(engine::ui::Press("Popup_FirstCustomizeConfirm/Container/Btn_Confirm"));
  EXPECT_TRUE(LogContains("Send Event : start_intro"));
  // The scene change is not immediate, so the test polls for it, up to the limit given as the last
  // argument.
  ASSERT_TRUE(RunUntil([] { return Managers::Scene().CurrentSceneType == SceneType::Main; }, 10));
}

}  // namespace
