// A layout page bought with the player's last 500 diamonds, end to end against the in-process
// local server: the server takes the price with the pages as they will be, the page becomes
// loadable only then, and the local page save keeps it for the next opening.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "housing/pages/Box_HousingPage.h"
#include "housing/pages/HousingPageStore.h"
#include "housing/pages/Popup_HousingPage.h"
#include "housing/pages/Popup_HousingPageConfirm.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "support/SignedInServerFixture.h"

namespace {

class HousingPagePurchaseTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
  }
  // Steps eight frames so that the popup is built and shown before it is looked up. The test calls
  // it again after Hide to see what a reopened popup displays.
  Popup_HousingPage* Open() {
    Managers::UI().ShowPopup("HousingPage");
    RunFrames(8);
    return Managers::UI().Popups().Instance("Popup_HousingPage")->GetComponent<Popup_HousingPage>();
  }
  // Finds a page by the Index in its data, not by its place in the list. Inactive boxes and boxes
  // without data are passed over, and the result is null when no shown box matches.
  static Box_HousingPage* Entry(Popup_HousingPage* popup, int index) {
    for (Box_HousingPage* box : popup->BoxList())
      if (box->gameObject()->activeSelf() && box->ClientData && box->ClientData->Index == index) return box;
    return nullptr;
  }
};

TEST_F(HousingPagePurchaseTest, TheServerTakesFiveHundredWithTheBoughtPageAndTheLocalSaveKeepsIt) {
  Popup_HousingPage* popup = Open();
  Box_HousingPage* page = Entry(popup, 3);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->State(), HousingPageState::NeedPurchase);
  // Selecting a page that still needs buying brings up the confirm popup; the spend itself starts
  // from OnPurchase there.
  page->OnSelected();
  RunFrames(4);
  auto* confirm =
      Managers::UI().Popups().Instance("Popup_HousingPageConfirm")->GetComponent<Popup_HousingPageConfirm>();
  confirm->OnPurchase();
  EXPECT_EQ(page->State(), HousingPageState::NeedPurchase) << "nothing changes before the server answers";
  // The price equals the whole balance, 500 - 500 = 0, so this also covers a purchase that leaves
  // nothing over.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 0; }, 5));
  RunFrames(5);
  EXPECT_EQ(page->State(), HousingPageState::Saved);
  EXPECT_EQ(Ledger().Balance(account), 0);
  const auto stored = server->store().LoadDumps(account, {"HousingPage"});
  ASSERT_EQ(stored.size(), 1u);
  const auto rows = ParseRecordRows<Json_Client_HousingPage>(stored[0].data);
  // The dump holds all four pages and not just the bought one. The page with Index 3 is the third
  // row, rows[2].
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2]->State, "Saved");

  popup->Hide();
  RunFrames(8);
  popup = Open();
  EXPECT_EQ(Entry(popup, 3)->State(), HousingPageState::Saved);
  // Reads the local save directly, so the result does not rest on what the reopened popup shows.
  EXPECT_EQ(HousingPageStore::Load()[2]->State, "Saved");
}

}  // namespace
