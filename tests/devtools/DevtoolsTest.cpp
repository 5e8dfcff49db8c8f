// The developer tools: each of them does nothing on a live server (the development flag off); with
// the flag on the cheat panel's grants and limits (the diamonds only from a development server), the demo set-up's single use, the frame counter
// and the test scenes' load flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/Popup_Profile.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Customize.h"
#include "devtools/CreateEditor.h"
#include "devtools/FrameCheck.h"
#include "devtools/Popup_Cheat.h"
#include "devtools/Popup_PlayX4.h"
#include "devtools/Popup_ServerTest.h"
#include "devtools/TestControl.h"
#include "devtools/TestScene.h"
#include "core/FontManager.h"
#include "devtools/scripts/DeleteTreeCalculator.h"
#include "devtools/scripts/DistanceTest.h"
#include "devtools/scripts/Test_Atals.h"
#include "devtools/scripts/Test_FrameCheck.h"
#include "devtools/scripts/Test_GetSprite.h"
#include "world/grid/GridCalculator.h"
#include "devtools/scripts/FontTest.h"
#include "devtools/scripts/JsonTest.h"
#include "devtools/scripts/PositionTest.h"
#include "devtools/scripts/TestCircle.h"
#include "devtools/scripts/TestFlatGrid.h"
#include "devtools/scripts/TestGrid_01.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/furniture/FurnitureObstacle.h"
#include "engine/host/Engine.h"
#include "engine/ui/UITree.h"
#include "server/BootSettings.h"
#include "devtools/UI_Cheat.h"
#include "devtools/scripts/GameCheet.h"
#include "devtools/scripts/HTTPTest.h"
#include "devtools/scripts/MurkhollowTextTest.h"
#include "devtools/scripts/SpineTest.h"
#include "devtools/scripts/TestSort.h"
#include "devtools/scripts/TreeSetter.h"
#include "engine/random/Random.h"
#include "engine/log/Debug.h"
#include "devtools/scripts/Test_Complete.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderStats.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_Player.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"

namespace {

// Runs the developer tools in a loaded town, with a player signed in to a local server, and reads
// the outcome from game state, popups, toasts and the debug log. SetDev switches the development
// flag, and the tools look at it when they are used, so one open panel can be tested both ways.
// Show opens a popup and waits for it. The managers, the log, the time scale and the draw-call
// count are shared, so a test sets or clears what it depends on. Frames have to run between an
// action and a check on popups, toasts or destroyed objects.
class DevtoolsTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A failed ASSERT in the base set-up only returns from that function, so it has to be asked
    // for here; otherwise the town would be loaded without a signed-in player.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    // The toast checks compare English sentences, so the texts must be there before a test body
    // runs.
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(3);
    Managers::Tutorial().IsTutorial = false;
    Managers::Scene().CurrentSceneType = SceneType::Main;
    StandInPopup::Register("LevelUpBonus");
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  void SetDev(bool on) { registry().IsDevServer = on; }
  // The popup is shown by its short name but found under the prefixed one: "Cheat" becomes
  // "Popup_Cheat". The frames cover the show animation plus two to spare. The result is null when
  // the popup did not open or has no component of type P, so callers assert on it before use.
  template <class P>
  P* Show(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<P>() : nullptr;
  }
  // Gives an empty string when no toast line exists, so a missing toast fails the comparison
  // instead of dereferencing null.
  static std::string Toast() {
    engine::GameObject* line = engine::GameObject::FindGlobal("UI_GameMessage");
    engine::GameObject* text = line ? line->FindChild("Txt_Message") : nullptr;
    auto* label = text ? text->GetComponent<engine::ui::Text>() : nullptr;
    return label ? label->text() : std::string();
  }
};

TEST_F(DevtoolsTest, OnALiveServerTheHudButtonRemovesItselfAndNoToolChangesAnything) {
  SetDev(false);
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  holder->AddComponent<CreateEditor>();
  engine::GameObject* button = engine::GameObject::Create("UI_Cheat");
  button->AddComponent<UI_Cheat>();
  // The button is expected to destroy itself, after which the raw pointer would dangle. The handle
  // turns false instead and can still be asked.
  engine::Handle<engine::GameObject> buttonHandle(button);
  RunFrames(2);
  EXPECT_FALSE(buttonHandle) << "the button destroys itself";
  EXPECT_EQ(holder->transform().childCount(), 0u) << "CreateEditor adds nothing";

  Player().Level = 5;
  const double balance = Managers::Game().PlayerCash;
  const auto coins = Managers::Game().Coin();
  auto* cheat = Show<Popup_Cheat>("Cheat");
  ASSERT_NE(cheat, nullptr);
  cheat->ShowMeTheMoney();
  cheat->GainMaxEXP();
  cheat->_OnLevelDown();
  cheat->SetupTestMode();
  cheat->TutorialClear();
  cheat->_OnShowPopup("Mailbox");
  // Gives a request to the server or a change of scene time to show up; checking at once could
  // pass only because nothing had arrived yet.
  RunFor(2);
  EXPECT_EQ(Player().Level, 5);
  EXPECT_EQ(Managers::Game().Coin(), coins);
  EXPECT_EQ(Ledger().Balance(account), static_cast<int64_t>(balance)) << "no diamonds asked of the server";
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Mailbox"));
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main);
  // The cheat panel has to be fully hidden before the profile opens, hence the wait for the hide
  // frames.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);

  // The profile's developer tabs make no panel.
  auto* profile = Show<Popup_Profile>("Profile");
  ASSERT_NE(profile, nullptr);
  profile->PerformCheat();
  profile->PerformServer();
  EXPECT_FALSE(profile->_cheatPanel);
  EXPECT_FALSE(profile->_serverPanel);

  // The server test panels and the test scripts.
  engine::GameObject* panels = engine::GameObject::Create("Panels");
  auto* serverTest = panels->AddComponent<Popup_ServerTest>();
  auto* control = panels->AddComponent<TestControl>();
  auto* cheet = panels->AddComponent<GameCheet>();
  auto* complete = panels->AddComponent<Test_Complete>();
  // The audit lines are static and may already hold entries from the set-up, so the check compares
  // with this count and not with zero.
  const std::size_t dumpsBefore = ServerManager::AuditLines().size();
  serverTest->OnClickDumpList();
  serverTest->AllSave();
  serverTest->SendMail();
  control->OnClickDumpSave();
  control->OnClickLogClient();
  cheet->SetFastGameSpeed();
  for (int i = 0; i < 6; ++i) cheet->Touched();
  complete->ChangeLoadComplete("Player");
  RunFor(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main) << "no reboot";
  EXPECT_FALSE(complete->Flag("LoadComplete_Player"));
  EXPECT_EQ(ServerManager::AuditLines().size(), dumpsBefore);
}

TEST_F(DevtoolsTest, TheCheatGrantsItsAmountsAndKeepsItsLimits) {
  SetDev(true);
  Player().Level = 4;
  auto* cheat = Show<Popup_Cheat>("Cheat");
  ASSERT_NE(cheat, nullptr);
  const auto coins = Managers::Game().Coin();
  const double fish = Managers::Game().FishCoin();
  cheat->ShowMeTheMoney();
  // The diamonds depend on the server's answer, so the balance is read only after it has had time
  // to come back. The coins, fish coins and beans are granted even though the diamonds are
  // refused.
  RunFor(2);
  // This local server runs without its development setting: it refuses the diamonds.
  EXPECT_EQ(Ledger().Balance(account), static_cast<int64_t>(kStartBalance));
  EXPECT_DOUBLE_EQ(Managers::Game().PlayerCash, kStartBalance);
  EXPECT_EQ(Managers::Game().Coin(), coins + engine::BigNumber(100000000));
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), fish + 10000000);
  EXPECT_DOUBLE_EQ(Managers::Game().CoffeeBeans(), 10000);

  cheat->GainMaxEXP();
  RunFrames(3);
  EXPECT_EQ(Player().Level, 5);
  // Level 20 is the limit: the same call that raised 4 to 5 now changes nothing but the toast. The
  // frames that follow let the toast appear.
  Player().Level = 20;
  cheat->GainMaxEXP();
  RunFrames(2);
  EXPECT_EQ(Player().Level, 20);
  EXPECT_EQ(Toast(), "Current Player Max Level !!!");

  // Half of seven costume rows is three.
  DataManager& data = Managers::Data();
  data.Model_CustomizeList.resize(7);
  data.Client_CustomizeList.clear();
  // Indexes start at 1 and list positions at 0. Rows and records are made in the same order with
  // matching Index and CodeName, so each costume has one record that starts out not owned.
  for (int i = 0; i < 7; ++i) {
    auto row = std::make_shared<Json_Model_Customize>();
    row->Index = i + 1;
    row->CodeName = "Costume_Test_" + std::to_string(i);
    data.Model_CustomizeList[static_cast<std::size_t>(i)] = row;
    auto record = std::make_shared<Json_Client_Customize>();
    record->Index = i + 1;
    record->CodeName = row->CodeName;
    data.Client_CustomizeList.push_back(record);
  }
  // Whole-number division: 7 / 2 = 3, so positions 0 to 2 become owned and position 3 is the first
  // left out.
  cheat->_HalfGainCostume();
  int owned = 0;
  for (const auto& record : data.Client_CustomizeList) owned += record->Owned ? 1 : 0;
  EXPECT_EQ(owned, 3);
  EXPECT_TRUE(data.Client_CustomizeList[2]->Owned);
  EXPECT_FALSE(data.Client_CustomizeList[3]->Owned);
}

TEST_F(DevtoolsTest, TheBusTimeTakesTheTypedSecondsFifteenWhenEmptyAndIgnoresOtherText) {
  SetDev(true);
  BusStation* bus = Managers::Purchaser().BusStation.Get();
  ASSERT_NE(bus, nullptr) << "the town's bus stop";
  auto* cheat = Show<Popup_Cheat>("Cheat");
  ASSERT_NE(cheat, nullptr);
  // The order of the cases matters. "abc" comes after "42" and must leave 42 standing, which shows
  // that it is ignored; the empty text then has to give 15, which shows that it is not ignored but
  // has a value of its own.
  for (const auto& [typed, seconds] : std::vector<std::pair<std::string, float>>{{"42", 42}, {"abc", 42}, {"", 15}}) {
    cheat->_bustimeTMP->SetText(typed);
    cheat->ChangeBusTime();
    EXPECT_FLOAT_EQ(bus->_busincomingMaxTime, seconds) << "'" << typed << "'";
  }
}

TEST_F(DevtoolsTest, TheDemoSetUpWorksOnceAndNotAfterTheClose) {
  SetDev(false);
  Player().Level = 3;
  auto* demo = Show<Popup_PlayX4>("PlayX4");
  ASSERT_NE(demo, nullptr);
  // Continue closes the popup, but the object is still there while it hides, so the set-up can
  // still be called on it. That late call must have no effect.
  demo->Continue();
  demo->SetupPlayX4();
  RunFrames(2);
  EXPECT_EQ(Player().Level, 3) << "after the close the set-up does nothing";
  // The popup is hidden completely before it is shown again. The reopened popup accepts the
  // set-up, so the block left by the earlier close does not outlast it.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 2);
  demo = Show<Popup_PlayX4>("PlayX4");
  demo->SetupPlayX4();
  EXPECT_EQ(Player().Level, 20) << "the demo needs no development flag";
  // Moves the level away from 20, because a second set-up writing 20 again would otherwise go
  // unnoticed.
  Player().Level = 7;
  demo->SetupPlayX4();
  EXPECT_EQ(Player().Level, 7) << "once";
}

TEST_F(DevtoolsTest, TheFrameCounterCapsAtSixtyAndShowsTheDrawCalls) {
  struct Case {
    double seconds;
    int shown;
  };
  // The rate is one divided by the frame time, capped and without its fraction: 1/120 s would be
  // 120 and shows 60, while 0.3 s is 3.33 and shows 3.
  for (const Case c : {Case{1.0 / 120, 60}, Case{1.0 / 30, 30}, Case{0.05, 20}, Case{0.3, 3}})
    EXPECT_EQ(FrameCheck::FrameRate(c.seconds), c.shown) << c.seconds;
  engine::GameObject* go = engine::GameObject::Create("FrameCheck");
  auto* label = go->AddComponent<engine::ui::Text>();
  go->AddComponent<FrameCheck>();
  // The draw-call count is static, so the test sets it by hand and puts it back to 0 at the end.
  engine::RenderStats::SetDrawCalls(7);
  RunFrames(2);
  EXPECT_NE(label->text().find("\nDraw Calls : 7"), std::string::npos) << label->text();
  engine::RenderStats::SetDrawCalls(0);
}

TEST_F(DevtoolsTest, TheLoadFlagsFollowTheirKeys) {
  SetDev(true);
  // The flag name cannot be built by putting a prefix before the key: "RHMission" and
  // "WearingCostume" lead to differently worded flags. A key that is not known gives an empty
  // name.
  for (const auto& [key, flag] : std::vector<std::pair<std::string, std::string>>{
           {"RHMission", "LoadComplete_ResidentHouseMission"},
           {"WearingCostume", "LoadComplete_CustomizeData"},
           {"Guest_Celeb", "LoadComplete_GuestCeleb"},
           {"Player", "LoadComplete_Player"},
           {"ShopSpecialSale", "LoadComplete_ShopSpecialSale"},
           {"Nothing", ""}})
    EXPECT_EQ(Test_Complete::FlagFor(key), flag) << key;
  engine::GameObject* go = engine::GameObject::Create("Complete");
  auto* complete = go->AddComponent<Test_Complete>();
  // This key is one of the differently worded ones, so the flag under the mapped name is set and
  // the one spelled like the key stays false.
  complete->ChangeLoadComplete("PlaceFurniture");
  EXPECT_TRUE(complete->Flag("LoadComplete_PlacementFurniture"));
  EXPECT_FALSE(complete->Flag("LoadComplete_PlaceFurniture"));
}

TEST_F(DevtoolsTest, TheHttpTestPostsToTheTestServerOnlyOnTheDevelopmentServerAndLogsTheOutcome) {
  auto logged = [](const std::string& part) {
    for (const auto& line : engine::Debug::Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  };
  for (const bool dev : {false, true}) {
    SetDev(dev);
    engine::Debug::ClearLines();
    engine::GameObject* go = engine::GameObject::Create("HTTPTest");
    // The address is set before any frame runs, so the request goes to the local server and the
    // outcome does not depend on an outside host.
    go->AddComponent<HTTPTest>()->_serverAddress = server->BaseUrl();
    // With the flag off neither line ever appears, so this waits out the full limit. That is the
    // point of the pass: the silence has to last, not just be there at first.
    RunUntil([&] { return logged("Server sent an error") || logged("Upload finished"); }, 3);
    // The local server has no "game/auth/login": it answers 404.
    EXPECT_EQ(logged("Server sent an error: 404-"), dev) << dev;
    // Removed before the next pass; a component left from the live pass could otherwise post once
    // the flag is on and blur which one was logged.
    engine::Destroy(go);
    RunFrames(1);
  }
}

TEST_F(DevtoolsTest, TheSortLaysTheQueueInRowsOfSixAndTheTextTestReadsItsDigits) {
  SetDev(true);
  engine::GameObject* go = engine::GameObject::Create("Sort");
  auto* sort = go->AddComponent<TestSort>();
  std::vector<engine::GameObject*> queued;
  for (int i = 0; i < 8; ++i) {
    queued.push_back(engine::GameObject::Create("Guest_" + std::to_string(i)));
    sort->queue.emplace_back(queued.back());
  }
  sort->SortingWaitingGuest();
  struct Case {
    int n;
    float x, y;
  };
  // The place in a row is n % 6 and the row is n / 6, with x the sum of the two and y the place
  // alone. Guest 5 stands at (5, 5); guest 6 starts the second row at (1, 0), and guest 7 follows
  // at (2, 1).
  for (const Case c : {Case{0, 0, 0}, Case{5, 5, 5}, Case{6, 1, 0}, Case{7, 2, 1}}) {
    EXPECT_FLOAT_EQ(queued[c.n]->transform().position().x, c.x) << c.n;
    EXPECT_FLOAT_EQ(queued[c.n]->transform().position().y, c.y) << c.n;
  }
  auto* text = go->AddComponent<MurkhollowTextTest>();
  engine::Debug::ClearLines();
  text->TEST01("Area3-7");
  text->TEST02(185.9);
  // Must stop the test when it fails, since the next two lines index into the log.
  ASSERT_EQ(engine::Debug::Lines().size(), 2u);
  EXPECT_EQ(engine::Debug::Lines()[0].text, "3 , 7");
  EXPECT_EQ(engine::Debug::Lines()[1].text, "3");
}

TEST_F(DevtoolsTest, TheGachaLevelCheatStopsAboveTwenty) {
  SetDev(true);
  StandInPopup::Register("GachaLevelUp");
  auto* cheat = Show<Popup_Cheat>("Cheat");
  ASSERT_NE(cheat, nullptr);
  // The level is tested before it is raised, so 20 still passes and becomes 21; only then is the
  // cheat refused. The player level behaves differently and stops at 20 itself.
  Player().GachaLevel = 20;
  cheat->OnGachaLvUp();
  EXPECT_EQ(Player().GachaLevel, 21);
  cheat->OnGachaLvUp();
  RunFrames(2);
  EXPECT_EQ(Player().GachaLevel, 21);
  EXPECT_EQ(Toast(), "Current Player Max Gacha Level !!!");
}

TEST_F(DevtoolsTest, TheObstacleSwitchShowsAndHidesEveryMarkerOnlyOnTheDevelopmentServer) {
  // Cleared before the markers are made, because each marker takes its first colour from this flag
  // and the first case expects them hidden.
  Managers::Game().ShowObstacle = false;
  std::vector<engine::SpriteRenderer*> markers;
  for (const char* name : {"Obstacle_A", "Obstacle_B"}) {
    engine::GameObject* go = engine::GameObject::Create(name);
    markers.push_back(go->AddComponent<engine::SpriteRenderer>());
    go->AddComponent<FurnitureObstacle>()->UpdateTransparency();
  }
  // One marker is inactive, so a search that visits active objects only would miss it and fail the
  // colour check.
  markers.back()->gameObject()->SetActive(false);
  const engine::Color shown{0.5f, 1, 1, 0.5f};
  const engine::Color hidden{0, 0, 0, 0};
  struct Case {
    bool dev;
    bool showObstacle;
  };
  // On a live server nothing changes; on the development server each press flips every marker,
  // an inactive one too.
  for (const Case c : {Case{false, false}, Case{true, true}, Case{true, false}, Case{true, true}, Case{false, true}}) {
    // The cases run on one shared state, each starting from what the last one left. The final live
    // case starts with the markers shown and must keep them so: a live server neither flips the
    // switch nor resets it.
    SetDev(c.dev);
    auto* cheat = Show<Popup_Cheat>("Cheat");
    ASSERT_NE(cheat, nullptr);
    cheat->ShowAndHideObstacle();
    EXPECT_EQ(Managers::Game().ShowObstacle, c.showObstacle);
    for (engine::SpriteRenderer* marker : markers) EXPECT_EQ(marker->color, c.showObstacle ? shown : hidden);
  }
}

TEST_F(DevtoolsTest, TheTreeSetterReplacesOnlyCellsHoldingATileAndWarnsWithoutTiles) {
  SetDev(true);
  engine::GameObject* go = engine::GameObject::Create("Trees");
  auto* map = go->AddComponent<engine::Tilemap>();
  auto grass = std::make_shared<engine::TileBase>(engine::TileBase{"Grass_01", "Prefabs/Tile/Grass_01"});
  auto oak = std::make_shared<engine::TileBase>(engine::TileBase{"Tree_Oak", "Prefabs/Tile/Tree_Oak"});
  map->SetTile({0, 0, 0}, grass);
  map->SetTile({2, -1, 0}, grass);
  auto* setter = go->AddComponent<TreeSetter>();
  setter->_tileMap = engine::Handle<engine::Tilemap>(map);
  engine::Debug::ClearLines();
  setter->Set();
  ASSERT_EQ(engine::Debug::Lines().size(), 1u);
  EXPECT_EQ(engine::Debug::Lines()[0].text, "No tiles assigned in _testTile array.");
  EXPECT_EQ(map->GetTile({0, 0, 0}), grass);
  // With a single tile in the list the result is the same whichever entry is picked for a cell.
  setter->_testTile = {oak};
  engine::Debug::ClearLines();
  setter->Set();
  EXPECT_EQ(map->tileCount(), 2u) << "no empty cell gains a tile";
  EXPECT_EQ(map->GetTile({2, -1, 0}), oak);
  ASSERT_EQ(engine::Debug::Lines().size(), 2u);
  // Relies on the order of the walk over the map: cell (0, 0, 0) is logged first and (2, -1, 0)
  // second.
  EXPECT_EQ(engine::Debug::Lines()[1].text, "Replaced tile at (2, -1, 0) with Tree_Oak");
}

TEST_F(DevtoolsTest, TheDailyResetAndTheRemodelAndPurchasePopupsRunOnlyOnTheDevelopmentServer) {
  StandInPopup::Register("RemodelingEvent");
  auto* cheat = Show<Popup_Cheat>("Cheat");
  ASSERT_NE(cheat, nullptr);
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "development" : "live");
    SetDev(dev);
    // Both values are put back to their state before the reset on each pass, so a change seen
    // below comes from this pass alone.
    Player().ShopRoulletCount = 0;
    Player().FreePresent = false;
    cheat->OnUpdateDaily();
    cheat->_OnRemodelingEvent();
    cheat->OnShowIAPComplete();
    RunFrames(PopupFacility::kShowFrames + 2);
    EXPECT_EQ(Player().ShopRoulletCount, dev ? 8 : 0) << "the daily counters reset now";
    EXPECT_EQ(Player().FreePresent, dev);
    EXPECT_EQ(Managers::UI().IsPopupVisible("RemodelingEvent"), dev);
    EXPECT_EQ(Managers::UI().IsPopupVisible("IAPComplete"), dev);
    EXPECT_TRUE(Managers::UI().IsPopupVisible("Cheat")) << "the panel stays open under them";
  }
  // The package-obtained popup's move button closes every popup and opens the mailbox.
  ASSERT_TRUE(engine::ui::Press("Popup_IAPComplete/Container/Btn_Move"));
  // The closing popups need their hide frames and the mailbox then needs its show frames, so both
  // are added together.
  RunFrames(PopupFacility::kHideFrames + PopupFacility::kShowFrames + 2);
  for (const char* closed : {"IAPComplete", "RemodelingEvent", "Cheat"})
    EXPECT_FALSE(Managers::UI().IsPopupVisible(closed)) << closed;
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Mailbox"));
}

TEST_F(DevtoolsTest, TheTestSceneOpensOnlyWhereTheDevelopmentSettingsListIt) {
  // The shipped development settings list it, and the scene's components run there.
  std::string error;
  ASSERT_TRUE(BootSettings::Load({}, &error)) << error;
  // Set after the settings are loaded, so this value holds whatever the loading did to the flag.
  SetDev(true);
  ASSERT_EQ(devtools::ListedTestScene(), "TestScene");
  engine::Debug::ClearLines();
  ASSERT_TRUE(devtools::OpenTestScene());
  RunFrames(6);
  ASSERT_EQ(engine::Engine::Get().scenes.ActiveScene()->name(), "TestScene");
  engine::GameObject* holder = engine::GameObject::FindGlobal("TestScene");
  ASSERT_NE(holder, nullptr);
  // Its spiral turns about where it stands, and its HTTP test posts to the game server the
  // development gate named (which has no "game/auth/login").
  engine::GameObject* spiral = engine::GameObject::FindGlobal("Spiral");
  ASSERT_NE(spiral, nullptr);
  const engine::Vector3 stands{-4, 3, 0};
  float widest = 0;
  // A single frame shows only one point of the turn. Over 120 frames the widest distance has to
  // come close to 1 and never exceed it, apart from a small allowance for float rounding.
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    widest = std::max(widest, engine::Vector3::Distance(spiral->transform().localPosition(), stands));
  }
  EXPECT_GT(widest, 0.9f);
  EXPECT_LE(widest, 1.0f + 1e-4f);
  const auto logged = [](const std::string& part) {
    for (const auto& line : engine::Debug::Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(RunUntil([&] { return logged("Server sent an error: 404-"); }, 3));
  ASSERT_NE(holder->GetComponent<JsonTest>(), nullptr);
  EXPECT_EQ(holder->GetComponent<JsonTest>()->_latestList.size(), 2u) << "the test dump is read when it starts";
  EXPECT_TRUE(engine::ui::Press("Canvas - Test/Btn_Speed2"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
  EXPECT_TRUE(engine::ui::Press("Canvas - Test/Btn_UIToggle"));
  EXPECT_TRUE(engine::GameObject::FindGlobal("Canvas - Test/TestView")->activeSelf());
  EXPECT_TRUE(engine::ui::Press("Canvas - Test/Btn_Speed1"));

  // Settings for the live server list none, and a live server opens nothing even when listed.
  struct Case {
    const char* name;
    const char* settings;
    bool devFlag;
  };
  // Two separate reasons to refuse. The first case keeps the shipped settings and turns only the
  // flag off; the second has the flag on but settings that say it is not a development build.
  // Either one must be enough.
  const Case cases[] = {
      {"live flag", R"({})", false},
      {"live settings", R"({"development": false})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootSettingsData data;
    // Settings are read in layers into the same object: the shipped file first, then the case's
    // text on top, which changes only the keys it names. An empty object therefore leaves the
    // shipped values as they are.
    ASSERT_TRUE(BootSettings::ReadOver(*engine::Engine::Get().resources.LoadText("settings.json"), data));
    ASSERT_TRUE(BootSettings::ReadOver(c.settings, data));
    BootSettings::Apply(data);
    SetDev(c.devFlag);
    // The test scene is still open from the part above. Without going back to Main first, the
    // check on the active scene could not tell a refused opening from a scene that was never left.
    engine::Engine::Get().scenes.LoadScene("Main");
    RunFrames(2);
    EXPECT_EQ(devtools::ListedTestScene(), "");
    EXPECT_FALSE(devtools::OpenTestScene());
    RunFrames(6);
    EXPECT_EQ(engine::Engine::Get().scenes.ActiveScene()->name(), "Main");
  }
  // Depends on the last case of the loop, whose live settings are still applied at this point.
  EXPECT_EQ(engine::Engine::Get().scenes.BuildIndex("TestScene"), -1) << "the live build lists no test scene";
  // This object is only validated, never applied. Reading it succeeds, as the text is well formed;
  // it is the validation that objects to a test scene named for the live server.
  BootSettingsData live;
  ASSERT_TRUE(BootSettings::ReadOver(*engine::Engine::Get().resources.LoadText("settings.json"), live));
  ASSERT_TRUE(BootSettings::ReadOver(R"({"development": false, "testScene": {"live": "TestScene"}})", live));
  EXPECT_EQ(BootSettings::Validate(live), "a test scene listed for the live server");
}

TEST_F(DevtoolsTest, TheGridAndNumberTestsLayOutCopiesDivideWholeAndMeasureFlat) {
  engine::GameObject* grid = engine::GameObject::Create("FlatGrid");
  engine::GameObject* circle = engine::GameObject::Create("Circle", grid);
  circle->AddComponent<engine::SpriteRenderer>();
  circle->AddComponent<TestCircle>();
  circle->SetActive(false);
  auto* flat = grid->AddComponent<TestFlatGrid>();
  flat->_circle = engine::Handle<engine::GameObject>(circle);
  // Looks only at the roots of the loaded scenes. The template is also named "Circle" but is a
  // child of the grid, so it is not counted among the copies.
  auto copies = [] {
    std::vector<engine::Vector3> at;
    for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes())
      for (const auto& go : scene->roots())
        if (go->name() == "Circle") at.push_back(go->transform().position());
    return at;
  };
  SetDev(false);
  flat->_slotNumber = 4;
  flat->ShowCircle();
  EXPECT_TRUE(copies().empty()) << "nothing on a live server";
  SetDev(true);
  flat->_slotNumber = 1;
  flat->ShowCircle();
  EXPECT_TRUE(copies().empty()) << "below two slots nothing is laid";
  // The side is the whole part of the square root: 5 gives 2, so 2 x 2 = 4 circles are laid and
  // the fifth slot is dropped. One slot gave nothing above, although its root is 1.
  flat->_slotNumber = 5;  // two by two, as for four
  flat->ShowCircle();
  const std::vector<engine::Vector3> expected = {{-4, 0, 0}, {0, 2, 0}, {0, -2, 0}, {4, 0, 0}};
  EXPECT_EQ(copies(), expected);

  // The circle's colour keeps alpha 0.8 and its name becomes its index among its siblings.
  engine::GameObject::Create("Before", grid)->transform().SetAsFirstSibling();
  circle->GetComponent<TestCircle>()->SetColor(engine::Color{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(circle->GetComponent<engine::SpriteRenderer>()->color.a, 0.8f);
  EXPECT_FLOAT_EQ(circle->GetComponent<engine::SpriteRenderer>()->color.r, 1.0f);
  EXPECT_EQ(circle->name(), "1");

  auto* position = grid->AddComponent<PositionTest>();
  struct Case {
    int a, b;
    const char* logged;
  };
  // Division cuts toward zero, so -7 / 2 logs -3 and not -4. A divisor of 0 logs 0 instead of
  // dividing, which would be undefined for integers.
  for (const Case c : {Case{7, 2, "3"}, Case{-7, 2, "-3"}, Case{7, 0, "0"}}) {
    position->a = c.a;
    position->b = c.b;
    engine::Debug::ClearLines();
    position->TESTCAL();
    ASSERT_EQ(engine::Debug::Lines().size(), 1u);
    EXPECT_EQ(engine::Debug::Lines()[0].text, c.logged);
  }

  engine::GameObject* target = engine::GameObject::Create("Target");
  // Only x and y are measured: the root of 9 + 16 is 5. With the 9 in z included it would be about
  // 10.3, and the search for the line "5" would find nothing.
  target->transform().SetPosition({3, 4, 9});
  auto* distance = engine::GameObject::Create("Measure")->AddComponent<DistanceTest>();
  auto logged = [] {
    int n = 0;
    for (const auto& line : engine::Debug::Lines()) n += line.text == "5";
    return n;
  };
  engine::Debug::ClearLines();
  RunFrames(1);
  EXPECT_EQ(logged(), 0) << "no target, no line";
  distance->_target = engine::Handle<engine::GameObject>(target);
  RunFrames(2);
  EXPECT_EQ(logged(), 2) << "a line a frame; the height does not count";
}

TEST_F(DevtoolsTest, TheFontTestShowsEachLanguagesGreetingInItsFont) {
  engine::GameObject* go = engine::GameObject::Create("FontTest");
  auto* label = go->AddComponent<engine::ui::Text>();
  auto* test = go->AddComponent<FontTest>();
  test->_tmp = engine::Handle<engine::ui::Text>(label);
  test->_fontKR = "Font/Test/NanumGothicBold/NanumGothicBold SDF";
  test->_fontEN = "Font/Test/EN/Friend Info SDF";
  test->_fontJP = "Font/Test/JP/Corporate-Logo-Rounded-Bold-ver3 SDF";
  test->_fontCN = "Font/Test/TW/jf-openhuninn SDF";
  test->_fontTW = "Font/Test/TW/jf-openhuninn SDF";
  SetDev(false);
  test->SetText("EN");
  EXPECT_EQ(label->text(), "") << "nothing on a live server";
  SetDev(true);
  struct Case {
    const char* code;
    const char* text;
    const std::string* font;
  };
  // The unknown code "DE" comes last on purpose: it has to leave the text and font of the "TW"
  // case before it. "CN" and "TW" share one font path, so those two cases differ only in their
  // code.
  const Case cases[] = {
      {"KR", "안녕", &test->_fontKR}, {"EN", "Hello", &test->_fontEN}, {"JP", "こんにちは", &test->_fontJP},
      {"CN", "你好。", &test->_fontCN}, {"TW", "你好。", &test->_fontTW}, {"DE", "你好。", &test->_fontTW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    test->SetText(c.code);
    EXPECT_EQ(label->text(), c.text) << "another code leaves the text";
    EXPECT_EQ(label->font(), *c.font);
  }
  // The outline material is looked up after the language is chosen. The label is first shown not
  // to have it, so the match at the end can only come from switching the outline on.
  Managers::Font().ChangeLanguage("english");
  ASSERT_NE(Managers::Font().OutlineBrown(), nullptr);
  EXPECT_NE(label->material(), Managers::Font().OutlineBrown()->name);
  test->_outline = true;
  test->SetText("EN");
  EXPECT_EQ(label->material(), Managers::Font().OutlineBrown()->name);
}

TEST_F(DevtoolsTest, TheGridTestLaysBlueCirclesAroundItsCellReusesThemAndLogsThemNearestFirst) {
  engine::GameObject* circle = engine::GameObject::Create("Circle");
  circle->AddComponent<engine::SpriteRenderer>();
  circle->AddComponent<TestCircle>();
  circle->SetActive(false);
  engine::GameObject* go = engine::GameObject::Create("Grid");
  // Off the centre of its cell on purpose. The circles are laid around the cell (0, 0), but the
  // nearest-first order below is measured from this exact point.
  go->transform().SetPosition({0.7f, 0.2f, 0});
  auto* grid = go->AddComponent<TestGrid_01>();
  grid->_circle_02 = engine::Handle<engine::GameObject>(circle);
  grid->_slotNum_02 = 2;
  SetDev(true);
  // The second run must end with the same four circles in the same places. A list that grew to
  // eight would mean that new ones were made instead of reusing the first.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "made" : "reused");
    engine::Debug::ClearLines();
    grid->StartTest_02();
    ASSERT_EQ(grid->_circleList_02.size(), 4u);
    std::vector<engine::Vector3> at;
    for (auto& c : grid->_circleList_02) at.push_back(c->transform().position());
    const std::vector<engine::Vector3> expected = {{-2, 0, 0}, {0, 1, 0}, {0, -1, 0}, {2, 0, 0}};
    EXPECT_EQ(at, expected) << "rows from the widest offset down, around the cell (0, 0)";
    EXPECT_FLOAT_EQ(grid->_circleList_02[0]->GetComponent<engine::SpriteRenderer>()->color.b, 1.0f);
    std::vector<std::string> logged;
    for (const auto& line : engine::Debug::Lines()) logged.push_back(line.text);
    // Seen from (0.7, 0.2) the distances are about 1.06 to circle 1, 1.32 to circle 3, 1.39 to
    // circle 2 and 2.71 to circle 0. Measured from the cell instead, circles 1 and 2 would tie.
    EXPECT_EQ(logged, (std::vector<std::string>{"1", "3", "2", "0"})) << "nearest first, named by sibling index";
  }
  grid->_slotNum_01 = 3;
  grid->_circle_01 = engine::Handle<engine::GameObject>(circle);
  grid->StartTest_01();
  EXPECT_EQ(grid->_circleList_01.size(), 12u) << "rings of 4 and 8 cells";
  // The call that follows has its name in parentheses because GoogleTest defines TEST as a macro;
  // written plainly, TEST followed by an argument list would be expanded by the preprocessor.
  engine::Debug::ClearLines();
  (grid->TEST)("3a");
  ASSERT_EQ(engine::Debug::Lines().size(), 2u);
  EXPECT_EQ(engine::Debug::Lines()[1].text, "49");
}

TEST_F(DevtoolsTest, TheSceneFrameCounterWritesOnlyWithDrawCallsAndTheRingGetsAGizmoPerCell) {
  SetDev(true);
  engine::GameObject* counter = engine::GameObject::Create("Counter");
  auto* label = counter->AddComponent<engine::ui::Text>();
  counter->AddComponent<Test_FrameCheck>();
  engine::RenderStats::SetDrawCalls(0);
  RunFrames(2);
  EXPECT_EQ(label->text(), "") << "no draw calls, no line";
  engine::RenderStats::SetDrawCalls(7);
  RunFrames(2);
  EXPECT_NE(label->text().find("\nDraw Calls : 7"), std::string::npos) << label->text();
  engine::RenderStats::SetDrawCalls(0);

  engine::GameObject* gizmo = engine::GameObject::Create("Gizmo");
  // The template stays inactive while its copies are active. Both are scene roots with the same
  // name, so the active state is what keeps the template out of the count below.
  gizmo->SetActive(false);
  engine::GameObject* at = engine::GameObject::Create("Trees");
  at->transform().SetPosition({2.6f, -1.2f, 0});
  auto* trees = at->AddComponent<DeleteTreeCalculator>();
  trees->_gizmo = engine::Handle<engine::GameObject>(gizmo);
  trees->_bounds = 2;
  // The expected cells come from the same calculator, given the same position and bounds. The test
  // therefore covers where the gizmos are put and in what order, not the shape of the ring.
  const std::vector<IntVector2> ring =
      Murkhollow::Housing::GridCalculator::GetBoundary(at->transform().position(), 2);
  RunFrames(2);
  std::vector<engine::Vector3> placed;
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& go : scene->roots())
      if (go->name() == "Gizmo" && go->activeSelf()) placed.push_back(go->transform().position());
  // An empty ring would make the size check and the loop pass without comparing anything.
  ASSERT_FALSE(ring.empty());
  ASSERT_EQ(placed.size(), ring.size());
  for (std::size_t i = 0; i < ring.size(); ++i)
    EXPECT_EQ(placed[i], (engine::Vector3{static_cast<float>(ring[i].x), static_cast<float>(ring[i].y), 0}));
}

TEST_F(DevtoolsTest, TheSpriteTestTakesItsSpriteFromTheScenesAtlasOntoTheImageElseTheRenderer) {
  SetDev(true);
  engine::GameObject* holder = engine::GameObject::Create("Atlas");
  // The atlas component sits on a child object and is not handed to the sprite tests, which have
  // to find it in the scene themselves. Its path is set before the first frame, when they look for
  // their sprites.
  engine::GameObject::Create("Inner", holder)->AddComponent<Test_Atals>()->_Atlas = "SpriteAtlas/UI/UI_Layout";
  engine::GameObject* both = engine::GameObject::Create("Both");
  auto* image = both->AddComponent<engine::ui::Image>();
  auto* renderer = engine::GameObject::Create("Renderer")->AddComponent<engine::SpriteRenderer>();
  auto* first = both->AddComponent<Test_GetSprite>();
  first->_codeName = "Btn_Base";
  first->_image = engine::Handle<engine::ui::Image>(image);
  first->_renderer = engine::Handle<engine::SpriteRenderer>(renderer);
  // Has no image, so it falls back to the renderer it shares with the first one. The first has
  // both and must use its image.
  auto* second = engine::GameObject::Create("Only")->AddComponent<Test_GetSprite>();
  second->_codeName = "Icon_Coin";
  second->_renderer = engine::Handle<engine::SpriteRenderer>(renderer);
  RunFrames(2);
  EXPECT_EQ(image->sprite, "Btn_Base");
  EXPECT_EQ(renderer->spriteName(), "Icon_Coin") << "the renderer only without an image";
  EXPECT_EQ(holder->GetComponentInChildren<Test_Atals>()->GetSprite("No_Such_Sprite"), nullptr);
}

TEST_F(DevtoolsTest, TheSkeletonTestLoadsTheDataNamedByTheCharactersKind) {
  // The folder is the part of the name before the first underscore, while the file keeps the whole
  // name: "Cat_Red_02" lies under "Cat". A name without an underscore serves as both.
  EXPECT_EQ(SpineTest::AssetPath("Fairy"), "Spine/Fairy/Fairy_SkeletonData");
  EXPECT_EQ(SpineTest::AssetPath("Cat_Red_02"), "Spine/Cat/Cat_Red_02_SkeletonData");
  engine::GameObject* go = engine::GameObject::Create("Spine");
  auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
  auto* test = go->AddComponent<SpineTest>();
  SetDev(false);
  test->ChangeSkeletonAsset("Fairy");
  EXPECT_FALSE(graphic->valid()) << "nothing on a live server";
  SetDev(true);
  // The same call as before with only the flag changed, so the flag alone accounts for the
  // skeleton now being loaded.
  test->ChangeSkeletonAsset("Fairy");
  EXPECT_TRUE(graphic->valid());
  EXPECT_EQ(graphic->skeletonDataPath, "Spine/Fairy/Fairy_SkeletonData");
}

}  // namespace
