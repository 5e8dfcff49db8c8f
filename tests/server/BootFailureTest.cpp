// The boot road when something goes wrong: a server that is down or answers an error at each step,
// maintenance, a ban, a required or recommended update, another login of the account.
#include <gtest/gtest.h>

#include <ostream>

#include "account/popups/Popup_CheckServer.h"
#include "account/popups/Popup_RequireUpdate.h"
#include "account/popups/Popup_UserBan.h"
#include "core/popups/PopupHide.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/io/Preferences.h"
#include "engine/time/Time.h"
#include "server/BootFixture.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"

namespace {

using testing_support::BootTest;

// One failing step of the boot road: which request fails and how, what the player is shown, and
// which request proves that the road stopped.
struct FailureCase {
  // Becomes part of the gtest name, so keep it unique and free of spaces and punctuation.
  const char* name;
  const char* path;
  int status;           // 0: the server is down (no reply at all)
  int shownStatus;      // the error popup's status
  bool fatal;           // closing the popup quits
  const char* notSent;  // the next step, never asked for
};

// Lets gtest name the case in its messages instead of printing the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class BootFailureTest : public BootTest, public ::testing::WithParamInterface<FailureCase> {};

// Breaks one request, waits for the error popup, then checks that the road stays stopped both
// while the popup is open and after it is closed.
TEST_P(BootFailureTest, TheErrorPopupShowsTheStatusAndTheRoadStops) {
  const FailureCase& c = GetParam();
  if (c.status == 0) {
    StartGame();
    // A path marked as down gives no reply at all. The other branch has the server answer with an
    // error status, which the game handles as a reply.
    transport->down.insert(c.path);
  } else {
    auto gate = server->Gate();
    // The last field limits how often the fault is answered: -1 keeps it up for the whole test, 1
    // lets later requests through.
    gate.faults.push_back({c.path, c.status, -1});
    server->SetGateOptions(gate);
    StartGame();
  }
  ASSERT_TRUE(BootUntil([&] { return ErrorPopup() != nullptr; }));
  ASSERT_TRUE(WaitForPopup("CheckError"));
  EXPECT_EQ(ErrorPopup()->Status(), c.shownStatus);
  EXPECT_TRUE(LogContains("!!! Log Error " + std::to_string(c.shownStatus) + ": "));
  // The state is set as soon as the popup is up, while the quit itself waits for the button
  // pressed below.
  EXPECT_EQ(OxtelService::GameState, c.fatal ? "Quit" : "");
  RunFor(8);  // the road does not go on (the waits would have timed out by now)
  EXPECT_EQ(Count(c.notSent), 0) << c.notSent;
  EXPECT_FALSE(TitleController::IsReadyToStart());

  EXPECT_TRUE(engine::ui::Press("Popup_CheckError/Container/Btn_Confirm"));
  RunFrames(10);
  EXPECT_EQ(engine::Application::QuitRequested(), c.fatal);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError"));
}

// The shown status equals the answered one, except for the country lookup, which shows 404 when it
// gets no reply. That lookup and the statuses 401, 403 and 409 end the run; no reply elsewhere,
// 422 and 500 just close the popup.
INSTANTIATE_TEST_SUITE_P(
    Steps, BootFailureTest,
    ::testing::Values(
        FailureCase{"CountryLookUpDown", "json", 0, 404, true, "ox/gate/info"},
        FailureCase{"GateDown", "ox/gate/info", 0, 0, false, "ox/gate/locale/get"},
        FailureCase{"GateRefusesTheKey", "ox/gate/info", 403, 403, true, "ox/gate/locale/get"},
        FailureCase{"TextsDown", "ox/gate/locale/get", 0, 0, false, "auth/login"},
        FailureCase{"LoginDown", "auth/login", 0, 0, false, "ox/user/check"},
        FailureCase{"LoginServerError", "auth/login", 500, 500, false, "ox/user/check"},
        FailureCase{"LoginUnauthorised", "auth/login", 401, 401, true, "ox/user/check"},
        FailureCase{"LoginForbidden", "auth/login", 403, 403, true, "ox/user/check"},
        FailureCase{"LoginElsewhere", "auth/login", 409, 409, true, "ox/user/check"},
        FailureCase{"LoginUnprocessable", "auth/login", 422, 422, false, "ox/user/check"},
        FailureCase{"UserCheckDown", "ox/user/check", 0, 0, false, "model/list"},
        FailureCase{"TableListFails", "model/list", 500, 500, false, "data/single/get/all"},
        FailureCase{"TablesDown", "model/detail", 0, 0, false, "data/single/get/all"},
        FailureCase{"DeviceCheckFails", "data/single/get/all", 500, 500, false, "data/dump/list"},
        FailureCase{"RecordListDown", "data/dump/list", 0, 0, false, "event/page"},
        FailureCase{"RecordListElsewhere", "data/dump/list", 409, 409, true, "event/page"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BootTest, AnotherLoginShowsMultiLoginStopsGameTimeAndQuitsOnClose) {
  auto gate = server->Gate();
  // A single 409 is enough: the road stops at it, so the request is not repeated.
  gate.faults.push_back({"data/dump/list", 409, 1});
  server->SetGateOptions(gate);
  StartGame();
  // Waits for the stopped game time as well as for the popup, since the two need not come in the
  // same frame.
  ASSERT_TRUE(BootUntil([&] { return ErrorPopup() != nullptr && engine::Time::timeScale() == 0; }));
  EXPECT_EQ(ErrorPopup()->_messageTMP->text(), TranslateHandler::ReadText("MultiLogin"));

  // After a run-ending status no second error popup opens, even once the first is closed.
  ASSERT_TRUE(WaitForPopup("CheckError"));
  OxtelService::CheckError(500);
  RunFrames(5);
  // Still 409: the 500 reported above neither replaced the popup nor changed its status.
  EXPECT_EQ(ErrorPopup()->Status(), 409);
  EXPECT_TRUE(engine::ui::Press("Popup_CheckError/Container/Btn_Confirm"));
  RunFrames(10);
  // Closing the popup starts game time again, even though the game is about to quit.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
  OxtelService::CheckError(500);
  RunFrames(5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError"));
}

// The clock offset is not a step the road waits for. Its failure is reported, the offset stays 0,
// and the start goes on.
TEST_F(BootTest, AFailedClockOffsetShowsThePopupButTheRoadGoesOn) {
  auto gate = server->Gate();
  gate.faults.push_back({"util/time", 500, -1});
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootToReady());
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));
  EXPECT_EQ(ErrorPopup()->Status(), 500);
  EXPECT_EQ(OxtelService::ServiceData.offset, 0);
}

TEST_F(BootTest, AnEventListThatNeverComesOnlyDelaysTheStart) {
  auto gate = server->Gate();
  gate.faults.push_back({"event/page", 500, -1});
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootToReady());
  // Unlike a failed clock offset, a missing event list is written to the log and not shown to the
  // player.
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError"));
  EXPECT_TRUE(LogContains("Fail EventPage"));
  EXPECT_FALSE(EventLogic::EventInitialized);
}

TEST_F(BootTest, AClosedErrorPopupIsFollowedByTheTableWaitsTimeOut) {
  auto gate = server->Gate();
  // Fails once, so the popup that follows the first one comes from the wait for the tables and not
  // from a second 500.
  gate.faults.push_back({"model/list", 500, 1});
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return ErrorPopup() != nullptr; }));
  ASSERT_TRUE(WaitForPopup("CheckError"));
  EXPECT_TRUE(engine::ui::Press("Popup_CheckError/Container/Btn_Confirm"));
  // Closing the first popup does not end the wait for the tables. It runs on until its own
  // time-out opens a popup again.
  ASSERT_TRUE(RunUntil([&] { return ErrorPopup() != nullptr; }, 10));
  EXPECT_EQ(LogCount("!!! Model Not Complete..."), 51);
  EXPECT_EQ(LogCount("!!! Model Load Timeout!"), 1);
  RunFrames(5);
  // The time-out reports status 0, which tells this popup from the first one with its 500.
  EXPECT_EQ(ErrorPopup()->Status(), 0);
  EXPECT_EQ(Count("data/single/get/all"), 0);
}

TEST_F(BootTest, MaintenanceShowsTheGatesMessageAndQuitsOnClose) {
  auto gate = server->Gate();
  gate.maintenance = true;
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return Managers::UI().IsPopupVisible("CheckServer"); }));
  ASSERT_TRUE(WaitForPopup("CheckServer"));
  auto* popup = Managers::UI().Popups().Instance("Popup_CheckServer")->GetComponent<Popup_CheckServer>();
  EXPECT_EQ(popup->_titleTMP->text(), "Maintenance");
  EXPECT_EQ(popup->_messageTMP->text(), "The town is being tidied up.\nPlease come back soon.");
  EXPECT_EQ(engine::Time::timeScale(), 1) << "the title keeps game time running";
  EXPECT_EQ(Count("auth/login"), 0);
  // The link opens the page and leaves the game running; the quit comes with hiding the popup.
  EXPECT_TRUE(engine::ui::Press("Popup_CheckServer/Container/Btn_Link"));
  EXPECT_EQ(engine::Application::OpenedURLs().back(), gate.stopLink);
  EXPECT_FALSE(engine::Application::QuitRequested());
  Managers::UI().Popups().Instance("Popup_CheckServer")->GetComponent<PopupHide>()->Hide();  // the back key
  RunFrames(10);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BootTest, TheMasterFlagPassesMaintenance) {
  auto gate = server->Gate();
  gate.maintenance = true;
  // The same gate as in the maintenance test above, with just this flag added, so the flag alone
  // lets the player in.
  gate.master = true;
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootToReady());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckServer"));
}

TEST_F(BootTest, MaintenanceAnsweredBySignInShowsTheMaintenancePopup) {
  auto gate = server->Gate();
  // Here the gate lets the player through and the sign-in answers 503. That must lead to the
  // maintenance popup and not to the general error popup.
  gate.faults.push_back({"auth/login", 503, -1});
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return Managers::UI().IsPopupVisible("CheckServer"); }));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError"));
  EXPECT_EQ(Count("ox/user/check"), 0);
}

TEST_F(BootTest, ABanStopsTheSignInAndQuitsOnClose) {
  auto gate = server->Gate();
  gate.banType = "0";
  // An end of -1 marks a ban without an end, shown as "Permanent" below.
  gate.banEndAt = "-1";
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return Managers::UI().IsPopupVisible("UserBan"); }));
  ASSERT_TRUE(WaitForPopup("UserBan"));
  auto* popup = Managers::UI().Popups().Instance("Popup_UserBan")->GetComponent<Popup_UserBan>();
  // rfind from position 0 tests for a prefix; the rest of the id is left open.
  EXPECT_EQ(popup->_csIdTMP->text().rfind("UID : CS", 0), 0u) << popup->_csIdTMP->text();
  EXPECT_EQ(popup->_stopDateTMP->text(), "Period : Permanent");
  EXPECT_TRUE(LogContains("!!! Check User Ban"));
  RunFor(3);
  // The login itself was sent. The ban takes effect on its answer, before the user check and
  // before the player id is stored.
  EXPECT_EQ(Count("ox/user/check"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("player_id"), "") << "nothing of the account is kept";
  EXPECT_TRUE(engine::ui::Press("Popup_UserBan/Container/Btn_Close"));
  RunFrames(10);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BootTest, ABanOfAnotherTypeSignsInNormally) {
  auto gate = server->Gate();
  // Type "0" stops the sign-in in the test above; type "1" must not.
  gate.banType = "1";
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootToReady());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("UserBan"));
}

TEST_F(BootTest, AVersionBelowTheLimitMustUpdate) {
  auto gate = server->Gate();
  // The game runs as 1.0.0, below both the limit and the recommended version. The limit wins, so
  // the forced panel shows and not the recommended one.
  gate.limitVersion = "1.0.1";
  gate.recommendedVersion = "1.2.0";
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return Managers::UI().IsPopupVisible("RequireUpdate"); }));
  ASSERT_TRUE(WaitForPopup("RequireUpdate"));
  engine::GameObject* go = Managers::UI().Popups().Instance("Popup_RequireUpdate");
  auto* popup = go->GetComponent<Popup_RequireUpdate>();
  EXPECT_TRUE(popup->_forcedPanel->activeSelf());
  EXPECT_FALSE(popup->_recomPanel->activeSelf());
  EXPECT_EQ(popup->_limitVersionTMP->text(), "1.0.1");
  EXPECT_EQ(popup->_curVersionTMP->text(), "1.0.0");
  EXPECT_EQ(TitleController::Find()->LoadingLine(), TranslateHandler::ReadText("Loading"));
  // The maintenance popup quits when it is hidden this way. This one has to stay open, or the
  // player could get past the forced update.
  go->GetComponent<PopupHide>()->Hide();  // the back key does nothing
  RunFrames(10);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("RequireUpdate"));
  EXPECT_TRUE(engine::ui::Press("Popup_RequireUpdate/Container/Panel_Forced/Btn_Update"));
  EXPECT_EQ(engine::Application::OpenedURLs().back(), gate.updateUrl);
  // Opening the update page does not release the road; the sign-in must still be held back two
  // seconds later.
  RunFor(2);
  EXPECT_EQ(Count("auth/login"), 0);
}

TEST_F(BootTest, AVersionBelowTheRecommendedOneMayGoOn) {
  auto gate = server->Gate();
  // Above the running 1.0.0, with the limit left as the gate has it, so the update is offered and
  // not forced.
  gate.recommendedVersion = "1.1.0";
  server->SetGateOptions(gate);
  StartGame();
  ASSERT_TRUE(BootUntil([&] { return Managers::UI().IsPopupVisible("RequireUpdate"); }));
  ASSERT_TRUE(WaitForPopup("RequireUpdate"));
  auto* popup = Managers::UI().Popups().Instance("Popup_RequireUpdate")->GetComponent<Popup_RequireUpdate>();
  EXPECT_TRUE(popup->_recomPanel->activeSelf());
  EXPECT_FALSE(popup->_forcedPanel->activeSelf());
  // The road waits for the player's choice; pressing "Later" below is what lets the sign-in start.
  EXPECT_EQ(Count("auth/login"), 0);
  EXPECT_TRUE(engine::ui::Press("Popup_RequireUpdate/Container/Panel_Recommended/Btn_Later"));
  ASSERT_TRUE(BootToReady());
}

}  // namespace
