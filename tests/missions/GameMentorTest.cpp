// The go-to guidance in the town: which keys offer a go button, where the camera goes, the
// level-gated keys, the screens it opens, and a button guide that the first touch from its second
// frame on removes.
#include <gtest/gtest.h>

#include <string>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/hud/panels/UI_GameMessage.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/mentor/GameMentor.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"
#include "world/camera/CameraController.h"

namespace {

// Loads the main scene, passes mission keys to the mentor and reads the outcome from what a player
// would see: camera position and zoom, the message line, the touch guide and open popups. The
// fixture takes mentor and camera from the game manager once the scene has run two frames, and
// turns the tutorial flag off. Camera moves and guides need time, so most tests run the clock
// between StartMentoring and the check. GuideUp and Toast look their objects up by name on each
// call and report false or an empty string when nothing is there.
class GameMentorTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"CheckError", "GoToShop", "DessertCafe"}) StandInPopup::Register(name);
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    Managers::Scene().CurrentSceneType = SceneType::Main;
    RunFrames(2);
    Managers::Tutorial().IsTutorial = false;
    mentor = Managers::Game().Mentor.Get();
    ASSERT_NE(mentor, nullptr);
    camera = Managers::Game().Camera.Get();
    ASSERT_NE(camera, nullptr);
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  engine::Vector3 CameraAt() const { return camera->transform().position(); }
  static bool GuideUp() {
    engine::GameObject* go = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
    UI_TouchGuide* guide = go ? go->GetComponent<UI_TouchGuide>() : nullptr;
    return guide && guide->isActive();
  }
  static std::string Toast() {
    engine::GameObject* go = engine::GameObject::FindGlobal("UI_GameMessage");
    UI_GameMessage* line = go ? go->GetComponent<UI_GameMessage>() : nullptr;
    return line && line->Label() ? line->Label()->text() : std::string();
  }

  GameMentor* mentor = nullptr;
  CameraController* camera = nullptr;
};

TEST_F(GameMentorTest, OnlyTheListedKeysOfferAGoButton) {
  struct Case {
    const char* key;
    bool offered;
  };
  // Keys are matched with their case. SellFood offers no button here, although StartMentoring does
  // act on it.
  for (const Case& c : {Case{"Cookware_Mortar_Level", true}, Case{"Merge_Mission_Clear", true}, Case{"Expansion", true},
                        Case{"SellFood", false}, Case{"cookware_mortar_level", false}, Case{"", false}})
    EXPECT_EQ(mentor->CanMentoring(c.key), c.offered) << c.key;
}

TEST_F(GameMentorTest, TheSalesKeysLeadToTheMarketAndOtherSpellingsNowhere) {
  mentor->StartMentoring("SellFood");
  RunFor(0.5);
  // Kept as the reference for Coin_Get, which has to end at the same place.
  const engine::Vector3 market = CameraAt();
  EXPECT_FLOAT_EQ(camera->CurrentOrthographicSize(), 18);
  for (const char* other : {"sellfood", "Visit_NormalGuest", "Nothing"}) {
    // Zooming to 10 first makes a move visible: a key that led to the market would bring the size
    // back to 18.
    camera->ZoomIn(10, 0);
    RunFor(0.2);
    mentor->StartMentoring(other);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(camera->CurrentOrthographicSize(), 10) << other;
  }
  mentor->StartMentoring("Coin_Get");
  RunFor(0.5);
  // The loop left the size at 10, so 18 shows that this key moved the camera itself.
  EXPECT_FLOAT_EQ(camera->CurrentOrthographicSize(), 18);
  EXPECT_FLOAT_EQ(CameraAt().x, market.x);
  EXPECT_FLOAT_EQ(CameraAt().y, market.y);
}

TEST_F(GameMentorTest, ResidentsAreShownFromLevelFiveAndTheCafeFromLevelThree) {
  Player().Level = 4;
  mentor->StartMentoring("Resident_Live");
  RunFor(0.7);
  // One level short, the player gets the message naming level 5 and no guide.
  EXPECT_EQ(Toast(), "레벨 5에 도달하면 거주민을 초대할 수 있어요!");
  EXPECT_FALSE(GuideUp());
  Player().Level = 5;
  mentor->StartMentoring("Resident_Live");
  RunFor(0.7);
  EXPECT_TRUE(GuideUp()) << "pointing at the waiting-resident button";
  EXPECT_TRUE(mentor->IsTouchGuide());

  Player().Level = 2;
  mentor->StartMentoring("Merge_Mission_Clear");
  RunFor(0.7);
  // Checked before the level is raised, since the popup opened at level 3 would hide a wrong
  // opening at level 2.
  EXPECT_FALSE(Managers::UI().IsPopupVisible("DessertCafe")) << "below level 3 only the camera moves";
  Player().Level = 3;
  mentor->StartMentoring("Merge_Mission_Clear");
  EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("DessertCafe"); }, 3));
}

TEST_F(GameMentorTest, TheDrawKeyOpensTheWayToTheShopAndTheCostumeKeyPicksItsTab) {
  mentor->StartMentoring("Furniture_Gacha");
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("GoToShop"));
  mentor->StartMentoring("Custom_Get");
  // The tab is stored on the mentor at once, while the guide leaves the tap on the shop button to
  // the player.
  EXPECT_EQ(mentor->GameMentorShopType, "Customize");
  EXPECT_TRUE(GuideUp()) << "the shop button is pointed at";
}

TEST_F(GameMentorTest, AButtonGuideGoesWithTheFirstTouchFromItsSecondFrameOn) {
  mentor->StartMentoring("Deploy_Furniture");
  EXPECT_TRUE(GuideUp());
  // The guide is already up but does not yet react to touches; IsTouchGuide turns true only in a
  // later frame.
  EXPECT_FALSE(mentor->IsTouchGuide());
  // A touch in the frame after the guide showed leaves it.
  engine::TouchInjector::Down(0, {10, 10});
  // The finger goes down and up again before the flag is checked, so no held touch is left over to
  // remove the guide.
  RunFrames(1);
  engine::TouchInjector::Up(0, {10, 10});
  RunFrames(1);
  EXPECT_TRUE(GuideUp());
  EXPECT_TRUE(mentor->IsTouchGuide());
  engine::TouchInjector::Tap({10, 10});
  RunFrames(3);
  // The tap has to clear both the flag and the guide object.
  EXPECT_FALSE(mentor->IsTouchGuide());
  EXPECT_FALSE(GuideUp());
}

}  // namespace
