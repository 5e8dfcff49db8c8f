// The boot road's steps one at a time, against an in-memory server: device settings, the gate's
// texts and versions, the title screen, the device check, the sign-in guard, the waits, the
// urgent notice and the event list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/popups/Popup_CheckError.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/net/MemoryTransport.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ShareSheet.h"
#include "server/AuthLogic.h"
#include "server/DataSingleLogic.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/ServerTime.h"
#include "server/Setting.h"
#include "server/TitleController.h"
#include "server/UrgentManager.h"
#include "server/http/HttpManager.h"
#include "support/GameFixture.h"
#include "support/StandInObject.h"

namespace {

using engine::net::HttpResponse;
using engine::net::MemoryTransport;

class BootStepsTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto t = std::make_unique<MemoryTransport>();
    // The transport is moved into Http on the next line, so this plain pointer is the test's only
    // way to script and count. It owns nothing and dangles once TearDown replaces the transport.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("CheckError");
    StandInPopup::Register("UserBan");
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    GameTest::TearDown();
  }
  // Builds a finished reply for handlers that a test calls directly. The delivered mark is set by
  // hand because no transport has carried this reply.
  static Response Reply(int status, const std::string& body) {
    HttpResponse r = HttpResponse::Reply(status, body);
    r.delivered = true;
    return Response(Response::Type::Json, &r);
  }
  TitleController* title() { return TitleController::Find(); }
  // Reads the first Init argument of each opening of the error popup, oldest first. One popup can
  // be opened over again, so two failures give two entries; a popup that was never created gives
  // an empty list.
  std::vector<int> ErrorStatuses() {
    std::vector<int> out;
    if (StandInPopup* p = StandInPopup::Find("CheckError"))
      for (std::size_t i = 0; i < p->initCalls.size(); ++i) out.push_back(std::get<0>(p->InitArgs<int>(i)));
    return out;
  }
  MemoryTransport* mem = nullptr;
};

// ---- device settings

TEST_F(BootStepsTest, LanguageNamesAndShortCodes) {
  // Short codes and full names are accepted in any letter case and give one spelling. The code for
  // Korean is "kr": "ko" is unknown and gives an empty string, as does empty input.
  const std::pair<const char*, const char*> cases[] = {
      {"kr", "Korean"},         {"KOREAN", "Korean"}, {"en", "English"},    {"jp", "Japanese"},
      {"cn", "ChineseSimplified"}, {"tw", "ChineseTraditional"}, {"german", "German"}, {"thai", "Thai"},
      {"russian", "Russian"},   {"vietnamese", "Vietnamese"}, {"unknown", ""}, {"", ""}, {"ko", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Setting::GetLanguageToUpper(in), out) << in;
}

TEST_F(BootStepsTest, TheBootLanguageComesFromThePreferenceOrTheDevice) {
  struct Case {
    const char* pref;
    const char* device;
    const char* language;
  };
  // A preference the game shows wins over the device: "french" on a Korean device gives French.
  // Russian and Vietnamese are names GetLanguageToUpper knows, yet here they end in English, as
  // does the bare device name "Chinese".
  const Case cases[] = {{"kr", "English", "Korean"},
                        {"Russian", "English", "English"},
                        {"", "Vietnamese", "English"},
                        {"", "ChineseSimplified", "ChineseSimplified"},
                        {"", "Chinese", "English"},
                        {"french", "Korean", "French"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pref + std::string("/") + c.device);
    // Preference and device are set before the reply is handed over, because the handler works the
    // language out while it runs.
    engine::PlayerPrefs::SetString("language", c.pref);
    engine::platform::DeviceInfo::Facts().systemLanguage = c.device;
    HttpResponse r = HttpResponse::Reply(200, R"({"status":"success","countryCode":"JP"})");
    r.delivered = true;
    Setting::OnRequestFinisehd(&r);
    EXPECT_EQ(Setting::language, c.language);
    EXPECT_EQ(Setting::countryInfo, "JP");
    EXPECT_TRUE(Setting::init);
  }
  EXPECT_EQ(Setting::provider, "googleplay");
  EXPECT_EQ(Setting::device_type, "aos");
  EXPECT_EQ(Setting::version, "1.0.0");
  EXPECT_EQ(engine::PlayerPrefs::GetString("device_uid"), "local-device-0001");
  // The game server accepts more device languages than the game shows.
  engine::platform::DeviceInfo::Facts().systemLanguage = "Vietnamese";
  EXPECT_EQ(LocaleManager::GetCurrentLanguage(), "Vietnamese");
  engine::platform::DeviceInfo::Facts().systemLanguage = "Chinese";
  EXPECT_EQ(LocaleManager::GetCurrentLanguage(), "English");
}

TEST_F(BootStepsTest, AFailedOrUnreadableCountryLookUpEndsWith404) {
  HttpResponse notJson = HttpResponse::Reply(200, "<html>");
  notJson.delivered = true;
  HttpResponse failed = HttpResponse::Reply(500, "{}");
  failed.delivered = true;
  // The null entry stands for a look-up that got no response. The other two differ in one point
  // each: status 200 with an unreadable body, and a readable body with status 500. Neither a good
  // status nor a good body is enough alone.
  const HttpResponse* replies[] = {nullptr, &notJson, &failed};
  for (const HttpResponse* r : replies) {
    Setting::OnRequestFinisehd(r);
    EXPECT_FALSE(Setting::init);
  }
  EXPECT_EQ(LogCount("Fail Setting Init"), 3);
  // The popup gets a few frames to open. Three failures were reported in a row, so just the first
  // status is checked.
  RunFrames(3);
  ASSERT_FALSE(ErrorStatuses().empty());
  EXPECT_EQ(ErrorStatuses().front(), 404);
}

// ---- the gate

TEST_F(BootStepsTest, TextLinesReplaceOrAddTheirCodes) {
  OxtelService::codeDict = {{"Keep", "kept"}, {"Old", "before"}};
  // A line splits at its first "||", so "New||a || b" keeps the second one in its text. Spaces
  // around the code are trimmed, those of the text are kept, and a "\r" before the line end is
  // dropped. A line without the separator is skipped, while an empty code is stored like others.
  OxtelService::LocaleDataSet("  Old  ||after\r\nNew||a || b\n\nno separator here\r\nSpace|| leading\n||empty code\n");
  EXPECT_EQ(OxtelService::codeDict["Keep"], "kept");
  EXPECT_EQ(OxtelService::codeDict["Old"], "after");
  EXPECT_EQ(OxtelService::codeDict["New"], "a || b");
  EXPECT_EQ(OxtelService::codeDict["Space"], " leading");
  EXPECT_EQ(OxtelService::codeDict[""], "empty code");
  // Counted rather than indexed, since indexing a map with a missing key would insert it.
  EXPECT_EQ(OxtelService::codeDict.count("no separator here"), 0u);
}

TEST_F(BootStepsTest, VersionsCompareMajorThenMinorThenPatch) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Parts compare as numbers, not as text: 1.10.0 is above 1.9.0 because 10 > 9, although "1"
  // sorts before "9". Missing parts count as zero, so "1.2" equals "1.2.0" and an empty version
  // equals "0.0.0".
  const Case cases[] = {{"1.2.3", "1.2.4", -1}, {"1.2.3", "1.2.3", 0}, {"2.0.0", "1.9.9", 1},
                        {"1.10.0", "1.9.0", 1}, {"1.2", "1.2.0", 0},   {"1.2.3", "1.3.0", -1},
                        {"", "0.0.0", 0}};
  for (const Case& c : cases) {
    const int r = OxtelService::CompareVersion(c.a, c.b);
    // Reduces the result to -1, 0 or 1, so the test holds CompareVersion to the sign and not to a
    // particular size.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST_F(BootStepsTest, CouponsNeedAVersionBelowTheGatesCouponVersion) {
  OxtelService::cleint_version = "1.0.0";
  EXPECT_FALSE(OxtelService::Check_Couponable()) << "no coupon version in the answer";
  // The comparison is strict: client 1.0.0 is below 1.0.1 and may use coupons, but at an equal
  // 1.0.0 it may not.
  OxtelService::ServiceData.value["coupon_version"] = "1.0.1";
  EXPECT_TRUE(OxtelService::Check_Couponable());
  OxtelService::ServiceData.value["coupon_version"] = "1.0.0";
  EXPECT_FALSE(OxtelService::Check_Couponable());
}

TEST_F(BootStepsTest, AGateAnswerWithoutAGameServerEndsTheBoot) {
  // The answer is a well-formed success; the empty server list alone makes it unusable. The boot
  // must stop there with status 404 and not go on to ask for texts.
  OxtelService::SuccessGetOXData(Reply(200, R"({"response":{"is_master":"false","server":[],"locale":[]}})"));
  RunFrames(3);
  EXPECT_EQ(ErrorStatuses(), std::vector<int>{404});
  EXPECT_EQ(mem->CountTo("gate/locale/get"), 0);
}

TEST_F(BootStepsTest, AnUnlistedLanguageUsesTheEnglishChecksum) {
  // Thai is a language GetLanguageToUpper accepts, but the answer below lists texts for English
  // and Korean only.
  engine::PlayerPrefs::SetString("language", "thai");
  HttpManager::SetSite(HttpManager::Type::Service, "http://gate.test/ox/");
  // Set by hand, since the test enters at the gate's answer and not at the beginning of the boot.
  OxtelService::_isInit = true;
  // The gate sends numbers and flags as text: "77", "1" and "true" must arrive as 77, 1 and true
  // in the checks below.
  OxtelService::SuccessGetOXData(Reply(
      200, R"({"response":{"is_master":"true","server":[{"code":"a","idx":"1","game_url":"http://g/","state":"1"}],)"
           R"("locale":[{"locale":"english","checksum":"77"},{"locale":"korean","checksum":"88"}],)"
           R"("value":[{"key":"coupon_version","value":"1.0.0"}]}})"));
  EXPECT_EQ(OxtelService::serverChecksum, 77);
  // The fallback reaches the service, the settings and the stored preference, so later steps agree
  // on one language. The preference and the request use the lower-case name, the other two the
  // capitalised one.
  EXPECT_EQ(OxtelService::Language, "English");
  EXPECT_EQ(Setting::language, "English");
  EXPECT_EQ(engine::PlayerPrefs::GetString("language"), "english");
  EXPECT_TRUE(OxtelService::ServiceData.is_master);
  EXPECT_EQ(OxtelService::ServiceData.server.idx, 1);
  // No cache: the texts are downloaded in the service language.
  ASSERT_EQ(mem->CountTo("gate/locale/get"), 1);
  EXPECT_EQ(mem->RequestsTo("gate/locale/get")[0].form[1].second, "english");
}

TEST_F(BootStepsTest, ACachedChecksumOfZeroAlwaysDownloads) {
  HttpManager::SetSite(HttpManager::Type::Service, "http://gate.test/ox/");
  OxtelService::_isInit = true;
  auto& files = engine::Engine::Get().files;
  files.CreateDirectory(engine::Application::persistentDataPath() + "/LocaleData");
  // The cached checksum equals the server's, both 0, and the texts are still downloaded: zero
  // counts as having no checksum, not as a match.
  ASSERT_TRUE(files.WriteAllText(OxtelService::LocaleCachePath(), R"({"checksum":"0","codeDict":{"A":"a"}})"));
  OxtelService::serverChecksum = 0;
  OxtelService::CheckLocale();
  EXPECT_EQ(mem->CountTo("gate/locale/get"), 1);
  EXPECT_EQ(OxtelService::codeDict["A"], "a") << "the cache is read first";

  ASSERT_TRUE(files.WriteAllText(OxtelService::LocaleCachePath(), R"({"checksum":"5","codeDict":{"A":"b"}})"));
  // Now 5 meets 5, so no request is added and the count stays at the 1 from the first half.
  OxtelService::serverChecksum = 5;
  OxtelService::CheckLocale();
  EXPECT_EQ(mem->CountTo("gate/locale/get"), 1) << "an equal checksum uses the cache";
}

// ---- the title screen

TEST_F(BootStepsTest, TheTitleLogoFollowsTheLanguage) {
  // The language is matched in any letter case. A language without a logo of its own takes the
  // English one, even German, which the settings do know.
  const std::pair<const char*, const char*> cases[] = {
      {"korean", "Title_Korean"}, {"English", "Title_English"}, {"JAPANESE", "Title_Japanese"},
      {"chinesesimplified", "Title_ChineseSimplified"}, {"ChineseTraditional", "Title_ChineseTraditional"},
      {"unknown", "Title_English"}, {"German", "Title_English"}};
  for (const auto& [language, sprite] : cases) {
    Setting::language = language;
    title()->SetTitleLogo();
    EXPECT_EQ(title()->_title->sprite, sprite) << language;
  }
  EXPECT_TRUE(title()->_title->gameObject()->activeSelf());
  EXPECT_EQ(title()->_serverTMP->text(), "") << "the live server shows no mark";
}

TEST_F(BootStepsTest, TheBootSequenceMakesTheTitleReadyTwoSecondsLaterAndOnlyOnce) {
  EXPECT_FALSE(TitleController::PressStart()) << "a tap before the title is ready does nothing";
  // The sequence takes two seconds from here: after 1 + 0.9 seconds the title is not ready, after
  // another 0.2 it is. Had the second Boot at one second restarted it, readiness would come at
  // three seconds and the check at 2.1 would fail.
  title()->Boot(false);
  RunFor(1);
  title()->Boot(false);  // while playing: not restarted
  RunFor(0.9);
  EXPECT_FALSE(TitleController::IsReadyToStart());
  RunFor(0.2);
  EXPECT_TRUE(TitleController::IsReadyToStart());
  EXPECT_EQ(mem->CountTo("notice/main_notice"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ChangeLocale", -1), 0);
  EXPECT_FALSE(title()->_resignObj->activeSelf()) << "the live server never shows the developer controls";
  // The three seconds that follow are longer than a whole sequence, so a replay would show up as a
  // second notice request.
  title()->Boot(false);  // a finished sequence does not play again
  RunFor(3);
  EXPECT_EQ(mem->CountTo("notice/main_notice"), 1);
  // Asks for the developer controls directly; on the live server they stay hidden even then.
  title()->Dev_DumpFailed();
  EXPECT_FALSE(title()->_resignObj->activeSelf());
}

// ---- start-up loading

TEST_F(BootStepsTest, TablesBoundBeforeTheFirstCheckStartTheDeviceCheckAfterSixTenths) {
  // Each catalogue row points at its table's completion flag in the data manager. Setting them all
  // makes the very first check of the wait succeed without a download.
  for (const auto& table : ModelCatalog::Tables()) Managers::Data().*table.flag = true;
  const int64_t start = engine::Time::frameCount();
  DeferredCallHelper::StartRoutine(OxtelService::WaitForModelLoadComplete(5, 0.1f));
  ASSERT_TRUE(RunUntil([&] { return mem->CountTo("data/single/get/all") == 1; }, 2));
  // 36 frames are six tenths of a second at 60 frames a second. The exact count pins the pause
  // before the device check, which a test of elapsed time alone would let drift.
  EXPECT_EQ(engine::Time::frameCount() - start, 36);
  EXPECT_EQ(LogCount("!!! Model Not Complete..."), 0);
}

TEST_F(BootStepsTest, StoppingTheRecordWaitLeavesNoUploadNoHandOverAndNoTimeOut) {
  mem->Reply("data/dump/list", 200, R"({"response":{"dump_version":{}}})");
  // Events counted below must come from this test and not from the fixture's start.
  engine::platform::Analytics::Clear();
  OxtelService::StartDumpLoad();
  // Short enough that the wait is still running when it is stopped.
  RunFor(0.3);
  OxtelService::StopDumpLoad();
  // Seven seconds are enough for an unstopped wait to time out, as the next test shows, so the
  // missing time-out line proves that the stop took effect.
  RunFor(7);
  EXPECT_TRUE(LogContains("[DumpLoad] Stop!"));
  EXPECT_FALSE(LogContains("!!! Dump Load Timeout!"));
  EXPECT_EQ(mem->CountTo("data/dump/save"), 0);
  EXPECT_EQ(engine::platform::Analytics::Count("app_player_data_init_end"), 0);
  EXPECT_FALSE(Managers::Instance()->IsDataload);
}

TEST_F(BootStepsTest, RecordsThatNeverLoadTimeOutAndTellThePlayer) {
  // The list request itself fails, so no record ever loads and the wait can end only by its
  // time-out.
  mem->Reply("data/dump/list", 500, R"({"message":"X"})");
  OxtelService::StartDumpLoad();
  RunFor(7);
  // The count pins how many checks fail before the wait gives up, while the time-out itself is
  // reported once.
  EXPECT_EQ(LogCount("!!! Dump Not Complete..."), 51);
  EXPECT_EQ(LogCount("!!! Dump Load Timeout!"), 1);
  // Status 500 comes from the failed list request and 0 from the time-out. Both are read from one
  // popup's Init calls, so the second opening reused the first popup.
  EXPECT_EQ(ErrorStatuses(), (std::vector<int>{500, 0})) << "the time-out takes the popup already up over";
}

// ---- the device check

TEST_F(BootStepsTest, TheDeviceCheckKeepsOrDeletesTheDumpFolder) {
  Managers::Data().SetupPath();
  auto& files = engine::Engine::Get().files;
  // The server's "device_uid" value is compared with this one to decide whether the dump folder
  // belongs to the player's current device.
  Setting::device_uid = "dev-A";
  mem->Reply("data/dump/list", 200, R"({"response":{"dump_version":{}}})");
  mem->Reply("data/single/set", 200, R"({"response":{}})");
  struct Case {
    const char* payload;
    bool kept;
  };
  // Kept only when the server names this same device. Another device's id and an answer without
  // data both delete the folder.
  const Case cases[] = {{R"({"data_single":[{"key":"device_uid","value":"dev-A"},{"key":"PlayerLevel","value":"3"}]})", true},
                        {R"({"data_single":[{"key":"device_uid","value":"dev-B"}]})", false},
                        {"{}", false}};
  int sets = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload);
    // Made anew for each case, because the case before may have deleted the whole folder.
    files.CreateDirectory(Managers::Data().DumpPath);
    ASSERT_TRUE(files.WriteAllText(Managers::Data().DumpPath + "/x.json", "x"));
    DataSingleLogic::SuccessSingleGet_DeviceUID(Reply(200, std::string(R"({"response":)") + c.payload + "}"));
    EXPECT_EQ(files.Exists(Managers::Data().DumpPath + "/x.json"), c.kept);
    // The device id is sent exactly when the folder was deleted, so the expected total runs 0, 1,
    // 2 over the three cases.
    if (!c.kept) ++sets;
    EXPECT_EQ(mem->CountTo("data/single/set"), sets);
    // The handler goes on to load the records. The wait is stopped here so that it cannot run on
    // into the next case.
    OxtelService::StopDumpLoad();
  }
  const auto set = mem->RequestsTo("data/single/set").back();
  EXPECT_EQ(set.form, (engine::net::FormFields{{"key", "device_uid"}, {"value", "dev-A"}}));
  // One list request per case: the records are asked for whether the folder was kept or deleted.
  EXPECT_EQ(mem->CountTo("data/dump/list"), 3);
}

// ---- the sign-in

TEST_F(BootStepsTest, OnlyOneSignInIsInFlight) {
  // Five frames of delay keep the first request unanswered while the second ServerLogin is called.
  // With an immediate reply the guard would have nothing to hold back.
  mem->SetDelayFrames(5);
  mem->Reply("auth/login", 500, R"({"message":"X"})");
  AuthLogic::ServerLogin();
  AuthLogic::ServerLogin();
  EXPECT_EQ(mem->CountTo("auth/login"), 1);
  // One frame more than the delay, so the failure has arrived. It must clear the guard, or the
  // player could never try again; the third call then does send a request.
  RunFrames(6);
  EXPECT_FALSE(AuthLogic::_isServerLogin);
  AuthLogic::ServerLogin();
  EXPECT_EQ(mem->CountTo("auth/login"), 2);
}

TEST_F(BootStepsTest, AFailedSignInWithABanOpensTheBanPopup) {
  // The ban travels inside a failed reply. Its presence chooses the ban popup, which gets the
  // support id and the end moment as the text the server sent, and the general error popup must
  // stay closed.
  AuthLogic::FailLogin(Reply(400, R"({"message":"BANNED","response":{"user":{"cs_id":"CS1"},)"
                                  R"("user_ban":{"type":"0","end_at":"1803902400"}}})"));
  RunFrames(3);
  StandInPopup* ban = StandInPopup::Find("UserBan");
  ASSERT_NE(ban, nullptr);
  EXPECT_EQ((ban->InitArgs<std::string, std::string>(0)), std::make_tuple(std::string("CS1"), std::string("1803902400")));
  EXPECT_TRUE(ErrorStatuses().empty());
}

// ---- the urgent notice

class UrgentBanner : public engine::Component {
 public:
  // Records each message in place of drawing it, so the tests can check order and number.
  void ShowUrgent(std::string message) { shown.push_back(std::move(message)); }
  void HideUrgent() { ++hides; }
  std::vector<std::string> shown;
  int hides = 0;
};

TEST_F(BootStepsTest, TheUrgentNoticeShowsBetweenItsStartAndItsExpiry) {
  // The operations are registered by name because the notice manager reaches the banner without
  // knowing this component type.
  engine::ComponentRegistry::RegisterOperation<UrgentBanner, std::string>("ShowUrgent", &UrgentBanner::ShowUrgent);
  engine::ComponentRegistry::RegisterOperation<UrgentBanner>("HideUrgent", &UrgentBanner::HideUrgent);
  // The notice is shown in the main scene; the end of this test covers the title scene, where it
  // is held back.
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(1);
  auto* banner = testing_support::CreateStandInObject(UrgentManager::kBannerName)->AddComponent<UrgentBanner>();
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  UrgentManager& urgent = Managers::Urgent();

  // Expired ten seconds ago: the banner is hidden at once and never shown.
  urgent.SetUrgent("Gone", now - 100, now - 100, now - 10);
  EXPECT_EQ(banner->hides, 1);
  EXPECT_TRUE(banner->shown.empty());
  EXPECT_TRUE(LogContains("!!! Expire Urgent"));

  // Starts in 2 seconds and expires in 4. Nothing shows at first, 2.1 seconds on it is up, and at
  // 4.1 it is hidden, which makes the second hide after the one of the expired notice.
  urgent.SetUrgent("Soon", now + 2, now, now + 4);
  EXPECT_TRUE(banner->shown.empty());
  RunFor(2.1);
  EXPECT_EQ(banner->shown, std::vector<std::string>{"Soon"});
  RunFor(2);
  EXPECT_EQ(banner->hides, 2);

  // In the title scene a notice is kept, not shown.
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Title"));
  RunFrames(1);
  // Taken before the call, so that lines logged by the earlier notices do not count.
  const int checks = LogCount("!!! Hide Urgent after");
  urgent.SetUrgent("Later", now - 1, now, now + 100);
  EXPECT_EQ(urgent.Message(), std::optional<std::string>("Later"));
  EXPECT_EQ(LogCount("!!! Hide Urgent after"), checks);
}

TEST_F(BootStepsTest, NoticeMomentsAddTheGatesOffset) {
  // The offset is in hours: 9 turns the Unix epoch into nine in the morning of the same day.
  OxtelService::ServiceData.offset = 9;
  EXPECT_EQ(UrgentManager::ToGameTime(0), engine::DateTime(1970, 1, 1, 9, 0, 0));
}

// ---- the event list

TEST_F(BootStepsTest, RunningAttendanceEventsAreAppliedInOneRequest) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  // Writes one event as the server would, with its moments in Unix seconds.
  auto event = [](int id, const char* type, int64_t start, int64_t end) {
    return "{\"id\":" + std::to_string(id) + ",\"action_type\":\"" + type +
           "\",\"reward_type\":\"\",\"reward_id\":0,\"start_at\":" + std::to_string(start) +
           ",\"end_at\":" + std::to_string(end) + ",\"payload\":\"P" + std::to_string(id) + "\"}";
  };
  // An event runs from its start up to, but not including, its end. Of the five, 13 ends at this
  // very second and 14 is of another type, which leaves 12, 15 and 16.
  const std::string events = "[" + event(12, "attendance", now - 10, now + 10) + "," +
                             event(13, "attendance", now - 10, now) + "," +      // ends now: not running
                             event(14, "token", now - 10, now + 10) + "," +
                             event(15, "attendance", now, now + 10) + "," +      // starts now: running
                             event(16, "attendance", now - 5, now + 5) + "]";
  EventLogic::SuccessEventPage(Reply(200, R"({"response":{"event":)" + events + "}}"));
  EXPECT_TRUE(EventLogic::EventInitialized);
  // The list keeps all five events, running or not; the filter applies to the request alone.
  EXPECT_EQ(EventLogic::EventList->size(), 5u);
  EXPECT_EQ(EventLogic::EventCount, 1);
  ASSERT_EQ(mem->Requests().size(), 1u);
  // The ids go out as repeated "id" parameters of a single request, in the order of the list.
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/event/apply?id=12&id=15&id=16");

  // An answer without an event list empties the old one, so ended events do not linger, and with
  // nothing running no request is sent: the total stays at 1.
  EventLogic::SuccessEventPage(Reply(200, R"({"response":{}})"));
  EXPECT_TRUE(EventLogic::EventList->empty());
  EXPECT_EQ(mem->Requests().size(), 1u);
}

TEST_F(BootStepsTest, TheInviteLinkOpensTheShareSheet) {
  using engine::platform::ShareResult;
  using engine::platform::ShareSheet;
  mem->Reply("friend/invite_link", 200, R"({"response":{"link":"https://cat.town/i/7Q2"}})");
  // Set before the invite, so the outcome is ready when the sheet opens. NotShared is a normal
  // outcome: it is logged and the link stays.
  ShareSheet::SetOutcome(ShareResult::NotShared, "com.example.chat");
  EventLogic::FriendInvite();
  ASSERT_TRUE(RunUntil([] { return !EventLogic::InviteLink.empty(); }, 1));
  EXPECT_EQ(EventLogic::InviteLink, "https://cat.town/i/7Q2");
  EXPECT_TRUE(LogContains("Success FriendInvite\t"));
  // The link is stored first; the sheet gets a few more frames to open.
  RunFrames(3);
  ASSERT_EQ(ShareSheet::Shared().size(), 1u);
  EXPECT_EQ(ShareSheet::Shared()[0].subject, "Invite Friend");
  EXPECT_EQ(ShareSheet::Shared()[0].url, "https://cat.town/i/7Q2");
  EXPECT_TRUE(LogContains("Share result: NotShared, selected app: com.example.chat"));

  // A failed request only logs and keeps the last link.
  mem->Reply("friend/invite_link", 500, R"({"message":"down"})");
  EventLogic::FriendInvite();
  RunFrames(5);
  EXPECT_TRUE(LogContains("Fail FriendInvite\t"));
  EXPECT_EQ(EventLogic::InviteLink, "https://cat.town/i/7Q2");
  EXPECT_EQ(ShareSheet::Shared().size(), 1u);
  EXPECT_TRUE(ErrorStatuses().empty());
}

}  // namespace
