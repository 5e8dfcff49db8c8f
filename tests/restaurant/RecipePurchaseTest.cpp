// Buying missing recipe pieces: the price of the missing pieces, the diamond call with the
// inventory as it will be, the pieces added only once the server accepted, and the back key held
// while the call waits.
#include "restaurant/StationSceneFixture.h"

#include "core/popups/PopupFacility.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "restaurant/management/Popup_RecipeMission.h"
#include "restaurant/management/Popup_RecipePurchase.h"
#include "server/DumpData.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "state/records/Json_Client_PlayerInventory.h"

namespace {

using testing_support::StationSceneTest;

// Drives the recipe purchase popup against an in-memory server, from the price shown to the pieces
// credited. Each purchase test prepares the server's replies, the player's diamonds and pieces,
// and a station's requirement, then opens the popup with that station and a zero-based piece
// number. A click sends the request at once, while the reply takes effect only when frames run, so
// the checks between the two see the waiting state. The last test covers the plain notice popup,
// which has two buttons that both close it.
class RecipePurchaseTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    mem = UseMemoryServer();
    OxtelService::DumpLists.clear();
    Popup_RecipePurchase::Register();
    Popup_RecipeMission::Register();
    // One known price for each recipe piece lets the tests work out totals by hand, whatever the
    // loaded table holds.
    for (auto& row : Managers::Data().Model_PlayerInventoryList)
      if (row && row->CodeName.rfind("RecipePiece_", 0) == 0) row->Price = 5;
  }
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  bool ShownPopup(const std::string& name) {
    return Managers::UI().Popups().StateOf(Instance(name)) == PopupFacility::State::Shown;
  }
  // Passes init on to ShowPopup and waits until the popup counts as shown. The result is null if
  // no instance exists or it lacks the component, so callers assert it.
  template <class P>
  P* Open(const std::string& name, std::function<void()> init = nullptr) {
    Managers::UI().ShowPopup(name, std::move(init));
    EXPECT_TRUE(RunUntil([&] { return ShownPopup(name); }, 2)) << name;
    return Instance(name) ? Instance(name)->template GetComponent<P>() : nullptr;
  }
  static bool Shown(const engine::ui::Button* b) { return b->gameObject()->activeSelf(); }

  engine::net::MemoryTransport* mem = nullptr;
};

TEST_F(RecipePurchaseTest, BuysTheMissingPiecesOnceTheServerTookTheDiamonds) {
  mem->Reply("cash/use", 200, R"({"response":{}})");
  // The balance that the server reports matches the sale: 100 diamonds less 35 leaves 65.
  mem->Reply("player/info", 200, R"({"response":{"player_cash":{"cash":65}}})");
  Managers::Game().PlayerCash = 100;
  Managers::Game().SetRecipePiece_02(3);
  // This is a copy of the static row, so raising the requirement here leaves the loaded table
  // alone. The init callback captures its own copy as well.
  Json_Model_Cookware station = DataFinder::Cookware().FindModelCookwareBy("Cookware_BrickOven");
  station.RecipeItem_02 = 10;
  Popup_RecipePurchase* popup = Open<Popup_RecipePurchase>("RecipePurchase", [station] {
    SendPopupInit(Managers::UI().Popups().Instance("Popup_RecipePurchase"), station, int32_t{1});
  });
  ASSERT_NE(popup, nullptr);
  RunFrames(2);
  // The station needs 10 and the player holds 3, so 7 are missing, and 7 at 5 each cost 35.
  EXPECT_EQ(popup->NeededAmount(), 7);
  EXPECT_DOUBLE_EQ(popup->Price(), 35);
  EXPECT_EQ(popup->_txtHeld->text(), "<color=#FF6161>3 </color>/ 10");
  EXPECT_TRUE(Shown(popup->_btnPurchase));
  EXPECT_TRUE(Shown(popup->_btnCancel));
  EXPECT_FALSE(Shown(popup->_btnConfirm));

  ASSERT_TRUE(popup->_btnPurchase->Click());
  const auto calls = mem->RequestsTo("cash/use");
  ASSERT_EQ(calls.size(), 1u);
  // The piece number in the type counts from one, so the 1 given to the popup becomes
  // Buy_Recipe_2. The sub_id carries the amount bought.
  EXPECT_EQ(calls[0].url, "http://game.test/cash/use?type=Buy_Recipe_2&sub_id=7");
  Dump dump;
  ASSERT_TRUE(engine::json::FromJson(calls[0].body, dump));
  ASSERT_EQ(dump.dump.size(), 1u);
  EXPECT_EQ(dump.dump[0].key, "PlayerInventory");
  std::vector<Json_Client_PlayerInventory> sent;
  ASSERT_TRUE(engine::json::FromJson(dump.dump[0].data, sent));
  for (const auto& row : sent) {
    if (row.Index == 401) {
      // The sent row holds the total after the sale, 3 held plus 7 bought, and not the amount
      // bought.
      EXPECT_EQ(row.value, "10");
    }
  }
  // No frame has run since the click, so the reply has not been handled yet and the count is still
  // 3.
  EXPECT_EQ(Managers::Game().RecipePiece_02(), 3) << "the pieces wait for the server";
  EXPECT_TRUE(popup->IsPurchasing());
  ASSERT_TRUE(popup->_btnPurchase->Click());  // a second press while waiting sends nothing
  EXPECT_EQ(mem->CountTo("cash/use"), 1);

  RunFrames(5);
  EXPECT_FALSE(popup->IsPurchasing());
  EXPECT_EQ(Managers::Game().RecipePiece_02(), 10);
  // Once the held count reaches the requirement, the text changes its colour and the confirm
  // button takes the place of the purchase button.
  EXPECT_EQ(popup->_txtHeld->text(), "<color=#FFFFFF>10</color>/10");
  EXPECT_TRUE(Shown(popup->_btnConfirm));
  EXPECT_FALSE(Shown(popup->_btnPurchase));
}

TEST_F(RecipePurchaseTest, ARefusedPurchaseHoldsTheBackKeyButTheCloseButtonCloses) {
  mem->Reply("cash/use", 422, R"({"message":"NOT_ENOUGH_CASH"})");
  // Four pieces at 5 cost 20, well within 100, so the request does go out and the refusal comes
  // from the server.
  Managers::Game().PlayerCash = 100;
  Managers::Game().SetRecipePiece_01(0);
  Json_Model_Cookware station = DataFinder::Cookware().FindModelCookwareBy("Cookware_BrickOven");
  station.RecipeItem_01 = 4;
  Popup_RecipePurchase* popup = Open<Popup_RecipePurchase>("RecipePurchase", [station] {
    SendPopupInit(Managers::UI().Popups().Instance("Popup_RecipePurchase"), station, int32_t{0});
  });
  ASSERT_NE(popup, nullptr);
  RunFrames(2);
  ASSERT_TRUE(popup->_btnPurchase->Click());
  RunFrames(5);
  EXPECT_EQ(Managers::Game().RecipePiece_01(), 0);
  // A refusal leaves the purchasing flag set, unlike an accepted purchase, which clears it. The
  // back key stays held for that reason.
  EXPECT_TRUE(popup->IsPurchasing());
  popup->OnHide();  // the back key
  RunFrames(5);
  EXPECT_TRUE(ShownPopup("RecipePurchase"));
  engine::GameObject* close = engine::ui::FindUIObject("Popup_RecipePurchase/Container/Btn_Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetComponent<engine::ui::Button>()->Click());  // the close button still closes
  EXPECT_TRUE(RunUntil([&] { return !ShownPopup("RecipePurchase"); }, 2));
}

TEST_F(RecipePurchaseTest, TheRecipeMissionNoticeClosesByEveryWay) {
  // Either press closes the popup, so it is opened afresh for each button.
  for (const char* button : {"Btn_MoveTo", "Btn_Close"}) {
    SCOPED_TRACE(button);
    ASSERT_NE(Open<Popup_RecipeMission>("RecipeMission"), nullptr);
    ASSERT_TRUE(engine::ui::Press(std::string("Popup_RecipeMission/Container/") + button));
    EXPECT_TRUE(RunUntil([&] { return !ShownPopup("RecipeMission"); }, 2));
    RunFor(1);
  }
}

}  // namespace
