// The resident plot: binding a resident and its construction countdown, the time away subtracted
// once per absence, the built house and the bus queue, the plot's housing rules and a placement
// row naming no resident kind.
#include "housing/ResidentFixture.h"

#include "core/FontManager.h"
#include "engine/ui/UITree.h"
#include "engine/input/Input.h"
#include "engine/camera/Camera.h"

#include "core/NotificationManager.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "housing/residents/UI_ResidentHouseBtn.h"
#include "core/popups/StandInPopup.h"
#include "engine/io/Preferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using resident_test::ResidentTest;

// Places plots with a given resident and remaining construction time, then drives them by ticks,
// absences and taps. A plot without a name shows bare ground, one with time left is under
// construction, and one with a name and no time left is a built house. The countdown is mostly
// advanced by Tick() and not by frames, so thousands of seconds pass at once and the numbers stay
// exact.
class ResidentAreaTest : public ResidentTest {
 protected:
  void SetUp() override {
    ResidentTest::SetUp();
    StandInPopup::Register("AskOpinion");
    StandInPopup::Register("SkipConstructionTime");
    StandInPopup::Register("IAPOpen");
  }
  void TearDown() override {
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
    ResidentTest::TearDown();
  }
  // An applicant taken from the pool and set up, as the accept paths do.
  ResidentController* Applicant(ResidentType type) {
    // The type's name is also the key of its model, so pool object and data match. Disabling comes
    // last and keeps the applicant out of the scene until a plot takes it.
    ResidentController* resident = Managers::Pool().GetResident(type);
    resident->Init(DataFinder::Resident().FindModelResidentBy(ResidentTypeName(type)));
    resident->Disable();
    return resident;
  }
  // One call takes one second off each running countdown, without running a frame.
  static void Tick() { Managers::Time().ePeriodicUpdate.Invoke(); }
  // A return after `seconds` away, stamped `stamp`.
  static void Away(int seconds, const std::string& stamp) {
    // The stamp tells one absence from another and the time span gives its length. Calling this
    // with a new stamp therefore means a new absence, while raising eUpdateTimer again without it
    // repeats the old one.
    DataFinder::General().FindSavedTimeBy(OfflineRewardManager::kSaveTimeName, true)->EndTime = stamp;
    Managers::OfflineReward().ReturnApplyTime = engine::TimeSpan::FromSeconds(seconds);
  }
  // False for an empty handle or one whose object is gone, so a part the plot does not have counts
  // as not shown.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
};

TEST_F(ResidentAreaTest, BindingAResidentStartsTheConstructionAndTheInvitationLessonSkipsIt) {
  struct Case {
    bool inviting;
    int32_t saved;
    int ticksToReady;
  };
  // A normal invitation takes 1800 seconds and so 1800 ticks. The lesson starts with 0, but it
  // still takes one tick before the house can be completed.
  for (const Case c : {Case{false, 1800, 1800}, Case{true, 0, 1}}) {
    SCOPED_TRACE(c.inviting);
    if (c.inviting) Managers::Tutorial().AddKey(TutorialKey::InviteResident);
    // Report and live counts are cleared for each case, so the checks below see this binding only.
    reports.clear();
    live->Reset();
    // The first case's plot stays in the town, so the second goes 8 to the side and gets another
    // resident.
    Furniture_ResidentArea* plot = MakePlot("", 0, {c.inviting ? 8 : 0, 0});
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(Shown(plot->_ground));
    // Set so that the binding can be seen to clear it; a plot left selected would be taken for the
    // next invitation.
    residents().SelectedResidentArea = plot;
    ResidentController* resident = Applicant(c.inviting ? ResidentType::Resident_002 : ResidentType::Resident_001);
    plot->ResidentConnected(resident);
    EXPECT_EQ(plot->ClientData->SavedTime, c.saved);
    EXPECT_EQ(plot->ResidentName(), resident->Model.CodeName);
    EXPECT_EQ(plot->Resident(), resident);
    EXPECT_EQ(resident->ResidentArea.Get(), plot);
    EXPECT_TRUE(Shown(plot->_construction));
    EXPECT_FALSE(Shown(plot->_ground));
    EXPECT_FALSE(residents().SelectedResidentArea);
    EXPECT_EQ(live->Last(), 1);
    EXPECT_EQ(plot->_timerTMP->text(), c.inviting ? "<sprite=7>" + TimeManager::ConvertTimeText(int64_t{0})
                                                  : "<sprite=7>" + TimeManager::ConvertTimeText(int64_t{1800}));
    // Goes up to one tick before the end: 1799 ticks normally, none in the lesson. The button must
    // not appear until the tick after.
    for (int i = 0; i < c.ticksToReady - 1; ++i) Tick();
    EXPECT_FALSE(Shown(plot->_constructionCompleteButton));
    Tick();
    // Stops at 0 in both cases; in the lesson the tick must not push it to -1.
    EXPECT_EQ(plot->ClientData->SavedTime, 0);
    EXPECT_TRUE(Shown(plot->_constructionCompleteButton));
    EXPECT_FALSE(Shown(plot->_timerPanel));
    EXPECT_FALSE(plot->IsCounting());
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
  }
}

TEST_F(ResidentAreaTest, EveryPlotsCountdownTakesTheLanguagesFont) {
  struct Case {
    const char* language;
    const char* resident;
    int32_t savedTime;
  };
  int x = 0;
  // One empty plot, one under construction and one built, because the text needs the font even
  // when no countdown is running.
  for (const Case c : {Case{"japanese", "", 0}, Case{"korean", "Resident_001", 300}, Case{"thai", "Resident_002", 0}}) {
    // Changed before the plot is made, so the font is the one in use when the plot sets itself up.
    Managers::Font().ChangeLanguage(c.language);
    Furniture_ResidentArea* plot = MakePlot(c.resident, c.savedTime, {x, 0});
    x += 8;
    ASSERT_NE(plot, nullptr) << c.language;
    ASSERT_NE(plot->_timerTMP.Get(), nullptr);
    EXPECT_EQ(plot->_timerTMP->font(), Managers::Font().FontAsset()->path) << c.language << " " << c.resident;
  }
  // Put back so that the language does not carry over.
  Managers::Font().ChangeLanguage("english");
}

TEST_F(ResidentAreaTest, TheTimeAwayIsSubtractedOncePerAbsence) {
  Away(600, "12/27/2026 10:00:00");
  Furniture_ResidentArea* plot = MakePlot("Resident_001", 1000);
  ASSERT_NE(plot, nullptr);
  // 1000 less 600, taken off while the plot is being set up.
  EXPECT_EQ(plot->ClientData->SavedTime, 400);
  EXPECT_TRUE(LogContains("!!! offset Time : 600 / ResidentArea SavedTime : 1000 / Apply Time : 400"));

  // A layout-page load initialises the plot again; a resume of the same absence, twice bound.
  plot->Init(plot->ClientData);
  // Binding twice must not subtract twice, nor may the repeated Init. If this absence were counted
  // again, 400 less 600 would leave nothing.
  plot->BindTimeSaveHandler();
  ObserverManager::Raise(Managers::Observer().eUpdateTimer);
  EXPECT_EQ(plot->ClientData->SavedTime, 400);

  // The next absence counts.
  Away(100, "12/27/2026 11:00:00");
  ObserverManager::Raise(Managers::Observer().eUpdateTimer);
  // The new stamp makes this absence count, and only once even though the handler was bound more
  // than once: 400 less 100.
  EXPECT_EQ(plot->ClientData->SavedTime, 300);
  Tick();
  EXPECT_EQ(plot->ClientData->SavedTime, 299);
  EXPECT_EQ(plot->_timerTMP->text(), "<sprite=7>" + TimeManager::ConvertTimeText(int64_t{299}));

  // An absence longer than the time left completes at the next second.
  Away(300, "12/27/2026 12:00:00");
  Furniture_ResidentArea* other = MakePlot("Resident_002", 300, {8, 0});
  ASSERT_NE(other, nullptr);
  // 300 less 300 is 0, but setting up the plot does not finish it. The button waits for the next
  // tick, which leaves the time at 0.
  EXPECT_EQ(other->ClientData->SavedTime, 0);
  EXPECT_FALSE(Shown(other->_constructionCompleteButton));
  Tick();
  EXPECT_EQ(other->ClientData->SavedTime, 0);
  EXPECT_TRUE(Shown(other->_constructionCompleteButton));
}

TEST_F(ResidentAreaTest, AConfirmedHouseSendsItsResidentWithTheNextBusAsItsFirstPassenger) {
  Furniture_ResidentArea* plot = MakePlot("Resident_003", 1);
  ASSERT_NE(plot, nullptr);
  Tick();
  // The last tick only brings up the button; confirming is what shows the house and puts the
  // resident in the queue.
  plot->OnConstructionComplete();
  EXPECT_TRUE(Shown(plot->_construction) == false);
  ASSERT_NE(plot->_houseRenderer.Get(), nullptr);
  EXPECT_TRUE(plot->_houseRenderer->gameObject()->activeSelf());
  ASSERT_EQ(residents().WaitingToEnterResidentQueue.size(), 1u);

  auto* generator = engine::GameObject::Create("Generator")->AddComponent<BusPassengerGenerator>();
  // Collecting the passengers also empties the queue, so a second bus would not carry the same
  // resident again.
  const auto& passengers = generator->FindAllPassengers();
  ASSERT_FALSE(passengers.empty());
  // Passengers are kept under a common type. The cast checks that the front one is a resident and
  // not an ordinary guest.
  auto* resident = dynamic_cast<ResidentController*>(passengers.front().Get());
  ASSERT_NE(resident, nullptr);
  EXPECT_EQ(resident->Model.CodeName, "Resident_003");
  EXPECT_EQ(resident->State, CharacterState::Boarding);
  EXPECT_TRUE(residents().WaitingToEnterResidentQueue.empty());
  EXPECT_TRUE(residents().IsInResidence("Resident_003"));
}

TEST_F(ResidentAreaTest, ABuiltHouseSpawnsItsResidentBelowThePlotOnLoad) {
  // A name with no time left means the house was finished earlier, so the resident is there at
  // once and takes no bus.
  Furniture_ResidentArea* plot = MakePlot("Resident_001", 0, {4, 2});
  ASSERT_NE(plot, nullptr);
  ResidentController* resident = plot->Resident();
  ASSERT_NE(resident, nullptr);
  EXPECT_TRUE(resident->gameObject()->activeSelf());
  // Placed 5 below the plot's own position, so that it does not stand where the house is.
  EXPECT_FLOAT_EQ(resident->transform().position().y, plot->transform().position().y - 5);
  EXPECT_EQ(residents().InResidenceList.size(), 1u);
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::InResidence);
  EXPECT_FALSE(plot->IsCounting());
}

TEST_F(ResidentAreaTest, APlotWithAResidentStaysInTownAndEntersItsHouseOnce) {
  Furniture_ResidentArea* empty = MakePlot();
  Furniture_ResidentArea* lived = MakePlot("Resident_001", 0, {8, 0});
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(lived, nullptr);
  EXPECT_TRUE(empty->RevertibleCondition());
  // Asking is not without effect: the refusal opens a popup to explain itself. The empty plot
  // asked before it opens none, so one call is expected in all.
  EXPECT_FALSE(lived->RevertibleCondition());
  RunFrames(2);
  StandInPopup* ask = StandInPopup::Find("AskOpinion");
  ASSERT_NE(ask, nullptr);
  ASSERT_EQ(ask->initCalls.size(), 1u);
  EXPECT_EQ(std::get<0>(ask->InitArgs<std::string>(0)), "SetResidentInHouse");

  lived->Enter();
  // The second call must do nothing, or the entry would be reported twice.
  lived->Enter();
  EXPECT_EQ(ReportCount("Resident_House_Entry"), 1);
  EXPECT_EQ(residents().SelectedResidentName, "Resident_001");
}

TEST_F(ResidentAreaTest, APlacementRowNamingNoResidentKindLeavesThePlotEmpty) {
  // 0 and 600 would lead to a built house and to a construction if the name were known. Both have
  // to end as an empty plot.
  for (const int32_t savedTime : {0, 600}) {
    // The log is emptied for each case, so the count of 1 belongs to this plot alone.
    engine::Debug::ClearLines();
    // The integer division gives x = 0 for 0 and x = 6 for 600, so the plots stand side by side.
    Furniture_ResidentArea* plot = MakePlot("Nobody_009", savedTime, {6 * (savedTime / 600), 0});
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->HasResident());
    // The bare ground shows, as on a plot without a name; the one line says why.
    ASSERT_TRUE(plot->_ground && plot->_houseRenderer && plot->_construction);
    EXPECT_TRUE(plot->_ground->activeSelf()) << savedTime;
    EXPECT_FALSE(plot->_houseRenderer->gameObject()->activeSelf()) << savedTime;
    EXPECT_FALSE(plot->_construction->activeSelf()) << savedTime;
    EXPECT_EQ(LogCount("Resident area: no resident kind \"Nobody_009\""), 1);
    EXPECT_FALSE(LogContains("ResidentHouse_")) << "no house is looked up";
  }
  Furniture_ResidentArea* plot = MakePlot("Nobody_009", 0, {-6, 0});
  ASSERT_NE(plot, nullptr);
  EXPECT_TRUE(plot->RevertibleCondition());
  // The two plots from the loop and this one all count as empty, so they can still be given a
  // resident.
  EXPECT_EQ(residents().EmptyResidentAreaQty(), 3);
}

TEST_F(ResidentAreaTest, OnPauseTheFirstHouseUnderConstructionIsNotified) {
  // A stopped clock makes the firing time exact: 700 seconds after 10:00:00 is 10:11:40.
  engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 10, 0, 0));
  engine::Engine::Get().clock.SetFollowsFrames(false);
  engine::PlayerPrefs::SetInt("NightNotification", 1);
  engine::platform::LocalNotifications::Clear();
  // An empty plot and a built house must bring no message. Of the two under construction, only the
  // one with 700 seconds left is announced, not the one with 900.
  ASSERT_NE(MakePlot(), nullptr);
  ASSERT_NE(MakePlot("Resident_001", 0, {6, 0}), nullptr);
  ASSERT_NE(MakePlot("Resident_002", 700, {12, 0}), nullptr);
  ASSERT_NE(MakePlot("Resident_003", 900, {-6, 0}), nullptr);
  Managers::Notification().PauseSendNotification();
  int houses = 0;
  // Pausing may schedule other messages too, so only those with the house title are counted.
  for (const auto& n : engine::platform::LocalNotifications::Scheduled())
    if (n.title == TranslateHandler::ReadText("PushTitle_Resident_House")) {
      ++houses;
      EXPECT_EQ(n.fireTime, DateTime(2026, 1, 7, 10, 11, 40));
    }
  EXPECT_EQ(houses, 1);
}

TEST_F(ResidentAreaTest, TappingAnEmptyPlotAsksForAnApplicantAndInHousingModeSelectsIt) {
  StandInPopup::Register("SelectResident");
  Furniture_ResidentArea* plot = MakePlot();
  ASSERT_NE(plot, nullptr);
  // Outside housing mode a tap remembers the plot and opens the applicants' list, which uses it to
  // accept straight onto this plot.
  plot->Selected();
  RunFrames(2);
  EXPECT_EQ(residents().SelectedResidentArea.Get(), plot);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("SelectResident"));
  plot->Deselected();
  EXPECT_FALSE(residents().SelectedResidentArea);
  Managers::UI().HideAllPopup();
  RunFor(1.0);

  // In housing mode the same tap must select the plot as a piece of furniture and leave the
  // invitation alone. The popup was closed first, so seeing it now would mean that this tap opened
  // it.
  Managers::Housing().IsHousing = true;
  plot->Selected();
  RunFrames(2);
  EXPECT_EQ(Managers::Housing().SelectedFurniture(), plot);
  EXPECT_FALSE(residents().SelectedResidentArea);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("SelectResident"));
  Managers::Housing().IsHousing = false;
}

TEST_F(ResidentAreaTest, TappingABuiltHouseOffersItsEnterButton) {
  // One button serves all houses, so it has to be told which plot it stands for each time.
  UI_ResidentHouseBtn* button = Managers::UI().ResidentHouseBtn.Get();
  ASSERT_NE(button, nullptr);
  Furniture_ResidentArea* building = MakePlot("Resident_001", 600, {-8, 0});
  Furniture_ResidentArea* built = MakePlot("Resident_002", 0, {8, 0});
  building->Selected();
  EXPECT_FALSE(button->IsShown()) << "no house to enter while it is built";
  built->Selected();
  EXPECT_TRUE(button->IsShown());
  EXPECT_EQ(button->Area(), built);
  RunFor(0.3);
  // After 0.3 s the button stands 4 above the plot that was tapped.
  EXPECT_FLOAT_EQ(button->_btn->transform().position().y, built->transform().position().y + 4);
  built->Deselected();
  EXPECT_FALSE(button->IsShown());
  built->Selected();
  // Pressing hides the button and enters through the plot, which reports the entry and stores the
  // resident's name.
  button->OnSelected();
  EXPECT_FALSE(button->IsShown());
  EXPECT_TRUE(built->IsEntered());
  EXPECT_EQ(ReportCount("Resident_House_Entry"), 1);
  EXPECT_EQ(residents().SelectedResidentName, "Resident_002");
}

TEST_F(ResidentAreaTest, AFingerOnABuiltPlotInTheTownOffersTheEnterButtonThatAPressTakes) {
  // In the middle of the screen, clear of the main-screen buttons.
  Furniture_ResidentArea* built = MakePlot("Resident_002", 0, {0, 0});
  ASSERT_NE(built, nullptr);
  RunFor(0.6);  // the town's start blocks touches for its first half second
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Aimed one unit above the plot's origin and turned into screen coordinates, so the touch has to
  // find the plot by itself.
  const engine::Vector3 at = built->transform().position();
  const engine::Vector3 screen = camera->WorldToScreenPoint({at.x, at.y + 1, 0});
  engine::TouchInjector::Tap({screen.x, screen.y});
  RunFrames(3);
  UI_ResidentHouseBtn* button = Managers::UI().ResidentHouseBtn.Get();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->IsShown());
  EXPECT_EQ(button->Area(), built);
  // Pressed by its path in the interface and not by calling OnSelected(), so the button must
  // really be wired up. When it fails, Describe() puts the reason into the message.
  const engine::ui::PressResult pressed = engine::ui::Press("UI_ResidentHouseBtn/Btn_Enter");
  ASSERT_TRUE(pressed) << pressed.Describe();
  EXPECT_TRUE(built->IsEntered());
}

TEST_F(ResidentAreaTest, TheSignCountsTheApplicantsWaitingAndFollowsSlotChanges) {
  engine::GameObject* sign = engine::GameObject::FindGlobal("Txt_Waiting");
  ASSERT_NE(sign, nullptr);
  auto* text = sign->GetComponent<engine::ui::Text>();
  // The records are written directly, which announces nothing, so the event is raised by hand to
  // make the sign count again.
  for (auto& slot : data().Client_ResidentSlotList) slot->State = static_cast<int32_t>(ResidentSlotState::Locked);
  ObserverManager::Raise(residents().eSlotDataStateChanged);
  EXPECT_EQ(text->text(), "0");
  // Also written silently; the sign learns of it only when the second slot's cool-down is
  // announced. That slot is cooling and does not count, so the sign shows 1.
  data().Client_ResidentSlotList[0]->State = static_cast<int32_t>(ResidentSlotState::Opend);
  data().Client_ResidentSlotList[0]->CodeName = "Resident_001";
  data().Client_ResidentSlotList[1]->SetCoolTime();  // announces the change
  EXPECT_EQ(text->text(), "1");
  ASSERT_NE(MakePlot(), nullptr);  // a plot added announces too
  data().Client_ResidentSlotList[2]->State = static_cast<int32_t>(ResidentSlotState::Opend);
  // The third slot was opened silently before this, and adding the plot makes the sign count anew:
  // slots one and three are open, which gives 2.
  ASSERT_NE(MakePlot("", 0, {8, 0}), nullptr);
  EXPECT_EQ(text->text(), "2");
}

}  // namespace
