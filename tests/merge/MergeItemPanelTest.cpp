// The item panel of the cafe screen: what it offers for an item, the uses of currency items (the
// diamond one through the server), selling and discarding.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "core/UIManager.h"
#include "core/hud/AttractedEffect.h"
#include "engine/particles/ParticleSystem.h"

#include "restaurant/payment/MoneyTextUI.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"

namespace {

using testing_support::DessertCafeTest;

// The handle is tested before it is read, so an unset button counts as not shown instead of being
// dereferenced.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

// Table test in which the position of a case is also its slot on the board: cases[i] lies in slot
// i, and the tap on slot i must bring up its texts and buttons.
TEST_F(DessertCafeTest, ThePanelOffersWhatTheItemAllows) {
  struct Case {
    const char* item;
    const char* name;
    const char* doc;
    bool sell, discard, use;
  };
  const Case cases[] = {
      {"Brown_10", "Cocoa Grand dessert (Lv.10)", "The best of its line: sell it for coffee beans.", true, false, false},
      {"Brown_04", "Cocoa Roll (Lv.4)", "Merge two equal items to make the next one.", false, true, false},
      {"FishCoin_02", "Fish coins (Lv.2)", "Merge two equal items to make the next one.", false, false, true},
      {"Diamond_05", "Diamonds (Lv.5)", "The best of its line: sell it for coffee beans.", false, false, true},
  };
  SetBoard({{0, cases[0].item}, {1, cases[1].item}, {2, cases[2].item}, {3, cases[3].item}});
  Open();
  // The bound is written by hand. A fifth case needs an entry in SetBoard() above and a new bound
  // here, or it is never tapped.
  for (int32_t i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    TapSlot(i);
    MergeItemInfoPanel& info = Info();
    EXPECT_TRUE(info.IsActivated()) << c.item;
    EXPECT_EQ(info._nameAndLevelTMP->text(), c.name) << c.item;
    EXPECT_EQ(info._docTMP->text(), c.doc) << c.item;
    EXPECT_EQ(Shown(info._sellBtn), c.sell) << c.item;
    EXPECT_EQ(Shown(info._discardBtn), c.discard) << c.item;
    EXPECT_EQ(Shown(info._useBtn), c.use) << c.item;
    EXPECT_TRUE(Cafe()->_mergeBoard->_aim->activeSelf());
  }
}

// Coin_03 stands for 3 minutes of income, so at 1200 a minute the use pays 3 * 1200 = 3600, which
// the floating text writes as 3.6a.
TEST_F(DessertCafeTest, ACoinItemGivesItsRewardInMinutesOfIncomeWithTheFloatingText) {
  IncomePerMinute(1200);
  SetBoard({{6, "Coin_03"}});
  Open();
  // Read after Open(), so that the difference below holds the use alone and nothing that the
  // opening may have paid.
  const engine::BigNumber before = Managers::Game().Coin();
  TapSlot(6);
  Info().OnUse();
  EXPECT_EQ(Managers::Game().Coin(), before + engine::BigNumber(3600));
  // The record is empty as soon as OnUse() returns, while the slot's view is checked one frame
  // later. Code that reads the view in the same call must not count on it.
  EXPECT_EQ(ItemAt(6), MergeItemType::None);
  RunFrames(1);
  EXPECT_FALSE(Cafe()->_mergeBoard->SlotViews()[6].item->gameObject()->activeSelf());
  EXPECT_TRUE(engine::GameObject::FindGlobal("UI_Coin")->activeSelf());
  std::vector<std::string> shown;
  engine::GameObject* content = Cafe()->_moneyTextContent.Get();
  // Gathers the texts of the active children alone. Hidden ones are passed over, so comparing the
  // whole vector proves that exactly one text is showing.
  for (std::size_t i = 0; i < content->transform().childCount(); ++i) {
    engine::GameObject* child = content->transform().GetChild(i)->gameObject();
    if (auto* money = child->GetComponent<MoneyTextUI>(); money && child->activeSelf()) shown.push_back(money->_moneyTMP->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"<sprite=0>3.6a"})) << "the item shows the amount over itself";
}

// The ledger starts at 500, so one accepted use gives 501. Had the second OnUse() got through as
// well, the balance would show a second grant.
TEST_F(DessertCafeTest, ADiamondItemAsksTheServerWithAnEmptiedBoardAndLeavesOnlyOnItsAnswer) {
  SetBoard({{12, "Diamond_01"}});
  Open();
  TapSlot(12);
  Info().OnUse();
  EXPECT_TRUE(Info().IsUsing());
  EXPECT_EQ(ItemAt(12), MergeItemType::Diamond_01) << "the item stays until the server has answered";
  Info().OnUse();  // a second use while the request runs
  // An assertion and not an expectation, since the balance and the stored rows below mean nothing
  // before the answer has come.
  ASSERT_TRUE(RunUntil([] { return ItemAt(12) == MergeItemType::None; }, 5));
  EXPECT_EQ(Ledger().Balance(account), 501) << "one grant of the row's reward";
  EXPECT_FALSE(Info().IsUsing());
  // Looks at what the server has stored: the board arrives there with slot 12 already empty. If
  // the grant were kept without that board, a reload could bring the item back after it was paid.
  const auto stored = server->store().LoadDumps(account, {"MergeBoard"});
  // The first dump is read right below, so the test has to stop here when there is none.
  ASSERT_EQ(stored.size(), 1u);
  for (const auto& row : ParseRecordRows<Json_Client_MergeBoard>(stored[0].data))
    if (row->Index == 12) {
      EXPECT_EQ(row->State, "Empty");
    }
  EXPECT_EQ(Managers::Data().Client_MergeBoard[12]->State, "Empty");
}

// A refusal leaves the item and the balance alone but locks the panel, for other items too.
// Closing and opening the screen is what lifts the lock here.
TEST_F(DessertCafeTest, ARefusedDiamondItemStaysAndThePanelTakesNoUseUntilTheScreenOpensAgain) {
  SetBoard({{12, "Diamond_01"}, {13, "Coin_01"}});
  // Taken by reference, because a copy would leave the table unchanged and the server would grant
  // the reward as usual.
  for (auto& row : Managers::Data().Model_MergeCurrencyList)
    if (row.CodeName == "Diamond_01") row.Index = 99;  // a row the server grants nothing for
  Open();
  TapSlot(12);
  Info().OnUse();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  // A few frames more, so that a late removal or grant would still show up in the checks below.
  RunFrames(5);
  EXPECT_EQ(ItemAt(12), MergeItemType::Diamond_01);
  EXPECT_EQ(Ledger().Balance(account), 500);
  TapSlot(13);
  // A coin item is used up within the call when the panel is free, with no server to wait for.
  // That it stays here shows the lock belongs to the panel and not to the diamond item.
  Info().OnUse();
  EXPECT_EQ(ItemAt(13), MergeItemType::Coin_01) << "the panel takes no use";
  Close();
  Open();
  TapSlot(13);
  Info().OnUse();
  EXPECT_EQ(ItemAt(13), MergeItemType::None) << "a new opening takes uses again";
}

// Energy_01 adds 5, so 98 becomes 103 and is not cut to the cap of 100. Above the cap the time
// keeper has nothing bound.
TEST_F(DessertCafeTest, AnEnergyItemLiftsTheEnergyAboveTheCapUntilTheNextOpening) {
  player().MergeEnergy = 98;
  SetBoard({{3, "Energy_01"}});
  Open();
  TapSlot(3);
  Info().OnUse();
  EXPECT_EQ(player().MergeEnergy, 103);
  EXPECT_EQ(Energy()._energyText->text(), "103/100");
  EXPECT_FALSE(Energy()._timeKeeper->HasBind());
}

TEST_F(DessertCafeTest, GainedBeansAndEnergyFlyToTheirCounters) {
  SetBoard({{3, "Energy_01"}, {4, "Brown_10"}});
  Open();
  // The wallet shoots whatever emitter the UI manager holds, so the test first makes sure by its
  // target that this one belongs to the open screen.
  auto* beans = Managers::UI().CoffeeBeansAttractedEffect.Get();
  ASSERT_NE(beans, nullptr) << "the screen's bean emitter is the one the wallet shoots";
  EXPECT_EQ(beans->_target.Get(), Cafe()->_uiCurrencies["Normal"]->FindChild("Icon"));
  AttractedEffect* energy = Energy()._effect.Get();
  ASSERT_NE(energy, nullptr);
  EXPECT_EQ(energy->_target.Get(), Energy()._icon->gameObject());

  // A sale pays beans: they fly to the bean counter.
  TapSlot(4);
  Info().OnSell();
  // A count of exactly 1 also shows that opening the screen did not set the emitter off.
  EXPECT_EQ(beans->_attractedEffect.Get()->playCount(), 1);
  // An energy item used: one icon flies to the oven.
  TapSlot(3);
  Info().OnUse();
  engine::ParticleSystem* icons = energy->_attractedEffect.Get();
  EXPECT_EQ(icons->playCount(), 1);
  EXPECT_FLOAT_EQ(icons->rateOverTime, 1);
}

// Runs the same sale on both kinds of board. The bean total taken at the start serves to the end,
// where it must still be 10 higher: the event's sale pays tokens and leaves the beans alone.
TEST_F(DessertCafeTest, SellingGivesTenBeansOnTheNormalBoardAndFiftyTokensOnAnEventBoard) {
  SetBoard({{0, "Brown_10"}, {1, "Brown_04"}});
  Open();
  const double beans = Managers::Game().CoffeeBeans();
  TapSlot(0);
  Info().OnSell();
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + 10);
  EXPECT_EQ(ItemAt(0), MergeItemType::None);
  // The sale closes the panel, so the discard below needs a tap of its own to bring it back.
  EXPECT_FALSE(Info().IsActivated());
  TapSlot(1);
  Info().OnDiscard();
  EXPECT_EQ(ItemAt(1), MergeItemType::None);
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + 10) << "a discard gives nothing";
  Close();

  const int64_t now = ServerTime::Now().ToUnixSeconds();
  // The event runs from 100 seconds ago to 100000 seconds ahead, so the present lies well inside
  // it for the whole test.
  AnnounceXmas(now - 100, now + 100000);
  auto event = Managers::MergeEvent().FindMergeEvent("Event_Xmas25");
  // All slots are emptied first, then slot 5 alone is filled, so that no starting item of the
  // event gets in the way. State and OwnedItem go together and have to be written as a pair.
  for (auto& slot : event->Client_MergeBoardList) {
    slot->State = "Empty";
    slot->OwnedItem = "None";
  }
  event->Client_MergeBoardList[5]->State = "Owned";
  event->Client_MergeBoardList[5]->OwnedItem = "Santa_10";
  const double tokens = event->MergeEventTokenValue;
  Open("Event_Xmas25");
  TapSlot(5);
  Info().OnSell();
  EXPECT_EQ(event->MergeEventTokenValue, tokens + 50);
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + 10);
}

}  // namespace
