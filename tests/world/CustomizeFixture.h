/*
 * Builds the state the customisation tests run in and gives them short ways to look at it. SetUp
 * fills the lists of the DataManager, puts the network and the popups on substitutes and starts
 * listening for toasts and mission reports; a test then opens the popup and compares the rows, the
 * scene objects and the recorded messages. The lookups return the live rows and not copies, so a
 * test that writes to one changes what the popup works with. TearDown drops the listener and the
 * transport before the base fixture goes.
 */
#pragma once
// Customisation tests: the town with the sample costume, preset and package tables, the default
// costume, worn-costume and preset rows, a memory transport for the diamond calls, stand-ins for the
// popups the customisation opens, a toast probe and the mission reports.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITree.h"
#include "missions/MissionManager.h"
#include "server/http/HttpManager.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_Customize.h"
#include "state/records/Json_Client_CustomizeSlot.h"
#include "state/records/Json_Client_WearingCostume.h"
#include "world/WorldFixture.h"
#include "support/StandInObject.h"

namespace testing_support {

// Stands in for the toast widget of the scene object "UI_GameMessage".
class CustomizeToastProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  // Kept in order of arrival and not emptied here, so a test that checks a single step clears it
  // first.
  std::vector<std::string> messages;
};

class CustomizeTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DataManager& d = Managers::Data();
    LoadTable("CustomizeSlot", d.Model_CustomizeSlotList);
    LoadTable("ShopPackage", d.Model_ShopPackageList);
    LoadShared("tables/Customize.json", d.Model_CustomizeList);
    LoadShared("defaults/Json_Client_Customize.json", d.Client_CustomizeList);
    LoadShared("defaults/Json_Client_CustomizeSlot.json", d.Client_CustomizeSlotList);
    LoadShared("defaults/Json_Client_WearingCostume.json", d.Client_CustomizeDataList);
    auto t = std::make_unique<engine::net::MemoryTransport>();
    // The plain pointer is taken before the move, since t is empty afterwards. Http owns the
    // transport from then on, and mem must not be used once TearDown has replaced it.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    // A test that needs the real popup registers it again under the same name after SetUp, as the
    // advert test does with Popup_Gacha.
    for (const char* popup : {"Shop_NotEnough_Moneys", "IAPPurchase", "Gacha", "Shop", "CheckError"})
      StandInPopup::Register(popup);
    d.SetupPath();
    // The list is static, so entries from the loading above or from an earlier test would make
    // Saved answer true too soon.
    OxtelService::DumpLists.clear();
    engine::ComponentRegistry::RegisterOperation<CustomizeToastProbe, std::string>("ShowMessage",
                                                                                  &CustomizeToastProbe::ShowMessage);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<CustomizeToastProbe>();
    // Registered under this as its key, which TearDown uses to remove it. Without the removal the
    // event would keep a lambda that points to a destroyed fixture. The counts are added up, so
    // one report of 2 and two reports of 1 look the same.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      if (key == "Change_Custom") changeReports += count;
    });
  }
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.Remove(this);
    engine::net::Http::SetTransport(nullptr);
    WorldTest::TearDown();
  }

  // Opens the popup and plays its show out; the popup's component, or null.
  template <class T>
  T* Open(const std::string& name) {
    Managers::UI().ShowPopup(name);
    RunFrames(10);
    // A popup is shown by its short name but found by the prefixed one: "Customize" becomes
    // "Popup_Customize".
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  static bool Visible(const std::string& name) { return Managers::UI().IsPopupVisible(name); }

  static std::shared_ptr<Json_Client_Customize> Costume(const std::string& code) {
    for (const auto& row : Managers::Data().Client_CustomizeList)
      if (row->CodeName == code) return row;
    return nullptr;
  }
  // Notice 1 marks the costume as new and lights its badges; the default 0 leaves them dark. A
  // failed ASSERT returns from this function only, and the calling test runs on with the failure
  // recorded.
  static void Own(const std::string& code, int notice = 0) {
    auto row = Costume(code);
    ASSERT_NE(row, nullptr) << code;
    row->Owned = true;
    row->Notice = notice;
  }
  static std::shared_ptr<Json_Client_WearingCostume> Worn(const std::string& who) {
    for (const auto& row : Managers::Data().Client_CustomizeDataList)
      if (row->Name == who) return row;
    return nullptr;
  }
  // The index alone is enough, because the numbering runs on across the characters: the partner's
  // presets do not start again at 1.
  static std::shared_ptr<Json_Client_CustomizeSlot> Preset(int index) {
    for (const auto& row : Managers::Data().Client_CustomizeSlotList)
      if (row->Index == index) return row;
    return nullptr;
  }
  static std::shared_ptr<Json_Client_CustomizeSlot> PresetInUse(const std::string& who) {
    for (const auto& row : Managers::Data().Client_CustomizeSlotList)
      if (row->Name == who && row->Using) return row;
    return nullptr;
  }
  // Tells only that the key was written since DumpLists was last cleared, not what was written.
  // Clear the list just before the step under test.
  static bool Saved(StorableDataType kind) {
    return OxtelService::DumpLists.count(ServerManager::GetKeyString(kind)) != 0;
  }
  static engine::ui::InputField* Field(const std::string& path) {
    engine::GameObject* go = engine::ui::FindUIObject(path);
    return go ? go->GetComponent<engine::ui::InputField>() : nullptr;
  }
  // An object under a hidden parent counts as not shown. A path that finds nothing gives false as
  // well, so false does not tell hidden from absent.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::ui::FindUIObject(path);
    return go && go->activeInHierarchy();
  }

  engine::net::MemoryTransport* mem = nullptr;
  CustomizeToastProbe* toast = nullptr;
  int changeReports = 0;
};

}  // namespace testing_support
