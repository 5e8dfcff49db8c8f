// The boot road against the local server: from a clean data folder through the service gate and
// the sign-in to "Touchtostart", into the town and out again, and the boots that follow.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/SceneManagerEx.h"
#include "data/handlers/TranslateHandler.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/SignIn.h"
#include "localserver/AuthStore.h"
#include "server/AuthLogic.h"
#include "server/BootFixture.h"
#include "merge/MergeEventManager.h"
#include "server/EventLogic.h"
#include "server/LoadingController.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::platform::Analytics;
using testing_support::BootTest;

const std::vector<std::string> kFirstBoot = {
    "json",          "ox/gate/info",     "ox/gate/locale/get",   "auth/login",      "ox/user/check",
    "model/list",    "player/info",      "util/time",            "model/detail",    "data/single/get/all",
    "data/single/set", "data/dump/list", "notice/urgent_notice", "event/page",      "event/apply",
    "notice/main_notice"};

// The boot road's own events in the order they are sent.
const std::vector<std::string> kBootEvents = {
    "start_app",        "start_plugin_init_start",        "app_title_main_start",
    "app_locale_init_start", "app_locale_init_end",       "app_social_platform_auth_start",
    "app_game_server_login_start", "app_social_platform_auth_end", "app_game_server_login_end",
    "app_game_model_init_start", "app_game_model_init_end", "app_player_data_init_start",
    "app_player_data_init_end", "start_plugin_init_start"};

std::vector<std::string> BootEvents() {
  std::vector<std::string> out;
  for (const auto& n : Analytics::SentNames())
    if (n != "start_plugin_init_end") out.push_back(n);
  return out;
}

std::string JsonData() { return engine::Application::persistentDataPath() + "/JsonData"; }

// A file left in a folder, to see whether the folder was deleted.
void Mark(const std::string& folder) {
  auto& files = engine::Engine::Get().files;
  files.CreateDirectory(folder);
  ASSERT_TRUE(files.WriteAllText(folder + "/marker.txt", "here"));
}
bool Marked(const std::string& folder) { return engine::Engine::Get().files.Exists(folder + "/marker.txt"); }

TEST_F(BootTest, OnAKeptConnectionTheBootRoadMakesEveryExchangeOverOneConnection) {
  localserver::LocalServerOptions options = ServerOptions();
  options.keepAliveSeconds = 60;  // longer than any pause of the boot on a busy machine
  StartServer(options);
  StartGame({.frameWaitMilliseconds = 20, .waitForReply = true, .keptConnectionMilliseconds = 30000});
  ASSERT_TRUE(BootToReady());
  EXPECT_EQ(Paths(), kFirstBoot);
  EXPECT_GT(transport->requests.size(), kFirstBoot.size());
  EXPECT_EQ(server->AcceptedConnections(), 1u);
}

TEST_F(BootTest, TheFirstBootFromACleanFolderReachesTouchToStart) {
  StartGame();
  ASSERT_TRUE(BootToReady());

  EXPECT_EQ(Paths(), kFirstBoot);
  EXPECT_EQ(BootEvents(), kBootEvents);
  // The advert start sends "start_plugin_init_start" once more, to the attribution service alone.
  for (const auto& name : kBootEvents)
    EXPECT_EQ(Analytics::Count(name), name == "start_plugin_init_start" ? 2 : 1) << name;
  const engine::platform::AnalyticsEvent* last = nullptr;
  for (const auto& e : Analytics::Sent())
    if (e.name == "start_plugin_init_start") last = &e;
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->primary);
  EXPECT_TRUE(last->secondary);
  EXPECT_EQ(termsShown, 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TermsofUse"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NightNotification"), 1);  // "agree to all" takes the night toggle too

  TitleController* title = TitleController::Find();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->LoadingLine(), "Touch to start");
  EXPECT_EQ(title->_localeTMP->text(), TranslateHandler::GetLocaleTitle());
  EXPECT_EQ(title->_serverTMP->text(), "DEV");
  EXPECT_EQ(title->_versionTMP->text(), "Morvantle_1.0.0");
  EXPECT_TRUE(title->_title->gameObject()->activeSelf());
  EXPECT_EQ(title->_title->sprite, "Title_English");
  EXPECT_TRUE(title->_resignObj->activeSelf());  // the development server shows the developer controls

  // What the road learnt on the way.
  EXPECT_EQ(Setting::countryInfo, "KR");
  EXPECT_EQ(Setting::device_uid, "local-device-0001");
  EXPECT_EQ(engine::PlayerPrefs::GetString("device_uid"), "local-device-0001");
  EXPECT_EQ(OxtelService::client_key, "devel0cattown0key020");
  EXPECT_EQ(OxtelService::Language, "english");
  EXPECT_EQ(OxtelService::ServiceData.aid_type.value_or(""), "andi");
  EXPECT_EQ(OxtelService::ServiceData.aid.value_or(""), engine::platform::DeviceInfo::Facts().androidId);
  EXPECT_EQ(OxtelService::DataSingleList.size(), 0u);  // nothing was stored for the new account
  EXPECT_EQ(Managers::Server()->UID(), "Google_" + engine::platform::SignIn::UserId());
  EXPECT_EQ(Managers::Data().PlayerData()->CurrentUID.value_or(""), Managers::Server()->UID());
  EXPECT_TRUE(Managers::Instance()->IsDataload);
  EXPECT_TRUE(EventLogic::EventInitialized);
  ASSERT_TRUE(EventLogic::EventList.has_value());
  // The sample's eleven events; the count takes the running ones that are no attendance: the
  // Halloween tokens, the running merge event, the token event starting now and the two passes
  // (the token event ending now is over: the count leaves the end out).
  EXPECT_EQ(EventLogic::EventList->size(), 11u);
  EXPECT_EQ(EventLogic::EventCount, 5);
  // The staged initialisation opens the running merge event from the sample's event list.
  EXPECT_TRUE(RunUntil([] { return Managers::MergeEvent().FindMergeEvent("Event_Xmas25") != nullptr; }, 10));
  EXPECT_EQ(Managers::MergeEvent().MergeEventList().size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetString("player_id"), AuthLogic::Player_ID);
  EXPECT_EQ(AuthLogic::CS_ID, localserver::AuthStore::SupportId(std::stoll(AuthLogic::Player_ID)));
  EXPECT_TRUE(engine::Engine::Get().files.Exists(OxtelService::LocaleCachePath()));
  EXPECT_TRUE(engine::Engine::Get().files.Exists(OxtelService::ServiceDataPath()));
  EXPECT_EQ(LogCount("[SaveData] All Save"), 1);  // the new account has nothing to send yet

  // The sign-in's audit lines reached the server.
  int loginLines = 0;
  for (const auto& a : server->store().AuditLines())
    if (a.type == "LoginInfo") ++loginLines;
  EXPECT_EQ(loginLines, 3);
  EXPECT_TRUE(LogContains("!!! First Login"));
  EXPECT_TRUE(LogContains("New ID : True"));
}

TEST_F(BootTest, TheSecondBootUsesTheCachesAndTheLocalRecords) {
  StartGame();
  ASSERT_TRUE(BootToReady());
  QuitAndRestart();
  StartGame();
  ASSERT_TRUE(BootToReady());

  const auto paths = Paths();
  EXPECT_EQ(termsShown, 1) << "the terms are asked once per device";
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "ox/gate/locale/get"), 0);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "model/detail"), 0);
  // The records load from the device; only the tutorial log, still without rows before the first
  // lesson, is asked of the server (an empty local record of any kind but the merge-item log is).
  ASSERT_EQ(std::count(paths.begin(), paths.end(), "data/dump/load"), 1);
  for (const auto& r : transport->requests) {
    if (engine::net::MemoryTransport::PathOf(r.url).ends_with("data/dump/load")) {
      EXPECT_EQ(r.body, "key=TutorialLog");
    }
  }
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "data/single/set"), 0);  // the same device
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "data/dump/save"), 1);  // the whole upload after the load
  EXPECT_FALSE(LogContains("!!! First Login"));
  EXPECT_TRUE(LogContains("New ID : False"));
  EXPECT_EQ(TitleController::Find()->LoadingLine(), "Touch to start");
  EXPECT_TRUE(LogContains("!!! prev device uid : local-device-0001 / cur device uid : local-device-0001"));
}

TEST_F(BootTest, TheTownIsEnteredAndQuittingUploadsTheStateThatANewFolderGetsBack) {
  StartGame();
  ASSERT_TRUE(BootToReady());
  Json_Client_Player* player = Managers::Data().PlayerData();
  ASSERT_NE(player, nullptr);
  player->IsFirstStart = false;
  player->Name_Player = "Mochi";
  Managers::Data().Save(StorableDataType::Player, false);

  EXPECT_TRUE(TitleController::PressStart());
  EXPECT_FALSE(TitleController::PressStart()) << "a second tap does nothing";
  ASSERT_TRUE(RunUntil([] { return LoadingController::IsInScene(SceneType::Main); }, 20));
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main);
  const int savesBefore = Count("data/dump/save");
  QuitGame();
  EXPECT_EQ(Count("data/dump/save"), savesBefore + 1);

  // Every kind reached the server.
  const int64_t account = std::stoll(engine::PlayerPrefs::GetString("player_id"));
  EXPECT_EQ(server->store().DumpVersions(account).size(), 60u);

  // A new data folder on the same device and account takes the records from the server.
  StopHost();
  transport = nullptr;
  std::filesystem::remove_all(dataDir() + "/data");
  serverNow += 3600 * 1000;
  StartHost();
  StartGame();
  ASSERT_TRUE(BootToReady());
  EXPECT_EQ(termsShown, 2) << "a new folder asks the terms again";
  EXPECT_EQ(Count("data/dump/load"), 1);
  EXPECT_EQ(Count("model/detail"), 1);
  EXPECT_EQ(Managers::Data().PlayerData()->Name_Player, "Mochi");
  EXPECT_FALSE(Managers::Data().PlayerData()->IsFirstStart);
  EXPECT_EQ(engine::PlayerPrefs::GetString("player_id"), std::to_string(account));
}

TEST_F(BootTest, TheVeryFirstStartOpensTheFirstCustomisationAndStaysInTheTitle) {
  StartGame();
  StandInPopup::Register("FirstCustomize");
  ASSERT_TRUE(BootToReady());
  ASSERT_TRUE(Managers::Data().PlayerData()->IsFirstStart);
  EXPECT_TRUE(engine::ui::Press("Canvas - Title/Btn_Start"));
  EXPECT_EQ(TitleController::Find()->LoadingLine(), "");
  ASSERT_TRUE(WaitForPopup("FirstCustomize", 10));
  RunFor(3);
  EXPECT_TRUE(LoadingController::IsInScene(SceneType::Title));
}

TEST_F(BootTest, AnotherAccountOnTheDeviceWipesTheLocalData) {
  StartGame();
  ASSERT_TRUE(BootToReady());
  const std::string first = engine::PlayerPrefs::GetString("player_id");
  QuitAndRestart();
  Mark(engine::Application::persistentDataPath() + "/JsonData/Client");
  engine::platform::SignIn::SetUserId("g0000000000000000002");
  StartGame();
  ASSERT_TRUE(BootToReady());

  EXPECT_NE(engine::PlayerPrefs::GetString("player_id"), first);
  EXPECT_FALSE(Marked(JsonData() + "/Client"));
  EXPECT_TRUE(LogContains("Delete ClientData"));
  EXPECT_TRUE(LogContains("New ID : True"));
  EXPECT_EQ(Count("model/detail"), 1) << "the table cache went with the folder";
  int newAccount = 0;
  for (const auto& a : server->store().AuditLines())
    if (a.type == "LoginInfo" && a.value == "New Account" && a.userData == std::optional<std::string>("True")) ++newAccount;
  EXPECT_EQ(newAccount, 2);
}

TEST_F(BootTest, TheSameAccountOnAnotherDeviceDeletesTheRecordDumps) {
  StartGame();
  ASSERT_TRUE(BootToReady());
  QuitAndRestart();
  Mark(JsonData() + "/Dump");
  Mark(JsonData() + "/Model");
  engine::platform::DeviceInfo::Facts().deviceUniqueIdentifier = "local-device-0002";
  StartGame();
  ASSERT_TRUE(BootToReady());

  EXPECT_TRUE(LogContains("!!! Delete & Set Device UID"));
  EXPECT_FALSE(Marked(JsonData() + "/Dump"));
  EXPECT_TRUE(Marked(JsonData() + "/Model")) << "only the dump folder goes";
  EXPECT_EQ(Count("data/single/set"), 1);
  EXPECT_EQ(Count("data/dump/load"), 1) << "every record comes from the server";
  EXPECT_EQ(OxtelService::DataSingleList["device_uid"], "local-device-0001");
}

TEST_F(BootTest, AFailedPlatformSignInSignsInAsAGuestOfTheDevice) {
  StartGame();
  engine::platform::SignIn::SetOutcome(engine::platform::SignInStatus::Canceled);
  ASSERT_TRUE(BootToReady());
  EXPECT_EQ(Managers::Server()->UID(), "GuestLogin");
  EXPECT_TRUE(LogContains("Failed GPGS Login : Canceled"));
  ASSERT_FALSE(transport->requests.empty());
  for (const auto& r : transport->requests) {
    if (engine::net::MemoryTransport::PathOf(r.url) != "/auth/login") continue;
    bool found = false;
    for (const auto& [k, v] : r.form)
      if (k == "network_uid") {
        found = true;
        EXPECT_EQ(v, "");
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(BootTest, TheSignInSendsTheDeviceFactsInOrder) {
  StartGame();
  ASSERT_TRUE(BootToReady());
  std::vector<std::string> keys;
  for (const auto& r : transport->requests)
    if (engine::net::MemoryTransport::PathOf(r.url) == "/auth/login")
      for (const auto& [k, v] : r.form) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"device_uid", "build_type", "device_type", "provider", "network_type",
                                            "network_uid", "version", "lang_user", "lang_device", "culture",
                                            "country", "extra1", "extra2", "extra3", "extra4", "extra5"}));
  for (const auto& r : transport->requests)
    if (engine::net::MemoryTransport::PathOf(r.url) == "/auth/login") {
      EXPECT_EQ(r.form[2].second, "aos");
      EXPECT_EQ(r.form[3].second, "googleplay");
      EXPECT_EQ(r.form[4].second, "googlegames");
      EXPECT_EQ(r.form[11].second, "Headless%20Phone");
    }
}

}  // namespace
