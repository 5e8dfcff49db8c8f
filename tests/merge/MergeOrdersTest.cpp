// The order column of the cafe screen: cards by board level, the first order, completing on the
// normal and the event board, rerolling across a closed game and the advert skip.
#include <gtest/gtest.h>

#include <vector>

#include "merge/DessertCafeFixture.h"

#include "engine/random/Random.h"
#include "merge/popups/Popup_MergeMissionAds.h"
#include "merge/ui/MergeMissionItem.h"
#include "missions/MissionManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"

namespace {

using testing_support::DessertCafeTest;

// Names come in the order of the card's items, so comparing the vectors checks the order as well.
std::vector<std::string> Wanted(MergeMission& card) {
  std::vector<std::string> names;
  for (MergeMissionItem* item : card.Items()) names.emplace_back(MergeItemTypeName(item->Type()));
  return names;
}

// Takes the levels on both sides of the steps: 2 and 3, 5 and 6, 10 and 11. An off-by-one in a
// limit would show up here.
TEST(MergeOrderCountTest, CardsGrowWithTheBoardLevel) {
  for (const auto& [level, cards] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {20, 4}})
    EXPECT_EQ(MergeMissionView::MissionQtyForLevel(level), cards) << level;
}

TEST_F(DessertCafeTest, TheFirstOrderWantsBrownThreeAndGreenOneAndTheColumnFollowsTheLevel) {
  player().MergeLevel = 6;
  // Set before Open(), since the orders are drawn while the screen opens. A draw of 0.9 makes a
  // plain order, 0.1 in the next test a special one.
  engine::Random::Script(std::vector<float>(200, 0.9f));  // not special, whatever draws come first
  Open();
  ASSERT_EQ(Orders().ActiveMissions().size(), 3u);
  MergeMission& first = *Orders().TutorialMission();
  EXPECT_EQ(Wanted(first), (std::vector<std::string>{"Brown_03", "Green_01"}));
  EXPECT_EQ(first.RewardValue(), 4);
  // Read from the saved record and not from the card, so the draw has to reach the save without
  // any further step.
  EXPECT_EQ(Managers::Data().Client_MergeMission[0]->Item_01, "Brown_03") << "saved at once";
  for (MergeMission* card : Orders().ActiveMissions()) EXPECT_FALSE(card->Items().empty());
}

// The plain first order pays 4, so the special one pays 3 * 4 = 12. The mark is kept in the record
// as well.
TEST_F(DessertCafeTest, ASpecialFirstOrderPaysThreeTimes) {
  // Every draw for a while, since the town's own draws before the board's loading vary in number.
  engine::Random::Script(std::vector<float>(200, 0.1f));
  Open();
  EXPECT_EQ(Orders().TutorialMission()->RewardValue(), 12);
  EXPECT_TRUE(Managers::Data().Client_MergeMission[0]->IsSpecial);
}

// One Red_02 may serve one of the two wishes only. If the wishes were checked one by one against
// the whole board, both would look fulfilled with a single item.
TEST_F(DessertCafeTest, TwoEqualWantedItemsNeedTwoOnTheBoard) {
  // A reference into the save: an order written here before Open() is the one the card shows, and
  // no new one is drawn.
  auto& row = *Managers::Data().Client_MergeMission[0];
  row.Item_01 = "Red_02";
  row.Item_02 = "Red_02";
  row.CharacterName = "Celeb_001";
  SetBoard({{7, "Red_02"}});
  Open();
  MergeMission& card = *Orders().TutorialMission();
  EXPECT_TRUE(card.Items()[0]->IsCompletable());
  EXPECT_FALSE(card.Items()[1]->IsCompletable());
  EXPECT_FALSE(card.CompleteBtn()->activeSelf());
  Board().PullMergeItem("Red_02");
  // The card learns of board changes through this event, raised here by hand after the second
  // Red_02 was added.
  ObserverManager::Raise(Managers::Observer().eMergeItemChanged);
  EXPECT_TRUE(card.IsCompletable());
  EXPECT_TRUE(card.CompleteBtn()->activeSelf());
}

TEST_F(DessertCafeTest, CompletingPaysBeansTakesTheItemsReportsOnceAndMovesTheCardToTheEnd) {
  // Level 3 gives two cards. With a single one the front and the end of the column would be the
  // same and the move could not be seen.
  player().MergeLevel = 3;
  auto& row = *Managers::Data().Client_MergeMission[0];
  row.Item_01 = "Red_04";
  row.Item_02 = "Green_05";
  row.IsSpecial = false;
  row.CharacterName = "NPC_002";
  SetBoard({{2, "Red_04"}, {8, "Green_05"}, {9, "Green_05"}});
  std::vector<std::string> reports;
  // The handler is registered under this and writes into the local vector, so it is removed at the
  // end; a later report would otherwise write to a vector that is gone.
  Managers::Mission().eMissionProgressReported.Add(this, [&](std::string key, int32_t count) {
    if (key == "Merge_Mission_Clear") reports.push_back(key + ":" + std::to_string(count));
  });
  Open();
  const double beans = Managers::Game().CoffeeBeans();
  MergeMission& card = *Orders().TutorialMission();
  ASSERT_EQ(Orders().ActiveMissions().front(), &card);
  ASSERT_TRUE(card.IsCompletable());
  card.OnCompleteButtonClicked();
  // By now the card holds a new order. The 9 beans, the single report and the Green_05 left in
  // slot 9 all show that the second tap was not counted.
  card.OnCompleteButtonClicked();  // a second tap does nothing
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans + 9);
  EXPECT_EQ(ItemAt(2), MergeItemType::None);
  EXPECT_EQ(ItemAt(8), MergeItemType::None);
  EXPECT_EQ(ItemAt(9), MergeItemType::Green_05) << "one of each";
  EXPECT_EQ(reports, (std::vector<std::string>{"Merge_Mission_Clear:1"}));
  EXPECT_EQ(Orders().ActiveMissions().back(), &card) << "the new order shows at the end";
  EXPECT_NE(Wanted(card), (std::vector<std::string>{"Red_04", "Green_05"}));
  EXPECT_EQ(row.Item_01, Wanted(card)[0]) << "the new order is saved";
  Managers::Mission().eMissionProgressReported.Remove(this);
}

TEST_F(DessertCafeTest, CompletingOnTheEventBoardPaysTokensWithTheEventsCause) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 100000);
  auto event = Managers::MergeEvent().FindMergeEvent("Event_Xmas25");
  // An order for one item: the second name is left empty. The flags below are cleared because a
  // special order pays more and a rerolling one hides its card, and the test wants the plain 2
  // tokens.
  event->Client_MergeMissionList[0]->Item_01 = "Santa_02";
  event->Client_MergeMissionList[0]->Item_02 = "";
  event->Client_MergeMissionList[0]->IsSpecial = false;
  event->Client_MergeMissionList[0]->IsReroll = false;
  for (auto& slot : event->Client_MergeBoardList) {
    slot->State = "Empty";
    slot->OwnedItem = "None";
  }
  event->Client_MergeBoardList[4]->State = "Owned";
  event->Client_MergeBoardList[4]->OwnedItem = "Santa_02";
  // The audit lines are shared, so they are emptied first and a matching line can only come from
  // what happens after this.
  ServerManager::ClearAuditLines();
  const double beans = Managers::Game().CoffeeBeans();
  const double tokens = event->MergeEventTokenValue;
  Open("Event_Xmas25");
  MergeMission& card = *Orders().TutorialMission();
  ASSERT_TRUE(card.IsCompletable());
  card.OnCompleteButtonClicked();
  EXPECT_EQ(event->MergeEventTokenValue, tokens + 2);
  EXPECT_EQ(Managers::Game().CoffeeBeans(), beans);
  bool found = false;
  // Type and cause have to be in the same line. The whole list is searched, since the completion
  // need not write the first or the only one.
  for (const auto& line : ServerManager::AuditLines())
    if (line.type == "eventtoken_earn" && line.data.find("Event_Xmas25_MergeMissionClear") != std::string::npos) found = true;
  EXPECT_TRUE(found);
}

TEST_F(DessertCafeTest, ARerollHidesTheCardNineHundredSecondsAcrossAClosedGame) {
  Open();
  MergeMission& card = *Orders().TutorialMission();
  card.StartReroll();
  EXPECT_TRUE(card.Data()->IsReroll);
  EXPECT_TRUE(card._rerollPanel->activeSelf());
  EXPECT_FALSE(card._missionPanel->activeSelf());
  EXPECT_FALSE(card.Data()->Item_01.empty()) << "the new order is drawn and saved behind the wait";
  Close();
  // 1200 seconds is 300 more than the wait of 900, so it ran out while the screen was closed. The
  // end must therefore follow from a saved time and not from a countdown of the open screen.
  engine::Engine::Get().clock.AdvanceSeconds(1200);  // the game closed from 10:00 to 10:20
  Open();
  RunFor(1.1);
  // Looked up again after the new opening, because the card from before Close() need not be the
  // one now on the screen.
  MergeMission& again = *Orders().TutorialMission();
  EXPECT_FALSE(again.Data()->IsReroll);
  EXPECT_TRUE(again._missionPanel->activeSelf());
}

TEST_F(DessertCafeTest, AnAdvertSkipEndsTheWaitWithinASecond) {
  player().MergeMissionADCount = 3;
  Open();
  MergeMission& card = *Orders().TutorialMission();
  card.StartReroll();
  RunFor(2);
  // Two seconds in, the wait still holds. This shows that it is the advert that ends it further
  // down and not the time passing.
  ASSERT_TRUE(card.Data()->IsReroll);
  card.OnShowAdsButtonClicked();
  // Looks the popup up afresh at each call and gives null while it is missing or hidden, so it can
  // be polled during the opening.
  auto ads = [] {
    engine::GameObject* popup = Managers::UI().Popups().Instance("Popup_MergeMissionAds");
    return popup && popup->activeInHierarchy() ? popup->GetComponent<Popup_MergeMissionAds>() : nullptr;
  };
  // Waits for the popup's target card too, since the advert's reward needs to know whose wait to
  // end.
  ASSERT_TRUE(RunUntil([&] { return ads() && ads()->_targetMergeMission; }, 2));
  EXPECT_EQ(ads()->_adTimeTMP->text(), "3/5");
  Managers::IAP().Apply_RemoveAD = true;  // the advert's reward at once
  ads()->ViewAD();
  // The flag sits in a shared manager, so it is taken back at once and covers this one call only.
  Managers::IAP().Apply_RemoveAD = false;
  EXPECT_EQ(player().MergeMissionADCount, 2);
  RunFor(1.1);
  EXPECT_FALSE(card.Data()->IsReroll);
  EXPECT_TRUE(card._missionPanel->activeSelf());
  // The popup may still be on its way out, so either gone or hiding is accepted. The visibility
  // test comes first and keeps ads() from being read after the popup has left.
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MergeMissionAds") && !ads()->IsHiding());
}

TEST_F(DessertCafeTest, ASavedNullOrderIsDrawnAgain) {
  // Level 3 shows two cards, which is what makes the record at position 1 and its card exist on
  // the screen.
  player().MergeLevel = 3;
  auto& row = *Managers::Data().Client_MergeMission[1];
  // The text "null", not an empty one: a filled field that names no item must be treated as no
  // order, and the draw has to overwrite it in the record.
  row.Item_01 = "null";
  Open();
  EXPECT_NE(row.Item_01, "null");
  EXPECT_FALSE(Orders().ActiveMissions()[1]->Items().empty());
}

}  // namespace
