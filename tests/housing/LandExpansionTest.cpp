// Land expansion in the town: the expansion button's tap, the confirmation popup's panels, the
// woodsman's clearing timer with its adverts, closing the popup, completing a land, resuming after
// time away, the start routine's retries and the notification of a clearing.
#include <gtest/gtest.h>

#include <memory>

#include "support/AccumulationProbe.h"

#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/NotificationManager.h"
#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "housing/NavigationController.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/expansion/UI_PlacementArea.h"
#include "housing/popups/Popup_PlacementAreaConfirm.h"
#include "missions/MissionManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/GridFixture.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/grid/FloorArea.h"

namespace {

using engine::DateTime;

// Drives one land expansion through the real town scene: tapping a land's button opens the
// confirmation popup, an accepted purchase marks the land's record as running and sends the
// woodsman to it, and completion turns the record into a bought land. The state under test is
// spread over the grid's SelectedArea, the placement record, the "WoodsmanRunning" timer and the
// player's MainExpansionCount, so the tests check several of them after each step. LoadTown has to
// run before the helpers that look up lands, buttons or the woodsman.
class LandExpansionTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The clock is fixed and cut loose from the frames, so running frames uses up no clearing
    // time. That is why remaining times and notice times can be compared exactly; a test moves
    // time by advancing the clock or by writing the timer's SavedTime.
    engine::Engine::Get().clock.SetNow(DateTime(2026, 3, 2, 10, 0, 0));
    engine::Engine::Get().clock.SetFollowsFrames(false);
    StandInPopup::Register("Shop_NotEnough_Moneys");
    player().Level = 5;
    // Past the land lesson: the town's start-up resumes none (the tutorial case sets its keys).
    for (const auto& line : data().Client_TutorialList) line->Clear = true;
  }
  void TearDown() override { WorldTest::TearDown(); }
  // The probe is made only after the load, so expansions is null until LoadTown has run, and a
  // second load in the same test replaces it.
  void LoadTown() {
    LoadWorldScene("Main");
    if (engine::GameObject* stop = engine::GameObject::FindGlobal("Bus Station")) engine::Destroy(stop);
    RunFrames(1);
    expansions = std::make_unique<testing_support::AccumulationProbe>("Expansion");
  }
  // The first group holding the name wins. An unknown name gives null, and most callers use the
  // result without a check, so a misspelt land crashes the test instead of failing an expectation.
  static FloorArea* Land(const std::string& name) {
    for (const char* group : {"LandGroup_01", "LandGroup_02", "LandGroup_03"})
      if (engine::GameObject* go = engine::GameObject::FindGlobal(std::string("Grid/") + group + "/" + name))
        return go->GetComponent<FloorArea>();
    return nullptr;
  }
  PlacementAreaUpdater* woodsman() { return dynamic_cast<PlacementAreaUpdater*>(grid().AreaUpdater.Get()); }
  // Visibility is asked first because a popup's instance can outlive its closing. A closed popup
  // therefore reads as null here, which the tests use to check that it has gone.
  static Popup_PlacementAreaConfirm* Popup() {
    if (!Managers::UI().IsPopupVisible("PlacementAreaConfirm")) return nullptr;
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_PlacementAreaConfirm");
    return go ? go->GetComponent<Popup_PlacementAreaConfirm>() : nullptr;
  }
  // Taps the expansion button of a land (buttons shown as housing mode shows them).
  Popup_PlacementAreaConfirm* TapButton(const std::string& land) {
    // ShowExpandArea comes first because only active buttons are tapped, while the search also
    // returns the inactive ones. Without an active button for the land nothing is tapped and the
    // result is null; it is null as well when the tap is refused for lack of diamonds.
    grid().ShowExpandArea();
    for (auto* b : engine::GameObject::FindGlobal("UI_PlacementArea")->GetComponentsInChildren<Btn_FloorArea>(true))
      if (b->gameObject()->activeSelf() && b->Area() == Land(land)) b->OnSeleted();
    RunFrames(6);
    return Popup();
  }
  // The way into the popup while a land clears or is done, since the expansion buttons are hidden
  // then and TapButton would find none.
  Popup_PlacementAreaConfirm* OpenFromLayer() {
    Managers::UI().PlacementArea->ShowPopup();
    RunFrames(6);
    return Popup();
  }
  // A land clearing since now (as after an accepted purchase).
  void StartClearing(const std::string& land) {
    // Goes round the popup, so no price is asked and no purchase attempt is logged. The clearing
    // time follows MainExpansionCount as it stands at this moment, so a test sets the count before
    // calling this: 3 gives 1800 s.
    grid().SelectedArea = Land(land);
    Land(land)->StartRunning();
  }
  // Raises the periodic update by hand, so a test decides when the woodsman looks at his timer
  // again and can check the state before and after that moment.
  static void Tick() { ObserverManager::Raise(Managers::Time().ePeriodicUpdate); }
  // Finds the record by space number: 13 belongs to OutDoor_02 and 14 to OutDoor_03. The pointer
  // is into the live list, so fetch it anew after each step instead of keeping it across a load.
  static const Json_Client_PlacementArea* Record(int space) {
    for (const auto& r : Managers::Data().Client_PlacementAreaList)
      if (r->PlaceSpaceNum == space) return r.get();
    return nullptr;
  }
  static std::string Text(engine::ui::Text* text) { return text ? text->text() : std::string("<none>"); }
  // Looks at the object's own switch only: a button that is on under a hidden parent still counts
  // as shown.
  static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
  std::string Animation() {
    engine::TrackEntry* entry = woodsman()->_woodman->state().GetCurrent(0);
    return entry ? entry->animationName() : std::string();
  }

  // The "Expansion" accumulations: the last value reported.
  std::unique_ptr<testing_support::AccumulationProbe> expansions;
};

// In these cases the time is 600 s for each count (3 gives 1800), while the price starts at
// nothing and then goes 100, 150. The tutorial overrides both: a count of 3 would cost 150 and
// take 1800 s, yet gives 0 and 0.
TEST_F(LandExpansionTest, PriceAndClearingTimeFollowTheExpansionCount) {
  struct Case {
    const char* what;
    int count;
    bool tutorial;
    int price;
    int seconds;
  };
  const Case cases[] = {
      {"first town expansion", 1, false, 0, 600},
      {"second", 2, false, 100, 1200},
      {"third", 3, false, 150, 1800},
      {"during a tutorial", 3, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().MainExpansionCount = c.count;
    tutorial().IsTutorial = c.tutorial;
    EXPECT_EQ(grid().AreaPrice(), c.price);
    EXPECT_EQ(PlacementAreaUpdater::ClearingTime(), c.seconds);
  }
  tutorial().IsTutorial = false;
}

TEST_F(LandExpansionTest, TheFirstExpansionIsFreeAndStartsTheWoodsman) {
  player().MainExpansionCount = 1;
  LoadTown();
  ASSERT_NE(woodsman(), nullptr);
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Disabled);
  Popup_PlacementAreaConfirm* popup = TapButton("OutDoor_02");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(grid().SelectedArea.Get(), Land("OutDoor_02"));
  EXPECT_TRUE(Shown(popup->_inactivePanel));
  EXPECT_FALSE(Shown(popup->_runningPanel));
  EXPECT_EQ(Text(popup->_priceTMP), TranslateHandler::GetPriceText(MoneyType::Diamond, 0));

  popup->OnPurchase();
  RunFrames(10);
  // The last argument is the expansion count at the time of the purchase, 1 here; the tutorial
  // case below expects "3" in the same place.
  EXPECT_EQ(AuditCount("MainHousingExpansion", "FirstExpand", "1"), 1);
  EXPECT_EQ(AuditCount("MainHousingExpansion", "Running_Success", "1"), 1);
  // Attempts are counted from one, so a purchase that succeeds straight away still logs attempt 1.
  EXPECT_TRUE(LogContains("[Purchase] 재시도 1회"));
  EXPECT_EQ(Popup(), nullptr);
  // Running and Purchased are separate stages: paying only starts the clearing, and the land
  // counts as bought once it has been completed.
  EXPECT_TRUE(Record(13)->IsRunning);
  EXPECT_FALSE(Record(13)->Purchased);
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Running);
  EXPECT_EQ(woodsman()->RemainingTime(), 600);
  EXPECT_EQ(Animation(), "Chop_1");
  EXPECT_TRUE(Shown(woodsman()->_adsBtn.Get()));
  EXPECT_FALSE(Shown(woodsman()->_complatableBtn.Get()));
  EXPECT_EQ(woodsman()->transform().position(), Land("OutDoor_02")->transform().position());
  const engine::Vector3 above = Land("OutDoor_02")->transform().position() + engine::Vector3{0, 8, 0};
  EXPECT_EQ(woodsman()->ADBtn()->position(), above);
  EXPECT_EQ(Text(woodsman()->_timeTMP.Get()), TimeManager::ConvertTimeText(600));
  // No expansion buttons while a land clears.
  grid().ShowExpandArea();
  for (auto* b : engine::GameObject::FindGlobal("UI_PlacementArea")->GetComponentsInChildren<Btn_FloorArea>(true))
    EXPECT_FALSE(b->gameObject()->activeSelf());
  // The woodsman's first work enters him in the friends encyclopedia.
  auto friendRecord = DataFinder::Library().FindClientFriendBy("NPC_003");
  ASSERT_NE(friendRecord, nullptr);
  EXPECT_EQ(friendRecord->CurrentCount, 1);
}

TEST_F(LandExpansionTest, AFreeExpansionIsRefusedOnceTwoLandsAreBought) {
  LoadTown();
  // Set after the load because the town's start counts the bought lands itself and could overwrite
  // an earlier value.
  player().MainExpansionCount = 2;
  // The price asks 100: a player without diamonds gets the not-enough popup and nothing starts.
  Managers::Game().PlayerCash = 0;
  Popup_PlacementAreaConfirm* popup = TapButton("OutDoor_02");
  // The refusal comes at the tap, before the confirmation popup opens, so no purchase attempt
  // reaches the audit either.
  EXPECT_EQ(popup, nullptr);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_NotEnough_Moneys"));
  EXPECT_FALSE(Record(13)->IsRunning);
  EXPECT_EQ(AuditCount("MainHousingExpansion"), 0);
}

TEST_F(LandExpansionTest, TheTutorialsLandIsFreeAndItsButtonTakesTheHousingKey) {
  LoadTown();
  RunFor(2);  // the start-up's own tutorial check has ended
  // Without the tutorial this count would ask 150 diamonds and 1800 s, so the zeros below can only
  // come from the tutorial flag. The two keys leave at different points: Housing at the tap,
  // GroundExpand when the land is completed.
  player().MainExpansionCount = 3;
  tutorial().IsTutorial = true;
  tutorial().AddKey(TutorialKey::GroundExpand);
  tutorial().AddKey(TutorialKey::Housing);
  Managers::Game().PlayerCash = 0;
  EXPECT_EQ(grid().AreaPrice(), 0);
  EXPECT_EQ(PlacementAreaUpdater::ClearingTime(), 0);
  Popup_PlacementAreaConfirm* popup = TapButton("OutDoor_02");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::Housing));
  // The buy panel offers no way out while the expansion lesson runs.
  EXPECT_FALSE(popup->_hideBtn->activeSelf());
  popup->OnPurchase();
  RunFrames(10);
  EXPECT_EQ(AuditCount("MainHousingExpansion", "FirstExpand", "3"), 1);
  // No clearing time: the woodsman is done at once.
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Complatable);
  Managers::UI().PlacementArea->Complete();
  EXPECT_TRUE(Record(13)->Purchased);
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::GroundExpand));
  tutorial().IsTutorial = false;
}

TEST_F(LandExpansionTest, AdvertsShortenTheClearingAndRunOut) {
  player().ExpandADCount = 10;
  LoadTown();
  Managers::IAP().Apply_RemoveAD = true;  // the reward comes at once
  player().MainExpansionCount = 3;
  StartClearing("OutDoor_02");
  // The full time at count 3, which one advert's 1800 s brings to exactly zero.
  ASSERT_EQ(woodsman()->RemainingTime(), 1800);
  Popup_PlacementAreaConfirm* popup = OpenFromLayer();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(popup->_runningPanel));
  EXPECT_EQ(Text(popup->_adCountTMP), "(10/10)");
  EXPECT_EQ(popup->_showAdBtn->GetComponent<engine::ui::Image>()->sprite, popup->_btnSprites[1]);
  EXPECT_TRUE(Shown(popup->_adIcon));

  // One advert takes 1800 s: the popup shows its done panel at once, the woodsman sleeps on the
  // timer's next tick.
  popup->ShowAds();
  EXPECT_EQ(player().ExpandADCount, 9);
  EXPECT_EQ(Text(popup->_adCountTMP), "(9/10)");
  EXPECT_TRUE(Shown(popup->_complatablePanel));
  EXPECT_FALSE(Shown(popup->_runningPanel));
  // The popup works from the time left, but the woodsman changes state only on a periodic update,
  // so for a moment the two disagree.
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Running);
  Tick();
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Complatable);
  EXPECT_EQ(Animation(), "Sleep");
  EXPECT_TRUE(Shown(woodsman()->_complatableBtn.Get()));
  EXPECT_FALSE(Shown(woodsman()->_adsBtn.Get()));
  // OnHide completes a land whose clearing has run out, as the next test shows, and OutDoor_02 is
  // still needed for a second clearing.
  popup->ForcedHide();
  RunFrames(10);

  // With no advert left the button shows the first sprite and does nothing.
  StartClearing("OutDoor_02");
  player().ExpandADCount = 0;
  popup = OpenFromLayer();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_adCountTMP), "(0/10)");
  EXPECT_EQ(popup->_showAdBtn->GetComponent<engine::ui::Image>()->sprite, popup->_btnSprites[0]);
  EXPECT_FALSE(Shown(popup->_adIcon));
  popup->ShowAds();
  EXPECT_EQ(player().ExpandADCount, 0);
  // The second clearing began afresh with 1800 s, so an unchanged value shows that the refused
  // advert took nothing off.
  EXPECT_EQ(woodsman()->RemainingTime(), 1800);
  EXPECT_TRUE(Shown(popup->_runningPanel));
  Managers::IAP().Apply_RemoveAD = false;
}

TEST_F(LandExpansionTest, ClosingOnTheBuyPanelForgetsTheLandAndAfterTheTimeCompletesIt) {
  player().MainExpansionCount = 1;
  LoadTown();
  Popup_PlacementAreaConfirm* popup = TapButton("OutDoor_03");
  ASSERT_NE(popup, nullptr);
  popup->OnHide();
  RunFrames(10);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(grid().SelectedArea);
  EXPECT_FALSE(Record(14)->IsRunning);

  // A clearing that has run out: closing the popup completes the land.
  StartClearing("OutDoor_03");
  auto timer = DataFinder::General().FindSavedTimeBy("WoodsmanRunning", false);
  ASSERT_NE(timer, nullptr);
  // SavedTime holds the seconds already spent. At count 1 the clearing takes 600 s, so this leaves
  // nothing.
  timer->SavedTime = 600;
  popup = OpenFromLayer();
  ASSERT_NE(popup, nullptr);
  RunFrames(1);
  EXPECT_TRUE(Shown(popup->_complatablePanel));
  RunFrames(12);  // the town's start has rebuilt its navigation
  // Taken after the waiting frames, or a rebuild left over from the town's start would be counted
  // as the completion's.
  const int builds = housing().NavController->BuildCount();

  int expanded = 0;
  Managers::Observer().eMainSceneExpanded.Add(this, [&] { ++expanded; });
  popup->OnHide();
  RunFrames(12);
  // The callback writes to a local variable through a reference, so it must be gone before the
  // test function returns.
  Managers::Observer().eMainSceneExpanded.Remove(this);

  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(Record(14)->Purchased);
  EXPECT_FALSE(Record(14)->IsRunning);
  EXPECT_FALSE(grid().SelectedArea);
  EXPECT_EQ(player().MainExpansionCount, 2);
  EXPECT_EQ(expansions->Last(), 1);
  EXPECT_EQ(expanded, 1);
  EXPECT_EQ(woodsman()->State, PlacementAreaState::Disabled);
  EXPECT_FALSE(Shown(woodsman()->_panel.Get()));
  EXPECT_FALSE(Shown(woodsman()->_complatableBtn.Get()));
  // The land's cells are built and the navigation is rebuilt for the exposed lands.
  EXPECT_TRUE(Land("OutDoor_03")->IsActivated());
  EXPECT_FALSE(Land("OutDoor_03")->CommonSlotList().empty());
  EXPECT_EQ(housing().NavController->BuildCount(), builds + 1);
  // A star burst over the woodsman.
  bool burst = false;
  if (const auto* bursts = Managers::Effect().ParticleList(EffectType::StarBurst))
    for (const auto& h : *bursts)
      if (const engine::ParticleSystem* ps = h.Get())
        burst |= ps->isPlaying() && ps->sortingOrder == 99 && ps->transform().position() == Land("OutDoor_03")->transform().position();
  EXPECT_TRUE(burst);
  EXPECT_TRUE(LogContains("[DumpSave] Start CompareSave"));
}

// Time left is the clearing time minus the seconds spent before leaving and the seconds away: 1200
// - 100 - 500 = 600, and 1200 - 100 - 1100 = 0, which is already done.
TEST_F(LandExpansionTest, TheTownStartResumesAClearingWithTheTimeAway) {
  struct Case {
    const char* what;
    int elapsedBefore;
    double away;
    PlacementAreaState state;
    int remaining;
  };
  const Case cases[] = {
      {"time left", 100, 500, PlacementAreaState::Running, 600},
      {"done while away", 100, 1100, PlacementAreaState::Complatable, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPurchased(13, false);
    for (auto& r : data().Client_PlacementAreaList)
      if (r->PlaceSpaceNum == 13) r->IsRunning = true;
    auto timer = DataFinder::General().FindSavedTimeBy("WoodsmanRunning", true);
    timer->SavedTime = c.elapsedBefore;
    // The time is stamped before the clock moves on, so that the advance counts as time away. The
    // town is loaded last because its start is what reads the record and the timer.
    Managers::Time().UpdateNowTime("WoodsmanRunning", static_cast<float>(c.elapsedBefore));
    engine::Engine::Get().clock.AdvanceSeconds(c.away);
    // Two lands bought: the town's start counts them, and the clearing takes 1200 s.
    SetPurchased(14, true);
    LoadTown();
    ASSERT_EQ(player().MainExpansionCount, 2);
    EXPECT_EQ(grid().SelectedArea.Get(), Land("OutDoor_02"));
    EXPECT_EQ(woodsman()->State, c.state);
    EXPECT_EQ(woodsman()->RemainingTime(), c.remaining);
  }
}

TEST_F(LandExpansionTest, AStartThatKeepsFailingIsRetriedThirtyTimesOnceASecond) {
  player().MainExpansionCount = 1;
  LoadTown();
  Popup_PlacementAreaConfirm* popup = TapButton("OutDoor_02");
  ASSERT_NE(popup, nullptr);
  // Each attempt needs the selected land, so clearing it while the popup is open makes all of them
  // fail.
  grid().SelectedArea.Reset();  // nothing left to start
  engine::Debug::ClearLines();
  popup->OnPurchase();
  // Thirty attempts one second apart need about 30 s; the rest leaves room for a 31st, which must
  // not come.
  RunFor(35);
  for (int attempt = 1; attempt <= 30; ++attempt)
    EXPECT_TRUE(LogContains("[Purchase] 재시도 " + std::to_string(attempt) + "회")) << attempt;
  EXPECT_FALSE(LogContains("[Purchase] 재시도 31회"));
  EXPECT_FALSE(LogContains("[Purchase] 재시도 0회"));
  EXPECT_EQ(AuditCount("MainHousingExpansion", "Running_Failed"), 30);
  EXPECT_EQ(AuditCount("MainHousingExpansion", "Running_Success"), 0);
  EXPECT_TRUE(LogContains("[Purchase] 최대 재시도 도달. 처리 실패."));
  EXPECT_TRUE(LogContains("[Purchase] 처리 실패: "));
  EXPECT_FALSE(popup->IsCompletionRunning());
}

TEST_F(LandExpansionTest, APauseWhileALandClearsSchedulesItsNotice) {
  player().Notification = true;
  LoadTown();
  player().MainExpansionCount = 2;
  const std::string title = TranslateHandler::ReadText("PushTitle_Expansion");
  // Picks out the expansion notices by title, since a pause may schedule other kinds too. The list
  // is cleared before each pause so that a notice from an earlier one is not counted again.
  auto expansionNotices = [&] {
    std::vector<engine::platform::ScheduledNotification> found;
    for (const auto& n : engine::platform::LocalNotifications::Scheduled())
      if (n.title == title) found.push_back(n);
    return found;
  };
  engine::platform::LocalNotifications::Clear();
  Managers::Notification().PauseSendNotification();
  EXPECT_TRUE(expansionNotices().empty()) << "no clearing, no notice";

  StartClearing("OutDoor_02");
  engine::platform::LocalNotifications::Clear();
  Managers::Notification().PauseSendNotification();
  const auto scheduled = expansionNotices();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].text, TranslateHandler::ReadText("Push_Expansion"));
  // Count 2 gives 1200 s with none of it spent, and the fixed clock makes the comparison exact.
  EXPECT_EQ(scheduled[0].fireTime, engine::Engine::Get().clock.Now().AddSeconds(1200));

  // A clearing that is done waits for the player: no notice.
  Managers::Time().UpdateNowTime("WoodsmanRunning", 0);
  // All 1200 s are spent, but the state changes only on the Tick that follows; the notice depends
  // on that state.
  DataFinder::General().FindSavedTimeBy("WoodsmanRunning", false)->SavedTime = 1200;
  Tick();
  ASSERT_EQ(woodsman()->State, PlacementAreaState::Complatable);
  engine::platform::LocalNotifications::Clear();
  Managers::Notification().PauseSendNotification();
  EXPECT_TRUE(expansionNotices().empty());
}

}  // namespace
