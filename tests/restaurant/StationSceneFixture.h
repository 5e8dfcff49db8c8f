#pragma once
// Station scene tests: the town scene with the sample station tables and the default station,
// skin, decoration-mission, inventory and recipe records, stand-ins for the popups the stations
// open, and helpers to reach the stations and panels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "data/DataFinder.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "missions/MissionManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "world/WorldFixture.h"

namespace testing_support {

class StationSceneTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Managers::Data().SetupPath();
    DataManager& data = Managers::Data();
    LoadTable("Cookware", data.Model_CookwareList);
    LoadTable("Cookware_Skin", data.Model_CookwareSkinList);
    LoadTable("CookwareDecoMission", data.Model_CookwareDecoMissionList);
    LoadTable("RecipeUpgrade", data.Model_RecipeUpgradeList);
    LoadShared("tables/PlayerInventory.json", data.Model_PlayerInventoryList);
    LoadRecords("Cookware", data.Client_CookwareList);
    LoadRecords("Cookware_Skin", data.Client_CookwareSkinList);
    LoadRecords("CookwareDecoMission", data.Client_CookwareDecoMissionList);
    LoadRecords("PlayerInventory", data.Client_PlayerInventoryList);
    LoadRecords("Recipe_Upgrade", data.Client_RecipeUpgradeList);
    LoadRecords("ShopPackage", data.Client_ShopPackageList);
    // As an account past the opening lesson, which opens the first station.
    SetFound({"Cookware_Cauldron"});
    for (const char* popup : {"Shop_NotEnough_Moneys", "IAPOpen", "Review", "RecipePurchase", "RecipeMission",
                              "CookwareMission"})
      StandInPopup::Register(popup);
    // Entries written during setup are dropped, so a test counts only what it causes itself.
    ServerManager::ClearAuditLines();
    // Each report is kept as one string, such as "SomeKey:2" for a count of 2, so tests can
    // compare key and count together.
    Managers::Mission().eMissionProgressReported.Add(
        this, [this](std::string key, int32_t count) { reports.push_back(key + ":" + std::to_string(count)); });
  }
  void TearDown() override {
    // The listener captures this fixture, so it has to go before the fixture does.
    Managers::Mission().eMissionProgressReported.Remove(this);
    // Only a test that asked for the in-memory server has a transport to take back.
    if (memoryServer) engine::net::Http::SetTransport(nullptr);
    WorldTest::TearDown();
  }

  // Game-server calls go to an in-memory transport at "http://game.test/" (replies set per path);
  // its error popup is a stand-in.
  engine::net::MemoryTransport* UseMemoryServer() {
    auto transport = std::make_unique<engine::net::MemoryTransport>();
    // The plain pointer is taken before the move, because the unique pointer is empty afterwards;
    // Http owns the transport from then on.
    memoryServer = transport.get();
    engine::net::Http::SetTransport(std::move(transport));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("CheckError");
    return memoryServer;
  }

  template <class T>
  static void LoadRecords(const std::string& kind, std::vector<std::shared_ptr<T>>& out) {
    // The kind is the middle of the file name: "Cookware_Skin" reads
    // defaults/Json_Client_Cookware_Skin.json.
    LoadShared("defaults/Json_Client_" + kind + ".json", out);
  }
  // Marks stations found (the opening mission clear) by their code names.
  static void SetFound(std::initializer_list<const char*> names) {
    // The result is used without a check, so each name must belong to a loaded station record.
    for (const char* name : names) DataFinder::Cookware().FindClientCookwareBy(name)->IsFound = true;
  }
  void LoadTown() {
    // A failed assertion leaves only this helper, not the calling test, which goes on without a
    // town.
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(2);
  }

  // These helpers follow the managers' references without null checks, so they need the loaded
  // town and, for stations, an area of that name.
  static CookwareController* Controller() { return Managers::Cookware().Controller.Get(); }
  static CookwareArea* Area(const std::string& name) { return Controller()->GetCookwareArea(name); }
  static Cookware* Station(const std::string& name) { return Area(name)->GetCookware(); }
  static UI_CookwareOpenPanel* OpenPanel() { return Managers::Cookware().OpenPanel.Get(); }
  static UI_CookwareUpgradePanel* UpgradePanel() { return Managers::Cookware().UpgradePanel.Get(); }
  static UI_CookwareShop* QuickUpgrade() { return Managers::UI().CookwareShop.Get(); }
  static void SetCoins(double coins) { Managers::Game().SetCoin(engine::BigNumber(coins)); }

  std::vector<std::string> reports;
  // Not owned; null also means that no transport was installed.
  engine::net::MemoryTransport* memoryServer = nullptr;
};

}  // namespace testing_support
