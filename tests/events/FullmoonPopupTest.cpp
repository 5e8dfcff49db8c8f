// The full-moon attendance popup on the shipped fourteen days: the week that holds the next day,
// day 7 in the special box, the stamp before the pay and a second tap held meanwhile, the
// analytics event of the day, diamonds through the server under the event's own reason, the
// day's showing counted by every opening, and the popup outside its window.
#include "support/EventScreenFixture.h"
#include "support/ShippedTexts.h"

#include <memory>
#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/platform/Analytics.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/ui/Text.h"
#include "events/AttendEventManager.h"
#include "events/popups/attend/Box_EventAttend_Normal_Fullmoon25.h"
#include "events/popups/attend/Popup_EventAttend_Fullmoon25.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_EventAttend.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::DateTime;

// The tests place their event windows relative to this fixed moment, so the results do not depend
// on the real date.
const DateTime kNow(2026, 10, 20, 15, 0, 0);

// Opens the real attendance popup over a running event and claims days through its boxes.
// SetWindow and ClaimedDays each change the source data, the event list or the client row, and
// then run Init so that the manager takes it over; both therefore belong before Open. A claim
// first plays a stamp and pays when the stamp ends, so the tests let time pass before they look at
// the row, the analytics or the requests.
class FullmoonPopupTest : public testing_support::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    // Stops here if the base set-up failed, since an ASSERT there does not end this function.
    if (HasFatalFailure()) return;
    engine::Engine::Get().clock.SetNow(kNow);
    SetWindow(kNow.AddDays(-1), kNow.AddDays(10));
    data().PlayerData()->Level = 3;
    // Analytics counts outlive a test, and the checks below expect exactly one event.
    engine::platform::Analytics::Clear();
  }
  void SetWindow(DateTime start, DateTime end) {
    EventData e;
    e.payload = "Event_Fullmoon25";
    e.start_at = start.ToUnixSeconds();
    e.end_at = end.ToUnixSeconds();
    EventLogic::EventList = std::vector<EventData>{e};
    // The manager lists events when it is initialised, so a new window has no effect on it until
    // this call.
    Managers::AttendEvent().Init();
  }
  void ClaimedDays(int days) {
    std::string owned;
    // Writes fourteen flags joined by "/": ClaimedDays(6) gives six times True and then eight
    // times False, which leaves day 7 as the next to claim.
    for (int d = 1; d <= 14; ++d) owned += (d > 1 ? "/" : "") + std::string(d <= days ? "True" : "False");
    DataFinder::Event().FindClientAttendEventBy(1)->Owned = owned;
    Managers::AttendEvent().Init();
  }
  // Returns the popup's instance without asking whether it is showing. Tests about the event
  // window use Shown for that.
  Popup_EventAttend_Fullmoon25* Open() {
    Managers::UI().ShowPopup("EventAttend_Fullmoon25");
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_EventAttend_Fullmoon25");
    return go ? go->GetComponent<Popup_EventAttend_Fullmoon25>() : nullptr;
  }
  static bool Shown() {
    PopupFacility& popups = Managers::UI().Popups();
    return popups.IsVisible(popups.Instance("Popup_EventAttend_Fullmoon25"));
  }
};

TEST_F(FullmoonPopupTest, DaySevenSitsInTheSpecialBoxAndPaysAfterItsStamp) {
  ClaimedDays(6);
  Popup_EventAttend_Fullmoon25* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(data().PlayerData()->EventAttend_Fullmoon25) << "the opening counts as today's showing";
  // Weeks count from 0. With six days claimed the next is day 7, still in the first week, and the
  // second week stays locked.
  EXPECT_EQ(popup->CurWeek(), 0);
  EXPECT_TRUE(popup->_weekLock->activeSelf());
  EXPECT_EQ(popup->_weekTMP[1]->text(), "Week 2");
  // A week fills six normal boxes and one special box, so the seventh day is not found among the
  // normal ones.
  ASSERT_EQ(popup->NormalBoxes().size(), 6u);
  ASSERT_EQ(popup->SpecialBoxes().size(), 1u);
  Box_EventAttend_Normal_Fullmoon25* seventh = popup->SpecialBoxes()[0];
  EXPECT_EQ(seventh->DailyNum(), 7);
  EXPECT_TRUE(seventh->Rewardable());
  EXPECT_TRUE(popup->NormalBoxes()[5]->_rewardStamp->activeSelf()) << "day 6 shows its stamp";

  // The tap starts the stamp and nothing is paid yet; IsAttend stays false until the stamp has run
  // out.
  seventh->OnReward();
  EXPECT_TRUE(seventh->IsAnim());
  EXPECT_TRUE(seventh->_clearStamp->activeSelf());
  RunFor(0.3);
  seventh->OnReward();  // held by the running stamp
  EXPECT_FALSE(DataFinder::Event().FindClientAttendEventBy(1)->IsAttend) << "not paid before the stamp ends";
  RunFor(1.5);
  const auto& row = *DataFinder::Event().FindClientAttendEventBy(1);
  EXPECT_TRUE(row.IsAttend);
  // Forty characters cover seven times "True/" and the "False" of day 8, so the claim has set day
  // 7 and nothing beyond it.
  EXPECT_EQ(row.Owned.substr(0, 40), "True/True/True/True/True/True/True/False");
  EXPECT_EQ(engine::platform::Analytics::Count("Fullmoon25_day07"), 1) << "one pay for two taps";
  EXPECT_FALSE(seventh->_clearStamp->activeSelf());

  // The next day: the second week with day 8 to claim.
  Managers::AttendEvent().Update_DailyAttend();
  // The popup is still open and is redrawn in place. Seven claimed days make day 8 the next one,
  // so the week index becomes 1 and the boxes start at day 8 and end at day 14 in the special box.
  popup->UpdateBox();
  EXPECT_EQ(popup->CurWeek(), 1);
  EXPECT_FALSE(popup->_weekLock->activeSelf());
  EXPECT_EQ(popup->NormalBoxes()[0]->DailyNum(), 8);
  EXPECT_TRUE(popup->NormalBoxes()[0]->Rewardable());
  EXPECT_EQ(popup->SpecialBoxes()[0]->DailyNum(), 14);
}

TEST_F(FullmoonPopupTest, DiamondsGoThroughTheServerUnderTheEventsOwnReason) {
  // With one day claimed, day 2 is next; it is the second normal box and pays 10 diamonds.
  ClaimedDays(1);
  Popup_EventAttend_Fullmoon25* popup = Open();
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  Box_EventAttend_Normal_Fullmoon25* second = popup->NormalBoxes()[1];
  ASSERT_EQ(second->DailyNum(), 2);
  EXPECT_EQ(second->_valueTMP->text(), "10");
  second->OnReward();
  // Two seconds cover both the stamp and the server's answer, which come one after the other.
  RunFor(2);
  ASSERT_EQ(mem->CountTo("cash/earn"), 1);
  const auto call = mem->RequestsTo("cash/earn").back();
  // The request names the event's code as its type and the day as sub_id, so day 2 sends 2.
  EXPECT_NE(call.url.find("type=Event_Fullmoon25"), std::string::npos) << call.url;
  EXPECT_NE(call.url.find("sub_id=2"), std::string::npos) << call.url;
  // One day was claimed before the tap, so the second True in the body is the day being claimed
  // now.
  EXPECT_NE(call.body.find("True/True/False"), std::string::npos);
  EXPECT_TRUE(DataFinder::Event().FindClientAttendEventBy(1)->IsAttend);
  EXPECT_EQ(engine::platform::Analytics::Count("Fullmoon25_day02"), 1);
}

TEST_F(FullmoonPopupTest, OutsideItsWindowThePopupClosesAndTheCountdownStopsAtZero) {
  // This window ended a day before the clock, so opening the popup has to leave nothing on screen.
  SetWindow(kNow.AddDays(-14), kNow.AddDays(-1));
  Open();
  EXPECT_FALSE(Shown());

  SetWindow(kNow.AddDays(-1), kNow.AddSeconds(30));
  Popup_EventAttend_Fullmoon25* popup = Open();
  ASSERT_TRUE(Shown());
  // Counted while the popup is open, so its countdown is included in the number.
  const std::size_t registered = Managers::Updater().Count();
  // Sixty seconds run well past the thirty that are left; without a stop at zero the label would
  // have gone thirty seconds below it.
  RunFor(60);
  EXPECT_EQ(popup->_timerTMP->text(), TranslateHandler::ConvertTimeText(engine::TimeSpan::FromSeconds(0)));
  popup->OnHide();
  RunFor(1);
  // One entry fewer than while open: hiding has to take the countdown off the list, or it would go
  // on being called for a closed popup.
  EXPECT_EQ(Managers::Updater().Count(), registered - 1) << "the countdown left the per-frame list";
}

}  // namespace
