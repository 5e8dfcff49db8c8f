// The merge energy: the catch-up of the shared recharge timer when the screen opens, items made by
// the energy button, the energy popup's diamond purchase (one request per purchase) and adverts,
// and the town counter over the cafe host.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "merge/popups/Popup_MergeEnergy.h"
#include "merge/ui/MergeEnergyMath.h"
#include "engine/ui/Graphic.h"
#include "state/ReadWriteJsonData.h"

namespace {

using testing_support::DessertCafeTest;

// Checks the energy catch-up arithmetic by itself, then the cafe screen's energy button, its popup
// and the town counter on a running fixture. A typical path sets the player's energy, opens the
// screen, taps with OnSelected and, at zero energy, waits for the popup. EnergyPopup gives null
// while the popup is absent or inactive, so tests can poll it for both opening and closing. A
// purchase is answered by the server and has to be awaited, whereas an advert's reward is there as
// soon as CompleteAD returns.
Popup_MergeEnergy* EnergyPopup() {
  engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_MergeEnergy");
  return popup && popup->activeInHierarchy() ? popup->GetComponent<Popup_MergeEnergy>() : nullptr;
}

// The energy popup opened by a tap at no energy, handed its counter.

TEST(MergeEnergyMathTest, WholeIntervalsBecomePointsUpToTheCap) {
  struct Case {
    int32_t energy, saved, energyAfter, savedAfter;
  };
  // 400 s is two intervals of 180 with 40 left, so 50 becomes 52 and keeps 40. From 98 the same
  // time reaches the cap and the remainder is dropped. 179 s earns nothing but is kept, and energy
  // already above the cap, 104, is neither raised nor cut.
  for (const Case c : {Case{50, 400, 52, 40}, Case{98, 400, 100, 0}, Case{10, 100000, 100, 0}, Case{0, 179, 0, 179},
                       Case{100, 50, 100, 0}, Case{104, 500, 104, 0}}) {
    const MergeEnergyCatchUp next = ApplyMergeEnergyTime(c.energy, c.saved, 100, 180);
    EXPECT_EQ(next.energy, c.energyAfter) << c.energy << " + " << c.saved << " s";
    EXPECT_EQ(next.savedTime, c.savedAfter) << c.energy << " + " << c.saved << " s";
  }
}

TEST_F(DessertCafeTest, OpeningCreditsTheTimeAwayAndShowsTheTimeToTheNextPoint) {
  struct Case {
    int32_t energy;
    double away;
    int32_t energyAfter;
    bool bound;
    const char* timeText;  // null: hidden
  };
  // After 400 s, 40 s of the next interval have passed, leaving 140 s, shown as 2m 20s. At the cap
  // there is nothing to wait for: no timer is bound and the label is hidden.
  for (const Case c : {Case{50, 400, 52, true, "2m 20s"}, Case{98, 400, 100, false, nullptr}}) {
    player().MergeEnergy = c.energy;
    SetRecharge(0, c.away);
    Open();
    EXPECT_EQ(player().MergeEnergy, c.energyAfter) << c.energy;
    EXPECT_EQ(Energy()._timeKeeper->HasBind(), c.bound) << c.energy;
    EXPECT_EQ(Energy()._energyText->text(), std::to_string(c.energyAfter) + "/100");
    EXPECT_EQ(Energy()._timeTMP->gameObject()->activeSelf(), c.timeText != nullptr) << c.energy;
    if (c.timeText) {
      EXPECT_EQ(Energy()._timeTMP->text(), c.timeText) << c.energy;
    }
    // The credit is given on opening, so the screen must close before the next case can be tried.
    Close();
  }
}

TEST_F(DessertCafeTest, AnOpeningAboveTheCapDropsToTheCapAndZeroShowsThePlainFormat) {
  // The catch-up arithmetic leaves energy above the cap as it is, so lowering 103 to 100 is the
  // opening's own doing.
  player().MergeEnergy = 103;
  Open();
  EXPECT_EQ(player().MergeEnergy, 100);
  Close();
  player().MergeEnergy = 0;
  Open();
  EXPECT_EQ(Energy()._energyText->text(), "0/100") << "the dimmed look comes only from spending the last point";
}

TEST_F(DessertCafeTest, ATapSpendsAPointOnAnItemInTheFirstEmptySlotAndBindsTheRecharge) {
  // Slot 0 is taken, which makes slot 1 the first empty one.
  SetBoard({{0, "Brown_01"}});
  player().MergeEnergy = 100;
  Open();
  // A full counter has no timer; the tap that takes it from 100 to 99 is what binds one.
  EXPECT_FALSE(Energy()._timeKeeper->HasBind());
  Energy().OnSelected();
  EXPECT_NE(ItemAt(1), MergeItemType::None);
  EXPECT_EQ(player().MergeEnergy, 99);
  EXPECT_TRUE(Energy()._timeKeeper->HasBind());
  EXPECT_EQ(Recharge()->CodeName, "MergeEnergyRecharge");
  // The last point spent: the dimmed look; a gain restores the plain one.
  player().MergeEnergy = 1;
  Energy().OnSelected();
  // The colour markup surrounds the number alone, and the icon is greyed along with it.
  EXPECT_EQ(Energy()._energyText->text(), "<color=#FF8080>0</color>/100");
  EXPECT_EQ(Energy()._icon->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
  Energy().AddEnergy(5);
  EXPECT_EQ(Energy()._energyText->text(), "5/100");
  EXPECT_EQ(Energy()._icon->color, engine::Color(1, 1, 1, 1));
}

TEST_F(DessertCafeTest, AFullBoardOpensTheEnergyPopupAtZeroAndShowsTheToastOtherwise) {
  FillBoard();
  player().MergeEnergy = 3;
  Open();
  Energy().OnSelected();
  // A refused tap costs nothing: the full board is noticed before a point is spent.
  EXPECT_EQ(player().MergeEnergy, 3);
  EXPECT_EQ(Toast(), "The board is full.");
  // The popup takes frames to appear, so its absence is checked after giving it time.
  RunFrames(10);
  EXPECT_EQ(EnergyPopup(), nullptr);

  player().MergeEnergy = 0;
  Energy().OnSelected();
  // The popup can be active before it has been handed its counter, so the wait covers both; its
  // fields are read after that.
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2)) << "the energy test comes before the board's";
  EXPECT_EQ(EnergyPopup()->_priceTMP->text(), "<sprite=1>30");
  EXPECT_EQ(EnergyPopup()->_energyValueTMP->text(), "+30");
}

TEST_F(DessertCafeTest, BuyingSendsOneRequestWhoseDumpHoldsTheEnergyAndGivesThirty) {
  player().MergeEnergy = 0;
  Open();
  Energy().OnSelected();
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2));
  Popup_MergeEnergy* popup = EnergyPopup();
  popup->OnPurchase();
  EXPECT_TRUE(popup->IsPurchasing());
  // The first request still holds the purchasing flag, so this tap must not send another. Two
  // charges of 30 would leave 440 of the 500 diamonds instead of 470.
  popup->OnPurchase();  // a second tap while the answer is awaited
  EXPECT_EQ(player().MergeEnergy, 0) << "nothing changes before the server answers";
  ASSERT_TRUE(RunUntil([this] { return player().MergeEnergy == 30; }, 5));
  EXPECT_EQ(Ledger().Balance(account), 470) << "one charge";
  // The client's own cash is awaited separately from the server's ledger.
  EXPECT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 470; }, 5));
  const auto stored = server->store().LoadDumps(account, {"Player"});
  ASSERT_EQ(stored.size(), 1u);
  // The server's stored player row already holds the 30 points, so the charge and the energy it
  // paid for are both on record there.
  EXPECT_EQ(ParseRecordRows<Json_Client_Player>(stored[0].data).front()->MergeEnergy, 30);
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() == nullptr; }, 2)) << "the popup closes";
  EXPECT_EQ(Energy()._energyText->text(), "30/100");
}

TEST_F(DessertCafeTest, ARefusedPurchaseChangesNothingAndAllowsANewOne) {
  player().MergeEnergy = 0;
  Open();
  Energy().OnSelected();
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2));
  // The ledger holds less than the price of 30, while the client's stale balance lets the request
  // go out. The refusal therefore comes from the server.
  ASSERT_TRUE(Ledger().SetBalance(account, 10));  // spent elsewhere: the client still believes in 500
  EnergyPopup()->OnPurchase();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  // A few more frames give a late change of energy the chance to show up.
  RunFrames(5);
  EXPECT_EQ(player().MergeEnergy, 0);
  ASSERT_NE(EnergyPopup(), nullptr);
  EXPECT_FALSE(EnergyPopup()->IsPurchasing()) << "the next tap may ask again";
}

TEST_F(DessertCafeTest, TheFifthAdvertOfTheDayLeavesNoneAndTheNextOpeningShowsZeroOfFive) {
  player().MergeEnergy = 0;
  // The field counts the adverts left, not those watched: 1 shows as 1/5, and completing that one
  // brings it to 0.
  player().DessertCage_ChargeEnergeCount = 1;
  Open();
  Energy().OnSelected();
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2));
  EXPECT_EQ(EnergyPopup()->_adCountTMP->text(), "1/5");
  EXPECT_TRUE(EnergyPopup()->_adIcon->activeSelf());
  EnergyPopup()->CompleteAD();
  EXPECT_EQ(player().DessertCage_ChargeEnergeCount, 0);
  EXPECT_EQ(player().MergeEnergy, 30);
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() == nullptr; }, 2));

  // The reward left 30 points, and with points in hand a tap would not open the popup, so the
  // energy goes back to zero.
  player().MergeEnergy = 0;
  Energy().OnSelected();
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2));
  EXPECT_EQ(EnergyPopup()->_adCountTMP->text(), "0/5");
  EXPECT_EQ(EnergyPopup()->_adBtn->sprite, EnergyPopup()->_buttonSprites[0]);
  EXPECT_FALSE(EnergyPopup()->_adIcon->activeSelf());
}

TEST_F(DessertCafeTest, TheTownCounterTakesOverTheTimerWhenTheScreenCloses) {
  // Energy below the cap keeps the recharge running, which the count below relies on.
  player().MergeEnergy = 50;
  Open();
  Close();
  auto* label = engine::GameObject::FindGlobal("UI_DessertCafeEnergy")->transform().Find("Txt_Energy")->gameObject();
  EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text(), "50/100");
  const int32_t before = Recharge()->SavedTime;
  // The extra 0.05 s carries the run safely past the third whole second without reaching a fourth.
  RunFor(3.05);
  EXPECT_EQ(Recharge()->SavedTime, before + 3) << "the town counter counts the shared entry";
}

}  // namespace

namespace {

TEST_F(DessertCafeTest, EnergyBoughtWhileTheScreenCloseIsKept) {
  player().MergeEnergy = 0;
  Open();
  Energy().OnSelected();
  ASSERT_TRUE(RunUntil([] { return EnergyPopup() && EnergyPopup()->_mergeEnergy; }, 2));
  EnergyPopup()->OnPurchase();
  // The request is already out when its popup and the screen disappear, so the answer must be
  // applied without either of them.
  Managers::UI().ForcedHideAllPopup();  // the screens go before the answer comes
  // With no popup left to watch, the charged cash, 500 - 30 = 470, is the sign that the answer has
  // arrived.
  ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == 470; }, 5));
  RunFrames(5);
  EXPECT_EQ(player().MergeEnergy, 30);
}

}  // namespace
