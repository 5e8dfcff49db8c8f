/*
 * Builds a town scene in which advert code can run and its effects can be read back. SetUp fills
 * the data lists, hooks a toast probe and a mission-progress listener, and finds the advert
 * component, but leaves the networks uninitialised until a test calls StartAdverts. After that,
 * tests read the outcome through the query helpers, which search the audit lines, the collected
 * progress reports, the toasts and the offer popup's init calls. TearDown detaches the listener
 * before the base fixture is torn down.
 */
#pragma once
// Advert tests: the town with the player data loaded, the sample inventory, shop-package and
// achievement records, the advert component of the outside-services object initialised against
// the network stand-ins, a toast probe and stand-ins for the package offer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DeferredCallHelper.h"
#include "core/PopupFixture.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_Achievement.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Analytics.h"
#include "missions/MissionManager.h"
#include "server/AdsSDKObject.h"
#include "server/AdvertisingManager.h"
#include "server/IAPManager.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Achievement.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/StandInObject.h"

namespace testing_support {

// Records the toasts the game shows.
class AdvertToastProbe : public engine::Component {
 public:
  std::vector<std::string> messages;
  void ShowMessage(std::string m) { messages.push_back(std::move(m)); }
  bool Shown(const std::string& m) const {
    for (const auto& s : messages)
      if (s == m) return true;
    return false;
  }
};

class AdvertTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTown();
    DataManager& data = Managers::Data();
    data.SetupPath();
    LoadShared("tables/PlayerInventory.json", data.Model_PlayerInventoryList);
    LoadShared("defaults/Json_Client_PlayerInventory.json", data.Client_PlayerInventoryList);
    // The arguments are index, buy count and state, so 1002 has both at zero, 1004 differs only in
    // its state and 1006 only in its buy count.
    data.Client_ShopPackageList = {Package(1002, 0, 0), Package(1004, 0, 1), Package(1006, 1, 0)};
    watched = std::make_shared<Json_Client_Achievement>();
    watched->Index = 7;
    data.Client_AchievementList = {watched};
    data.Model_AchievementList.clear();
    Json_Model_Achievement row;
    // The model row and the client record share an index, which ties the "Watch_AD" name to the
    // progress held in watched.
    row.Index = watched->Index;
    row.AchieveName = "Watch_AD";
    data.Model_AchievementList.push_back(row);
    StandInPopup::Register("IAPOpen");
    // Registers the method under its name, so a call that reaches the probe as the string
    // "ShowMessage" runs it.
    engine::ComponentRegistry::RegisterOperation<AdvertToastProbe, std::string>("ShowMessage",
                                                                                &AdvertToastProbe::ShowMessage);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<AdvertToastProbe>();
    // Audit lines and analytics are reached through static calls and could still hold entries from
    // an earlier test, so both are emptied before this one records anything.
    ServerManager::ClearAuditLines();
    engine::platform::Analytics::Clear();
    // Each report is stored as key, colon, count: key "Watch_AD" with count 1 becomes
    // "Watch_AD:1". Reports() expects its argument in that form.
    Managers::Mission().eMissionProgressReported.Add(
        this, [this](std::string key, int32_t count) { reports.push_back(key + ":" + std::to_string(count)); });
    ads = Managers::Sdk()->gameObject()->GetComponent<AdsSDKObject>();
    // A missing component ends SetUp here, before the pointer is dereferenced.
    ASSERT_NE(ads, nullptr);
    ads->_showDebugMessages = true;
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be removed before the fixture is destroyed; a
    // later report would otherwise call into a dead object.
    Managers::Mission().eMissionProgressReported.Remove(this);
    ScreenTest::TearDown();
  }

  // Initialises the networks and runs until the primary advert is loaded (when one comes).
  void StartAdverts() {
    // State that a test changes between SetUp and this call is already in place when the networks
    // start.
    Managers::Ads().Init();
    RunFrames(4);
  }

  static std::shared_ptr<Json_Client_ShopPackage> Package(int32_t idx, int32_t buy, int32_t state) {
    auto p = std::make_shared<Json_Client_ShopPackage>();
    p->Index = idx;
    p->Buy = buy;
    p->State = state;
    return p;
  }
  // Overload for lists of shared pointers: rows are parsed by value, then each is copied into its
  // own new record. The list is replaced only after parsing succeeds. A failed ASSERT returns from
  // this helper alone, so the caller carries on with the list unchanged.
  template <class T>
  static void LoadShared(const std::string& path, std::vector<T>& out) {
    engine::Resources resources;
    resources.SetRoot(engine::DefaultContentRoot());
    std::optional<std::string> text = resources.LoadText(path);
    ASSERT_TRUE(text) << path;
    using Row = typename T::element_type;
    std::vector<Row> rows;
    ASSERT_TRUE(engine::json::FromJson(*text, rows)) << path;
    out.clear();
    for (auto& r : rows) out.push_back(std::make_shared<Row>(r));
  }
  // Overload for lists that hold the rows directly. The constraint excludes element types with an
  // element_type member, such as shared_ptr, which would otherwise match both templates. Here the
  // list is emptied before parsing, so a parse failure does not keep the old rows.
  template <class Row>
  static void LoadShared(const std::string& path, std::vector<Row>& out)
    requires(!requires { typename Row::element_type; })
  {
    engine::Resources resources;
    resources.SetRoot(engine::DefaultContentRoot());
    std::optional<std::string> text = resources.LoadText(path);
    ASSERT_TRUE(text) << path;
    out.clear();
    ASSERT_TRUE(engine::json::FromJson(*text, out)) << path;
  }

  // Returns copies in recorded order, so the result stays valid after the audit lines are cleared.
  static std::vector<AuditLine> Audits(const std::string& type) {
    std::vector<AuditLine> out;
    for (const AuditLine& a : ServerManager::AuditLines())
      if (a.type == type) out.push_back(a);
    return out;
  }
  int Reports(const std::string& entry) const {
    int n = 0;
    for (const auto& r : reports) n += r == entry;
    return n;
  }
  // False as long as no probe exists, for instance when SetUp stopped early.
  bool Toasted(const std::string& m) const { return toast && toast->Shown(m); }
  // The package numbers the offer popup was initialised with.
  static std::vector<int> Offers() {
    std::vector<int> out;
    // Gives one number per init call, in call order, taken from the first of the two init
    // arguments. Without an offer popup the result is empty.
    if (StandInPopup* offer = StandInPopup::Find("IAPOpen"))
      for (std::size_t i = 0; i < offer->initCalls.size(); ++i)
        out.push_back(std::get<0>(offer->InitArgs<int, std::function<void()>>(i)));
    return out;
  }

  AdsSDKObject* ads = nullptr;
  // The same object that sits in the client achievement list, so progress the game writes there
  // can be read here directly.
  std::shared_ptr<Json_Client_Achievement> watched;
  AdvertToastProbe* toast = nullptr;
  std::vector<std::string> reports;
};

}  // namespace testing_support
