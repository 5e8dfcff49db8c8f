// The furniture purchase popup against the local server: the reason code by offer kind, the copy
// the dump carries, a house bought through the reveal (server price from the furniture table, the
// piece and the gacha experience from the set slot granted in the frame the server accepts and
// carried by the purchase's dump), the server's refusal, one charge per tap, the maximum refused
// before any charge, and a quit or a gone reveal before the reveal showed keeping the piece once.
#include "support/SignedInServerFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/log/Debug.h"
#include "missions/TutorialManager.h"
#include "server/DumpLogic.h"
#include "server/ServerManager.h"
#include "shop/gacha/Popup_Gacha.h"
#include "core/popups/StandInPopup.h"
#include "shop/purchase/Popup_Shop_Purchase_Furniture.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "support/StandInObject.h"

namespace {

using testing_support::SignedInServerTest;

// Buys furniture through the purchase popup against a signed-in local server and compares the live
// records, the server's stored dumps and the ledger's balance. A purchase runs from
// Puchase_Furniture to the server's answer; on acceptance the piece and the experience are
// granted, and the Gacha popup then only shows them. The probe stands in for the message display
// and keeps each text it is sent. The reason-code test needs no server, while the others share a
// fixture that loads a town with a balance of 2000.
class PurchaseToastProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

// Returns a copy of the table's row, or a default row for an unknown code, so callers get no null
// to check.
Json_Model_Furniture Row(const std::string& code) {
  auto row = DataFinder::Furniture().FindServerFurnitureBy(code);
  return row ? *row : Json_Model_Furniture{};
}

// For the kinds Shop_Furniture and Furniture a row of category 1 gives the landmark reason, and
// ShopType 1 gives the package reason under Furniture alone. House and Landmark decide by the kind
// whatever the row is, and the two kinds at the end of the table have no reason code.
TEST(FurniturePurchaseReasonTest, TheReasonCodeFollowsTheOfferKindAndTheRow) {
  Json_Model_Furniture landmark;
  landmark.Category = 1;
  Json_Model_Furniture house;
  house.Category = 0;
  Json_Model_Furniture package;
  package.Category = 3;
  package.ShopType = 1;
  // Differs from the package row in ShopType alone, so the two Furniture cases show that this
  // field makes the choice.
  Json_Model_Furniture plain;
  plain.Category = 3;
  struct Case {
    GachaType type;
    const Json_Model_Furniture* row;
    const char* reason;
  };
  const Case cases[] = {
      {GachaType::Shop_Furniture, &landmark, "Shop_Furniture_Landmark"},
      {GachaType::Shop_Furniture, &package, "Shop_Buy_Furniture"},
      {GachaType::Furniture, &landmark, "Shop_Furniture_Landmark"},
      {GachaType::Furniture, &package, "Shop_Buy_Package_Furniture"},
      {GachaType::Furniture, &plain, "Shop_Buy_Furniture"},
      {GachaType::House, &landmark, "Shop_Furniture_House"},
      {GachaType::House, &house, "Shop_Furniture_House"},
      {GachaType::Landmark, &plain, "Shop_Furniture_Landmark"},
      {GachaType::Gacha, &plain, ""},
      {GachaType::Salesman_Furniture, &house, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Popup_Shop_Purchase_Furniture::ReasonCode(c.type, *c.row), c.reason) << static_cast<int>(c.type);
}

class FurniturePurchaseTest : public SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // The probe is reached by the operation's name, so the name and the string argument must match
    // what the sender uses.
    engine::ComponentRegistry::RegisterOperation<PurchaseToastProbe, std::string>("ShowMessage",
                                                                                 &PurchaseToastProbe::ShowMessage);
    StandInPopup::Register("Shop_NotEnough_Moneys");
    // The balance checks below subtract from this amount.
    LoadTownWithBalance(2000);
    toast = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<PurchaseToastProbe>();
  }
  void TearDown() override {
    // The flag belongs to a manager that outlives the test. Resetting it here also covers a test
    // that stopped at a failed assertion.
    Managers::Tutorial().IsTutorial = false;
    SignedInServerTest::TearDown();
  }
  // Shows the popup first and binds the row and the kind afterwards; null means that it did not
  // open.
  Popup_Shop_Purchase_Furniture* Open(const std::string& code, GachaType type) {
    auto* popup = Managers::UI().ShowPopup<Popup_Shop_Purchase_Furniture>("Shop_Purchase_Furniture");
    // Bound as the shop's boxes bind it: the "Init" operation with the row and the offer kind.
    if (popup) SendPopupInit(popup->gameObject(), Row(code), type);
    return popup;
  }
  // Searches the client's own list and gives null while the player has no row for the code, as
  // with Lamp_02 before it is bought.
  static std::shared_ptr<Json_Client_Furniture> Live(const std::string& code) {
    for (const auto& r : Managers::Data().Client_FurnitureList)
      if (r && r->CodeName == code) return r;
    return nullptr;
  }
  // This is the server's balance, not the wallet the client shows. An account without one reads as
  // -1, which matches no expected amount.
  int64_t Balance() { return Ledger().Balance(account).value_or(-1); }
  // The server's stored furniture rows.
  RecordList<Json_Client_Furniture> ServerRows() {
    const auto dumps = server->store().LoadDumps(account, {"Furniture"});
    // No dump yet means no rows, so a later Find gives null instead of failing in the parser.
    if (dumps.empty()) return {};
    return ParseRecordRows<Json_Client_Furniture>(Compression::DeCompression(dumps.front().data));
  }
  static std::shared_ptr<Json_Client_Furniture> Find(const RecordList<Json_Client_Furniture>& rows,
                                                     const std::string& code) {
    for (const auto& r : rows)
      if (r && r->CodeName == code) return r;
    return nullptr;
  }
  // Waits up to 5 s for the popup and then up to 15 s for its reveal; if the popup does not come,
  // the second wait is skipped.
  bool RunUntilRevealed() {
    return RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5) &&
           RunUntil(
               [] {
                 // Looked up again at each poll, so a popup that has gone reads as not revealed
                 // and no stale pointer is used.
                 engine::GameObject* g = Managers::UI().Popups().Instance("Popup_Gacha");
                 return g && !g->GetComponent<Popup_Gacha>()->RevealPending();
               },
               15);
  }

  // Experience gained in all: the levels' thresholds passed plus what is left.
  static int64_t TotalGachaExp() {
    const Json_Client_Player* player = Managers::Data().PlayerData();
    // The sum keeps growing across a level-up, when GachaExp itself drops. With thresholds of 0,
    // 300 and 400 for levels 1 to 3, a player at level 3 with 200 left has 900 in all.
    int64_t total = player->GachaExp;
    for (const auto& row : Managers::Data().Model_GachaLevelList)
      if (row.Level <= player->GachaLevel) total += row.Exp;
    return total;
  }

  PurchaseToastProbe* toast = nullptr;
};

TEST_F(FurniturePurchaseTest, TheCopyGetsTheBoughtPieceWhileTheLiveRowsStayAsTheyAre) {
  Managers::Game().GainFurniture_Cheat("Sofa_01", 2);
  const auto live = Live("Sofa_01");
  ASSERT_TRUE(live);
  // Both marks are cleared on the live row, so the 1s in the copy can only come from building the
  // copy.
  live->Notice = 0;
  live->LibraryNotice = 0;
  const int before = live->HeldQty;
  // The copy is text, so it is parsed back into rows to see what a dump would carry.
  const auto copy = ParseRecordRows<Json_Client_Furniture>(Popup_Shop_Purchase_Furniture::PurchasedCopyJson(Row("Sofa_01")));
  const auto sofa = Find(copy, "Sofa_01");
  ASSERT_TRUE(sofa);
  EXPECT_TRUE(sofa->Owned);
  EXPECT_EQ(sofa->HeldQty, before + 1);
  EXPECT_EQ(sofa->TotalQty, live->TotalQty + 1);
  EXPECT_EQ(sofa->Notice, 1);
  EXPECT_EQ(sofa->LibraryNotice, 1);
  // The live row keeps its quantity, since the copy is made before anything has been granted.
  EXPECT_EQ(live->HeldQty, before);
  EXPECT_EQ(live->Notice, 0);

  // Second case: the player has no row at all, so the copy must gain a new one, with its index
  // taken from the table.
  ASSERT_FALSE(Live("Lamp_02"));
  const auto copy2 = ParseRecordRows<Json_Client_Furniture>(Popup_Shop_Purchase_Furniture::PurchasedCopyJson(Row("Lamp_02")));
  const auto lamp = Find(copy2, "Lamp_02");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->Index, 1020);
  EXPECT_TRUE(lamp->Owned);
  EXPECT_EQ(lamp->HeldQty, 1);
  EXPECT_EQ(lamp->TotalQty, 1);
  EXPECT_EQ(lamp->SelectedQty, 0);
  EXPECT_EQ(lamp->Notice, 1);
  EXPECT_EQ(lamp->LibraryNotice, 1);
  // Building the copy must not add the row to the live list either.
  EXPECT_FALSE(Live("Lamp_02"));
}

TEST_F(FurniturePurchaseTest, AHouseIsChargedAtItsTablePriceAndGrantedWithTheServersAcceptance) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  ASSERT_NE(player, nullptr);
  const int64_t exp = TotalGachaExp();
  int gains = 0;
  // The callback writes to a local variable, so it is removed at the end of the test, before that
  // variable goes out of scope.
  Managers::Observer().eGainFurniture.Add(this, [&gains] { ++gains; });
  Popup_Shop_Purchase_Furniture* popup = Open("House_Restaurant", GachaType::House);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_purchaseBtn->activeSelf());
  // The price comes from the furniture table; the set slot's 500 matters for the experience alone.
  EXPECT_EQ(popup->Price(), 600);
  popup->Puchase_Furniture();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  EXPECT_EQ(Balance(), 2000 - 600);
  // The server holds the house and the experience the purchase brings.
  const auto stored = Find(ServerRows(), "House_Restaurant");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->Owned);
  EXPECT_EQ(stored->HeldQty, 1);
  const auto players = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(players.size(), 1u);
  // The player dump may be stored plain or compressed, so its form is checked before it is parsed.
  const std::string playerText = Compression::IsCompressedForm(players.front().data)
                                     ? Compression::DeCompression(players.front().data)
                                     : players.front().data;
  const auto serverPlayer = ParseRecordRows<Json_Client_Player>(playerText);
  ASSERT_FALSE(serverPlayer.empty());
  // The live rows have both already, while the mail box still plays: a quit or a crash now keeps them.
  ASSERT_TRUE(Managers::UI().Popups().Instance("Popup_Gacha")->GetComponent<Popup_Gacha>()->RevealPending());
  const auto before = Live("House_Restaurant");
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->Owned);
  EXPECT_EQ(before->HeldQty, 1);
  EXPECT_EQ(gains, 1);
  // The set slot of kind 4 is priced 500: the experience comes from it, not from the 600 paid.
  EXPECT_EQ(TotalGachaExp(), exp + 500);
  // Equal values mean that the uploaded player record already had the gain in it, so a fresh start
  // from the server would lose nothing.
  EXPECT_EQ(serverPlayer.front()->GachaLevel, player->GachaLevel);
  EXPECT_EQ(serverPlayer.front()->GachaExp, player->GachaExp);
  // Once the purchase is settled, the server's copy of the furniture is no longer held.
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Furniture"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));
  ASSERT_TRUE(RunUntilRevealed());
  const auto after = Live("House_Restaurant");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->HeldQty, 1) << "the reveal only shows it";
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(TotalGachaExp(), exp + 500);
  Managers::Observer().eGainFurniture.Remove(this);
}

TEST_F(FurniturePurchaseTest, EveryPurchaseOfOneVisitIsChargedAndGranted) {
  // Tracked beside the ledger, so each round is checked against the sum of the purchases so far.
  int64_t balance = 2000;
  for (const char* code : {"Table_03", "Lamp_02"}) {
    Popup_Shop_Purchase_Furniture* popup = Open(code, GachaType::Furniture);
    ASSERT_NE(popup, nullptr) << code;
    // The same popup serves both rounds, so the tap waits until it has fully opened again.
    ASSERT_TRUE(RunUntil([] { return Managers::UI().Popups().StateOf(Managers::UI().Popups().Instance(
                                         "Popup_Shop_Purchase_Furniture")) == PopupFacility::State::Shown; },
                         1));
    popup->Puchase_Furniture();
    ASSERT_TRUE(RunUntilRevealed()) << code;
    balance -= Row(code).Price;
    EXPECT_EQ(Balance(), balance) << code;
    ASSERT_TRUE(Live(code)) << code;
    EXPECT_EQ(Live(code)->HeldQty, 1) << code;
    // The popup must be free again after a success, or the second round's tap would be ignored.
    EXPECT_FALSE(popup->IsPurchasing()) << code;
    // The reveal confirmed and the purchase popup closed; the next offer opens it again.
    Managers::UI().Popups().Instance("Popup_Gacha")->GetComponent<Popup_Gacha>()->Confirm();
    // Both popups have to reach Hidden, as the next round opens them anew.
    ASSERT_TRUE(RunUntil(
        [] {
          PopupFacility& popups = Managers::UI().Popups();
          return popups.StateOf(popups.Instance("Popup_Gacha")) == PopupFacility::State::Hidden &&
                 popups.StateOf(popups.Instance("Popup_Shop_Purchase_Furniture")) == PopupFacility::State::Hidden;
        },
        5))
        << code;
  }
  // The first price is written out as 40, which checks the running sum against a fixed number as
  // well.
  EXPECT_EQ(balance, 2000 - 40 - Row("Lamp_02").Price);
}

TEST_F(FurniturePurchaseTest, ARefusedCallChangesNothingAndLeavesThePopupOpenForAnotherTry) {
  // The client believes it can pay, so the refusal has to come from the server.
  ASSERT_TRUE(Ledger().SetBalance(account, 100));  // the wallet still says 2000
  Popup_Shop_Purchase_Furniture* popup = Open("Landmark_Windmill", GachaType::Landmark);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  EXPECT_TRUE(popup->IsPurchasing());
  // The refusal ends the purchasing state, which is what makes the second try below possible.
  ASSERT_TRUE(RunUntil([popup] { return !popup->IsPurchasing(); }, 5));
  RunFor(1);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Gacha"));
  EXPECT_EQ(Balance(), 100);
  const auto live = Live("Landmark_Windmill");
  // Both outcomes count as not bought: no row at all, or a row that is not owned.
  EXPECT_TRUE(!live || !live->Owned);
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Furniture"));
  // With the balance back, the same popup must buy without being opened again: 2000 - 500 leaves
  // 1500.
  ASSERT_TRUE(Ledger().SetBalance(account, 2000));
  popup->Puchase_Furniture();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  EXPECT_EQ(Balance(), 2000 - 500);
}

TEST_F(FurniturePurchaseTest, SecondTapsWhileTheCallWaitsChargeNothingMoreAndAClosedPopupStillReveals) {
  Popup_Shop_Purchase_Furniture* popup = Open("Table_03", GachaType::Furniture);
  ASSERT_NE(popup, nullptr);
  // The popup may be gone by a later tap, so each tap goes through the handle, which then gives
  // null and makes the tap do nothing.
  const engine::Handle<Popup_Shop_Purchase_Furniture> handle(popup);
  const auto tap = [&handle] {
    if (Popup_Shop_Purchase_Furniture* p = handle.Get()) p->Puchase_Furniture();
  };
  // The taps cover four moments: two in the same frame, one a frame later and one after the popup
  // was told to hide.
  tap();
  tap();
  RunFrames(1);
  tap();
  if (Popup_Shop_Purchase_Furniture* p = handle.Get()) p->Hide();  // closed while the call waits, or closing after it
  tap();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  // Leaves time for a second charge to arrive, if one had been sent; only the one of 40 may show.
  RunFor(1);
  EXPECT_EQ(Balance(), 2000 - 40);
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ(Live("Table_03")->HeldQty, 1);
}

TEST_F(FurniturePurchaseTest, APieceAtItsMaximumIsRefusedBeforeAnyChargeWithTheMaximumToast) {
  Managers::Game().GainFurniture_Cheat("Fountain_01", 2);  // MaxQty 2
  Popup_Shop_Purchase_Furniture* popup = Open("Fountain_01", GachaType::Furniture);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  // Read directly after the tap with no frame run, so the refusal happened before any call to the
  // server.
  EXPECT_FALSE(popup->IsPurchasing());
  RunFor(1);
  EXPECT_EQ(Balance(), 2000);
  EXPECT_EQ(Live("Fountain_01")->HeldQty, 2);
  ASSERT_EQ(toast->messages.size(), 1u);
  // The message names the quantity held over the maximum.
  EXPECT_NE(toast->messages[0].find("( 2/2 )"), std::string::npos) << toast->messages[0];
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Shop_Purchase_Furniture"));
}

TEST_F(FurniturePurchaseTest, AQuitBeforeTheRevealLeavesTheServersCopyWithTheBoughtPiece) {
  Popup_Shop_Purchase_Furniture* popup = Open("Lamp_02", GachaType::Furniture);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  // What quitting does: every kind saved locally and uploaded.
  Managers::Data().AllSave();
  // This uploads the live rows over the server's copy, so the piece survives only because the live
  // list already has it.
  Managers::Server()->AllSave();
  // Gives the upload time to reach the server before its rows are read.
  RunFor(2);
  const auto stored = Find(ServerRows(), "Lamp_02");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->Owned);
  EXPECT_EQ(stored->HeldQty, 1);
  // The reveal grants nothing more, and later uploads carry it.
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ(Live("Lamp_02")->HeldQty, 1);
  // A second upload after the reveal must still carry one piece, neither lost nor doubled.
  Managers::Server()->AllSave();
  RunFor(2);
  ASSERT_TRUE(Find(ServerRows(), "Lamp_02"));
  EXPECT_EQ(Find(ServerRows(), "Lamp_02")->HeldQty, 1);
}

TEST_F(FurniturePurchaseTest, ARevealGoneBeforeItShowedLeavesThePieceGrantedOnce) {
  const int64_t exp = TotalGachaExp();
  Popup_Shop_Purchase_Furniture* popup = Open("Sofa_05", GachaType::Furniture);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  ASSERT_TRUE(RunUntil([] { return Managers::UI().IsPopupVisible("Gacha"); }, 5));
  engine::GameObject* gacha = Managers::UI().Popups().Instance("Popup_Gacha");
  ASSERT_NE(gacha, nullptr);
  // The reveal must still be waiting here, or destroying it would test nothing.
  ASSERT_TRUE(gacha->GetComponent<Popup_Gacha>()->RevealPending());
  ASSERT_TRUE(Live("Sofa_05"));
  EXPECT_EQ(Live("Sofa_05")->HeldQty, 1);
  // Measured before the popup is destroyed, so that experience gained later would show as a
  // difference.
  const int64_t gained = TotalGachaExp() - exp;
  engine::Destroy(gacha);
  RunFrames(2);
  EXPECT_EQ(Live("Sofa_05")->HeldQty, 1);
  EXPECT_EQ(TotalGachaExp(), exp + gained);
  // The purchase's own grant logs this line, so a count of 0 shows that it did not run on top of
  // the reveal's.
  EXPECT_EQ(LogCount("[Shop] No reveal: granting Sofa_05"), 0) << "the reveal's start granted it";
  RunFor(2);
  EXPECT_EQ(Live("Sofa_05")->HeldQty, 1);
}

TEST_F(FurniturePurchaseTest, WithoutARevealThePieceAndTheExperienceAreGrantedOnceAtTheAcceptance) {
  // A "Gacha" that is not the reveal: the purchase grants by itself.
  StandInPopup::Register("Gacha");
  const int64_t exp = TotalGachaExp();
  Popup_Shop_Purchase_Furniture* popup = Open("House_Restaurant", GachaType::House);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  // There is no reveal to wait for here, so the wait is for the live row to become owned.
  ASSERT_TRUE(RunUntil([] { return Live("House_Restaurant") && Live("House_Restaurant")->Owned; }, 5));
  EXPECT_EQ(Live("House_Restaurant")->HeldQty, 1);
  const int64_t gained = TotalGachaExp() - exp;
  EXPECT_EQ(gained, 500) << "the set slot's price";
  // The grant is a correct road: a plain log line, not an error.
  EXPECT_EQ(LogCount("[Shop] No reveal: granting House_Restaurant"), 1);
  for (const engine::LogLine& line : engine::Debug::Lines())
    EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  // Time for a late second grant to show itself in the quantity or the experience.
  RunFor(3);
  EXPECT_EQ(Live("House_Restaurant")->HeldQty, 1);
  EXPECT_EQ(TotalGachaExp(), exp + gained);
}

TEST_F(FurniturePurchaseTest, AnOwnedLandmarkShowsTheOwnedFaceAndATutorialIgnoresTheTap) {
  Managers::Game().GainFurniture_Cheat("Landmark_Windmill", 1);
  Managers::Game().GainFurniture_Cheat("House_Camping", 1);
  struct Case {
    const char* code;
    GachaType type;
    bool ownedFace;
  };
  // Owning the piece changes the face for a landmark only: the owned house can still be bought,
  // and so can the landmark not yet owned.
  for (const Case& c : {Case{"Landmark_Windmill", GachaType::Landmark, true}, Case{"House_Camping", GachaType::House, false},
                        Case{"Landmark_Lighthouse", GachaType::Landmark, false}}) {
    Popup_Shop_Purchase_Furniture* popup = Open(c.code, c.type);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_ownedBtn->activeSelf(), c.ownedFace) << c.code;
    EXPECT_EQ(popup->_purchaseBtn->activeSelf(), !c.ownedFace) << c.code;
    // Each case closes the popup before the next one binds it to another row.
    popup->ForcedHide();
    RunFrames(3);
  }
  // Set after the loop, so the faces above are checked outside a tutorial; TearDown clears it.
  Managers::Tutorial().IsTutorial = true;
  Popup_Shop_Purchase_Furniture* popup = Open("Landmark_Lighthouse", GachaType::Landmark);
  ASSERT_NE(popup, nullptr);
  popup->Puchase_Furniture();
  EXPECT_FALSE(popup->IsPurchasing());
  RunFor(1);
  // The ignored tap must not have reached the server even a second later.
  EXPECT_EQ(Balance(), 2000);
}

}  // namespace
