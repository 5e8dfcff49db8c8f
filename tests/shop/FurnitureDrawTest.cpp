// The furniture draw of a set's details popup: the price is spent and the gacha experience gained
// at the tap, the furniture granted with the payment and shown at the reveal (twice with the
// bonus), a five-draw grants five with the new mark on the first of a repeat only, an early close
// still grants once, five free draws a day each wait 600 s, the fifth furniture ever offers package
// 2002 once, and a set with nothing to draw spends nothing.
#include "shop/SetPopupFixture.h"

#include <set>

#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/PopupHide.h"
#include "engine/random/Random.h"
#include "engine/ui/Text.h"
#include "shop/GachaBox.h"
#include "shop/furnituredraw/Box_ShopGacha.h"
#include "shop/furnituredraw/Popup_ShopGacha.h"
#include "shop/furnituredraw/ShopResultsBox.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "shop/furnituredraw/ShopGachaController.h"
#include "shop/furnituredraw/UI_GachaLevel.h"
#include "data/handlers/ShopDataHandler.h"
#include <fmt/format.h>
#include "state/GameManager.h"
#include "state/records/Json_Client_ShopFurnitureSlot.h"

namespace {

// Plays paid and free draws on the machine inside a set's details popup and follows each into the
// reveal popup. OpenMachine reaches the controller, Reveal looks up the current reveal, Held reads
// the quantity the player has, and Ticks moves the saved timers without running frames. A reveal
// has to be hidden, and given frames to finish, before the next draw. Every test starts with 10000
// fish coins, so a charge reads as 10000 less the price.
class FurnitureDrawTest : public testing_support::SetPopupTest {
 protected:
  void SetUp() override {
    SetPopupTest::SetUp();
    StandInPopup::Register("IAPOpen");
    Managers::Game().SetFishCoin(10000);
  }
  // Gives null when the popup does not open or the controller's path is not found in it, so
  // callers assert before use.
  ShopGachaController* OpenMachine(int setKind) {
    Popup_Shop_FurnitureSetLearnMore* popup = OpenSet(Slot(setKind));
    if (!popup) return nullptr;
    engine::Transform* t = popup->transform().Find("Container/ShopGachaController");
    return t ? t->gameObject()->GetComponent<ShopGachaController>() : nullptr;
  }
  static Popup_ShopGacha* Reveal() {
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_ShopGacha");
    return popup ? popup->GetComponent<Popup_ShopGacha>() : nullptr;
  }
  static int Held(const std::string& name) {
    // No record means the player never had the piece, which counts as 0.
    const auto record = DataFinder::Furniture().FindClientFurnitureBy(name, false);
    return record ? record->TotalQty : 0;
  }
  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  // Seconds of the saved timers.
  static void Ticks(int n) {
    // Each Invoke stands for one second, so a wait of minutes passes within a single frame.
    for (int i = 0; i < n; ++i) Managers::Time().ePeriodicUpdate.Invoke();
  }
};

TEST_F(FurnitureDrawTest, ASingleDrawSpendsAtTheTapAndGrantsAtTheRevealTwiceWithTheBonus) {
  ShopGachaController* machine = OpenMachine(kSunflowerSet);
  ASSERT_NE(machine, nullptr);
  ASSERT_TRUE(machine->SingleFurniture);
  EXPECT_EQ(machine->_oneDrawingPriceTMP->text(), TranslateHandler::GetPriceText(MoneyType::FishCoin, engine::BigNumber(150)));
  // Kept as a copy, because the checks run after the draw, when the machine may already hold
  // another piece.
  const std::string drawn = machine->SingleFurniture->CodeName;
  const int expBefore = Player().GachaExp;
  engine::Random::Script({0.0f});  // the bonus roll: 0 gives the bonus at any rate
  machine->OnDrawFurniture();
  machine->OnDrawFurniture();  // the reveal is on its way: no second charge
  EXPECT_TRUE(machine->IsDraw);
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 10000 - 150);
  // GachaExp can fall when a draw raises the level, so each level above 3 is counted back as 1000.
  // If a level took 1000, going from 900 at level 3 to 50 at level 4 would give 50 + 1000, which
  // meets 900 + 150.
  EXPECT_GE(Player().GachaExp + (Player().GachaLevel - 3) * 1000, expBefore + 150);
  // One draw counts once, though the bonus made it two pieces.
  EXPECT_EQ(Player().Count_FurnitureDraw, 1);
  EXPECT_EQ(Held(drawn), 2) << "granted with the payment, so a quit or a crash while the box opens keeps it";
  Popup_ShopGacha* reveal = Reveal();
  ASSERT_NE(reveal, nullptr);
  ASSERT_NE(reveal->_resultsBox, nullptr);
  const engine::ui::Image* closedBox = reveal->_resultsBox->_image.Get();
  ASSERT_NE(closedBox, nullptr);
  EXPECT_FLOAT_EQ(closedBox->color.a, 1) << "the box stands closed while it opens";
  // Waits out the delay, the entry and the opening, with a tenth of a second to spare.
  RunFor(GachaBox::kEnterDelay + 0.5 + GachaBox::kOpenSeconds + 0.1);
  EXPECT_TRUE(reveal->_resultsBox->_boxEffect->isPlaying()) << "its opening ended: the effect plays";
  RunFor(ShopResultsBox::kFadeSeconds + 0.1);
  EXPECT_FLOAT_EQ(closedBox->color.a, 0) << "and the box has faded";
  ASSERT_EQ(reveal->Boxes().size(), 1u);
  EXPECT_EQ(Held(drawn), 2);
  EXPECT_TRUE(reveal->Boxes()[0]->HasBonus());
  // The piece is already held twice by now, so the new mark cannot rest on the quantity at the
  // time of the reveal.
  EXPECT_TRUE(reveal->Boxes()[0]->IsNew());
  reveal->Hide();
  RunFrames(3);
  EXPECT_FALSE(machine->IsDraw);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("ShopGacha"));
}

TEST_F(FurnitureDrawTest, ABackKeyDuringTheBoxGrantsTheFiveOnceWithTheNewMarkOnTheFirstOfARepeat) {
  ShopGachaController* machine = OpenMachine(1);  // three pieces to draw below gacha level 3
  ASSERT_NE(machine, nullptr);
  SetGachaLevel(1);
  // The level was changed after the popup opened, so the draw list has to be built again for level
  // 1.
  machine->Setup();
  const std::vector<Json_Model_Furniture> five = machine->FurnitureList();
  ASSERT_EQ(five.size(), 5u) << "fewer than five pieces still fill the five-draw";
  engine::Random::Script({1, 1, 1, 1, 1});  // no bonus
  // Whatever the name says, this draws the five pieces of FurnitureList, for 500 together.
  machine->OnDrawFurnitureTenTimes();
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 10000 - 500);
  Popup_ShopGacha* reveal = Reveal();
  ASSERT_NE(reveal, nullptr);
  // The close below is early only while this holds.
  ASSERT_TRUE(reveal->RevealPending());
  reveal->Hider()->Hide();
  ASSERT_EQ(reveal->Boxes().size(), 5u);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < five.size(); ++i) {
    EXPECT_EQ(reveal->Boxes()[i]->Data().CodeName, five[i].CodeName);
    // The insert succeeds for the first piece of a code only: drawn as A, B, A, C, B, the marks
    // must be yes, yes, no, yes, no.
    EXPECT_EQ(reveal->Boxes()[i]->IsNew(), seen.insert(five[i].CodeName).second) << i;
  }
  for (const std::string& name : seen) {
    int copies = 0;
    for (const auto& f : five) copies += f.CodeName == name;
    EXPECT_EQ(Held(name), copies) << name;
  }
  // Long enough for the box's delayed steps to come due, had the early close left them running.
  RunFor(6);
  EXPECT_EQ(Player().Count_FurnitureDraw, 5);
  for (const std::string& name : seen) EXPECT_LE(Held(name), 5) << "granted once";
}

TEST_F(FurnitureDrawTest, FiveFreeDrawsADayEachFollowedByTheWait) {
  ShopGachaController* machine = OpenMachine(kSunflowerSet);
  ASSERT_NE(machine, nullptr);
  auto slot = DataFinder::Furniture().FindClientShopFurnitureSlotIdxBy(Slot(kSunflowerSet).Index);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(machine->_countTMP->text(), "5 / 5");
  ASSERT_TRUE(machine->_adsBtn->activeSelf()) << "a set of kind 5 asks for an advert";
  for (int draw = 1; draw <= 5; ++draw) {
    SCOPED_TRACE(draw);
    // Called directly, as if an advert had just played to its end.
    machine->CompleteAD();
    EXPECT_EQ(slot->AD_Count, 5 - draw);
    EXPECT_FALSE(machine->_adsBtn->activeSelf());
    EXPECT_TRUE(machine->_timer->activeSelf());
    // The reveal must be fully shown before it is hidden again.
    RunFrames(PopupFacility::kShowFrames + 2);
    Reveal()->Hide();
    RunFrames(3);
    EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 10000) << "free";
    // With a wait of 600 this stops at 590, and the 12 ticks below reach 602, just past the end.
    Ticks(ShopGachaController::kCoolDown - 10);
    EXPECT_FALSE(machine->_adsBtn->activeSelf()) << "still cooling down";
    Ticks(12);
    // After the fifth draw the wait ends as well, but nothing is left, so the button stays hidden.
    if (draw < 5) {
      EXPECT_TRUE(machine->_adsBtn->activeSelf());
    }
  }
  EXPECT_EQ(machine->_countTMP->text(), TranslateHandler::ReadText("Shop_Furniture_Soldout"));
  EXPECT_FALSE(machine->_adsBtn->activeSelf());
  EXPECT_TRUE(machine->_timer->activeSelf()) << "sold out shows the time to the daily reset";
}

TEST_F(FurnitureDrawTest, TheFifthFurnitureEverOffersPackageTwoThousandTwoOnce) {
  ShopGachaController* machine = OpenMachine(kSunflowerSet);
  ASSERT_NE(machine, nullptr);
  // The draws count from 0, so draw 4 is the fifth; the sixth is there to show that no second
  // offer follows.
  for (int draw = 0; draw < 6; ++draw) {
    machine->OnDrawFurniture();
    ASSERT_NE(Reveal(), nullptr);
    RunFrames(PopupFacility::kShowFrames + 2);
    Reveal()->Hide();
    // The offer is looked for after the reveal has had its frames to close.
    RunFrames(PopupFacility::kHideFrames + 2);
    StandInPopup* offer = StandInPopup::Find("IAPOpen");
    EXPECT_EQ(offer != nullptr && !offer->initCalls.empty(), draw >= 4) << draw;
    if (offer) {
      EXPECT_LE(offer->initCalls.size(), 1u);
    }
  }
  EXPECT_TRUE(Player().IAP_Open_FurnitureDraw);
}

TEST_F(FurnitureDrawTest, WhatADrawMayGiveFollowsTheCategoryAndTheGachaLevel) {
  // Categories 0, 1, 6 and 7 are left out even at level 5, 2 and 3 are allowed from level 1, and 4
  // and 5 need level 3.
  const struct {
    int category, level;
    bool excluded;
  } cases[] = {{0, 5, true}, {1, 5, true}, {6, 5, true}, {7, 5, true}, {2, 1, false}, {3, 1, false},
               {4, 2, true}, {5, 2, true}, {4, 3, false}, {5, 3, false}};
  for (const auto& c : cases) {
    // The check takes the row alone and reads the level from the player, so the level has to be
    // set first.
    SetGachaLevel(c.level);
    Json_Model_Furniture row;
    row.Category = c.category;
    EXPECT_EQ(ShopGachaController::IsCannotBeIncluded(row), c.excluded) << c.category << " at " << c.level;
  }
  // A set with nothing to draw refuses before any charge.
  ShopGachaController* machine = OpenMachine(kSunflowerSet);
  ASSERT_NE(machine, nullptr);
  Json_Model_ShopFurnitureSlot empty = Slot(kSunflowerSet);
  // The rest of the slot, its price included, stays as it was, so the refusal comes from the set's
  // contents.
  empty.Set_Kind = 8;  // a house only
  machine->Init(empty);
  EXPECT_FALSE(machine->SingleFurniture);
  machine->OnDrawFurniture();
  machine->OnDrawFurnitureTenTimes();
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 10000);
  EXPECT_EQ(Reveal(), nullptr);

  // A slot without a price sells no paid draw: nothing spent, nothing revealed, no experience.
  Json_Model_ShopFurnitureSlot unpriced = Slot(kSunflowerSet);
  unpriced.Price = 0;
  machine->Init(unpriced);
  // A piece is there to draw, so here the refusal can come only from the missing price.
  ASSERT_TRUE(machine->SingleFurniture);
  const int expBefore = Player().GachaExp;
  machine->OnDrawFurniture();
  machine->OnDrawFurnitureTenTimes();
  EXPECT_DOUBLE_EQ(Managers::Game().FishCoin(), 10000);
  EXPECT_EQ(Player().GachaExp, expBefore);
  EXPECT_FALSE(machine->IsDraw);
  EXPECT_EQ(Reveal(), nullptr);
}

TEST_F(FurnitureDrawTest, TheGachaLevelShowsTheExperienceTowardTheNextLevelAndFollowsADraw) {
  Player().GachaExp = 0;
  SetGachaLevel(10);
  Popup_Shop_FurnitureSetLearnMore* popup = OpenSet(Slot(kSunflowerSet));
  ASSERT_NE(popup, nullptr);
  auto* level = popup->_gachaLevelUI->GetComponent<UI_GachaLevel>();
  ASSERT_NE(level, nullptr);
  const int next = DataFinder::Shop().FindGachaLevelBy(11).Exp;
  // A single draw gains 150, so a higher threshold keeps the player at level 10 and the text at
  // 150 over the same number.
  ASSERT_GT(next, 150);
  EXPECT_EQ(level->_levelTMP->text(), "Lv.10");
  EXPECT_EQ(level->_expTMP->text(), fmt::format("0/{0}", next));
  popup->transform().Find("Container/ShopGachaController")->gameObject()->GetComponent<ShopGachaController>()->OnDrawFurniture();
  EXPECT_EQ(level->_expTMP->text(), fmt::format("150/{0}", next)) << "redrawn at the gain";
  EXPECT_FLOAT_EQ(level->_progressFill->fillAmount, 150.0f / static_cast<float>(next));
  // With N rows in the table the level becomes N + 1, for which the display has no next threshold
  // to show.
  SetGachaLevel(static_cast<int>(Managers::Data().Model_GachaLevelList.size()) + 1);
  // Called by hand after the level is set, whereas the draw above redrew the display by itself.
  level->UpdateLevelUI();
  EXPECT_EQ(level->_expTMP->text(), "MAX");
  EXPECT_FLOAT_EQ(level->_progressFill->fillAmount, 1);
}

}  // namespace
