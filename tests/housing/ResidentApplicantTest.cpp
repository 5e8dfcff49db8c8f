// Applicant slots and the plot popups: the cool-down clock and its catch-up, declining, the
// waiting-time advert, accepting onto a tapped plot or through the plot choice, the lesson's
// first applicant, the resident tab's cells and the skip-construction popup.
#include "housing/ResidentFixture.h"

#include <algorithm>

#include "core/ObserverManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/model/Json_Model_DecoPoint_Reward.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "housing/residents/ResidentSlotTimer.h"
#include "housing/residents/popups/Box_ResidentHousing.h"
#include "housing/residents/popups/Box_SelectResident.h"
#include "housing/residents/popups/Popup_ResidentAreaPurchaseConfirm.h"
#include "housing/residents/popups/Popup_ResidentWaitingAD.h"
#include "housing/residents/popups/Popup_SelectResident.h"
#include "housing/residents/popups/Popup_SelectResidentArea.h"
#include "housing/residents/popups/Popup_SkipConstructionTime.h"
#include "housing/residents/popups/ResidentApplicantsView.h"
#include "housing/residents/popups/ResidentDecisionView.h"
#include "housing/residents/popups/ResidentHousingBoxView.h"
#include "missions/TutorialManager.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "world/camera/CameraController.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "state/records/Json_Client_DecoPoint_Reward.h"
#include "state/records/Json_Client_SavedTime.h"
#include "support/StandInObject.h"

namespace {

using engine::DateTime;
using resident_test::ResidentTest;

// Counts the toasts shown while it lives.
class ToastProbeScope {
 public:
  // The operation is registered before the object is made, and the object carries the name
  // "UI_GameMessage", so toasts sent to that name arrive at the probe. Create it before the action
  // whose toast is to be counted.
  ToastProbeScope() {
    engine::ComponentRegistry::RegisterOperation<Probe, std::string>("ShowMessage", &Probe::ShowMessage);
    probe_ = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<Probe>();
  }
  // Counts exact matches since the probe was made, not since the last call.
  int Count(const std::string& text) const {
    return static_cast<int>(std::count(probe_->messages.begin(), probe_->messages.end(), text));
  }

 private:
  // Keeps the messages in order of arrival, repeats included, so that a toast shown twice is
  // counted twice.
  class Probe : public engine::Component {
   public:
    std::vector<std::string> messages;
    void ShowMessage(std::string m) { messages.push_back(std::move(m)); }
    template <class V>
    void Visit(V&) {}
  };
  Probe* probe_ = nullptr;
};

// Runs the applicant slots and plot popups against the real popup classes. Slots and residents are
// set directly in the records, a popup is opened over them, and its buttons' methods are called in
// place of touches, except where the tap itself is tested. Slot numbers in the helpers count from
// 0, while the records' Index counts from 1.
class ResidentApplicantTest : public ResidentTest {
 protected:
  void SetUp() override {
    ResidentTest::SetUp();
    for (const char* name : {"NotEnoughResidentArea", "IAPOpen", "MainHousing"}) StandInPopup::Register(name);
    Managers::IAP().Apply_RemoveAD = true;  // adverts reward at once
  }
  // A failed ASSERT leaves the test body at once but still comes through here, so a lesson key set
  // by one test does not reach the next.
  void TearDown() override {
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
    ResidentTest::TearDown();
  }
  // Takes the name without its prefix: ShowPopup() wants "SelectResident", the instance is kept
  // under "Popup_SelectResident". Gives null when there is no such instance, which is why callers
  // assert on the result.
  template <class T>
  T* Open(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFor(1.0);  // the opening has finished
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_" + name);
    return popup ? popup->GetComponent<T>() : nullptr;
  }
  Popup_SelectResident* OpenApplicants() { return Open<Popup_SelectResident>("SelectResident"); }
  // at() throws on a slot number out of range, so a list that is too short fails the test instead
  // of reading past its end. The box is only borrowed from the popup.
  Box_SelectResident* BoxOf(Popup_SelectResident* popup, std::size_t i) {
    return popup->_applicantsView->Boxes().at(i).Get();
  }
  // The model row and the player's record belong together through Index 900. Both lists are
  // replaced, not added to, so calling this again for the next case swaps the bonus and does not
  // sum it.
  void SlotTimeBonus(int32_t percent) {
    Json_Model_DecoPoint_Reward row;
    row.Index = 900;
    row.Effect_Kind = "Set_Effect_04";
    row.Effect_Value = percent;
    data().Model_DecoPoint_RewardList = {row};
    auto record = std::make_shared<Json_Client_DecoPoint_Reward>();
    record->Index = 900;
    record->State = 2;
    data().Client_DecoPoint_Reward = {record};
  }
  static void Tick() { Managers::Time().ePeriodicUpdate.Invoke(); }
};

TEST_F(ResidentApplicantTest, TheSlotClockCatchesUpOnceAndCountsDownEverySecond) {
  // The clock is stopped so that the time away is exact and the stamp can be compared to the
  // second at the end. Running frames still drives the countdown.
  engine::Engine::Get().clock.SetFollowsFrames(false);
  engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 10, 0, 0));
  // Last stamped at 9:50:00 and now 10:00:00, so 600 seconds were spent away.
  DataFinder::General().FindSavedTimeBy(ResidentSlotTimer::kResidentSlotCount, true)->EndTime =
      engine::text::FormatDateTime(DateTime(2026, 1, 7, 9, 50, 0));
  // With one candidate left, the name that the opening slot draws is known beforehand.
  OnlyVisitable({"Resident_001"});
  SetSlot(0, ResidentSlotState::DuringCoolTime, "", 1000);
  SetSlot(1, ResidentSlotState::DuringCoolTime, "", 300);  // ran out while away
  SetSlot(2, ResidentSlotState::Locked);
  auto* timer = engine::GameObject::Create("ResidentSlotTimer")->AddComponent<ResidentSlotTimer>();
  // The timer makes itself known as soon as it is added, before a frame has run.
  EXPECT_EQ(residents().SlotTimer.Get(), timer);
  RunFrames(1);  // started: the catch-up, then the first count
  // 1000 less the 600 seconds away is 400, and the first count takes one more. The second slot's
  // 300 seconds were used up by the absence, so that count opens it.
  EXPECT_EQ(Slot(0).SavedTime, 399);
  EXPECT_EQ(StateOf(1), ResidentSlotState::Opend) << "opens on the first count";
  EXPECT_EQ(Slot(1).CodeName, "Resident_001");
  RunFor(1.0);
  // Only one second less: the time away is taken off once at the start and not again with each
  // count.
  EXPECT_EQ(Slot(0).SavedTime, 398);
  EXPECT_EQ(StateOf(2), ResidentSlotState::Locked);
  const auto stamp = DataFinder::General().FindSavedTimeBy(ResidentSlotTimer::kResidentSlotCount, false)->EndTime;
  // The count also moves the stamp on from 9:50:00 to the present, so the next absence is measured
  // from here.
  EXPECT_EQ(stamp, engine::text::FormatDateTime(ServerTime::Now()));
}

TEST_F(ResidentApplicantTest, DecliningCoolsTheSlotDownLessTheBonusAndABonusOfAllOpensItNextTick) {
  struct Case {
    int32_t percent;
    int32_t saved;
  };
  // The cool-down is 10800 seconds less the bonus in percent: 50 leaves 5400 and 100 leaves 0. 120
  // gives 10800 * -20 / 100 = -2160, which is stored as it is, so code that reads SavedTime has to
  // expect values below zero.
  for (const Case c : {Case{0, 10800}, Case{50, 5400}, Case{100, 0}, Case{120, -2160}}) {
    SCOPED_TRACE(c.percent);
    SlotTimeBonus(c.percent);
    OnlyVisitable({});
    SetSlot(0, ResidentSlotState::Opend, "Resident_001");
    SetStatus("Resident_001", ResidentStatus::InWaitingRoom);
    Popup_SelectResident* popup = OpenApplicants();
    ASSERT_NE(popup, nullptr);
    Box_SelectResident* box = BoxOf(popup, 0);
    // Makes sure that the box was filled from the slot set above before its invite is used.
    ASSERT_EQ(box->ShownState(), ResidentSlotState::Opend);
    box->ShowInvitePopup();
    EXPECT_TRUE(popup->IsDecisionShown());
    // No frames run between the answer and the checks: slot, resident and box must all have
    // changed when the call returns.
    popup->_decisionView->OnCancle();
    EXPECT_FALSE(popup->IsDecisionShown());
    EXPECT_EQ(StateOf(0), ResidentSlotState::DuringCoolTime);
    EXPECT_EQ(Slot(0).SavedTime, c.saved);
    EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::Visitable);
    EXPECT_EQ(box->ShownState(), ResidentSlotState::DuringCoolTime);
    // Declining only starts the cool-down, even when none is left; opening is the slot timer's
    // work. The timer is made just for these cases and destroyed again, or it would go on counting
    // in the cases that follow.
    if (c.percent >= 100) {
      auto* timer = engine::GameObject::Create("ResidentSlotTimer")->AddComponent<ResidentSlotTimer>();
      RunFrames(1);
      EXPECT_EQ(StateOf(0), ResidentSlotState::Opend) << "opened by the next tick";
      engine::Destroy(timer->gameObject());
    }
    // The popup is closed and given a second to finish, so that the next case opens it afresh with
    // its own slot.
    Managers::UI().HideAllPopup();
    RunFor(1.0);
  }
}

TEST_F(ResidentApplicantTest, TheWaitingAdvertTakesHalfAnHourOffOrOpensTheSlot) {
  struct Case {
    int32_t left;
    ResidentSlotState after;
    int32_t savedAfter;
  };
  // The advert takes off 1800 seconds. 5000 leaves 3200 and the slot keeps cooling; exactly 1800
  // already opens it. 600 would come to -1200, but an opened slot is stored with 0.
  for (const Case c : {Case{5000, ResidentSlotState::DuringCoolTime, 3200}, Case{1800, ResidentSlotState::Opend, 0},
                       Case{600, ResidentSlotState::Opend, 0}}) {
    SCOPED_TRACE(c.left);
    OnlyVisitable({});
    SetSlot(0, ResidentSlotState::DuringCoolTime, "", c.left);
    Popup_SelectResident* popup = OpenApplicants();
    ASSERT_NE(popup, nullptr);
    Box_SelectResident* box = BoxOf(popup, 0);
    box->ShowADPopup();
    RunFrames(2);
    auto* ad = Managers::UI().Popups().Instance("Popup_ResidentWaitingAD")->GetComponent<Popup_ResidentWaitingAD>();
    ASSERT_NE(ad, nullptr);
    // The advert popup has to show the time of the box it was opened from.
    EXPECT_EQ(ad->_timerTMP->text(), box->GetTimerText());
    // With the adverts removed the reward comes inside this call, so the slot is checked without
    // running frames.
    ad->ShowAD();
    EXPECT_EQ(StateOf(0), c.after);
    EXPECT_EQ(Slot(0).SavedTime, c.savedAfter);
    if (c.after == ResidentSlotState::Opend) {
      // Opening by advert must also draw an applicant and move that resident to the waiting room;
      // an open slot without a name would offer nobody.
      ASSERT_FALSE(Slot(0).CodeName.empty()) << "a new applicant";
      EXPECT_EQ(StatusOf(Slot(0).CodeName), ResidentStatus::InWaitingRoom);
    }
    Managers::UI().HideAllPopup();
    RunFor(1.0);
  }
}

// Both halves use the same slot and resident. The second can only succeed if the refused answer in
// the first left the applicant waiting.
TEST_F(ResidentApplicantTest, AcceptingForATappedPlotBindsTheResidentAndWithoutThePlotChangesNothing) {
  Furniture_ResidentArea* plot = MakePlot();
  ASSERT_NE(plot, nullptr);
  OnlyVisitable({});
  SetSlot(0, ResidentSlotState::Opend, "Resident_001");
  SetStatus("Resident_001", ResidentStatus::InWaitingRoom);

  // The plot is gone before the answer: nobody is set up to live nowhere.
  residents().SelectedResidentArea = plot;
  Popup_SelectResident* popup = OpenApplicants();
  ASSERT_NE(popup, nullptr);
  BoxOf(popup, 0)->ShowInvitePopup();
  // A plot was selected when the details opened, so the view only asks for permission: the plot is
  // already known and no plot choice follows.
  EXPECT_TRUE(popup->_decisionView->IsOnlyPermission());
  EXPECT_FALSE(popup->_decisionView->_cancleBtn->activeSelf()) << "no decline for a tapped plot";
  // Cleared after the details opened and before the answer, because the confirmation has to look
  // at the plot again and not rely on what was true on opening.
  residents().SelectedResidentArea.Reset();
  popup->_decisionView->OnConfirm();
  RunFrames(2);
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::InWaitingRoom);
  EXPECT_EQ(StateOf(0), ResidentSlotState::Opend);
  EXPECT_EQ(Slot(0).CodeName, "Resident_001");
  // A refused invitation must not be reported either.
  EXPECT_EQ(ReportCount("Resident_Invite"), 0);

  // The plot has to be selected again, since the first half cleared it, and before opening,
  // because that decides which kind of details are shown.
  residents().SelectedResidentArea = plot;
  popup = OpenApplicants();
  BoxOf(popup, 0)->ShowInvitePopup();
  popup->_decisionView->OnConfirm();
  // Read before frames run: the construction time is set within the confirmation itself, and a
  // second passing would make it less than 1800.
  EXPECT_EQ(plot->ClientData->SavedTime, 1800);
  RunFrames(2);
  EXPECT_EQ(plot->ResidentName(), "Resident_001");
  EXPECT_EQ(StatusOf("Resident_001"), ResidentStatus::InResidence);
  EXPECT_EQ(StateOf(0), ResidentSlotState::DuringCoolTime);
  EXPECT_EQ(ReportCount("Resident_Invite"), 1);
  EXPECT_EQ(player().Count_ResidentInvite, 0) << "only the plot choice counts invitations";
  EXPECT_FALSE(Managers::UI().IsPopupVisible("SelectResident"));
}

// Covers the way without a tapped plot. First there is no plot at all, then there are two to
// choose from; the notice leaves the slot open, so the same applicant is invited both times.
TEST_F(ResidentApplicantTest, AcceptingFromTheListLeadsToThePlotChoiceOrToTheMissingPlotNotice) {
  OnlyVisitable({});
  SetSlot(0, ResidentSlotState::Opend, "Resident_002");
  SetStatus("Resident_002", ResidentStatus::InWaitingRoom);
  Popup_SelectResident* popup = OpenApplicants();
  BoxOf(popup, 0)->ShowInvitePopup();
  popup->_decisionView->OnConfirm();
  RunFrames(2);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("NotEnoughResidentArea"));
  Managers::UI().HideAllPopup();
  RunFrames(2);

  // Made only after the notice was checked. Two plots are needed to see that the arrows appear on
  // both and that just the chosen one gets the resident.
  Furniture_ResidentArea* first = MakePlot();
  Furniture_ResidentArea* second = MakePlot("", 0, {8, 0});
  int ends = 0;
  // `this` is the key the handler is removed by at the end. The handler counts into a local
  // variable, so it must not outlive the test.
  Managers::Observer().eResidentEnd.Add(this, [&] { ++ends; });
  popup = OpenApplicants();
  BoxOf(popup, 0)->ShowInvitePopup();
  popup->_decisionView->OnConfirm();
  RunFrames(2);
  auto* choice = Managers::UI().Popups().Instance("Popup_SelectResidentArea")->GetComponent<Popup_SelectResidentArea>();
  ASSERT_TRUE(Managers::UI().IsPopupVisible("SelectResidentArea"));
  // The choice has to carry the invited resident over from the details popup; otherwise it would
  // not know whom to place.
  EXPECT_EQ(choice->ModelResident.CodeName, "Resident_002");
  EXPECT_TRUE(first->_arrow->activeSelf());
  EXPECT_TRUE(second->_arrow->activeSelf());
  // Choosing a plot runs in housing mode, which must be switched off again when the choice ends.
  EXPECT_TRUE(Managers::Housing().IsHousing);
  // Longer than the 0.55 s during which the choice ignores taps.
  RunFor(0.6);
  EXPECT_TRUE(choice->IsListening());

  // The friend record need not exist. When it does, it is set to 0 so that the 1 expected below
  // can only come from this invitation.
  auto friendEntry = DataFinder::Library().FindClientFriendBy("Resident_002");
  if (friendEntry) friendEntry->CurrentCount = 0;
  // Calls what a tap leads to directly; the touch on the screen has a test of its own.
  choice->PlaceResidentToArea(second);
  RunFrames(2);
  EXPECT_EQ(second->ResidentName(), "Resident_002");
  EXPECT_FALSE(first->HasResident());
  EXPECT_FALSE(first->_arrow->activeSelf());
  EXPECT_EQ(StateOf(0), ResidentSlotState::DuringCoolTime);
  // On this way the player's invitation count rises together with the report, unlike when
  // accepting for a tapped plot.
  EXPECT_EQ(player().Count_ResidentInvite, 1);
  EXPECT_EQ(ReportCount("Resident_Invite"), 1);
  if (friendEntry) {
    EXPECT_EQ(friendEntry->CurrentCount, 1);
  }
  EXPECT_FALSE(Managers::UI().IsPopupVisible("SelectResidentArea"));
  EXPECT_FALSE(Managers::Housing().IsHousing);
  // Exactly one end for one choice, although placing a resident and closing the popup both belong
  // to it.
  EXPECT_EQ(ends, 1);
  Managers::Observer().eResidentEnd.Remove(this);
}

TEST_F(ResidentApplicantTest, TapsWhileChoosingAPlotTakeOnlyAnEmptyPlot) {
  ToastProbeScope toasts;
  OnlyVisitable({});
  SetSlot(0, ResidentSlotState::Opend, "Resident_003");
  // The two plots stand 20 apart, so a tap meant for one cannot land on the other.
  Furniture_ResidentArea* lived = MakePlot("Resident_001", 0, {-10, 4});
  Furniture_ResidentArea* empty = MakePlot("", 0, {10, 4});
  ASSERT_NE(lived, nullptr);
  ASSERT_NE(empty, nullptr);
  RunFrames(2);
  // The popup is opened without the applicants' list, so the callback supplies the resident that
  // the details popup would have handed over.
  Managers::UI().ShowPopup("SelectResidentArea", [] {
    auto* choice = Managers::UI().Popups().Instance("Popup_SelectResidentArea")->GetComponent<Popup_SelectResidentArea>();
    choice->ModelResident = DataFinder::Resident().FindModelResidentBy("Resident_003");
  });
  // Turns a place in the world into a screen point and sends a real touch, so camera and input
  // take part. The frames after it let the touch be handled. Callers aim one unit above the plot's
  // origin.
  const auto tap = [this](engine::Vector3 world) {
    engine::TouchInjector::Tap(engine::Camera::main()->WorldToScreenPoint(world).xy());
    RunFrames(3);
  };
  tap(empty->transform().position() + engine::Vector3{0, 1, 0});
  EXPECT_FALSE(empty->HasResident()) << "taps wait 0.55 s";
  RunFor(0.6);
  tap(lived->transform().position() + engine::Vector3{0, 1, 0});
  // The count covers the whole test, so the 1 also shows that the ignored early tap brought no
  // such message.
  EXPECT_EQ(toasts.Count(TranslateHandler::ReadText("SelectSite")), 1) << "an occupied plot";
  EXPECT_EQ(lived->ResidentName(), "Resident_001");
  // The refused tap did not end the choice: the next tap on an empty plot is still taken.
  tap(empty->transform().position() + engine::Vector3{0, 1, 0});
  EXPECT_EQ(empty->ResidentName(), "Resident_003");
  EXPECT_TRUE(LogContains("!!! resident slot "));
}

// Ends must balance whichever way the popup closes, since listeners rely on eResidentEnd and the
// selected plot must not stay set.
TEST_F(ResidentApplicantTest, EveryCloseOfThePlotChoiceEndsItAlsoInTheLesson) {
  ASSERT_NE(MakePlot(), nullptr);
  int starts = 0, ends = 0;
  Managers::Observer().eResidentStart.Add(this, [&] { ++starts; });
  Managers::Observer().eResidentEnd.Add(this, [&] { ++ends; });
  struct Case {
    bool lesson, forced;
  };
  // Three ways: a plain close, a close during the lesson, and a forced close outside it.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << c.lesson << c.forced);
    if (c.lesson) Managers::Tutorial().AddKey(TutorialKey::InviteResident);
    // The counters run on through all cases, so each case is judged by the difference.
    const int startsBefore = starts, endsBefore = ends;
    auto* choice = Open<Popup_SelectResidentArea>("SelectResidentArea");
    ASSERT_NE(choice, nullptr);
    // In the lesson no start is raised, yet the end still is. A listener may therefore get an end
    // without a start before it.
    EXPECT_EQ(starts - startsBefore, c.lesson ? 0 : 1);
    if (c.forced) choice->ForcedHide();
    else choice->Hide();
    RunFor(1.0);
    EXPECT_EQ(ends - endsBefore, 1);
    EXPECT_FALSE(residents().SelectedResidentArea);
    // Taken out again so that the forced case that follows runs outside the lesson.
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
  }
  Managers::Observer().eResidentStart.Remove(this);
  Managers::Observer().eResidentEnd.Remove(this);
}

TEST_F(ResidentApplicantTest, ASlotRecordHandedBackByTheServerRefreshesTheOpenList) {
  ASSERT_NE(Managers::Server(), nullptr);
  SetSlot(0, ResidentSlotState::Locked);
  Popup_SelectResident* popup = OpenApplicants();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(BoxOf(popup, 0)->ShownState(), ResidentSlotState::Locked);
  // The records' Index starts at 1, so the first one is slot 0 here. Its State 3 is what the box
  // then shows as DuringCoolTime. The popup is already open and no frames run, so the refresh must
  // come from the update itself.
  Managers::Server()->UpdateSingleDumpEntry(
      "ResidentSlot", R"([{"Index":1,"State":3,"SavedTime":500,"CodeName":""},{"Index":2,"State":0,"SavedTime":0,"CodeName":""},)"
                      R"({"Index":3,"State":0,"SavedTime":0,"CodeName":""}])");
  EXPECT_EQ(BoxOf(popup, 0)->ShownState(), ResidentSlotState::DuringCoolTime);
  EXPECT_EQ(BoxOf(popup, 0)->GetTimerText(), TimeManager::ConvertTimeText(int64_t{500}));
}

// The lesson needs Resident_002 in the first slot, whatever the slots held before.
TEST_F(ResidentApplicantTest, TheLessonPutsItsApplicantIntoTheFirstSlot) {
  struct Case {
    const char* what;
    std::vector<std::string> codes;
    std::vector<std::string> expected;
  };
  // If she already waits in the third slot, the two slots trade applicants, so nobody is lost and
  // she is not listed twice. If no slot holds her, she takes the first one and Resident_003 gives
  // way; the other slots stay as they are.
  for (const Case& c : {Case{"held by the third slot", {"Resident_001", "", "Resident_002"}, {"Resident_002", "", "Resident_001"}},
                        Case{"held by nobody", {"Resident_003", "Resident_001", ""}, {"Resident_002", "Resident_001", ""}}}) {
    SCOPED_TRACE(c.what);
    data().Client_ResidentSlotList.clear();
    for (int i = 0; i < 3; ++i) {
      auto slot = std::make_shared<Json_Client_ResidentSlot>();
      slot->Index = i + 1;
      // A slot without a name is made Locked and one with a name Opend, so that state and
      // applicant agree before the popup is made.
      slot->State = static_cast<int32_t>(c.codes[static_cast<std::size_t>(i)].empty() ? ResidentSlotState::Locked
                                                                                       : ResidentSlotState::Opend);
      slot->CodeName = c.codes[static_cast<std::size_t>(i)];
      data().Client_ResidentSlotList.push_back(slot);
    }
    Managers::Tutorial().AddKey(TutorialKey::InviteResident);
    // Built by hand and not through ShowPopup(). The codes are read with no frame in between, so
    // the exchange must be done by the time the component has been added.
    auto* made = engine::GameObject::Create("Popup_SelectResident");
    made->AddComponent<Popup_SelectResident>();
    std::vector<std::string> codes;
    for (const auto& slot : data().Client_ResidentSlotList) codes.push_back(slot->CodeName);
    EXPECT_EQ(codes, c.expected);
    // The object and the key are removed and a frame runs, so the next case starts without the old
    // popup.
    engine::Destroy(made);
    Managers::Tutorial().DeleteKey(TutorialKey::InviteResident);
    RunFrames(1);
  }
}

TEST_F(ResidentApplicantTest, ANewPlayersEmptyFirstSlotKeepsTheLessonsApplicantAndHerInviteOpens) {
  // Below the residents' level nobody could apply: the first slot has no applicant.
  data().Client_ResidentSlotList.clear();
  for (int i = 0; i < 3; ++i) {
    auto slot = std::make_shared<Json_Client_ResidentSlot>();
    slot->Index = i + 1;
    // NoResident differs from Locked: the slot is free to use but has nobody in it, and the lesson
    // must turn it into an open one.
    slot->State = static_cast<int32_t>(i == 0 ? ResidentSlotState::NoResident : ResidentSlotState::Locked);
    data().Client_ResidentSlotList.push_back(slot);
  }
  Managers::Tutorial().IsTutorial = true;
  Managers::Tutorial().AddKey(TutorialKey::InviteResident);
  Popup_SelectResident* popup = OpenApplicants();
  // Opened the normal way this time, so the refresh of the list also runs after the lesson has set
  // its applicant.
  ASSERT_NE(popup, nullptr);
  Box_SelectResident* first = BoxOf(popup, 0);
  ASSERT_TRUE(first->SlotData());
  EXPECT_EQ(first->SlotData()->CodeName, "Resident_002") << "the list's refresh draws no other applicant";
  EXPECT_EQ(first->SlotData()->State, static_cast<int32_t>(ResidentSlotState::Opend));
  first->ShowInvitePopup();
  ASSERT_NE(popup->_decisionView, nullptr);
  // The details must belong to this very box, or answering them would act on another slot.
  EXPECT_EQ(popup->_decisionView->SelectedBox(), first) << "the lesson's invite opens her details";
}

TEST_F(ResidentApplicantTest, TheResidentTabListsPlacedThenUnplacedPlotsThenOneToBuyAndReusesCells) {
  auto* view = engine::GameObject::Create("ResidentHousingBoxView")->AddComponent<ResidentHousingBoxView>();
  // Collects only the activated boxes. The view may keep cells it does not need now, and those
  // must not count as listed.
  const auto states = [view] {
    std::vector<ResidentHousingBoxState> out;
    for (const auto& h : view->Boxes())
      if (h->IsActivated) out.push_back(h->State());
    return out;
  };
  using S = ResidentHousingBoxState;
  player().ResidentAreaPurchaseCount = 2;
  Furniture_ResidentArea* lived = MakePlot("Resident_001", 0);
  ASSERT_NE(lived, nullptr);
  view->UpdateBox();
  // Two plots bought and one placed: the one lived in comes first, then the bought one not yet
  // placed, then one cell offering the next purchase.
  EXPECT_EQ(states(), (std::vector<S>{S::Residing, S::NotPlacedEmpty, S::Purchasable}));
  view->UpdateBox();
  EXPECT_EQ(view->Boxes().size(), 3u) << "the cells are reused";

  player().ResidentAreaPurchaseCount = 3;
  MakePlot("", 0, {8, 0});
  MakePlot("", 0, {-8, 0});
  view->UpdateBox();
  // With three bought and all three placed, the third cell becomes a plot and none offers a
  // purchase. The same three cells changed their roles and no new ones were made.
  EXPECT_EQ(states(), (std::vector<S>{S::Residing, S::PlacedEmpty, S::PlacedEmpty}));
  EXPECT_EQ(view->Boxes().size(), 3u);

  // A plot sent back to the inventory turns its cell into one not placed.
  Box_ResidentHousing* cell = view->Boxes()[1].Get();
  ASSERT_NE(cell->Area(), nullptr);
  // The plot's own event is raised without another UpdateBox(), so the cell has to be listening.
  // It must also let go of the plot, which is no longer in the town.
  cell->Area()->eReverted();
  EXPECT_EQ(cell->State(), S::NotPlacedEmpty);
  EXPECT_EQ(cell->Area(), nullptr);
}

TEST_F(ResidentApplicantTest, InTheResidentLessonTheRebuiltListPointsAtItsFirstCellAndLeavesTheCameraToTheLesson) {
  auto* view = engine::GameObject::Create("ResidentHousingBoxView")->AddComponent<ResidentHousingBoxView>();
  player().ResidentAreaPurchaseCount = 1;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::PurchaseResident);
  view->UpdateBox();
  engine::GameObject* layer = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
  ASSERT_NE(layer, nullptr);
  const TouchGuide* shown = nullptr;
  // Guides can be empty or inactive, so the one being shown is searched for.
  for (const auto& guide : layer->GetComponent<UI_TouchGuide>()->Guides())
    if (guide && guide->gameObject()->activeSelf()) shown = guide.Get();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->IsCamLock()) << "the hand locks no camera";
  // The lesson keeps the camera still itself, and hiding the hand does not free it.
  EXPECT_FALSE(Managers::Game().Camera->CanDragMove);
  tutorial.HideTouchGuide(true);
  EXPECT_FALSE(Managers::Game().Camera->CanDragMove);
  // The lesson is ended by hand, so its key and flag are not carried into later tests.
  tutorial.DeleteKey(TutorialKey::PurchaseResident);
  tutorial.IsTutorial = false;
}

TEST_F(ResidentApplicantTest, TheFirstPlotIsFreeOutsideTheLessonToo) {
  player().ResidentAreaPurchaseCount = 0;
  auto* confirm = Open<Popup_ResidentAreaPurchaseConfirm>("ResidentAreaPurchaseConfirm");
  ASSERT_NE(confirm, nullptr);
  // The price follows the number of plots already bought: 0 for the first, 300 once one is owned.
  EXPECT_EQ(confirm->Price(), 0);
  confirm->TryPurchase();
  EXPECT_EQ(player().ResidentAreaPurchaseCount, 1);
  RunFor(1.0);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ResidentAreaPurchaseConfirm"));
  confirm = Open<Popup_ResidentAreaPurchaseConfirm>("ResidentAreaPurchaseConfirm");
  // Opened again after the purchase, since the price has to be worked out from the new count.
  EXPECT_EQ(confirm->Price(), 300);
}

// In the plot lesson the first plot is the free one; a further plot costs its price there as well,
// so a replayed lesson never hands out a second plot for nothing.
TEST_F(ResidentApplicantTest, InTheLessonOnlyTheFirstPlotIsFree) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::PurchaseResidentAreaBox);
  player().ResidentAreaPurchaseCount = 1;
  auto* confirm = Open<Popup_ResidentAreaPurchaseConfirm>("ResidentAreaPurchaseConfirm");
  ASSERT_NE(confirm, nullptr);
  // One plot is already owned, so the lesson gives no discount.
  EXPECT_EQ(confirm->Price(), 300);
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::PurchaseResidentAreaBox)) << "the lesson's guide moves on";
  // With no cash, the purchase at 300 must be refused and the count stay at 1.
  Managers::Game().PlayerCash = 0;
  confirm->TryPurchase();
  RunFrames(2);
  EXPECT_EQ(player().ResidentAreaPurchaseCount, 1) << "no diamonds, no plot";
  // Everything is closed by force, including whatever the refused purchase has opened, and the
  // frames let the closing finish before the same popup is opened again.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  // Back to no plots, with IsTutorial still set but the lesson's key already gone. The first plot
  // costs nothing here too, and can be had with no cash.
  player().ResidentAreaPurchaseCount = 0;
  confirm = Open<Popup_ResidentAreaPurchaseConfirm>("ResidentAreaPurchaseConfirm");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->Price(), 0);
  confirm->TryPurchase();
  EXPECT_EQ(player().ResidentAreaPurchaseCount, 1);
  tutorial.IsTutorial = false;
}

TEST_F(ResidentApplicantTest, ClosingTheSkipPopupAfterTheTimeRanOutCompletesTheConstruction) {
  // Two seconds, as Open() runs for a full second and the construction must still be unfinished at
  // the first check.
  Furniture_ResidentArea* plot = MakePlot("Resident_004", 2);
  ASSERT_NE(plot, nullptr);
  auto* skip = Open<Popup_SkipConstructionTime>("SkipConstructionTime");
  ASSERT_NE(skip, nullptr);
  // The popup is opened without knowing its plot; this gives it the one to show and to finish.
  skip->Init(plot);
  EXPECT_FALSE(skip->IsTimeComplete());
  EXPECT_TRUE(skip->_showADBtn->activeSelf());
  skip->ShowAD();  // rewards at once: the plot's time is over
  RunFrames(2);
  EXPECT_TRUE(skip->IsTimeComplete());
  EXPECT_TRUE(skip->_completeBtn->activeSelf());
  // The advert only ends the waiting time. The house is not completed yet, so nobody is in the
  // queue for the bus.
  EXPECT_TRUE(residents().WaitingToEnterResidentQueue.empty());
  // Closing does the rest: with the time over it counts as completing, so the resident is queued
  // once and the house appears. Without this, a player who closes the popup instead of pressing
  // the button would be left with an unfinished house.
  skip->OnHide();
  RunFrames(2);
  EXPECT_EQ(residents().WaitingToEnterResidentQueue.size(), 1u);
  EXPECT_TRUE(plot->_houseRenderer->gameObject()->activeSelf());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("SkipConstructionTime"));
}

}  // namespace
