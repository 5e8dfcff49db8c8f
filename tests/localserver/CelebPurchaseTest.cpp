// A celebrity bought with diamonds from its list cell, end to end against the in-process local
// server: unlocked only once the server has taken the price with the unlocked records, and left
// locked when the server refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "data/handlers/GuestDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Http.h"
#include "engine/ui/Selectable.h"
#include "localserver/CashLedger.h"
#include "localserver/LocalServer.h"
#include "restaurant/popups/Box_CelebRecruit.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Guest_Celeb.h"
#include "support/SignedInServerFixture.h"

namespace {

constexpr int32_t kCeleb = 2;  // "Celeb_002", 300 diamonds

// The tests call the cell's purchase handler directly and then compare the client's record, the
// cell's owned mark, the server's ledger and the unlock popup, which must all agree on whether the
// celebrity was bought.
class CelebPurchaseTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    StandInPopup::Register("CelebUnlocked");
    LoadTownWithBalance();

    auto* parent = engine::GameObject::Create("Cells");
    box = Box_CelebRecruit::Make(parent, "Box_Celeb_002");
    box->Init(DataFinder::Guest().FindModelCelebBy(kCeleb));
  }
  // Looked up anew at each call, so a check sees the current record even if the purchase replaced
  // the object.
  static std::shared_ptr<Json_Client_Guest_Celeb> Record() { return DataFinder::Guest().FindClientCelebIdxBy(kCeleb); }

  Box_CelebRecruit* box = nullptr;
};

TEST_F(CelebPurchaseTest, TheServerTakesThePriceWithTheUnlockedRecordsBeforeTheCelebrityUnlocks) {
  ASSERT_TRUE(box->_btnDiamond->gameObject()->activeSelf());
  box->OnPurchaseUseDiamond();
  EXPECT_FALSE(Record()->Celeb_Get) << "nothing changes before the server answers";
  // 500 less the price of 300; the record and the mark are read only after this balance has
  // arrived.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 200; }, 5));
  EXPECT_TRUE(Record()->Celeb_Get);
  EXPECT_TRUE(box->_ownedMark->activeSelf());
  EXPECT_EQ(Ledger().Balance(account), 200);
  const auto stored = server->store().LoadDumps(account, {"Guest_Celeb"});
  ASSERT_EQ(stored.size(), 1u);
  // These rows are parsed straight from the stored text, without the decompression the furniture
  // records need.
  const auto rows = ParseRecordRows<Json_Client_Guest_Celeb>(stored[0].data);
  // Must be true for index 2 and false for the other rows, so unlocking a wrong celebrity fails as
  // well.
  for (const auto& row : rows) EXPECT_EQ(row->Celeb_Get, row->Index == kCeleb) << row->Index;
  RunFrames(5);
  EXPECT_NE(StandInPopup::Find("CelebUnlocked"), nullptr);
}

TEST_F(CelebPurchaseTest, ARefusalLeavesTheCelebrityLocked) {
  ASSERT_TRUE(Ledger().SetBalance(account, 50));  // spent elsewhere: the client still believes in 500
  box->OnPurchaseUseDiamond();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  // The same five frames after which the successful purchase finds its unlock popup, so its
  // absence below is not just a matter of looking too early.
  RunFrames(5);
  EXPECT_FALSE(Record()->Celeb_Get);
  EXPECT_FALSE(box->_ownedMark->activeSelf());
  EXPECT_EQ(Ledger().Balance(account), 50);
  EXPECT_EQ(StandInPopup::Find("CelebUnlocked"), nullptr);
}

}  // namespace
