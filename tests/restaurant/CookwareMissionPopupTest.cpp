// The station decoration-mission popup: the progress and its colours, the move-to button led by
// the guidance, collecting the reward, and the refresh from the station-mission button.
#include "restaurant/StationSceneFixture.h"

#include <fmt/format.h>

#include "support/AccumulationProbe.h"

#include "core/popups/PopupFacility.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/log/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/mentor/GameMentor.h"
#include "missions/stations/DecoMission.h"
#include "restaurant/management/Popup_CookwareMission.h"
#include "restaurant/stations/panels/UI_CookwareMission.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_CookwareDecoMission.h"

namespace {

using testing_support::StationSceneTest;

// Opens the real station mission popup over a loaded town and checks that it follows the mission
// in focus. Focus picks the station through OnMissionArea and sets its progress, and Open then
// shows the popup, which reads that mission, so the two are called in this order. Afterwards the
// tests change the mission directly and let a report, a button or a collect call bring the popup
// up to date. The mission, its record and the popup share one state, so a step made in one is
// checked in the others.
class CookwareMissionPopupTest : public StationSceneTest {
 protected:
  void SetUp() override {
    // This has to come first, since the registration below replaces what the base fixture
    // registered under the same popup.
    StationSceneTest::SetUp();
    Popup_CookwareMission::Register();  // the real popup in place of the fixture's stand-in
    OxtelService::codeDict = {{"Button_Reward", "Collect"}, {"Progress", "In progress"}, {"SellFood", "Sell food"},
                              {"SellFood_Tip", "Serve guests"}};
    // Both stations must be open before the town loads, so that their decoration missions are the
    // running ones and not their opening missions.
    SetFound({"Cookware_Cauldron", "Cookware_FishGrill"});
    LoadTown();
    // A guidance object is made for each test. Adding the component is enough for it to become
    // Managers::Game().Mentor, which the first test asserts.
    mentorObject = engine::GameObject::Create("Mentor");
    mentor = mentorObject->AddComponent<GameMentor>();
  }
  static engine::GameObject* Instance() { return Managers::UI().Popups().Instance("Popup_CookwareMission"); }
  // Static like Instance, so that the waiting lambdas can call it without capturing the test.
  static bool State(PopupFacility::State s) { return Managers::UI().Popups().StateOf(Instance()) == s; }
  // Writes the progress straight into the mission, without a report, so an open popup does not
  // learn of it by this call alone. The mission is returned for further changes.
  DecoMission* Focus(const std::string& station, int32_t progress) {
    Controller()->OnMissionArea = Area(station);
    DecoMission* deco = Area(station)->CurrentDecoMission();
    deco->CurProgressCount = progress;
    return deco;
  }
  // Waits for the Shown state, as a popup still opening would not pass the state checks that
  // follow. Without an instance it returns null, which callers assert against.
  Popup_CookwareMission* Open() {
    Managers::UI().ShowPopup("CookwareMission");
    EXPECT_TRUE(RunUntil([] { return State(PopupFacility::State::Shown); }, 2));
    return Instance() ? Instance()->GetComponent<Popup_CookwareMission>() : nullptr;
  }
  static bool Shown(const engine::ui::Button* b) { return b->gameObject()->activeSelf(); }

  engine::GameObject* mentorObject = nullptr;
  GameMentor* mentor = nullptr;
};

TEST_F(CookwareMissionPopupTest, ShowsTheProgressAndTheButtonForTheMissionsState) {
  ASSERT_EQ(Managers::Game().Mentor.Get(), mentor);
  DecoMission* deco = Focus("Cookware_Cauldron", 3);
  // Lowers the goal from 50 to 5, so that progress 3 fills the bar to 3 / 5 = 0.6 and two more
  // steps complete the mission.
  deco->CurSuccessCount = 5;
  // Emptied so that the mission key found in the log below was written while the popup opened.
  engine::Debug::ClearLines();
  Popup_CookwareMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurMission(), deco);
  EXPECT_EQ(popup->_txtProgressName->text(), "Sell food");
  EXPECT_EQ(popup->_txtProgressCount->text(), "(<color=#FF8A8A>3</color>/5)");
  EXPECT_FLOAT_EQ(popup->_imgProgress->fillAmount, 0.6f);
  EXPECT_EQ(popup->_txtTip->text(), "Serve guests");
  EXPECT_EQ(popup->_txtButton->text(), "In progress");
  EXPECT_FALSE(Shown(popup->_btnComplete));
  EXPECT_FALSE(Shown(popup->_btnMoveTo)) << "the guidance knows no mission";
  EXPECT_TRUE(engine::Debug::Contains("SellFood"));
  EXPECT_EQ(popup->LoadedKind(), "Cauldron");

  // A report of the running key counts and refreshes the open popup.
  Managers::Mission().ReceiveReport("SellFood", 1);
  EXPECT_EQ(popup->_txtProgressCount->text(), "(<color=#FF8A8A>4</color>/5)");
  // Any report refreshes it.
  deco->CurProgressCount = 5;
  // "Get_Tip" is not this mission's key, so the count stays at the 5 set by hand and the report
  // merely triggers the refresh. At the goal the colour changes and encloses the whole "(5/5)".
  Managers::Mission().ReceiveReport("Get_Tip", 2);
  EXPECT_EQ(popup->_txtProgressCount->text(), "<color=#FFFFFF>(5/5)</color>");
  EXPECT_EQ(popup->_txtButton->text(), "Collect");
  EXPECT_TRUE(Shown(popup->_btnComplete));
  EXPECT_FALSE(Shown(popup->_btnMoveTo));

  // The move button hands the mission's key to the guidance and closes (the furniture-draw key
  // opens "GoToShop").
  StandInPopup::Register("GoToShop");
  // Back below the goal of 5, so the mission is in progress again when the guidance is asked for.
  deco->CurProgressCount = 1;
  deco->CurMissionName = "Furniture_Gacha";
  popup->OnStartMentoring();
  EXPECT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("GoToShop"); }, 1));
  ASSERT_NE(mentor, nullptr);
  EXPECT_TRUE(RunUntil([] { return State(PopupFacility::State::Hidden); }, 2));

  // Reopened for another station, the popup reads that station's mission and skeleton.
  Focus("Cookware_FishGrill", 0);
  // The popup is used a second time, so anything kept from the cauldron would show up in the
  // mission or in the loaded skeleton.
  popup = Open();
  EXPECT_EQ(popup->CurMission(), Area("Cookware_FishGrill")->CurrentMission());
  EXPECT_EQ(popup->LoadedKind(), "FishGrill");
}

TEST_F(CookwareMissionPopupTest, CollectingTheRewardMovesTheMissionOnReportsOnceAndCloses) {
  DecoMission* deco = Focus("Cookware_Cauldron", 50);
  Popup_CookwareMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Lowered after opening: with 10 of 50 the collect must be refused, even though the popup opened
  // on a completable mission.
  deco->CurProgressCount = 10;
  testing_support::AccumulationProbe collected("Cookware_Deco_Cauldron");
  popup->OnNextMission();  // not completable: nothing
  // Time for a wrongly started close to show in the state.
  RunFrames(10);
  EXPECT_TRUE(State(PopupFacility::State::Shown));
  EXPECT_EQ(collected.Last(), testing_support::AccumulationProbe::kNothing);

  deco->CurProgressCount = 50;
  popup->OnNextMission();
  EXPECT_EQ(collected.Last(), 1);
  // This record is held for the rest of the test, and the later steps are read from the same
  // object.
  const auto record = DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron");
  // Collecting moves the record to the next step and starts its count from 0, while the mission
  // takes over that step's key.
  EXPECT_EQ(record->CurMission, "Mission_02");
  EXPECT_EQ(record->CurCount, 0);
  EXPECT_EQ(deco->CurMissionName, "Cookware_Cauldron_Level");
  RunFrames(10);
  EXPECT_TRUE(State(PopupFacility::State::Shown)) << "the ladder goes on: the popup shows the next step";
  // The completion event is still set while the popup is open, and is empty once the popup has
  // closed at the end of the ladder.
  EXPECT_TRUE(deco->eCompleted);

  // The forced collect skips the completable check.
  collected.Reset();
  // Called without giving the new step any progress, so it can only succeed by leaving out the
  // check.
  popup->OnForcedNextMission();
  EXPECT_EQ(collected.Last(), 1);
  EXPECT_EQ(record->CurMission, "Mission_03");

  // Collecting the last step completes the ladder, which closes the popup once.
  record->CurMission = fmt::format("Mission_{:02}", record->GetTotalMissionCount());
  // The step was written into the record by hand, so the mission has to be started again to take
  // it up before it is collected.
  deco->StartMission();
  popup->OnForcedNextMission();
  // After the last step there is no further one to move to, and the record is marked as found
  // instead.
  EXPECT_TRUE(record->IsFound);
  EXPECT_TRUE(RunUntil([] { return State(PopupFacility::State::Hidden); }, 2)) << "closed by the completion";
  EXPECT_FALSE(deco->eCompleted);
}

TEST_F(CookwareMissionPopupTest, TheStationMissionButtonRefreshesTheOpenPopup) {
  DecoMission* deco = Focus("Cookware_Cauldron", 3);
  Popup_CookwareMission* popup = Open();
  ASSERT_NE(popup, nullptr);
  auto* button = engine::GameObject::FindGlobal("Canvas - Main")->Find("UI_CookwareMission")->GetComponent<UI_CookwareMission>();
  // Set directly and without a report, so the popup still shows 3 until the button's update
  // refreshes it.
  deco->CurProgressCount = 7;
  button->UpdateMission();
  EXPECT_EQ(popup->_txtProgressCount->text(), "(<color=#FF8A8A>7</color>/50)");
}

}  // namespace
