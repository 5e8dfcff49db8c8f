// The trick-or-treat door game: a play's count, notice and shuffled doors; the pauses after each
// play, the advert play and the countdown to the daily reset; the ghost (lost prizes, or an advert
// to go on); the five prizes as they are and tripled, diamonds only through the server; a refused
// grant that frees the take buttons and the close button again.
#include "support/EventScreenFixture.h"
#include "support/ShippedTexts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/TimeManager.h"
#include "core/TimeKeeper.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/ui/Text.h"
#include "events/TokenEventManager.h"
#include "events/popups/halloween/Box_EventPlay_Halloween25_Door.h"
#include "events/popups/halloween/Panel_EventPlay_Halloween25.h"
#include "events/popups/halloween/Panel_Play_Halloween25.h"
#include "events/popups/halloween/Popup_EventPlay_Halloween25.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/ServerRecords.h"
#include "server/http/HttpManager.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {


// Fixture for the door game, with the server's grant scripted to succeed. Its helpers open the
// popup, pick doors by their content, since their places are shuffled, and move the saved timers
// on by hand.
class DoorGameTest : public testing_support::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before the transport is used.
    if (HasFatalFailure()) return;
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    AnnounceEvents({"TokenEvent:Event_Halloween25"});
    Managers::TokenEvent().Init();
    // With this set, ViewAD in the tests leads straight to what the advert would bring, with no
    // advert to play.
    Managers::IAP().Apply_RemoveAD = true;  // adverts grant at once
  }
  // Shows the popup and gives it half a second to open. The instance is looked up under the shown
  // name with "Popup_" in front; the result is null if there is none.
  Popup_EventPlay_Halloween25* Open() {
    Managers::UI().ShowPopup("EventPlay_Halloween25");
    RunFor(0.5);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_EventPlay_Halloween25");
    return go ? go->GetComponent<Popup_EventPlay_Halloween25>() : nullptr;
  }
  Json_Client_Player& Player() { return *data().PlayerData(); }
  // The ghost can be behind any door, so it is found by its flag. Null means no door holds it, and
  // callers use the result without a check.
  static Box_EventPlay_Halloween25_Door* Ghost(Popup_EventPlay_Halloween25& popup) {
    for (auto* door : popup._playPanel->_doorList)
      if (door->isGhost) return door;
    return nullptr;
  }
  // Opens every prize door, one effect at a time.
  void OpenAllPrizes(Popup_EventPlay_Halloween25& popup) {
    for (auto* door : popup._playPanel->_doorList)
      if (!door->isGhost) {
        // A door is tapped only after the effect of the one before has had 0.3 seconds, because
        // the panel does not take a new choice during that effect.
        door->OnSelect();
        RunFor(0.3);
      }
  }
  // Seconds of the saved timers.
  static void Tick(int seconds) {
    // Each raise stands for one second of the saved timers: Tick(30) brings a pause of 180 down to
    // 150. It runs no frames, so tests add a short RunFor before they look at the buttons.
    for (int i = 0; i < seconds; ++i) ObserverManager::Raise(Managers::Time().ePeriodicUpdate);
  }
  // The order is that of the panel's own list: fish coins come first, diamonds second and event
  // tokens last.
  static std::vector<std::string> Amounts(Panel_EventPlay_Halloween25& panel) {
    std::vector<std::string> out;
    for (engine::ui::Text* t : panel._rewardValueTMPList) out.push_back(t->text());
    return out;
  }
  std::vector<RewardData> Shown() {
    StandInPopup* rewards = StandInPopup::Find("MailReward");
    if (!rewards || rewards->initCalls.empty()) return {};
    // Init calls pile up over a test, and only the rewards of the latest one are returned. The
    // check for an empty list above keeps the index from wrapping below zero.
    return std::get<0>(rewards->InitArgs<std::vector<RewardData>>(rewards->initCalls.size() - 1));
  }
  // Counts the lines that mention the item, not the amounts in them. Earlier lines count too, so a
  // test compares the number before and after.
  static int ItemEarns(const std::string& what) {
    int n = 0;
    for (const auto& line : ServerManager::AuditLines())
      if (line.type == "item_earn" && line.value.find(what) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(DoorGameTest, APlayUsesACountFiresTheNoticeAndShufflesTheSixPrizes) {
  int notices = 0;
  // The listener holds a local variable by reference, so it must be gone before the test returns.
  // It is registered under this object, which is how the last line removes it.
  Managers::Observer().eEventNotice.Add(this, [&notices] { ++notices; });
  Popup_EventPlay_Halloween25* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_playCountTMP->text(), "Start\n3/3");
  popup->OnPlay();
  EXPECT_EQ(Player().EventPlay_TrickorTreat25, 2);
  EXPECT_FALSE(Player().EventPlay_TrickorTreat25_Play);
  EXPECT_EQ(notices, 1);
  std::vector<TrickOrTraet25> doors;
  for (auto* door : popup->_playPanel->_doorList) doors.push_back(door->RewardData());
  std::vector<TrickOrTraet25> prizes = trick_or_treat::Prizes();
  // Sorting both lists the same way takes the shuffle out of the comparison. The value decides
  // between prizes with the same code, which would otherwise have no fixed order.
  auto byCode = [](const TrickOrTraet25& a, const TrickOrTraet25& b) {
    return std::tie(a.rewardCode, a.rewardValue) < std::tie(b.rewardCode, b.rewardValue);
  };
  std::vector<TrickOrTraet25> sorted = doors;
  std::sort(sorted.begin(), sorted.end(), byCode);
  std::sort(prizes.begin(), prizes.end(), byCode);
  EXPECT_EQ(sorted, prizes) << "each prize behind one door";
  Managers::Observer().eEventNotice.RemoveAllOf(this);
}

TEST_F(DoorGameTest, PausesGrowAfterEachPlayThenTheAdvertPlayThenTheDailyCountdown) {
  Popup_EventPlay_Halloween25* popup = Open();
  const int pauses[] = {60, 180, 300};
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    popup->OnPlay();
    popup->_playPanel->OnStop();  // nothing collected: back to the lobby
    RunFor(0.5);
    EXPECT_TRUE(popup->_lobbyPanel->activeSelf());
    // The pause is picked by the number of the play: 60 seconds after the first, 180 after the
    // second and 300 after the third, with one second of tolerance.
    EXPECT_NEAR(popup->_timeKeeper->RemainingTime(), pauses[play], 1);
    if (play < 2) {
      EXPECT_TRUE(popup->_btnTimer->activeSelf());
      popup->OnPlay();  // refused during the pause
      // The refused tap must not use up a play: after the first play the count is still 2, after
      // the second still 1.
      EXPECT_EQ(Player().EventPlay_TrickorTreat25, 2 - play);
      // One second more than the pause, so that the timer has surely run out: 61 for the pause of
      // 60.
      Tick(pauses[play] + 1);
      RunFor(0.1);
      EXPECT_TRUE(popup->_btnPlay->activeSelf()) << "the pause is over";
    }
  }
  EXPECT_TRUE(popup->_btnPlayAD->activeSelf()) << "no plays left: the advert play at once";
  // The advert play turns a count of 0 into 1 and uses up the advert allowance, which is then 0.
  // The play that follows starts from the normal play button.
  popup->ViewAD();
  RunFor(0.5);
  EXPECT_EQ(Player().EventPlay_TrickorTreat25, 1);
  EXPECT_EQ(Player().EventPlay_TrickorTreat25_AD, 0);
  EXPECT_TRUE(popup->_btnPlay->activeSelf());
  popup->OnPlay();
  popup->_playPanel->OnStop();
  RunFor(0.5);
  EXPECT_TRUE(popup->_btnTimer->activeSelf());
  // Neither plays nor adverts are left, so the timer now shows the wait for the reset. rfind from
  // position 0 tests only how the text begins, because the time after it changes with the clock.
  EXPECT_EQ(popup->_timerTMP->text().rfind("Next plays in\n", 0), 0u) << popup->_timerTMP->text();
}

TEST_F(DoorGameTest, EachPauseCountsFromTheEndOfItsPlayWhateverTheWaitBefore) {
  Popup_EventPlay_Halloween25* popup = Open();
  popup->OnPlay();
  popup->_playPanel->OnStop();
  RunFor(0.5);
  Tick(61);
  RunFor(0.1);
  ASSERT_TRUE(popup->_btnPlay->activeSelf());
  // A wait in the lobby, short or long, and a play of some seconds take nothing off the next pause.
  for (const double idle : {24.5, 400.0}) {
    SCOPED_TRACE(idle);
    // The two waits lie on either side of the 180 seconds expected below. If the next pause
    // counted from the end of the last one, 24.5 would shorten it and 400 would use it up.
    RunFor(idle);
    popup->OnPlay();
    RunFor(6);
    // The play takes six seconds both in frames and on the saved timers, so a pause that started
    // with the play would show 174 and not 180.
    Tick(6);
    popup->_playPanel->OnStop();
    RunFor(0.5);
    EXPECT_NEAR(popup->_timeKeeper->RemainingTime(), 180, 1) << "the second play's pause";
    EXPECT_TRUE(popup->_btnTimer->activeSelf());
    Tick(30);
    EXPECT_NEAR(popup->_timeKeeper->RemainingTime(), 150, 1) << "and it counts in the lobby";
    // Played again after the pause: the same pause once more (the advert brings a play back).
    Player().EventPlay_TrickorTreat25 = 2;
    // 150 seconds are left here, so 181 ends the pause for certain. With the count put back to 2,
    // the next round is again a second play and must give 180, not 300.
    Tick(181);
    RunFor(0.1);
    ASSERT_TRUE(popup->_btnPlay->activeSelf());
  }
}

TEST_F(DoorGameTest, TheGhostLosesThePrizesUnlessAnAdvertLetsThePlayGoOn) {
  Popup_EventPlay_Halloween25* popup = Open();
  popup->OnPlay();
  Ghost(*popup)->OnSelect();
  RunFor(2.5);
  EXPECT_TRUE(popup->_ghostPanel->gameObject()->activeSelf());
  // Nothing was collected before the ghost, so all four amounts are zero.
  EXPECT_EQ(Amounts(*popup->_ghostPanel), (std::vector<std::string>{"0", "0", "0", "0"}));
  popup->_ghostPanel->OnStop();
  RunFor(0.5);
  EXPECT_TRUE(popup->_lobbyPanel->activeSelf());
  EXPECT_TRUE(Shown().empty()) << "nothing paid";
  // The play stays spent although it paid nothing: 3 became 2 when it started.
  EXPECT_EQ(Player().EventPlay_TrickorTreat25, 2);

  // The next play: a prize, the ghost, the advert, and the rest of the doors.
  Tick(61);
  popup->OnPlay();
  Box_EventPlay_Halloween25_Door* first = nullptr;
  // The fish coin prize is chosen because its amount is known and comes first on the ghost panel,
  // where 100 is expected below.
  for (auto* door : popup->_playPanel->_doorList)
    if (!door->isGhost && door->RewardData().rewardCode == "FishCoin") first = door;
  first->OnSelect();
  RunFor(0.3);
  Ghost(*popup)->OnSelect();
  RunFor(2.5);
  EXPECT_EQ(Amounts(*popup->_ghostPanel)[0], "100");
  popup->_ghostPanel->ViewAD();
  RunFor(2);
  EXPECT_TRUE(popup->_playPanel->gameObject()->activeSelf());
  // Both the delay and the lock have to be lifted after the advert, or the remaining doors could
  // not be opened.
  EXPECT_FALSE(popup->_playPanel->SelectDelay());
  EXPECT_FALSE(popup->_playPanel->_lock->activeSelf());
  EXPECT_EQ(popup->_playPanel->GetList().size(), 1u) << "the collected prize stays";
  // This taps the fish coin door a second time as well. The reward panel must still come up once
  // the other prizes are open.
  OpenAllPrizes(*popup);
  RunFor(1);
  EXPECT_TRUE(popup->_rewardPanel->gameObject()->activeSelf());
}

TEST_F(DoorGameTest, FivePrizesPayAsTheyAreOrTripledAndDiamondsOnlyThroughTheServer) {
  struct Case {
    bool tripled;
    std::vector<std::string> amounts;
  };
  for (const Case& c : {Case{false, {"100", "30", "25", "350"}}, Case{true, {"300", "90", "75", "1050"}}}) {
    SCOPED_TRACE(c.tripled);
    // Count and play flag are written back by hand so that the second round is not held up by the
    // pause of the first. InitLobby comes after them, so that the lobby is set up from the new
    // values.
    Player().EventPlay_TrickorTreat25 = 3;
    Player().EventPlay_TrickorTreat25_Play = true;
    Popup_EventPlay_Halloween25* popup = Open();
    popup->InitLobby();
    // Totals and request counts carry over from the first round to the second, so each is noted
    // before the play and only the difference is checked.
    const double fish = Managers::Game().FishCoin();
    const int earns = ItemEarns("Diamond");
    const double tokens = Managers::TokenEvent().GetTokenEventValueBy("Event_Halloween25");
    const int calls = mem->CountTo("cash/earn");
    popup->OnPlay();
    OpenAllPrizes(*popup);
    RunFor(1);
    ASSERT_TRUE(popup->_rewardPanel->gameObject()->activeSelf());
    // Before the choice the panel shows the plain amounts in both rounds; tripling comes only with
    // the advert.
    EXPECT_EQ(Amounts(*popup->_rewardPanel), (std::vector<std::string>{"100", "30", "25", "350"}));
    // Both branches start the payment. The advert triples each amount: 100, 30, 25 and 350 become
    // 300, 90, 75 and 1050.
    if (c.tripled) popup->_rewardPanel->ViewAD();
    else popup->_rewardPanel->OnReward();
    // This tap comes while the grant is still unanswered. The single request counted below shows
    // that it was ignored.
    popup->_rewardPanel->OnReward();  // a second take does nothing
    RunFor(1);
    ASSERT_EQ(mem->CountTo("cash/earn"), calls + 1);
    const auto call = mem->RequestsTo("cash/earn").back();
    // The request carries the diamond amount, so it has to be 90 and not 30 in the tripled round.
    EXPECT_NE(call.url.find("type=Event_TrickorTreat25&sub_id=" + c.amounts[1]), std::string::npos) << call.url;
    EXPECT_DOUBLE_EQ(Managers::Game().FishCoin() - fish, std::stod(c.amounts[0]));
    EXPECT_DOUBLE_EQ(Managers::TokenEvent().GetTokenEventValueBy("Event_Halloween25") - tokens, std::stod(c.amounts[3]));
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    const char* ids[] = {"102", "101", "103", "900"};
    // Each id belongs to the amount at the same index. Rows are matched by id, so the order in
    // which the popup lists them does not matter.
    for (std::size_t i = 0; i < 4; ++i)
      for (const RewardData& r : shown)
        if (r.rewardId == ids[i]) {
          EXPECT_EQ(r.rewardValue, c.amounts[i]) << ids[i];
        }
    EXPECT_EQ(ItemEarns("Diamond"), earns + 1) << "the server's grant is not added again on the device";
    popup->InitLobby();
  }
}

TEST_F(DoorGameTest, ARefusedGrantFreesTheTakeButtonsAndTheCloseButton) {
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  Popup_EventPlay_Halloween25* popup = Open();
  popup->OnPlay();
  OpenAllPrizes(*popup);
  RunFor(1);
  popup->_rewardPanel->OnReward();
  // The payment is open from the tap until the server answers. Nothing may be shown as paid before
  // that, and a refusal must end the state or the panel would stay blocked.
  EXPECT_TRUE(popup->IsPaying());
  RunFor(1);
  EXPECT_FALSE(popup->IsPaying());
  EXPECT_TRUE(Shown().empty());
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  popup->_rewardPanel->OnReward();
  RunFor(1);
  EXPECT_EQ(Shown().size(), 4u) << "the take button acts again";

  // Refused once more: the close button closes the popup from the reward panel.
  popup->InitLobby();
  // The flag is set by hand to skip the pause of the play just paid, and InitLobby runs again so
  // that the lobby takes it up before OnPlay.
  Player().EventPlay_TrickorTreat25_Play = true;
  popup->InitLobby();
  popup->OnPlay();
  OpenAllPrizes(*popup);
  RunFor(1);
  mem->Reply("cash/earn", 422, R"({"message":"refused"})");
  // The close button is tried twice on the same reward panel. Before the take it does nothing,
  // since the prizes are still to be had; after the refused take below it closes the popup.
  popup->OnHide();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("EventPlay_Halloween25")) << "no close during a play";
  popup->_rewardPanel->OnReward();
  RunFor(1);
  popup->OnHide();
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("EventPlay_Halloween25"));
}

}  // namespace
