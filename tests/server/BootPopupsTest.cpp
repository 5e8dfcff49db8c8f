// The system popups of the boot road and of fatal states: what each shows, how it closes, and
// which closings end the run.
#include <gtest/gtest.h>

#include "account/popups/Popup_CheckError.h"
#include "account/popups/Popup_CheckServer.h"
#include "account/popups/Popup_GuideDeviceChange.h"
#include "account/popups/Popup_TermsofUse.h"
#include "account/popups/Popup_UserBan.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Application.h"
#include "engine/io/Preferences.h"
#include "engine/platform/WebView.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "server/BootSettings.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "support/GameFixture.h"

namespace {

// Opens the boot-road popups one at a time in a running game and checks their texts, their button
// states, their effect on game time and whether closing them asks the application to quit. A test
// opens a popup by its bare name, waits until its state is Shown, then presses buttons by scene
// path or closes it through BackKey. Results are read back from shared static state:
// OxtelService::GameState and its text tables, the time scale, PlayerPrefs and the application's
// quit request. Because that state outlives a single popup, tests that open several in a row reset
// it or depend on what the earlier popup left.
class BootPopupsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Replaces the whole static table, so a test that clears it does not affect the next one. The
    // key "Error_Sever" is spelled as the popup looks it up.
    OxtelService::codeDict = {{"MultiLogin", "Signed in elsewhere"}, {"Error_Sever", "Server trouble"},
                              {"Ban", "Forever"},                   {"UID", "UID"},
                              {"Period", "Period"}};
  }
  // Opens a popup and waits until it takes presses.
  template <class T>
  T* Open(const std::string& name) {
    // ShowPopup takes the bare name while the instance carries the prefix: "UserBan" is found as
    // "Popup_UserBan".
    Managers::UI().ShowPopup(name);
    // EXPECT, not ASSERT: gtest's fatal assertions work only in functions returning void, and this
    // one returns the component.
    EXPECT_TRUE(RunUntil([&] { return State(name) == PopupFacility::State::Shown; }, 2));
    return Managers::UI().Popups().Instance("Popup_" + name)->GetComponent<T>();
  }
  PopupFacility::State State(const std::string& name) {
    return Managers::UI().Popups().StateOf(Managers::UI().Popups().Instance("Popup_" + name));
  }
  // Calls Hide on the popup's PopupHide component instead of sending a key event, then runs eight
  // frames so that a closing can finish before the caller checks visibility. The popup must
  // already have been opened.
  void BackKey(const std::string& name) {
    Managers::UI().Popups().Instance("Popup_" + name)->GetComponent<PopupHide>()->Hide();
    RunFrames(8);
  }
  Popup_CheckError* ShowError(int status) {
    OxtelService::ShowErrorPopup(status);
    EXPECT_TRUE(RunUntil([&] { return State("CheckError") == PopupFacility::State::Shown; }, 2));
    return Managers::UI().Popups().Instance("Popup_CheckError")->GetComponent<Popup_CheckError>();
  }
};

// One row of the status table. timeScale is the value expected while the popup is up; quits covers
// both GameState becoming "Quit" and the quit request after closing.
struct ErrorCase {
  int status;
  const char* message;
  float timeScale;
  bool quits;
};

TEST_F(BootPopupsTest, TheErrorPopupFollowsTheStatus) {
  // Five statuses end the run (409, 401, 403, 404, 503), and 409 alone has its own text and stops
  // game time.
  const ErrorCase cases[] = {{409, "Signed in elsewhere", 0, true}, {401, "Server trouble", 1, true},
                             {403, "Server trouble", 1, true},      {404, "Server trouble", 1, true},
                             {503, "Server trouble", 1, true},      {0, "Server trouble", 1, false},
                             {402, "Server trouble", 1, false},     {422, "Server trouble", 1, false},
                             {500, "Server trouble", 1, false}};
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.status);
    // Both values carry over between rows: 503 leaves "Quit" and a true quit request, and the next
    // row, status 0, expects "" and false.
    OxtelService::GameState.clear();
    engine::Engine::Get().app.quitRequested = false;
    Popup_CheckError* popup = ShowError(c.status);
    EXPECT_EQ(popup->_messageTMP->text(), c.message);
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale);
    // GameState is checked while the popup is still up; the application's quit request is checked
    // after it closes.
    EXPECT_EQ(OxtelService::GameState, c.quits ? "Quit" : "");
    BackKey("CheckError");  // the back key closes it like its button
    EXPECT_FALSE(Managers::UI().IsPopupVisible("CheckError"));
    EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
    // Closing must restart the clock: for 409 the scale goes from 0 back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(BootPopupsTest, TheErrorTextOfTheCurrentLanguageWinsOverTheCode) {
  // The text is chosen in three steps: ErrorMessage if it is set, else the codeDict entry, else
  // the key itself. Here "Cached text" beats "Server trouble", and with both sources emptied
  // "Error_Sever" is shown.
  OxtelService::ErrorMessage = "Cached text";
  EXPECT_EQ(ShowError(500)->_messageTMP->text(), "Cached text");
  BackKey("CheckError");
  OxtelService::ErrorMessage.clear();
  OxtelService::codeDict.clear();
  EXPECT_EQ(ShowError(500)->_messageTMP->text(), "Error_Sever") << "before any texts the code itself";
}

// A failure while the popup of an earlier one is up takes the popup over: a sign-in on another
// device (409) after a failed mail list (500) is told, stops the clock and ends the run; once the
// run is over ("Quit"), a later failure changes nothing.
TEST_F(BootPopupsTest, AFailureWhileTheErrorPopupIsUpTakesItOver) {
  ShowError(500);
  OxtelService::CheckError(409);
  // A fixed number of frames, because the popup is already Shown: waiting for that state would
  // return at once, before the takeover is known to have happened.
  RunFrames(5);
  Popup_CheckError* popup = Managers::UI().Popups().Instance("Popup_CheckError")->GetComponent<Popup_CheckError>();
  EXPECT_EQ(popup->Status(), 409);
  EXPECT_EQ(popup->_messageTMP->text(), "Signed in elsewhere");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(OxtelService::GameState, "Quit");
  OxtelService::CheckError(500);
  RunFrames(5);
  EXPECT_EQ(popup->Status(), 409) << "the run is over: a later failure keeps the popup";
  EXPECT_EQ(popup->_messageTMP->text(), "Signed in elsewhere");
  BackKey("CheckError");
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(BootPopupsTest, TheTermsNeedBothRequiredToggles) {
  auto* terms = Open<Popup_TermsofUse>("TermsofUse");
  EXPECT_FALSE(terms->_btnAgree->interactable);
  EXPECT_EQ(terms->_btnAgree->gameObject()->GetComponent<engine::ui::Image>()->sprite, "Btn_Agree_Off");
  BackKey("TermsofUse");  // nothing agreed yet: stays
  EXPECT_TRUE(Managers::UI().IsPopupVisible("TermsofUse"));
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Tgl_Terms"));
  EXPECT_FALSE(terms->_btnAgree->interactable);
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Tgl_Privacy"));
  EXPECT_TRUE(terms->_btnAgree->interactable);
  EXPECT_EQ(terms->_btnAgree->gameObject()->GetComponent<engine::ui::Image>()->sprite, "Btn_Agree_On");
  BackKey("TermsofUse");  // now the back key agrees
  EXPECT_FALSE(Managers::UI().IsPopupVisible("TermsofUse"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TermsofUse"), 1);
  // The default of -1 tells a stored 0 from a missing key: agreeing without the night toggle must
  // write the refusal.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NightNotification", -1), 0);
}

TEST_F(BootPopupsTest, TheTermsPagesFollowTheLanguageAndForcedHideStoresNothing) {
  BootSettingsData settings;
  // The first address of each pair is the Korean page, the second serves other languages.
  settings.pages.terms = {"https://t/ko", "https://t/en"};
  settings.pages.privacy = {"https://p/ko", "https://p/en"};
  BootSettings::Apply(settings);
  auto* terms = Open<Popup_TermsofUse>("TermsofUse");
  // The pages open in the in-app web view, not in the browser.
  const std::size_t browserPages = engine::Application::OpenedURLs().size();
  // The language is changed while the popup is open, so it has to be read at each press. Letter
  // case must not matter: "KOREAN" and "korean" both give the first page, "Thai" the second.
  Setting::language = "KOREAN";
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Btn_ViewTerms"));
  EXPECT_EQ(engine::platform::WebView::Current().url, "https://t/ko");
  Setting::language = "korean";
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Btn_ViewPrivacy"));
  EXPECT_EQ(engine::platform::WebView::Current().url, "https://p/ko");
  Setting::language = "Thai";
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Btn_ViewTerms"));
  EXPECT_EQ(engine::platform::WebView::Current().url, "https://t/en");
  EXPECT_TRUE(engine::ui::Press("Popup_TermsofUse/Container/Btn_ViewPrivacy"));
  EXPECT_EQ(engine::platform::WebView::Current().url, "https://p/en");
  EXPECT_EQ(engine::platform::WebView::Opened().size(), 4u);
  EXPECT_TRUE(engine::platform::WebView::Current().settings.clearCookies);
  EXPECT_EQ(engine::Application::OpenedURLs().size(), browserPages);
  terms->ForcedHide();
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("TermsofUse"));
  // HasKey rather than GetInt, since a stored 0 would also count as an answer.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TermsofUse"));
  // A second opening starts with nothing agreed again.
  terms = Open<Popup_TermsofUse>("TermsofUse");
  EXPECT_FALSE(terms->_isTerms->isOn());
  EXPECT_FALSE(terms->_btnAgree->interactable);
}

TEST_F(BootPopupsTest, MaintenanceTextAndTimeByScene) {
  // The exact run space, \r, space becomes one newline. The second match leaves one of the two
  // spaces before "c", and the \r after "c" stays because no space precedes it.
  EXPECT_EQ(Popup_CheckServer::FormatMessage("a \r b \r  c\r d"), "a\nb\n c\r d");
  auto* popup = Open<Popup_CheckServer>("CheckServer");
  popup->Init("T", "M");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  popup = Open<Popup_CheckServer>("CheckServer");
  popup->Init("T", "M");
  EXPECT_EQ(engine::Time::timeScale(), 0) << "in the town game time stops";
  // This popup is never closed here, so the test itself sets game time running again.
  engine::Time::SetTimeScale(1);
}

TEST_F(BootPopupsTest, TheBanPeriodReadsBanOrAUtcMoment) {
  // "-1" gives the "Ban" text, other numbers are read as Unix seconds and written month first, and
  // text that is no number comes back unchanged. "0" is an ordinary moment, not a missing value.
  EXPECT_EQ(Popup_UserBan::EndText("-1"), "Forever");
  EXPECT_EQ(Popup_UserBan::EndText("0"), "01/01/1970 00:00:00");
  EXPECT_EQ(Popup_UserBan::EndText("1803902400"), "03/01/2027 12:00:00");
  EXPECT_EQ(Popup_UserBan::EndText("soon"), "soon");
  auto* popup = Open<Popup_UserBan>("UserBan");
  popup->Init("CS00000007", "-1");
  EXPECT_EQ(popup->_csIdTMP->text(), "UID : CS00000007");
  EXPECT_EQ(popup->_stopDateTMP->text(), "Period : Forever");
  StandInPopup::Register("Contact");
  EXPECT_TRUE(engine::ui::Press("Popup_UserBan/Container/Btn_Contact"));
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Contact"));
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(BootPopupsTest, TheDeviceGuideCannotBeConfirmedInItsFirstThreeSeconds) {
  auto* guide = Open<Popup_GuideDeviceChange>("GuideDeviceChange");
  EXPECT_EQ(engine::ui::Press("Popup_GuideDeviceChange/Container/Btn_Confirm").status,
            engine::ui::PressResult::Status::NotInteractable);
  BackKey("GuideDeviceChange");
  EXPECT_TRUE(Managers::UI().IsPopupVisible("GuideDeviceChange")) << "the back key does nothing";
  // These three seconds come on top of the frames BackKey ran, so the lock has run out by the next
  // check.
  RunFor(3);
  EXPECT_TRUE(guide->_confirmBtn->interactable);
  EXPECT_TRUE(engine::ui::Press("Popup_GuideDeviceChange/Container/Btn_Confirm"));
  RunFrames(8);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("GuideDeviceChange"));
}

TEST_F(BootPopupsTest, TheDataErrorPopupOnlyLetsThePlayerContactOrQuit) {
  Managers::UI().ShowPopup("CheckError_Data");
  ASSERT_TRUE(RunUntil([&] { return State("CheckError_Data") == PopupFacility::State::Shown; }, 2));
  BackKey("CheckError_Data");
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError_Data"));
  EXPECT_TRUE(engine::ui::Press("Popup_CheckError_Data/Container/Btn_Quit"));
  // The button marks the quit as caused by an error as well as requesting it.
  EXPECT_TRUE(Managers::Instance()->isErrorQuit);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BootPopupsTest, TheQuitConfirmation) {
  Managers::UI().ShowPopup("ApplicationQuit");
  ASSERT_TRUE(RunUntil([&] { return State("ApplicationQuit") == PopupFacility::State::Shown; }, 2));
  // Here the back key means cancel: the popup closes and the run goes on, so it has to be opened
  // again to try the quit button.
  BackKey("ApplicationQuit");
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ApplicationQuit"));
  EXPECT_FALSE(engine::Application::QuitRequested());
  Managers::UI().ShowPopup("ApplicationQuit");
  ASSERT_TRUE(RunUntil([&] { return State("ApplicationQuit") == PopupFacility::State::Shown; }, 2));
  EXPECT_TRUE(engine::ui::Press("Popup_ApplicationQuit/Container/Btn_Quit"));
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
