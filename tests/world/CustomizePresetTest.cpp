// Costume presets in the customisation popup: the cells' labels and locks, putting a preset on,
// and opening a locked preset with diamonds or a package.
#include <gtest/gtest.h>

#include <string>

#include "core/UIManager.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "server/DumpData.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/CustomizeFixture.h"
#include "world/customize/Box_CustomizeSlot.h"
#include "world/customize/Popup_Customize.h"
#include "world/customize/Popup_CustomizeSlotPurchase.h"

namespace {

// Cells are named from 0 while presets count from 1, so Slot_5 is the cell of the preset with
// Index 6.
const std::string kSlots = "Popup_Customize/Container/Slots/";

// Each test starts with the popup open. Cell(i) takes the place in the popup, from 0, while
// Preset(n) takes the preset's Index, so Cell(5) and Preset(6) speak of the same preset.
class CustomizePresetTest : public testing_support::CustomizeTest {
 protected:
  // The base fixture has to be up before a popup can be opened. A failed ASSERT here makes gtest
  // skip the test body, so the tests use popup without checking it again.
  void SetUp() override {
    CustomizeTest::SetUp();
    popup = Open<Popup_Customize>("Customize");
    ASSERT_NE(popup, nullptr);
  }
  Box_CustomizeSlot* Cell(int i) const { return popup->_boxCustomizeSlotList.at(i); }
  static std::string Label(Box_CustomizeSlot* cell) { return cell->_slotNumTMP->text(); }
  static bool On(engine::GameObject* go) { return go->activeSelf(); }
  Popup_Customize* popup = nullptr;
};

// The lock sign tells about the preset before, not the cell's own state: the fourth preset is
// locked too, yet shows the package badge because nothing locked stands ahead of it in its group.
TEST_F(CustomizePresetTest, TheCellsShowNumbersPricesAndPackageLocks) {
  struct Case {
    int cell;
    int index;
    const char* label;  // "" when the number is hidden
    bool dia, badge, lock;
  };
  const Case cases[] = {
      {0, 1, "1", false, false, false}, {1, 2, "2", false, false, false}, {2, 3, "3", false, false, false},
      {3, 4, "1", false, true, false},  // a package preset in the fourth place reads 1
      {4, 5, "", false, false, true},   // a locked package preset after another locked one
      {5, 6, "", true, false, false},   // a locked diamond preset shows its price
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Box_CustomizeSlot* cell = Cell(c.cell);
    EXPECT_EQ(cell->ClientData()->Index, c.index);
    // A hidden number is judged by its object being inactive; its text is not compared, since it
    // may hold anything while hidden.
    EXPECT_EQ(On(cell->_slotNumTMP->gameObject()), c.label[0] != '\0');
    if (c.label[0] != '\0') {
      EXPECT_EQ(Label(cell), c.label);
    }
    EXPECT_EQ(On(cell->_dia), c.dia);
    EXPECT_EQ(On(cell->_iapPurchase), c.badge);
    EXPECT_EQ(On(cell->_iapPurchaseLock), c.lock);
    EXPECT_EQ(cell->IsIAPLock(), c.lock);
  }
  EXPECT_EQ(Cell(5)->_diaPriceTMP->text(), "100");
  EXPECT_TRUE(Cell(0)->IsSelected());
  EXPECT_EQ(Cell(0)->_boxImage->sprite, Cell(0)->_boxSprites[Box_CustomizeSlot::kSelectedSprite]);
  EXPECT_EQ(Cell(3)->_boxImage->sprite, Cell(3)->_boxSprites[Box_CustomizeSlot::kUnselectedPackageSprite]);
  // Writing to the row does not repaint the cells, so they are refilled by hand. Preset 5 keeps
  // its own lock and still changes from the lock sign to the badge, with the label 2 as the second
  // package preset.
  Preset(4)->Lock = false;
  popup->InitCustomizeSlot();
  EXPECT_EQ(Label(Cell(4)), "2");
  EXPECT_TRUE(On(Cell(4)->_iapPurchase)) << "the one before is open: the package badge";
}

TEST_F(CustomizePresetTest, APresetWithADressAndADollMaskShowsTheDressAndKeepsTheMask) {
  auto second = Preset(2);
  second->Dress = "_0002";
  second->DollMask = "_0002";
  second->Hair = "_0003";
  // Emptied first, so that whatever is in the list afterwards was put there by this press.
  OxtelService::DumpLists.clear();
  ASSERT_TRUE(engine::ui::Press(kSlots + "Slot_1"));
  EXPECT_TRUE(second->Using);
  EXPECT_FALSE(Preset(1)->Using);
  EXPECT_TRUE(Preset(11)->Using) << "the partner's preset stays";
  const auto worn = Worn("Player");
  EXPECT_EQ(worn->Hair, "_0003");
  EXPECT_EQ(worn->Dress, "_0002");
  // The worn costume and the preset are separate records: the dress takes the mask off the player
  // as "_0000", while the row keeps "_0002" for later.
  EXPECT_EQ(worn->DollMask, "_0000");
  EXPECT_EQ(second->DollMask, "_0002") << "the preset keeps its mask";
  EXPECT_TRUE(Saved(StorableDataType::WearingCostume));
  EXPECT_TRUE(Saved(StorableDataType::CustomizeSlot));
  EXPECT_TRUE(Cell(1)->IsSelected());
  EXPECT_FALSE(Cell(0)->IsSelected());

  OxtelService::DumpLists.clear();
  Cell(1)->OnSelect();
  EXPECT_TRUE(OxtelService::DumpLists.empty()) << "the preset in use: nothing happens";
}

TEST_F(CustomizePresetTest, ALockedPackagePresetOpensThePackageAndTheNextOnlyAfterIt) {
  Cell(4)->OnSelect();
  // The frames give a popup time to appear; without them its absence would prove nothing.
  RunFrames(10);
  EXPECT_FALSE(Visible("IAPPurchase")) << "behind another locked package preset";

  ASSERT_TRUE(engine::ui::Press(kSlots + "Slot_3"));
  RunFrames(10);
  StandInPopup* iap = StandInPopup::Find("IAPPurchase");
  ASSERT_NE(iap, nullptr);
  ASSERT_EQ(iap->initCalls.size(), 1u);
  // The popup receives the package and a callback that stands for the finished purchase. Until the
  // callback runs, the preset stays locked.
  auto [package, complete] = iap->InitArgs<Json_Model_ShopPackage, std::function<void()>>(0);
  EXPECT_EQ(package.CodeName, "Package_PlayerSlot_3");
  EXPECT_TRUE(Preset(4)->Lock);
  OxtelService::DumpLists.clear();
  // Running the callback by hand plays a completed purchase: it opens the row, saves the slots and
  // refills the cells.
  complete();
  EXPECT_FALSE(Preset(4)->Lock);
  EXPECT_TRUE(Saved(StorableDataType::CustomizeSlot));
  EXPECT_FALSE(Cell(4)->IsIAPLock()) << "the open popup refilled its cells";
  EXPECT_TRUE(On(Cell(4)->_iapPurchase));
}

TEST_F(CustomizePresetTest, TooFewDiamondsOpenTheShortagePopupOnly) {
  // One diamond short of the price of 100, the nearest amount that must be turned away.
  Managers::Game().PlayerCash = 99;
  ASSERT_TRUE(engine::ui::Press(kSlots + "Slot_5"));
  RunFrames(10);
  EXPECT_TRUE(Visible("Shop_NotEnough_Moneys"));
  EXPECT_FALSE(Visible("CustomizeSlotPurchase"));
}

// The request carries a copy of the slots with the bought one already open, while the live row
// changes after the reply. A refusal therefore has nothing to undo.
TEST_F(CustomizePresetTest, ADiamondPresetOpensOnlyOnceTheServerHasTakenThePrice) {
  mem->Reply("cash/use", 200, R"({"response":{}})");
  mem->Reply("player/info", 200, R"({"response":{"player_cash":{"cash":400}}})");
  Managers::Game().PlayerCash = 500;
  ASSERT_TRUE(engine::ui::Press(kSlots + "Slot_5"));
  RunFrames(10);
  ASSERT_TRUE(Visible("CustomizeSlotPurchase"));
  EXPECT_EQ(engine::ui::FindUIObject("Popup_CustomizeSlotPurchase/Container/Txt_Price")
                ->GetComponent<engine::ui::Text>()
                ->text(),
            "<sprite=1>100");

  ASSERT_TRUE(engine::ui::Press("Popup_CustomizeSlotPurchase/Container/Btn_Purchase"));
  const auto calls = mem->RequestsTo("cash/use");
  ASSERT_EQ(calls.size(), 1u);
  // The request names the preset by its Index, 6, and not by the pressed cell's number, 5.
  EXPECT_EQ(calls[0].url, "http://game.test/cash/use?type=Buy_CustomzieSlot&sub_id=6");
  Dump dump;
  ASSERT_TRUE(engine::json::FromJson(calls[0].body, dump));
  ASSERT_EQ(dump.dump.size(), 1u);
  EXPECT_EQ(dump.dump[0].key, "CustomizeSlot");
  std::vector<Json_Client_CustomizeSlot> sent;
  ASSERT_TRUE(engine::json::FromJson(dump.dump[0].data, sent));
  // Index 6 is missing from the locked set, so it must be sent as open; 4, 5 and everything from
  // 14 up go out locked as they were.
  for (const auto& row : sent) EXPECT_EQ(row.Lock, row.Index == 4 || row.Index == 5 || row.Index >= 14) << row.Index;
  EXPECT_TRUE(Preset(6)->Lock) << "the live row waits for the server";

  RunFrames(3);
  EXPECT_FALSE(Preset(6)->Lock);
  EXPECT_EQ(toast->messages, std::vector<std::string>{"Message_PurchaseCompleted"});
  RunFrames(10);
  EXPECT_FALSE(Visible("CustomizeSlotPurchase"));
  EXPECT_TRUE(On(Cell(5)->_slotNumTMP->gameObject()));
  // A diamond preset is labelled with its own Index once open, unlike the package presets, which
  // count from 1 again.
  EXPECT_EQ(Label(Cell(5)), "6");
}

TEST_F(CustomizePresetTest, ARefusedPurchaseChangesNothingAndTheButtonStaysSpent) {
  mem->Reply("cash/use", 422, R"({"message":"NOT_ENOUGH_CASH"})");
  Managers::Game().PlayerCash = 500;
  ASSERT_TRUE(engine::ui::Press(kSlots + "Slot_5"));
  RunFrames(10);
  ASSERT_TRUE(engine::ui::Press("Popup_CustomizeSlotPurchase/Container/Btn_Purchase"));
  RunFrames(5);
  EXPECT_TRUE(Preset(6)->Lock);
  EXPECT_TRUE(Visible("CustomizeSlotPurchase"));
  // The result of this press is left unchecked; what matters is that the request count below stays
  // at 1.
  engine::ui::Press("Popup_CustomizeSlotPurchase/Container/Btn_Purchase");
  EXPECT_EQ(mem->CountTo("cash/use"), 1);
}

}  // namespace
