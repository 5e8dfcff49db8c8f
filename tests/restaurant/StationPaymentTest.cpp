// A station's sale: the coins, the five draws in their order and what each one drops, the
// celebrity multipliers and certain drops, the tap bonus and its limit, the sale texts one second
// apart, and the one-minute income meter.
#include "restaurant/PaymentSceneFixture.h"

#include <optional>
#include <utility>

#include "core/ObserverManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/time/Time.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/payment/CookwareValueMeter.h"

namespace {

using engine::BigNumber;
using testing_support::PaymentSceneTest;

using StationPaymentTest = PaymentSceneTest;

using Pocket = std::vector<std::pair<std::string, int32_t>>;

// A missing pouch and one that is not activated both read as an empty list, so a case expects {}
// whenever nothing dropped, whichever of the two holds.
Pocket PocketOf(const CookwarePaymentHandler* pay) {
  const Tip_Pocket* pocket = pay->TipPocket();
  return pocket && pocket->IsActivated ? pocket->PocketList() : Pocket{};
}

// The optional keeps "no tip" apart from a tip worth zero; a coin object left over from an earlier
// sale counts only while it is activated.
std::optional<BigNumber> TipOf(const CookwarePaymentHandler* pay) {
  const Tip_Coin* coin = pay->TipCoin();
  if (!coin || !coin->IsActivated) return std::nullopt;
  return coin->Value();
}

// Each row scripts the random values and checks both what dropped and how many values were drawn.
// The count matters because the values are consumed by position: one draw too many or too few
// would hand every later drop the wrong value.
TEST_F(StationPaymentTest, AnOrdinarySaleDrawsTipRecipeGiftFishCoinsAndCatnipInThatOrder) {
  const float hit = 0.1f;
  struct Case {
    const char* name;
    int32_t level;
    bool tutorial;
    std::vector<float> script;
    uint64_t draws;
    bool tip;
    Pocket pocket;
    double fish, catnip;
  };
  // A value equal to the chance still hits, so hit and 0.03f succeed where Above(...) just fails.
  // The second row is read as tip 0.1, recipe 0.1, piece pick 0, gift 0.03, gift pick 0, fish
  // coins 0.1, catnip 0.1: seven draws, because each pouch hit adds one pick to the five chances.
  const std::vector<Case> cases = {
      {"every draw just misses", 5, false, {Above(hit), Above(hit), Above(0.03f), Above(hit), Above(hit)}, 5, false,
       {}, 0, 0},
      // The pouch draws its piece (0: "RecipePiece_01") and its gift (0: the first gift row).
      {"every draw at its bound", 5, false, {hit, hit, 0, 0.03f, 0, hit, hit}, 7, true,
       {{"RecipePiece_01", 1}, {"Gift_Yarn", 1}}, 1, 1},
      {"a tutorial draws no tip: the first value is the recipe's", 5, true, {hit, 0, Above(0.03f), Above(hit), Above(hit)},
       5, false, {{"RecipePiece_01", 1}}, 0, 0},
      {"level 4 draws no gift: the third value is the fish coins'", 4, false, {Above(hit), Above(hit), hit, hit}, 4,
       false, {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same handler serves all rows, so a tip or pouch left from the previous row would
    // otherwise be read as this row's drop.
    ClearDrops();
    Player()->Level = c.level;
    Managers::Tutorial().IsTutorial = c.tutorial;
    std::vector<BigNumber> sales;
    // The listener holds a reference to this iteration's sales vector, so it has to be removed
    // before the iteration ends.
    Managers::Observer().eCookwareCoinGain.Add(this, [&](BigNumber v) { sales.push_back(v); });
    // Balances carry over from row to row, so the expectations compare with these snapshots and
    // not with fixed totals.
    const BigNumber coins = Coins();
    const double fish = Managers::Game().FishCoin();
    const double catnip = Managers::Game().Catnip();
    engine::Random::Script(c.script);
    EXPECT_EQ(DrawsOf([&] { pay->PerformPayment(); }), c.draws);
    // Together with the draw count this shows that the script was neither too short nor too long
    // for the sale.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);

    EXPECT_EQ(Coins(), coins + cauldron->FoodPrice());
    EXPECT_EQ(sales, std::vector<BigNumber>{cauldron->FoodPrice()});
    // An ordinary tip is worth one full food price. It is compared on the coin itself, since the
    // player's coins above rose by the sale alone.
    EXPECT_EQ(TipOf(pay), c.tip ? std::optional<BigNumber>(cauldron->FoodPrice()) : std::nullopt);
    EXPECT_EQ(PocketOf(pay), c.pocket);
    EXPECT_EQ(Managers::Game().FishCoin() - fish, c.fish);
    EXPECT_EQ(Managers::Game().Catnip() - catnip, c.catnip);
    // Coins, fish coins and catnip are "SellFood"; tips and pouches pay when collected.
    EXPECT_EQ(Earned("SellFood"), 1 + (c.fish > 0) + (c.catnip > 0));
    Managers::Observer().eCookwareCoinGain.Remove(this);
    // Emptied for the next row, whose count of "SellFood" entries starts from zero; the second row
    // has three of them, the other hits-only-fish-and-catnip row three as well, and the plain rows
    // one.
    ServerManager::ClearAuditLines();
  }
}

// The multiplier joins two independent parts: twice the price from level 3 on, and the ability
// values of effect 01. With neither part the guest pays the plain price.
TEST_F(StationPaymentTest, CelebritiesPayAMultipleFromLevelThreeOrWithTheCoinEffect) {
  struct Case {
    const char* effect;
    int32_t lv1, lv4, level;
    double factor;
  };
  // The Effect_Lv4 values differ from the rest so that a wrong sum shows. In the third row, at
  // level 3, adding the 5 too early would give 8 instead of 3; in the fourth, at level 2, adding
  // the 2 would give 5 instead of 3.
  const std::vector<Case> cases = {
      {"Set_Effect_05", 1, 1, 2, 1},  // below level 3 without the coin effect: the plain price
      {"Set_Effect_05", 1, 1, 3, 2},  // level 3 without effect 01: twice
      {"Set_Effect_01", 1, 5, 3, 3},  // 2 + Effect_Lv1
      {"Set_Effect_01", 3, 2, 2, 3},  // Effect_Lv1 alone below level 3
      {"Set_Effect_01", 3, 2, 4, 7},  // 2 + Effect_Lv1 + Effect_Lv4 above level 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " level " + std::to_string(c.level));
    ServeCeleb(c.effect, c.lv1, c.lv4, c.level);
    const BigNumber coins = Coins();
    // All five chances miss, so the change in coins is the sale price alone; the count of five
    // also shows that these two effects skip no draw.
    engine::Random::Script({Above(0.1f), Above(0.1f), Above(0.03f), Above(0.1f), Above(0.1f)});
    EXPECT_EQ(DrawsOf([&] { pay->PerformPayment(); }), 5u);
    EXPECT_TRUE(pay->IsCeleb());
    EXPECT_EQ(Coins() - coins, cauldron->FoodPrice() * BigNumber(c.factor));
  }
}

// A guaranteed drop leaves out its chance draw but keeps the pick of the item, so the script gets
// shorter for a tip or fish coins and keeps its length for a pouch item.
TEST_F(StationPaymentTest, CelebrityEffectsMakeTheirDropCertainWithoutItsDraw) {
  const float miss = Above(0.1f), giftMiss = Above(0.03f);
  struct Case {
    const char* effect;
    int32_t lv1;
    int32_t playerLevel;
    std::vector<float> script;
    double tipFactor;  // 0: no tip
    Pocket pocket;
    double fish;
  };
  // Effect 16 starts at the recipe draw, so four values remain. Effect 15 reads tip miss, piece
  // pick 0, gift miss, fish miss, catnip miss; effect 18 reads tip miss, recipe miss, gift pick 0
  // and the last two misses. The ability is the quantity in the pouch, 3 pieces or 2 gifts.
  const std::vector<Case> cases = {
      {"Set_Effect_16", 2, 5, {miss, giftMiss, miss, miss}, 2, {}, 0},
      {"Set_Effect_16", 0, 5, {miss, giftMiss, miss, miss}, 1, {}, 0},  // an ability of 0: the plain price
      {"Set_Effect_15", 3, 5, {miss, 0, giftMiss, miss, miss}, 0, {{"RecipePiece_01", 3}}, 0},
      {"Set_Effect_18", 2, 5, {miss, miss, 0, miss, miss}, 0, {{"Gift_Yarn", 2}}, 0},
      {"Set_Effect_18", 2, 4, {miss, miss, miss, miss}, 0, {}, 0},  // no gift up to level 4
      {"Set_Effect_19", 2, 5, {miss, miss, giftMiss, miss}, 0, {}, 3},  // 1 + the ability
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " at player level " + std::to_string(c.playerLevel));
    ClearDrops();
    Player()->Level = c.playerLevel;
    // The celebrity is level 1, below the level that doubles the price, so tips are compared with
    // the plain food price times the ability.
    ServeCeleb(c.effect, c.lv1, 0, 1);
    const double fish = Managers::Game().FishCoin();
    engine::Random::Script(c.script);
    // The script's own length is the expected count, so adding a row needs exactly one value for
    // each draw the sale makes.
    EXPECT_EQ(DrawsOf([&] { pay->PerformPayment(); }), c.script.size());
    EXPECT_EQ(TipOf(pay), c.tipFactor > 0 ? std::optional<BigNumber>(cauldron->FoodPrice() * BigNumber(c.tipFactor))
                                          : std::nullopt);
    EXPECT_EQ(PocketOf(pay), c.pocket);
    EXPECT_EQ(Managers::Game().FishCoin() - fish, c.fish);
  }
}

// The first tap lands on the limit of 100000 and still pays; the second finds the count already
// there, pays nothing and leaves the count alone.
TEST_F(StationPaymentTest, TheTapBonusPaysUpToTheLimitThenOnlySaysSo) {
  auto* spot = engine::GameObject::Create("TouchCoinSpawn");
  spot->transform().SetPosition({4, 6, 0});
  pay->_touchCoinSpawnPos = spot;
  const int32_t clicker = cauldron->ModelCookware().Clicker;
  // With a bonus of zero the paying and the refused tap would leave the same coins and the test
  // would prove nothing.
  ASSERT_GT(clicker, 0);
  Player()->Count_CookwareTouched = 99999;
  const BigNumber coins = Coins();

  pay->TouchToCoinBonus();
  EXPECT_EQ(Coins(), coins + BigNumber(clicker));
  EXPECT_EQ(Player()->Count_CookwareTouched, 100000);
  EXPECT_EQ(Earned("CookwareClicker"), 1);
  // The bonus text shows at once, above the spawn point, not through the sale queue.
  ASSERT_EQ(ActiveTexts().size(), 1u);
  EXPECT_EQ(MoneyText(ActiveTexts()[0]), TranslateHandler::GetPriceText(MoneyType::Coin, BigNumber(clicker)));
  // The text sits 3 units above the spawn point: y goes from 6 to 9 while x and z stay.
  EXPECT_EQ(ActiveTexts()[0]->transform().position(), (engine::Vector3{4, 9, 0}));
  EXPECT_EQ(pay->QueuedEffects(), 0u);
  EXPECT_TRUE(toast->messages.empty());

  pay->TouchToCoinBonus();
  EXPECT_EQ(Coins(), coins + BigNumber(clicker));
  EXPECT_EQ(Player()->Count_CookwareTouched, 100000);
  EXPECT_EQ(toast->messages, std::vector<std::string>{TranslateHandler::ReadText("Touch_Cookware_Limit")});
  // Still the text of the first tap: the refused one adds a toast message but no second money
  // text.
  EXPECT_EQ(ActiveTexts().size(), 1u);
}

TEST_F(StationPaymentTest, SalesWithinOneSecondShowTheirTextsOneSecondApartInOrder) {
  std::vector<std::string> expected;
  for (int32_t level = 1; level <= 3; ++level) {
    // A different station level for each sale gives each a different price, which is how the texts
    // are matched to their sales below.
    cauldron->ClientCookware()->CookwareLv = level;
    expected.push_back(TranslateHandler::GetPriceText(MoneyType::Coin, cauldron->FoodPrice()));
    engine::Random::Script({Above(0.1f), Above(0.1f), Above(0.03f), Above(0.1f), Above(0.1f)});
    pay->PerformPayment();
  }
  ASSERT_NE(expected[0], expected[1]);
  // No frame has run since the sales, so all three texts are still waiting.
  EXPECT_EQ(pay->QueuedEffects(), 3u);

  // Each text's first frame in use, by instance: a finished text may come back for a later sale.
  std::map<const MoneyTextUI*, bool> wasActive;
  std::vector<std::pair<std::string, double>> shown;
  const double start = engine::Time::timeAsDouble();
  // Three texts one second apart start at about 0, 1 and 2 s, so four seconds leave room for a
  // late or an extra one to be noticed.
  while (engine::Time::timeAsDouble() - start < 4) {
    RunFrames(1);
    for (MoneyTextUI* text : ActiveTexts())
      if (!wasActive[text]) shown.emplace_back(MoneyText(text), engine::Time::timeAsDouble() - start);
    // Every flag is cleared before the active ones are set again; otherwise a text that finished
    // and was reused would still look active and its second showing would be missed.
    for (auto& [text, active] : wasActive) active = false;
    for (MoneyTextUI* text : ActiveTexts()) wasActive[text] = true;
  }
  ASSERT_EQ(shown.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(shown[i].first, expected[i]);
  EXPECT_NEAR(shown[1].second - shown[0].second, 1.0, 0.05);
  EXPECT_NEAR(shown[2].second - shown[1].second, 1.0, 0.05);
  EXPECT_LT(shown[0].second, 0.05);
  // Each text rises for 1 s, fades for 0.5 s and is free again.
  RunFor(1.6);
  EXPECT_TRUE(ActiveTexts().empty());
}

TEST_F(StationPaymentTest, ADisabledHandlerKeepsItsQueueAndShowsItWhenEnabledAgain) {
  pay->SetEnabled(false);
  engine::Random::Script({Above(0.1f), Above(0.1f), Above(0.03f), Above(0.1f), Above(0.1f)});
  pay->PerformPayment();
  // Twice the one-second spacing, so an enabled handler would have shown the entry by now.
  RunFor(2);
  EXPECT_TRUE(ActiveTexts().empty());
  EXPECT_EQ(pay->QueuedEffects(), 1u);
  pay->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(ActiveTexts().size(), 1u);
  EXPECT_EQ(pay->QueuedEffects(), 0u);
}

// Entries queued directly bypass the sale: each call names only a quantity, and the item is picked
// and credited when its entry leaves the queue.
TEST_F(StationPaymentTest, QueuedPouchContentsShowTheItemAndGainItsQuantity) {
  Player()->Level = 3;
  const BigNumber pieces = Amount(Item("RecipePiece_02")->value);
  pay->EnqueueRecipePieceEffect(2);
  pay->EnqueueGiftItemEffect(1);
  // Drawn when the queue reaches them: the second of the two pieces open at level 3, the last gift.
  engine::Random::Script({0.99f, 0.99f});
  // One frame takes only the first entry, the recipe piece; the gift waits out the spacing, which
  // is why a single "SellFood" entry is expected here.
  RunFrames(1);
  ASSERT_EQ(ActiveTexts().size(), 1u);
  const MoneyTextUI* text = ActiveTexts()[0];
  EXPECT_TRUE(text->_itemImage->gameObject()->activeSelf());
  EXPECT_FALSE(text->_moneyTMP->gameObject()->activeSelf());
  EXPECT_EQ(text->_itemTMP->text(), "1");
  EXPECT_EQ(Amount(Item("RecipePiece_02")->value), pieces + BigNumber(2));
  EXPECT_EQ(Earned("SellFood"), 1);
  // Just over the one-second spacing, so the gift has been shown and credited as well.
  RunFor(1.05);
  const std::string lastGift = Tip_Pocket::GiftItemNames().back();
  EXPECT_EQ(Item(lastGift)->value, "1");
  EXPECT_EQ(pay->QueuedEffects(), 0u);
}

// Puts the meter and the text it writes on one object beside the station, so the tests can compare
// the running total with what the player reads.
class IncomeMeterTest : public PaymentSceneTest {
 protected:
  void SetUp() override {
    PaymentSceneTest::SetUp();
    auto* go = engine::GameObject::Create("CookwareValueMeter");
    label = go->AddComponent<engine::ui::Text>();
    meter = go->AddComponent<CookwareValueMeter>();
  }
  // All chances miss, so a sale brings its price and no drop that could blur the total.
  void Sale() {
    engine::Random::Script({Above(0.1f), Above(0.1f), Above(0.03f), Above(0.1f), Above(0.1f)});
    pay->PerformPayment();
  }
  engine::ui::Text* label = nullptr;
  CookwareValueMeter* meter = nullptr;
};

// The tap bonus, the collected tip of 500 and the plain gain of 70 all raise the player's coins,
// yet the total stays at one food price.
TEST_F(IncomeMeterTest, OnlySaleCoinsCount) {
  RunFrames(1);
  EXPECT_EQ(label->text(), TranslateHandler::ConvertValue(BigNumber(0)));
  Sale();
  pay->TouchToCoinBonus();
  pay->SpawnTip(BigNumber(500));
  pay->TipCoin()->Selected();
  Managers::Game().GainMoney(MoneyType::Coin, BigNumber(70), "Test");
  RunFrames(1);
  EXPECT_EQ(meter->Total(), cauldron->FoodPrice());
  EXPECT_EQ(label->text(), TranslateHandler::ConvertValue(cauldron->FoodPrice()));
}

TEST_F(IncomeMeterTest, ASalePaidExactlySixtySecondsAgoNoLongerCounts) {
  // Whole seconds and eighths stay exact on the simulated clock.
  engine().time.time = std::ceil(engine().time.time) + 64;
  // An eighth of a second has an exact binary form, so adding it frame after frame to a whole
  // number gathers no rounding error and the times below can be compared for equality.
  host().SetFrameDelta(0.125);
  // Taken before the first sale with no frame in between, so it is exactly the time at which the
  // 100 coins are recorded.
  const double paid = engine::Time::timeAsDouble();
  meter->AddCoins(BigNumber(100));
  RunFrames(1);
  meter->AddCoins(BigNumber(20));  // 0.125 s later
  const auto runUntil = [&](double age) {
    while (engine::Time::timeAsDouble() < paid + age) RunFrames(1);
    ASSERT_EQ(engine::Time::timeAsDouble(), paid + age);
  };
  // The last frame before the limit: the sales are 59.875 s and 59.75 s old and both count, 100 +
  // 20.
  runUntil(59.875);
  EXPECT_EQ(meter->Total(), BigNumber(120));
  runUntil(60);
  EXPECT_EQ(meter->Total(), BigNumber(20));  // the second sale is 59.875 s old
  EXPECT_EQ(label->text(), TranslateHandler::ConvertValue(BigNumber(20)));
  // The 20 coins now reach exactly 60 s and drop out too, leaving zero.
  runUntil(60.125);
  EXPECT_EQ(meter->Total(), BigNumber(0));
  EXPECT_EQ(label->text(), TranslateHandler::ConvertValue(BigNumber(0)));
}

}  // namespace
