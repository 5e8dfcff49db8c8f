// Tip coins and pouches at a station: the pile's worth and its cap, collecting it (coins, report,
// text, the one-time package offer), the pouch's contents and payout, and the tip collector that
// pulls them in.
#include "restaurant/PaymentSceneFixture.h"

#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/SortingGroup.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/guests/TipCollectorController.h"
#include "restaurant/paths/PathFinder.h"
#include "state/records/Json_Client_Collect_Friend.h"
#include "world/CharacterManager.h"
#include "world/touch/TouchableObjectController.h"
#include "world/characters/Movement.h"

namespace {

using engine::BigNumber;
using testing_support::PaymentSceneTest;

using TipDropTest = PaymentSceneTest;

// Spawns tip piles and pouches, mostly through a station's payer, and checks what they hold, what
// they pay and when they refuse to pay. Wallet amounts, earnings, reports and floating texts are
// the evidence of a payment, while this helper looks up a coin by pointer in the food market's
// list of lying tips. Scripted random draws decide what a pouch receives, so a script has to be
// set before the spawn or tap that consumes it. The second fixture adds a collector with a nozzle,
// and its tests run frames until tips are pulled in and paid without a tap.
bool Listed(const Tip_Coin* coin) {
  for (const auto& h : Managers::FoodMarket().TipCoinList)
    if (h.Get() == coin) return true;
  return false;
}

// A tip of 0 still makes a pile worth 1. Later tips join the active pile instead of making a
// second coin, and a disabled coin is used again by the same payer.
TEST_F(TipDropTest, APileIsWorthAtLeastOneCoinAndHoldsElevenTipsAtMost) {
  pay->_tipSpawnPos = {1, -2, 0};
  // The zero tip tests the lower limit: without it a pile could lie there and pay nothing.
  pay->SpawnTip(BigNumber(0));
  Tip_Coin* coin = pay->TipCoin();
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->IsActivated);
  EXPECT_TRUE(coin->IsTouchable);
  EXPECT_FALSE(coin->IsPoolable());
  EXPECT_TRUE(Listed(coin));
  EXPECT_EQ(coin->Value(), BigNumber(1));
  const engine::Vector3 at = pay->transform().position();
  EXPECT_EQ(coin->transform().position(), (engine::Vector3{at.x + 1, at.y - 2, at.z}));
  // Disabling ends the first pile, so its single coin does not count towards the sum below.
  coin->Disable();
  EXPECT_FALSE(Listed(coin));

  // The spawn and ten additions; the twelfth tip is lost.
  for (int i = 0; i < 12; ++i) pay->SpawnTip(BigNumber(30));
  EXPECT_EQ(pay->TipCoin(), coin);
  // 11 tips of 30 make 330. Without the cap the twelve calls would give 360.
  EXPECT_EQ(coin->Value(), BigNumber(330));
  // The count holds the additions and leaves out the spawning tip, so a full pile reads 10 and not
  // 11.
  EXPECT_EQ(coin->Count(), 10);
  // Moved away (as by the collector), the next tip puts it back on its spot.
  coin->transform().SetPosition({0, 0, 0});
  // The coin is left as a collector would leave it, being sucked in and away from its spot. The
  // next spawn has to undo both the position and the old worth of 330.
  coin->StartSuckIn();
  coin->Disable();
  pay->SpawnTip(BigNumber(5));
  EXPECT_EQ(coin->Value(), BigNumber(5));
  EXPECT_EQ(coin->transform().position(), (engine::Vector3{at.x + 1, at.y - 2, at.z}));
}

// PickTop gets the station and the tip in both orders, so the result cannot come from the position
// in the list.
TEST_F(TipDropTest, ATipWinsEveryTapThatHitsItEvenOverItsStation) {
  pay->SpawnTip(BigNumber(3));
  pay->SpawnTipPocket("RecipePiece");
  // Coin and pouch are different types, so the list names their common base to hold both.
  for (engine::Component* tip : std::vector<engine::Component*>{pay->TipCoin(), pay->TipPocket()}) {
    EXPECT_EQ(TouchableObjectController::PickTop({cauldron, tip}), tip);
    EXPECT_EQ(TouchableObjectController::PickTop({tip, cauldron}), tip);
  }
}

// Two tips of 40 and 2 make one pile. The payment of 42 is one earning and one floating text, not
// one for each tip.
TEST_F(TipDropTest, TappingAPilePaysItReportsItAndShowsItsAmount) {
  pay->SpawnTip(BigNumber(40));
  pay->SpawnTip(BigNumber(2));
  Tip_Coin* coin = pay->TipCoin();
  const BigNumber coins = Coins();
  coin->Selected();
  EXPECT_EQ(Coins(), coins + BigNumber(42));
  EXPECT_EQ(Earned("CookwareTip"), 1);
  // "Get_Tip" first, then the wallet's own coin report.
  EXPECT_EQ(reports, (std::vector<std::string>{"Get_Tip:1", "Get_Coin:42"}));
  EXPECT_FALSE(coin->IsActivated);
  EXPECT_FALSE(Listed(coin));
  ASSERT_EQ(ActiveTexts().size(), 1u);
  EXPECT_EQ(MoneyText(ActiveTexts()[0]), TranslateHandler::GetPriceText(MoneyType::Coin, BigNumber(42)));
  // The pile is already inactive, so a second tap must leave the wallet at the same 42 gained.
  coin->Selected();
  EXPECT_EQ(Coins(), coins + BigNumber(42));
}

// With only the EatFood key the tap is refused without side effects: the pile stays active,
// touchable and unpaid, so the player can still collect it later.
TEST_F(TipDropTest, ATutorialTakesTheTapOnlyWhenItAcceptsFreeTaps) {
  Managers::Tutorial().IsTutorial = true;
  Managers::Tutorial().AddKey(TutorialKey::EatFood);
  pay->SpawnTip(BigNumber(40));
  Tip_Coin* coin = pay->TipCoin();
  const BigNumber coins = Coins();
  coin->Selected();
  EXPECT_TRUE(coin->IsActivated);
  EXPECT_TRUE(coin->IsTouchable);
  EXPECT_EQ(Coins(), coins);
  // The None key stands for free taps. The tutorial is still running when the same pile now pays
  // its 40.
  Managers::Tutorial().AddKey(TutorialKey::None);
  coin->Selected();
  EXPECT_FALSE(coin->IsActivated);
  EXPECT_EQ(Coins(), coins + BigNumber(40));
}

// Counts piles up to the fifth, first with the package for sale and then without. The counter and
// the opened flag advance in both rounds; just the popup depends on whether the package can be
// bought.
TEST_F(TipDropTest, TheFifthCollectedPileOffersTheCollectorPackageOnceWhileItCanBeBought) {
  for (const int32_t buy : {1, 0}) {
    SCOPED_TRACE(buy);
    // Both player fields survive the first round, so they are reset or the second would start
    // beyond its fifth pile.
    Player()->IAP_Count_GetTip = 0;
    Player()->IAP_Open_Cleaner = false;
    DataFinder::Shop().FindClientShopPackageBy(1008)->Buy = buy;
    StandInPopup* popup = nullptr;
    const std::size_t before = (popup = StandInPopup::Find("IAPOpen")) ? popup->initCalls.size() : 0;
    std::vector<std::size_t> offers;
    for (int pile = 1; pile <= 6; ++pile) {
      // In the round without a sale the package becomes available one pile too late. A missed
      // offer is not made up for.
      if (pile == 6) DataFinder::Shop().FindClientShopPackageBy(1008)->Buy = 1;  // the sixth never offers
      pay->SpawnTip(BigNumber(10));
      pay->TipCoin()->Selected();
      RunFrames(4);
      popup = StandInPopup::Find("IAPOpen");
      // The numbers are running totals within the round. One offer at the fifth pile therefore
      // reads 0, 0, 0, 0, 1, 1.
      offers.push_back(popup ? popup->initCalls.size() - before : 0);
      // An offer left open could be mistaken for the state after the next pile, so it is closed
      // before going on.
      if (popup && popup->gameObject()->activeSelf()) popup->Close();
      RunFrames(2);
    }
    EXPECT_EQ(Player()->IAP_Count_GetTip, 6);
    EXPECT_TRUE(Player()->IAP_Open_Cleaner);
    const std::size_t once = buy == 1 ? 1 : 0;
    EXPECT_EQ(offers, (std::vector<std::size_t>{0, 0, 0, 0, once, once}));
    if (buy == 1) {
      // The baseline is also the index of the first new call: with no earlier calls it is 0.
      const auto [index, callback] = popup->InitArgs<int32_t, std::function<void()>>(before);
      EXPECT_EQ(index, 1008);
      EXPECT_FALSE(callback);
    }
  }
}

TEST_F(TipDropTest, RecipePiecesFollowThePlayerLevel) {
  struct Case {
    int32_t level;
    float r;
    const char* piece;
  };
  // The value from nextafter is the largest float below 0.7f, so the two level 3 rows sit directly
  // on either side of the limit. The last row covers a draw of exactly 1.
  const std::vector<Case> cases = {
      {2, 0.99f, "RecipePiece_01"}, {3, std::nextafter(0.7f, 0.0f), "RecipePiece_01"}, {3, 0.7f, "RecipePiece_02"},
      {4, 0.59f, "RecipePiece_01"}, {4, 0.6f, "RecipePiece_02"}, {4, 0.9f, "RecipePiece_03"},
      {9, 1.0f, "RecipePiece_03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.r));
    EXPECT_EQ(Tip_Pocket::RecipePieceFor(c.level, c.r), c.piece);
  }
  // Through a pouch at level 3: a draw of exactly 0.7.
  Player()->Level = 3;
  // The script replaces the next draw, so the pouch must reach the same piece as the direct call
  // with 0.7.
  engine::Random::Script({0.7f});
  pay->SpawnTipPocket("RecipePiece");
  EXPECT_EQ(pay->TipPocket()->PocketList(), (std::vector<std::pair<std::string, int32_t>>{{"RecipePiece_02", 1}}));
}

// Equal items are merged into one entry with a count, and entries keep the order in which their
// item first dropped.
TEST_F(TipDropTest, APouchGathersDropsByItemAndPaysThemOutInOrder) {
  Player()->Level = 4;
  // At level 4 the draws 0.1 and 0.2 both give RecipePiece_01, the 0 goes to the gift and gives
  // Gift_Yarn, and 0.95 gives RecipePiece_03. The Fish call takes no draw, which leaves 0.95 for
  // the last drop.
  engine::Random::Script({0.1f, 0.2f, 0, 0.95f});
  pay->SpawnTipPocket("RecipePiece");
  pay->SpawnTipPocket("RecipePiece");
  pay->SpawnTipPocket("Gift");
  pay->SpawnTipPocket("Fish");  // not a drop kind: nothing
  pay->SpawnTipPocket("RecipePiece");
  Tip_Pocket* pocket = pay->TipPocket();
  ASSERT_NE(pocket, nullptr);
  EXPECT_TRUE(pocket->IsActivated);
  EXPECT_EQ(pocket->PocketList(), (std::vector<std::pair<std::string, int32_t>>{
                                      {"RecipePiece_01", 2}, {"Gift_Yarn", 1}, {"RecipePiece_03", 1}}));

  // Gift_Yarn has no inventory row: skipped, the rest paid.
  auto& inventory = Managers::Data().Client_PlayerInventoryList;
  const auto yarn = Item("Gift_Yarn");
  ASSERT_NE(yarn, nullptr);
  // The row is removed after the pouch was filled, so the failure happens in the middle of the
  // payout, between two items that can be paid.
  std::erase(inventory, yarn);
  // The amounts are copied as strings before the tap, because the payout changes the rows.
  const std::string first = Item("RecipePiece_01")->value, third = Item("RecipePiece_03")->value;
  pocket->Selected();
  EXPECT_FALSE(pocket->IsActivated);
  EXPECT_EQ(Amount(Item("RecipePiece_01")->value), Amount(first) + BigNumber(2));
  EXPECT_EQ(Amount(Item("RecipePiece_03")->value), Amount(third) + BigNumber(1));
  // Two entries are paid, so two earnings are expected, although three pieces change hands.
  EXPECT_EQ(Earned("Tip_Pocket"), 2);
  EXPECT_TRUE(LogContains("Not Found Gift_Yarn"));
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(ActiveTexts().empty());

  // A fresh spawn starts an empty pouch.
  engine::Random::Script({0.95f});
  pay->SpawnTipPocket("RecipePiece");
  EXPECT_EQ(pocket->PocketList(), (std::vector<std::pair<std::string, int32_t>>{{"RecipePiece_03", 1}}));
}

// A piece at 9999 cannot grow, so the payout makes a tip draw instead. A draw below 0.1 leaves a
// coin pile worth the station's food price, and 0.5 leaves nothing.
TEST_F(TipDropTest, AnItemAtItsCapTurnsIntoTheStationsTipDraw) {
  for (const float draw : {0.05f, 0.5f}) {
    SCOPED_TRACE(draw);
    // The drops of the first round are cleared, or its coin could pass for a result of the second.
    ClearDrops();
    Item("RecipePiece_01")->value = "9999";
    Player()->Level = 2;
    engine::Random::Script({0});
    pay->SpawnTipPocket("RecipePiece");
    // A new script is set after the spawn, so this value goes to the draw made by the tap. The tap
    // must use exactly one.
    engine::Random::Script({draw});
    EXPECT_EQ(DrawsOf([&] { pay->TipPocket()->Selected(); }), 1u);
    EXPECT_EQ(Item("RecipePiece_01")->value, "9999");
    Tip_Coin* coin = pay->TipCoin();
    // The payer may have no coin or an inactive one; both count as no tip.
    EXPECT_EQ(coin && coin->IsActivated, draw < 0.1f);
    if (draw < 0.1f) {
      EXPECT_EQ(coin->Value(), cauldron->FoodPrice());
    }
  }
}

// Adds a tip collector built by hand to the payment scene. Tests place coins and pouches at chosen
// distances from it and start its search themselves, or let it walk its tour.
class TipCollectorTest : public PaymentSceneTest {
 protected:
  void SetUp() override {
    PaymentSceneTest::SetUp();
    auto* go = engine::GameObject::Create("NPC_007");
    // The object is inactive while its components are attached, and the nozzle is assigned before
    // Init runs.
    go->SetActive(false);
    go->AddComponent<engine::SortingGroup>();
    go->AddComponent<engine::NavigationAgent>()->speed = 2;
    go->AddComponent<Movement>();
    go->AddComponent<TipCollectorPathFinder>();
    collector = go->AddComponent<TipCollectorController>();
    auto* nozzle = engine::GameObject::Create("Nozzle", go);
    // The nozzle is a child one unit above the collector and moves with it, so its position has to
    // be read afresh when it matters.
    nozzle->transform().SetLocalPosition({0, 1, 0});
    collector->_vacuumTarget = nozzle;
    collector->Init();
    collector->Register();
    collector->Spawn({-10, -6});
  }
  engine::Vector3 NozzleAt() const { return collector->_vacuumTarget->transform().position(); }
  // A tip coin spawned at pos; its appear animation starts.
  Tip_Coin* CoinAt(engine::Vector3 pos, double value) {
    Tip_Coin* coin = Managers::Pool().GetTipCoin();
    coin->transform().SetPosition(pos);
    // The worth is set first and Enable follows. The coin comes straight from the pool, so no
    // station places it.
    coin->Spawn(BigNumber(value));
    coin->Enable();
    return coin;
  }
  Tip_Pocket* PocketAt(engine::Vector3 pos) {
    Tip_Pocket* pocket = Managers::Pool().GetTipPocket();
    pocket->transform().SetPosition(pos);
    // A draw of 0 makes the pouch hold RecipePiece_01, the item whose amount the test compares.
    engine::Random::Script({0});
    pocket->Spawn(pay, "RecipePiece");
    pocket->Enable();
    return pocket;
  }
  TipCollectorController* collector = nullptr;
};

// A coin 4 units to one side is claimed and one 5 units to the other is left lying. A coin is not
// claimed while its appear animation plays, and it pays on arrival at the nozzle, not when
// claimed.
TEST_F(TipCollectorTest, ItTakesNearTipsOnceTheyHaveAppearedAndPaysThemAtItsNozzle) {
  EXPECT_EQ(Managers::Character().CurrentTipCollector.Get(), collector);
  EXPECT_EQ(collector->GuestType, GuestType::TipCollector);
  const engine::Vector3 at = collector->transform().position();
  collector->StartTipCollect();
  Tip_Coin* near = CoinAt({at.x + 4, at.y, 0}, 25);
  Tip_Coin* far = CoinAt({at.x - 5, at.y, 0}, 7);
  const BigNumber coins = Coins();

  RunFor(0.5);
  EXPECT_TRUE(near->IsEnableAnimationPlaying());
  EXPECT_TRUE(near->IsTouchable);
  EXPECT_EQ(collector->PullingCoins(), 0u);
  RunUntil([&] { return !near->IsEnableAnimationPlaying(); }, 1);
  // The search gets a little more time after the animation ends before the coin must be claimed.
  RunFor(0.11);
  EXPECT_FALSE(near->IsTouchable);
  EXPECT_TRUE(far->IsTouchable);  // 5 units away: out of reach
  EXPECT_EQ(collector->PullingCoins(), 1u);
  near->Selected();  // taken by the collector: a tap does nothing
  EXPECT_EQ(Coins(), coins);

  ASSERT_TRUE(RunUntil([&] { return !near->IsActivated; }, 2));
  EXPECT_LE(engine::Vector3::Distance(near->transform().position(), NozzleAt()), TipCollectorController::kAbsorptionThreshold);
  EXPECT_EQ(Coins(), coins + BigNumber(25));
  EXPECT_EQ(Earned("CookwareTip"), 1);
  // The collector's payment gives the same earning and the same two reports, in the same order, as
  // a player's tap.
  EXPECT_EQ(reports, (std::vector<std::string>{"Get_Tip:1", "Get_Coin:25"}));
  EXPECT_EQ(collector->PullingCoins(), 0u);
  EXPECT_TRUE(far->IsActivated);
}

// Coins 3 units to the left and right of the nozzle travel equally far and arrive together. Paying
// one and dropping it from the pulled list must not skip the other or hold up the pouch for that
// frame.
TEST_F(TipCollectorTest, TwoCoinsArrivingInOneFrameAreBothPaidAndPouchesStillMove) {
  const engine::Vector3 nozzle = NozzleAt();
  Tip_Coin* left = CoinAt({nozzle.x - 3, nozzle.y, 0}, 10);
  Tip_Coin* right = CoinAt({nozzle.x + 3, nozzle.y, 0}, 20);
  Tip_Pocket* pocket = PocketAt({nozzle.x, nozzle.y + 3.5f, 0});
  // The appear animations finish before the search starts, so one frame is enough to claim all
  // three tips.
  RunFor(0.8);
  collector->StartTipCollect();
  RunFrames(1);
  ASSERT_EQ(collector->PullingCoins(), 2u);
  ASSERT_EQ(collector->PullingPockets(), 1u);
  const BigNumber coins = Coins();
  const std::string pieces = Item("RecipePiece_01")->value;
  while (left->IsActivated) {
    // The pouch starts 3.5 units above the nozzle and must come down in every frame, including the
    // one in which the coins are paid.
    const float before = pocket->transform().position().y;
    RunFrames(1);
    EXPECT_LT(pocket->transform().position().y, before);
  }
  // The loop ends in the frame that takes the left coin, so the right one must have gone in that
  // same frame.
  EXPECT_FALSE(right->IsActivated);
  EXPECT_EQ(Coins(), coins + BigNumber(30));
  EXPECT_EQ(collector->PullingCoins(), 0u);
  EXPECT_TRUE(pocket->IsActivated);
  ASSERT_TRUE(RunUntil([&] { return !pocket->IsActivated; }, 1));
  EXPECT_EQ(Amount(Item("RecipePiece_01")->value), Amount(pieces) + BigNumber(1));
  EXPECT_EQ(collector->PullingPockets(), 0u);
}

// The first sighting was already counted by SetUp. At the end of the exit path the collector
// starts again on the move path and stays registered, unlike a visitor that leaves.
TEST_F(TipCollectorTest, ItToursForGoodAndItsFirstSightingIsCollectedOnce) {
  const auto entry = DataFinder::Library().FindClientFriendBy("NPC_007");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->CurrentCount, 1);
  // A count of 3 exposes both a reset to 1 and a further increase when the object is switched off
  // and on.
  entry->CurrentCount = 3;
  collector->gameObject()->SetActive(false);
  collector->gameObject()->SetActive(true);
  EXPECT_EQ(entry->CurrentCount, 3);

  collector->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
  collector->Enter();
  PathFinder* finder = collector->GetPathFinder();
  EXPECT_TRUE(RunUntil([&] { return finder->CurrentState() == PathState::ExitPath; }, 120));
  // Reaching the move path again after the exit path is what proves that the tour repeats.
  EXPECT_TRUE(RunUntil([&] { return finder->CurrentState() == PathState::MovePath; }, 120));
  EXPECT_NE(collector->State, CharacterState::Disabled);
  EXPECT_TRUE(collector->gameObject()->activeSelf());
  EXPECT_EQ(Managers::Character().CurrentTipCollector.Get(), collector);
  // Its search keeps running on the tour.
  const engine::Vector3 at = collector->transform().position();
  Tip_Coin* coin = CoinAt({at.x + 1, at.y, 0}, 4);
  // The time covers the appear animation and the search after it. The coin lies 1 unit away, so it
  // stays near while the collector walks on.
  RunFor(0.9);
  EXPECT_FALSE(coin->IsTouchable);

  collector->Deregister();
  EXPECT_EQ(Managers::Character().CurrentTipCollector.Get(), nullptr);
}

}  // namespace
