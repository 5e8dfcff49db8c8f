// Delivery orders against the local server: the order texts and the draw; the popup selects the
// first slot that takes an order; a delivery uses the furniture, waits four hours (or four skip
// adverts) and pays; a reroll waits thirty minutes; slots are bought once per tap; a refused
// diamond reward stays claimable; an empty order delivers nothing; the popup stays open while a
// slot animates.
#include "shop/ShopTabFixture.h"

#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/animation/Animator.h"
#include "engine/host/Engine.h"
#include "housing/popups/Popup_AskOpinion.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "shop/delivery/Box_Delivery.h"
#include "shop/delivery/DeliveryController.h"
#include "shop/delivery/DeliveryOrder.h"
#include "shop/delivery/DeliveryPanel.h"
#include "shop/delivery/DiamondDeliveryController.h"
#include "shop/delivery/Popup_Delivery.h"
#include "shop/delivery/Popup_DeliverySlotPurchaseConfirm.h"
#include "shop/delivery/Popup_DeliveryTime.h"
#include "shop/delivery/Popup_RotationConfirm_Delivery.h"
#include "localserver/Store.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Delivery.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

using delivery_order::ReadLines;

// Names and quantities are two parallel texts, each entry ended by a slash, so the last one has a
// slash too.
TEST(DeliveryOrderTest, OrderTextsReadAndWriteLineByLine) {
  const std::vector<DeliveryOrderLine> two{{"Sofa_01", 3}, {"Lamp_01", 1}};
  EXPECT_EQ(delivery_order::JoinNames(two), "Sofa_01/Lamp_01/");
  EXPECT_EQ(delivery_order::JoinQtys(two), "3/1/");
  EXPECT_EQ(ReadLines("Sofa_01/Lamp_01/", "3/1/"), two);
  EXPECT_EQ(delivery_order::SumQty("3/1/"), 4);
  EXPECT_TRUE(ReadLines("", "").empty());
  EXPECT_EQ(ReadLines("Sofa_01/", "x/"), (std::vector<DeliveryOrderLine>{{"Sofa_01", 0}})) << "an unreadable quantity";
  // The names decide how many lines there are; a name without a quantity reads as 0 and is not
  // dropped.
  EXPECT_EQ(ReadLines("Sofa_01/Lamp_01/", "2/"), (std::vector<DeliveryOrderLine>{{"Sofa_01", 2}, {"Lamp_01", 0}}));
}

class DeliveryDrawTest : public testing_support::EngineTest {};

TEST_F(DeliveryDrawTest, ADrawTakesNoMoreLinesThanCandidatesAndMergesTheSameFurniture) {
  struct Case {
    std::vector<std::string> candidates;
    std::size_t maxLines;
  };
  // The limit is the smaller of three and the number of candidates. The draw is random, so each
  // case is repeated 30 times.
  for (const Case& c : std::vector<Case>{{{}, 0}, {{"A"}, 1}, {{"A", "B"}, 2}, {{"A", "B", "C", "D"}, 3}})
    for (int round = 0; round < 30; ++round) {
      const auto lines = delivery_order::DrawOrder(c.candidates);
      EXPECT_LE(lines.size(), c.maxLines);
      if (!c.candidates.empty()) {
        EXPECT_GE(lines.size(), 1u);
      }
      // These candidates all differ, so no quantities are merged and each line stays within a
      // single draw's 1 to 5.
      for (const auto& line : lines) EXPECT_TRUE(line.qty >= 1 && line.qty <= 5);
    }
  // Two set rows of one kind name the same furniture twice: one line with both quantities.
  for (int round = 0; round < 30; ++round) {
    const auto lines = delivery_order::DrawOrder({"A", "A", "A"});
    ASSERT_EQ(lines.size(), 1u);
    // Up to three draws of 1 to 5 can fall on the same name, which gives at most 3 x 5 = 15 in the
    // one merged line.
    EXPECT_TRUE(lines[0].qty >= 1 && lines[0].qty <= 15);
  }
}

// Sets up the delivery popup over a running town and finds its slots by index: 100 is the gift
// slot, 1 is bought first, and 2 pays diamonds. The helpers prepare records before the popup
// opens, deliver an order, move the clock, and read back what the server stored.
class DeliveryTest : public testing_support::ShopTabTest {
 protected:
  void OpenTownAt(int level, double balance = kStartBalance) {
    OpenTown(balance);
    // The station fixture drops the set table (its bonuses); the orders draw from it.
    for (const auto& table : ModelCatalog::Tables())
      if (std::string(table.key) == "ShopFurnitureSlot") {
        // Only this one table is bound again from its file; the others stay as the station fixture
        // left them.
        auto text = engine::Engine::Get().resources.LoadText("tables/ShopFurnitureSlot.json");
        ASSERT_TRUE(text && table.bind(Managers::Data(), *text));
      }
    // A player past every lesson: the start-up check starts none.
    for (const auto& record : Managers::Data().Client_TutorialList)
      if (record) record->Clear = true;
    // A few frames let the start-up check run, and the assertion after it proves that no lesson
    // began, as a running tutorial would block slot taps and closing.
    RunFrames(10);
    ASSERT_FALSE(Managers::Tutorial().IsTutorial);
    Managers::Data().PlayerData()->Level = level;
    // The notice mark makes set 1 count as unlocked, so its furniture can appear in orders.
    // Without it the candidates are empty and no order is drawn.
    if (auto set = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(1)) set->Notice = 1;
  }
  Popup_Delivery* OpenDelivery() {
    Managers::UI().ShowPopup("Delivery");
    RunFrames(1);
    auto* popup = Instance<Popup_Delivery>("Delivery");
    // The result of the wait is not checked: the popup is returned even if it is not ready after
    // two seconds, and null means it was not created.
    if (popup) RunUntil([popup] { return popup->IsReady(); }, 2);
    return popup;
  }
  // The town at level 15 with every slot open and the diamond slot's four hours over on an order
  // of sofas, the popup open at it: the slot, ready to collect.
  DiamondDeliveryController* OpenDiamondSlotDone(const std::string& qty) {
    OpenTownAt(15);
    // The rows are changed before the popup opens, so its slots start from this state instead of
    // drawing orders of their own.
    for (const auto& row : Managers::Data().Client_DeliveryList) {
      row->Lock = false;
      if (row->Index == 2) {
        row->Furniture = "Sofa_01/";
        row->Qty = qty;
        row->IsDelivering = true;
      }
    }
    // The elapsed time is set to the whole wait, so nothing remains and the slot opens ready to
    // collect.
    DataFinder::General().FindSavedTimeBy("DeliveryController_2", true)->SavedTime = DeliveryController::kFourHour;
    Popup_Delivery* popup = OpenDelivery();
    // Null if the popup did not open or slot 2 has another controller type; callers assert on it
    // before use.
    return popup ? dynamic_cast<DiamondDeliveryController*>(Slot(popup, 2)) : nullptr;
  }
  template <class T>
  static T* Instance(const std::string& name) {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The index is the slot's own number, such as 100, not its place in the list.
  static DeliveryController* Slot(Popup_Delivery* popup, int index) {
    for (DeliveryController* slot : popup->_deliveryControllers)
      if (slot->_deliverySlotIndex == index) return slot;
    return nullptr;
  }
  static int Held(const std::string& name) {
    auto record = DataFinder::Furniture().FindClientFurnitureBy(name, false);
    // Furniture without a record counts as none held.
    return record ? record->HeldQty : 0;
  }
  static void GiveOrderFurniture(const Json_Client_Delivery& row) {
    // Gives exactly what the order asks for, so a delivery that takes the right amounts leaves 0
    // of each.
    for (const auto& line : ReadLines(row.Furniture, row.Qty)) Managers::Game().GainFurniture_Cheat(line.name, line.qty);
  }
  // The selected slot's delivery, confirmed, and its animation played out.
  void Deliver(DeliveryController* slot) {
    // The panel is bound to the slot and its current row first, because Delivery works on what the
    // panel was given.
    slot->_panel->Init(slot, slot->DeliveryData());
    slot->_panel->Delivery();
    ShowFrames();
    auto* confirm = Instance<Popup_UseFurniture>("UseFurniture");
    // A fatal failure here leaves this helper but not the calling test, which goes on to its own
    // checks.
    ASSERT_NE(confirm, nullptr);
    confirm->OnConfirm();
    RunFor(3);
  }
  // The server's copy of a slot's row (none while it holds no delivery records).
  std::shared_ptr<Json_Client_Delivery> StoredRow(int index) {
    const auto stored = server->store().LoadDumps(account, {"Delivery"});
    if (stored.empty()) return nullptr;
    std::string text = stored[0].data;
    // The stored text may or may not be compressed, so the form is tested before it is unpacked.
    if (Compression::IsCompressedForm(text)) text = Compression::DeCompression(text);
    for (const auto& row : ParseRecordRows<Json_Client_Delivery>(text))
      if (row && row->Index == index) return row;
    return nullptr;
  }
  static void Away(int seconds) {
    engine::Engine::Get().clock.AdvanceSeconds(seconds);
    // Moving the clock alone tells nobody; the raised event makes the timers look at the new time.
    // Callers still run some frames for the slots to react.
    ObserverManager::Raise(Managers::Observer().eUpdateTimer);
  }
};

TEST_F(DeliveryTest, OpeningSelectsTheFirstSlotThatTakesAnOrderAndDrawsIt) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  ASSERT_NE(popup, nullptr);
  DeliveryController* gift = Slot(popup, 100);
  ASSERT_NE(gift, nullptr);
  // Slots 1 and 2 are still locked, so the gift slot is the first that can take an order.
  EXPECT_EQ(popup->Selected(), gift);
  EXPECT_EQ(Slot(popup, 1)->State(), DeliverySlotState::NotPurchased);
  // Level 15 is enough for slot 2, so what holds it back is the unbought slot 1, not the player's
  // level.
  EXPECT_EQ(Slot(popup, 2)->State(), DeliverySlotState::NeedToPurchase) << "the fish-coin slot below is locked";
  const auto& row = *gift->DeliveryData();
  const auto lines = ReadLines(row.Furniture, row.Qty);
  ASSERT_GE(lines.size(), 1u);
  ASSERT_LE(lines.size(), 3u);
  // Joining the lines read back gives the stored text again, so the row is in the same form the
  // writer produces.
  EXPECT_EQ(row.Furniture, delivery_order::JoinNames(lines));
  for (const auto& line : lines)
    EXPECT_TRUE(line.name == "Sofa_01" || line.name == "Table_01" || line.name == "Lamp_01") << line.name;
  EXPECT_TRUE(gift->_panel->gameObject()->activeSelf());
  EXPECT_FALSE(gift->_panel->IsDeliveryable()) << "nothing held yet";
}

TEST_F(DeliveryTest, ADeliveryUsesTheFurnitureWaitsFourHoursAndPaysAGiftThenANewOrder) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  ASSERT_NE(popup, nullptr);
  DeliveryController* gift = Slot(popup, 100);
  // A copy, because collecting the reward writes a new order into the live row.
  const Json_Client_Delivery order = *gift->DeliveryData();
  GiveOrderFurniture(order);
  const auto lines = ReadLines(order.Furniture, order.Qty);
  Deliver(gift);
  for (const auto& line : lines) EXPECT_EQ(Held(line.name), 0) << line.name;
  EXPECT_TRUE(gift->DeliveryData()->IsDelivering);
  EXPECT_EQ(gift->State(), DeliverySlotState::WaitingForTime);
  EXPECT_FALSE(gift->IsProcessing);
  // The three seconds of slack cover the time Deliver ran the game after the timer was stamped.
  EXPECT_GT(gift->RemainingTime(), DeliveryController::kFourHour - 3) << "the delivery wait runs";

  // About 3 s have already passed, so this jump leaves about 7 s and the run after it about 4 s:
  // the slot must still be waiting.
  Away(DeliveryController::kFourHour - 10);
  RunFor(3);
  EXPECT_EQ(gift->State(), DeliverySlotState::WaitingForTime);
  Away(10);
  RunFor(2);
  ASSERT_EQ(gift->State(), DeliverySlotState::CompletionReward);
  // The gift slot pays by the number of lines, not by the pieces delivered: sofas x3 and a lamp x1
  // would pay 2.
  EXPECT_EQ(gift->RewardQty(), static_cast<int>(lines.size()));
  // The same tap that opens a waiting slot's skip popup collects the reward once the wait is over.
  gift->OnSeleted();
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  ASSERT_EQ(gift->RewardList().size(), 1u);
  EXPECT_EQ(gift->RewardList()[0].rewardValue, std::to_string(lines.size()));
  EXPECT_FALSE(gift->DeliveryData()->IsDelivering);
  EXPECT_FALSE(gift->DeliveryData()->Furniture.empty()) << "a new order follows";
  EXPECT_EQ(gift->State(), DeliverySlotState::Deliveryable);
}

// The confirm reports the delivery and, in the same frame, hands the furniture over, marks the
// slot delivering and stamps its timer, all saved: a quit or a kill during the box's flight keeps
// the delivery, and the tokens its report paid are paid once. The flight then shows the wait.
TEST_F(DeliveryTest, AConfirmedDeliveryIsSavedInItsFrameAndTheFlightOnlyShowsIt) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* gift = Slot(popup, 100);
  // Copied so that the delivered lines can still be checked whatever happens to the live row.
  const Json_Client_Delivery order = *gift->DeliveryData();
  GiveOrderFurniture(order);
  const auto lines = ReadLines(order.Furniture, order.Qty);
  int reports = 0;
  Managers::Mission().eMissionProgressReported.Add(
      this, [&](const std::string& key, int32_t) { reports += key == "Delivery" ? 1 : 0; });
  // The same steps as Deliver, but without its three seconds of play, so the state right after the
  // confirmation can be seen.
  gift->_panel->Init(gift, gift->DeliveryData());
  gift->_panel->Delivery();
  ShowFrames();
  auto* confirm = Instance<Popup_UseFurniture>("UseFurniture");
  ASSERT_NE(confirm, nullptr);
  confirm->OnConfirm();
  // One frame, far less than the flight, so what is found saved below cannot come from its end.
  RunFrames(1);
  EXPECT_EQ(reports, 1);
  for (const auto& line : lines) EXPECT_EQ(Held(line.name), 0) << line.name;
  EXPECT_TRUE(gift->DeliveryData()->IsDelivering);
  const std::string delivery = testing_support::SavedRecordText(StorableDataType::Delivery);
  EXPECT_NE(delivery.find(R"("IsDelivering":true)"), std::string::npos) << delivery;
  const std::string timers = testing_support::SavedRecordText(StorableDataType::SavedTime);
  // The search stops at the opening quote of the end time: the entry must hold a stamp, whatever
  // its value.
  EXPECT_NE(timers.find(R"("CodeName":"DeliveryController_100","EndTime":")"), std::string::npos) << timers;
  EXPECT_TRUE(gift->IsProcessing) << "the box is still on its way";
  EXPECT_NE(gift->State(), DeliverySlotState::WaitingForTime);
  RunFor(3);
  EXPECT_EQ(gift->State(), DeliverySlotState::WaitingForTime);
  // The timer was saved at the confirmation, but the slot shows its wait only after the flight has
  // landed.
  EXPECT_TRUE(gift->Keeper()->HasBind());
  EXPECT_FALSE(gift->IsProcessing);
  // Still one: the landing must not report the delivery a second time, or its tokens would be paid
  // twice.
  EXPECT_EQ(reports, 1);
  // The listener refers to a local counter, so it has to go before the test returns.
  Managers::Mission().eMissionProgressReported.Remove(this);
}

TEST_F(DeliveryTest, FourSkipAdvertsBringTheRewardAndTheSixthOfADayDoesNothing) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* gift = Slot(popup, 100);
  GiveOrderFurniture(*gift->DeliveryData());
  Deliver(gift);
  gift->OnSeleted();
  ShowFrames();
  auto* skip = Instance<Popup_DeliveryTime>("DeliveryTime");
  ASSERT_NE(skip, nullptr);
  // The text shows the views left of the day's five, not the views used.
  EXPECT_TRUE(skip->_adTimeTMP->text().ends_with(" (5/5)")) << skip->_adTimeTMP->text();
  for (int i = 0; i < 3; ++i) {
    skip->ViewAD();
    RunFrames(2);
  }
  // The counter runs down: 5 - 3 = 2 views left. Each view takes one hour off the four, so an hour
  // still remains.
  EXPECT_EQ(Managers::Data().PlayerData()->DeliveryADCount, 2);
  EXPECT_TRUE(skip->_adTimeTMP->text().ends_with(" (2/5)"));
  EXPECT_TRUE(skip->_adBtn->activeSelf());
  // The fourth view brings the remaining time to zero, which swaps the advert button for the
  // confirm button.
  skip->ViewAD();
  RunFrames(2);
  EXPECT_FALSE(skip->_adBtn->activeSelf()) << "no time left: the confirm button instead";
  EXPECT_TRUE(skip->_confirmBtn->activeSelf());
  RunFor(2);
  EXPECT_EQ(gift->State(), DeliverySlotState::CompletionReward);
  // Stands for a day whose five views are used up. The text is refreshed by hand because the count
  // was changed behind the popup's back.
  Managers::Data().PlayerData()->DeliveryADCount = 0;
  skip->UpdateText();
  const int32_t before = gift->Keeper()->ElapsedTime();
  skip->ViewAD();
  RunFrames(2);
  // The elapsed time is unchanged, so a view beyond the allowance neither plays nor shortens the
  // wait.
  EXPECT_EQ(gift->Keeper()->ElapsedTime(), before);
  EXPECT_EQ(skip->_adBtn->GetComponent<engine::ui::Image>()->sprite, skip->_btnSprites[0]);
}

TEST_F(DeliveryTest, ARerollWaitsThirtyMinutesCannotBeSkippedAndBringsANewOrder) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* gift = Slot(popup, 100);
  gift->ShowRerollPopup();
  ShowFrames();
  auto* reroll = Instance<Popup_RotationConfirm_Delivery>("RotationConfirm_Delivery");
  ASSERT_NE(reroll, nullptr);
  // The slot is marked as processing within this call, so the popup already refuses to close
  // before the next frame.
  reroll->OnRotation();
  EXPECT_TRUE(gift->IsProcessing);
  EXPECT_FALSE(popup->IsHidable()) << "no closing while a slot animates";
  RunFor(1.5);
  EXPECT_FALSE(gift->IsProcessing);
  EXPECT_TRUE(gift->DeliveryData()->IsReroll);
  // The old order is dropped when the reroll wait begins, and the new one is drawn only after it
  // ends.
  EXPECT_TRUE(gift->DeliveryData()->Furniture.empty());
  EXPECT_GT(gift->RemainingTime(), DeliveryController::kThirtyMinutes - 3) << "the reroll wait runs";
  gift->OnSeleted();
  ShowFrames();
  EXPECT_FALSE(Open("DeliveryTime")) << "a reroll wait has no advert skip";
  // The clock alone ends this wait. The slot then goes straight to a new order, with no reward to
  // collect.
  Away(DeliveryController::kThirtyMinutes);
  RunFor(2);
  EXPECT_FALSE(gift->DeliveryData()->IsReroll);
  EXPECT_FALSE(gift->DeliveryData()->Furniture.empty());
  EXPECT_EQ(gift->State(), DeliverySlotState::Deliveryable);
}

TEST_F(DeliveryTest, TheFishCoinSlotIsChargedOnceAndThenTheDiamondSlotCanBeBought) {
  // 2000 covers the first slot's 500 and would still cover the second's 1200.
  OpenTownAt(15, 2000);
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* fish = Slot(popup, 1);
  DeliveryController* diamond = Slot(popup, 2);
  fish->OnSeleted();
  ShowFrames();
  auto* buy = Instance<Popup_DeliverySlotPurchaseConfirm>("DeliverySlotPurchaseConfirm");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->Price(), engine::BigNumber(500));
  buy->TryPurchase();
  // The second call comes while the first is still waiting for the server and must be ignored; two
  // charges would leave 1000 instead of 1500.
  buy->TryPurchase();
  EXPECT_TRUE(buy->IsPurchasing());
  EXPECT_TRUE(fish->DeliveryData()->Lock) << "the live row opens only in the completion";
  ASSERT_TRUE(RunUntil([fish] { return !fish->DeliveryData()->Lock; }, 5));
  EXPECT_EQ(ServerBalance(), 1500) << "one tap, one charge";
  EXPECT_EQ(Audited("item_use", "Diamond", "Purchase_DeliverySlot"), 1);
  EXPECT_EQ(fish->State(), DeliverySlotState::Deliveryable);
  // Slot 2 moves from needing slot 1 to being for sale, although the popup stayed open throughout.
  EXPECT_EQ(diamond->State(), DeliverySlotState::NotPurchased) << "decided again without reopening";
  RunFor(1);
  diamond->OnSeleted();
  ShowFrames();
  // Fetched again and asked for its price anew: the same popup serves both slots and must now show
  // slot 2's.
  buy = Instance<Popup_DeliverySlotPurchaseConfirm>("DeliverySlotPurchaseConfirm");
  EXPECT_EQ(buy->Price(), engine::BigNumber(1200));
}

// The server's check is the last word a quit or a crash leaves: what it records with the call is
// the slot the device shows once the call completes, its new order included.
TEST_F(DeliveryTest, ABoughtSlotsChargeCarriesTheOrderItThenShows) {
  OpenTownAt(15, 2000);
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* fish = Slot(popup, 1);
  ASSERT_TRUE(fish->DeliveryData()->Furniture.empty());
  fish->OnSeleted();
  ShowFrames();
  auto* buy = Instance<Popup_DeliverySlotPurchaseConfirm>("DeliverySlotPurchaseConfirm");
  ASSERT_NE(buy, nullptr);
  buy->TryPurchase();
  ASSERT_TRUE(RunUntil([fish] { return !fish->DeliveryData()->Lock; }, 5));
  // Taken once the lock has opened, so this is the order the player sees.
  const Json_Client_Delivery shown = *fish->DeliveryData();
  EXPECT_FALSE(ReadLines(shown.Furniture, shown.Qty).empty()) << "the bought slot draws its order";
  const auto stored = StoredRow(1);
  ASSERT_NE(stored, nullptr) << "the charge's dump holds the slot";
  EXPECT_FALSE(stored->Lock);
  // The order must be drawn before the call and kept on completion. One drawn afresh afterwards
  // could differ from the server's copy, and a restart would change the order shown.
  EXPECT_EQ(stored->Furniture, shown.Furniture);
  EXPECT_EQ(stored->Qty, shown.Qty);
}

TEST_F(DeliveryTest, ADiamondRewardsGrantCarriesTheNextOrderTheSlotThenShows) {
  // Three sofas pay three diamonds: this slot counts pieces, while the gift slot counts lines.
  DiamondDeliveryController* diamond = OpenDiamondSlotDone("3/");
  ASSERT_NE(diamond, nullptr);
  ASSERT_EQ(diamond->State(), DeliverySlotState::CompletionReward);
  diamond->OnSeleted();
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  EXPECT_EQ(ServerBalance(), kStartBalance + 3);
  const Json_Client_Delivery shown = *diamond->DeliveryData();
  EXPECT_FALSE(shown.IsDelivering);
  EXPECT_FALSE(ReadLines(shown.Furniture, shown.Qty).empty()) << "a new order follows the grant";
  const auto stored = StoredRow(2);
  ASSERT_NE(stored, nullptr) << "the grant's dump holds the slot";
  // The stored row is already past the finished order, so a restart from it cannot collect the
  // same reward again.
  EXPECT_FALSE(stored->IsDelivering);
  EXPECT_EQ(stored->Furniture, shown.Furniture);
  EXPECT_EQ(stored->Qty, shown.Qty);
}

TEST_F(DeliveryTest, ARefusedDiamondRewardKeepsTheOrderToCollectAgain) {
  // An amount the server does not grant.
  DiamondDeliveryController* diamond = OpenDiamondSlotDone("20/");
  ASSERT_NE(diamond, nullptr);
  ASSERT_EQ(diamond->State(), DeliverySlotState::CompletionReward);
  diamond->OnSeleted();
  // The second tap falls into the running claim and must not start another.
  diamond->OnSeleted();
  RunFor(3);
  // The claim mark has to be released after a refusal, or the slot could not be tapped for the
  // reward again.
  EXPECT_FALSE(diamond->IsClaiming());
  EXPECT_EQ(ServerBalance(), kStartBalance);
  EXPECT_EQ(diamond->DeliveryData()->Furniture, "Sofa_01/") << "the finished order stays";
  EXPECT_TRUE(diamond->DeliveryData()->IsDelivering);
  EXPECT_EQ(diamond->State(), DeliverySlotState::CompletionReward);

  // Changes the live row to an amount the server does grant. The reward is then prepared again, as
  // it was built from the old quantity.
  diamond->DeliveryData()->Qty = "7/";
  diamond->PerformCompletionReward();
  diamond->OnSeleted();
  ASSERT_TRUE(RunUntil([] { return Open("MailReward"); }, 5));
  // Exactly 7 more than at the start, so nothing of the refused 20 was credited.
  EXPECT_EQ(ServerBalance(), kStartBalance + 7);
  EXPECT_FALSE(diamond->DeliveryData()->IsDelivering);
  EXPECT_EQ(diamond->State(), DeliverySlotState::Deliveryable) << "a new order follows the grant";
  ASSERT_EQ(diamond->RewardList().size(), 1u);
  EXPECT_EQ(diamond->RewardList()[0], (RewardData{"Dia", "101", "7"}));
}

TEST_F(DeliveryTest, AnOrderWithNoLinesStaysGrayAndDeliversNothing) {
  OpenTownAt(15);
  // Takes back the mark OpenTownAt has just set. This must come before the popup opens, since the
  // order is drawn then.
  if (auto set = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(1)) set->Notice = 0;
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* gift = Slot(popup, 100);
  EXPECT_TRUE(gift->DeliveryData()->Furniture.empty()) << "no unlocked set, no order";
  EXPECT_FALSE(gift->_panel->IsDeliveryable());
  EXPECT_EQ(gift->_panel->_btnImage->sprite, gift->_panel->_grayBtnSprite);
  // Called directly, past the gray button, to show that the method itself refuses an empty order.
  gift->_panel->Delivery();
  ShowFrames();
  EXPECT_FALSE(Open("UseFurniture"));
  EXPECT_FALSE(gift->DeliveryData()->IsDelivering);
}

TEST_F(DeliveryTest, ALowSlotShakesItsLockAndTheTutorialKeepsThePopupOpen) {
  OpenTownAt(8);
  Popup_Delivery* popup = OpenDelivery();
  // The level is judged before the purchase order: slot 1 is unbought here too, yet slot 2 reports
  // the low level, not the missing purchase.
  EXPECT_EQ(Slot(popup, 2)->State(), DeliverySlotState::LowLevel);
  EXPECT_EQ(Slot(popup, 2)->_requiredLevelTMP->text(), "15");
  EXPECT_EQ(Slot(popup, 1)->State(), DeliverySlotState::NotPurchased);
  // The flag is set by hand, with no lesson running, to test just the two rules that depend on it.
  Managers::Tutorial().IsTutorial = true;
  EXPECT_FALSE(popup->IsHidable());
  Slot(popup, 1)->OnSeleted();
  ShowFrames();
  EXPECT_FALSE(Open("DeliverySlotPurchaseConfirm")) << "only slot 100 takes taps in a tutorial";
  // Must be off again before Hide, because the popup is not hidable during a tutorial.
  Managers::Tutorial().IsTutorial = false;
  popup->Hide();
  ASSERT_TRUE(RunUntil([] { return !Open("Delivery"); }, 5)) << "closes through the ink transition";
}

TEST_F(DeliveryTest, ADownloadOfTheDeliveryRecordsReloadsEverySlotOfTheOpenPopup) {
  OpenTownAt(15);
  Popup_Delivery* popup = OpenDelivery();
  DataManager& data = Managers::Data();
  // Writing the rows out and reading them back makes new objects with the same content, as a
  // download does, while the open slots still hold the old ones.
  data.Client_DeliveryList = ParseRecordRows<Json_Client_Delivery>(RecordRowsToJson(data.Client_DeliveryList));
  for (const auto& row : data.Client_DeliveryList) row->Lock = false;
  data.UpdateDeliverySlotData();
  // The comparison is by identity, not content: a slot still on its old row would go on changing
  // data that is no longer saved.
  for (DeliveryController* slot : popup->_deliveryControllers)
    EXPECT_EQ(slot->DeliveryData(), DataFinder::General().FindDelivery(slot->_deliverySlotIndex))
        << "slot " << slot->_deliverySlotIndex << " holds the downloaded row";
}

TEST_F(DeliveryTest, SelectingAnotherSlotClosesTheFirstOnesBoxAndPanel) {
  OpenTownAt(15);
  // With all slots unlocked before the popup opens, a tap on slot 1 selects it instead of offering
  // it for sale.
  for (const auto& row : Managers::Data().Client_DeliveryList) row->Lock = false;
  Popup_Delivery* popup = OpenDelivery();
  DeliveryController* gift = Slot(popup, 100);
  DeliveryController* fish = Slot(popup, 1);
  ASSERT_EQ(popup->Selected(), gift);
  gift->OnSeleted();
  EXPECT_EQ(popup->Selected(), gift) << "a second tap keeps it open";
  EXPECT_TRUE(gift->_panel->gameObject()->activeSelf());
  fish->OnSeleted();
  EXPECT_EQ(popup->Selected(), fish);
  EXPECT_FALSE(gift->_panel->gameObject()->activeSelf());
  // The animator state is checked as well as the panel, because the box and the panel are closed
  // separately.
  EXPECT_EQ(gift->_boxAnimator->currentStateName(), "Close");
  EXPECT_TRUE(fish->_panel->gameObject()->activeSelf());
  EXPECT_EQ(fish->_boxAnimator->currentStateName(), "Open");
}

}  // namespace
