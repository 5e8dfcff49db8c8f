#pragma once
// The set screens against the sample tables: the purchase popup and the shop are stand-ins, the
// player at gacha level 3 with no furniture, and helpers to own furniture and open the popups.
#include "support/RecordFixture.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "data/model/Json_Model_Furniture.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "server/OxtelService.h"
#include "data/model/Json_Model_ShopFurnitureSlot.h"
#include "missions/TutorialManager.h"
#include "shop/gacha/GachaType.h"
#include "shop/sets/FurnitureSetCounts.h"
#include "shop/sets/Popup_Shop_FurniturePackageSetLearnMore.h"
#include "shop/sets/Popup_Shop_FurnitureSetLearnMore.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"

namespace testing_support {

class SetPopupTest : public RecordTest {
 protected:
  static constexpr int kSunflowerSet = 5;

  // A failed ASSERT leaves this method at once; googletest then skips the test body but still runs
  // TearDown.
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    StandInPopup::Register("Shop_Purchase_Furniture");
    StandInPopup::Register("Shop");
    SetGachaLevel(3);
    // The display texts of the sample English locale.
    const auto text = engine::Engine::Get().resources.LoadText("locale/English.json");
    ASSERT_TRUE(text);
    const auto doc = engine::json::Document::Parse(*text);
    ASSERT_TRUE(doc);
    engine::json::Read(doc->Root(), OxtelService::codeDict);
  }
  // These three values live outside the fixture and would leak into the next test, so they are
  // reset before the base class tears down.
  void TearDown() override {
    OxtelService::codeDict.clear();
    Managers::Tutorial().IsTutorial = false;
    SelectedFurnitureSet() = {};
    RecordTest::TearDown();
  }

  static void SetGachaLevel(int level) { Managers::Data().PlayerData()->GachaLevel = level; }
  static Json_Model_ShopFurnitureSlot Slot(int setKind) {
    return DataFinder::Furniture().FindModelShopFurnitureSlotSetKindBy(setKind);
  }
  // The record is used without a null check, so the name must be one the lookup can resolve.
  static void Own(const std::string& name) {
    auto record = DataFinder::Furniture().FindClientFurnitureBy(name, true);
    record->Owned = true;
    record->HeldQty = 1;
    record->TotalQty = 1;
  }
  Popup_Shop_FurnitureSetLearnMore* OpenSet(const Json_Model_ShopFurnitureSlot& slot) {
    // ShowPopup gets no slot, so the selection must be in place before the call. The two frames
    // let the popup start, but a test that taps the preview waits for the show frames as well.
    SelectedFurnitureSet() = slot;
    auto* popup = Managers::UI().ShowPopup<Popup_Shop_FurnitureSetLearnMore>("Shop_FurnitureSetLearnMore");
    RunFrames(2);
    return popup;
  }
  Popup_Shop_FurniturePackageSetLearnMore* OpenPackage(const Json_Model_ShopFurnitureSlot& slot) {
    SelectedFurnitureSet() = slot;
    auto* popup = Managers::UI().ShowPopup<Popup_Shop_FurniturePackageSetLearnMore>("Shop_FurniturePackageSetLearnMore");
    RunFrames(2);
    return popup;
  }
  static StandInPopup* Purchase() { return StandInPopup::Find("Shop_Purchase_Furniture"); }
  static std::size_t PurchaseInits() {
    StandInPopup* p = Purchase();
    return p ? p->initCalls.size() : 0;
  }
  // The code name of the i-th binding of the purchase popup; the kind must be Furniture.
  static std::string PurchasedName(std::size_t i) {
    // Needs i below PurchaseInits(). A wrong kind is reported as a non-fatal failure and the name
    // is still returned.
    const auto [row, kind] = Purchase()->InitArgs<Json_Model_Furniture, GachaType>(i);
    EXPECT_EQ(kind, GachaType::Furniture);
    return row.CodeName;
  }
};

}  // namespace testing_support
