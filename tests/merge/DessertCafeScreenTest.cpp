// The cafe screen as its openers open it: reskinning by board code, the change-board button's
// event window, the town energy counter handed over while the screen is open, and the closing.
#include <gtest/gtest.h>

#include "merge/DessertCafeFixture.h"

#include "engine/io/FileSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "merge/ui/MergeAnimation.h"
#include "merge/ui/UI_EventCurrency.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideHand.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/mentor/GameMentor.h"
#include "server/ServerTime.h"

namespace {

using testing_support::DessertCafeTest;

// Waits for the board's reward icon instead of using Open(), which waits for an order card. Cafe()
// is tested first in the condition because the popup may not exist yet during the first frames.
TEST_F(DessertCafeTest, OpeningOnTheNormalBoardShowsTheBeansAndLoadsTheBoardTwoFramesLater) {
  SetBoard({{10, "Brown_03"}});
  Managers::UI().ShowPopup("DessertCafe", [] { Managers::UI().SendToOpenPopup("DessertCafe", "ChangePanel", std::string("Normal")); });
  ASSERT_TRUE(RunUntil([] { return Cafe() && Cafe()->_mergeBoard && Cafe()->_mergeBoard->Board()->RewardIconKey() == "<sprite=12>"; }, 5));
  EXPECT_EQ(ItemAt(10), MergeItemType::Brown_03);
  EXPECT_TRUE(Cafe()->_uiCurrencies["Normal"]->activeSelf());
  EXPECT_FALSE(Cafe()->_uiCurrencies["Event"]->activeSelf());
  EXPECT_FALSE(Cafe()->_uiChangeBoard->activeSelf()) << "no event announced";
  // The town's energy display and the screen's each have a TimeKeeper for the same recharge. While
  // the screen is open the town's must be unbound and the screen's bound, so that one recharge is
  // not counted twice.
  TimeKeeper* town = engine::GameObject::FindGlobal("UI_DessertCafeEnergy")->GetComponent<TimeKeeper>();
  EXPECT_FALSE(town->HasBind()) << "only the screen's counter counts while it is open";
  EXPECT_TRUE(Energy().gameObject()->GetComponent<TimeKeeper>()->HasBind());
}

TEST_F(DessertCafeTest, TheChangeBoardButtonShowsInsideTheEventWindowBothEndsIncluded) {
  // The game clock stands on a whole second while the screen opens.
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  // The case that ends exactly at now passes only if the clock has not moved beyond that second
  // when the screen checks the window.
  ServerTime::SetSimulatedTime(engine::DateTime::FromUnixSeconds(now));
  struct Case {
    int64_t start, end;
    bool shown;
  };
  // The first three windows contain now, two of them with now as an end point. The last two miss
  // it by a single second, one already over and one not yet begun.
  for (const Case c : {Case{now - 100, now + 100, true}, Case{now - 100, now, true}, Case{now, now + 100, true},
                       Case{now - 100, now - 1, false}, Case{now + 1, now + 100, false}}) {
    // The event is announced before the screen opens and the screen is closed after each case, so
    // every window is judged by a fresh opening.
    AnnounceXmas(c.start, c.end);
    Open();
    EXPECT_EQ(Cafe()->_uiChangeBoard->activeSelf(), c.shown) << c.start - now << ".." << c.end - now;
    EXPECT_EQ(Cafe()->IsEventable(), c.shown);
    Close();
  }
}

TEST_F(DessertCafeTest, TheEventBoardShowsItsTokensAndTheButtonLeadsBackToTheNormalBoard) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  AnnounceXmas(now - 100, now + 1000);
  // Set after AnnounceXmas, whose Init builds the merge events again, and before Open, so that the
  // counter already has 170 to show when the screen comes up.
  Managers::MergeEvent().FindMergeEvent("Event_Xmas25")->MergeEventTokenValue = 170;
  Open("Event_Xmas25");
  EXPECT_EQ(Board().BoardType(), MergeBoardType::Event);
  UI_EventCurrency* tokens = Cafe()->_uiCurrencies["Event"]->GetComponent<UI_EventCurrency>();
  ASSERT_TRUE(tokens->gameObject()->activeSelf());
  EXPECT_FALSE(Cafe()->_uiCurrencies["Normal"]->activeSelf());
  EXPECT_EQ(tokens->_iconImage->sprite, "Icon_EventCurrency_Xmas25");
  EXPECT_EQ(tokens->_heldTMP->text(), "170");
  // On the event board the button goes back to the normal board whatever code it carries.
  Cafe()->OnChange("Event_Xmas25");
  // The board does not change within the call to OnChange, so the test runs frames until the new
  // type is seen.
  ASSERT_TRUE(RunUntil([] { return Board().BoardType() == MergeBoardType::Normal; }, 5));
  EXPECT_TRUE(Cafe()->_uiCurrencies["Normal"]->activeSelf());
  // The same code now leads the other way: the board being shown decides the direction, and the
  // code names the event board only when leaving the normal one.
  Cafe()->OnChange("Event_Xmas25");
  ASSERT_TRUE(RunUntil([] { return Board().BoardType() == MergeBoardType::Event; }, 5));
}

TEST_F(DessertCafeTest, ClosingClearsTheMergeEventsRestartsTheTownCounterAndAsksForTheSeasonPassLesson) {
  Open();
  ObserverManager& hub = Managers::Observer();
  // Proves that somebody listens while the screen is open. Without it the zero counts after
  // closing would say nothing.
  ASSERT_GT(hub.eMergeItemChanged.Count(), 0u);
  Cafe()->OnHide();
  Cafe()->OnHide();  // a second close while the ink plays does nothing more
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("DessertCafe"); }, 5));
  for (const auto* event : {&hub.eMergeItemBeginDragged, &hub.eMergeItemEndDragged, &hub.eGainMergeExp,
                            &hub.eMergeLevelUp, &hub.eMergeItemChanged})
    EXPECT_EQ(event->Count(), 0u);
  EXPECT_TRUE(engine::GameObject::FindGlobal("UI_DessertCafeEnergy")->GetComponent<TimeKeeper>()->HasBind());
  TutorialManager& tutorial = Managers::Tutorial();
  // Taken after the first closing, which asks for no lesson because the fixture marks every
  // tutorial line clear. The second closing is measured against this number.
  const int asked = tutorial.NextTutorialCount();
  EXPECT_FALSE(tutorial.IsTutorial);

  // Reopens just the season-pass line, so the next closing has one lesson left to ask for.
  DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_24_Content_00")->Clear = false;
  Open();
  Close();
  EXPECT_EQ(tutorial.NextTutorialCount(), asked + 1) << "the season-pass lesson is asked for";
}

TEST_F(DessertCafeTest, ClosingSavesTheOrdersTheBoardAndTheItemLogEvenWhenNothingChanged) {
  Open();
  engine::FileSystem& files = engine::Engine::Get().files;
  const std::string dump = Managers::Data().DumpPath;
  const std::vector<std::string> kinds = {"MergeMission", "MergeBoard", "MergeItemLog"};
  // Whatever the opening wrote is deleted first, so a file found after Close() was written by the
  // closing itself.
  for (const std::string& kind : kinds) files.DeleteFile(dump + "/Json_Dump_" + kind + ".json");
  Close();
  for (const std::string& kind : kinds) EXPECT_TRUE(files.Exists(dump + "/Json_Dump_" + kind + ".json")) << kind;
}

TEST_F(DessertCafeTest, AFingerDragsAnItemOntoItsTwinToMergeAndOutsideTheBoardBack) {
  SetBoard({{27, "Brown_01"}, {28, "Brown_01"}, {20, "Green_02"}});
  Open();
  MergeBoardView& view = *Cafe()->_mergeBoard.Get();
  // BeginDrag takes the item out of its slot, and EndDrag finds the slot under the drop point and
  // hands the item to the board. The two calls must come as a pair, or the item stays lifted.
  view.BeginDrag(27, view.SlotCentre(27));
  EXPECT_EQ(ItemAt(27), MergeItemType::None) << "the item is lifted out of its slot";
  view.Drag(view.SlotCentre(28));
  view.EndDrag(view.SlotCentre(28));
  // Outlasts the merge picture, so the slot's view already shows the new item when its sprite is
  // read.
  RunFor(0.5);
  EXPECT_EQ(ItemAt(28), MergeItemType::Brown_02);
  EXPECT_EQ(ItemAt(27), MergeItemType::None);
  EXPECT_EQ(view.SlotViews()[28].item->sprite, "Brown_02");
  EXPECT_EQ(Managers::Data().Client_MergeBoard[28]->OwnedItem, "Brown_02") << "the merge is saved";

  const engine::Vector2 outside = view.SlotCentre(0) + engine::Vector2{0, 400};
  // Makes sure the chosen point really lies outside every slot; -1 is the answer for no slot.
  // Otherwise the drop below could be a plain move.
  ASSERT_EQ(view.FindMergeSlotOnDrop(outside), -1);
  view.BeginDrag(20, view.SlotCentre(20));
  view.EndDrag(outside);
  RunFor(0.5);
  EXPECT_EQ(ItemAt(20), MergeItemType::Green_02) << "a drop outside every slot sends it back";
  EXPECT_TRUE(view.SlotViews()[20].item->gameObject()->activeSelf());
}

TEST_F(DessertCafeTest, AMergeSlidesItsTwoHalvesTogetherOverTheSlotAndTwoMergesTakeTwoPictures) {
  SetBoard({{27, "Brown_01"}, {28, "Brown_01"}, {5, "Green_02"}, {6, "Green_02"}, {10, "Red_01"}, {11, "Red_01"}});
  Open();
  MergeBoardView& view = *Cafe()->_mergeBoard.Get();
  // Drags from one slot centre to another without running a frame, so the picture can be examined
  // at its very start.
  const auto merge = [&view](int32_t from, int32_t to) {
    view.BeginDrag(from, view.SlotCentre(from));
    view.EndDrag(view.SlotCentre(to));
  };
  const auto anchored = [](const engine::Handle<engine::ui::Image>& image) {
    return image->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition;
  };
  // Measured from this merge, the second starts at 0.1 s. At 0.25 s the first is still sliding,
  // and at 0.35 s it has ended while the second, 0.25 s old, still plays. At 0.55 s both are over.
  merge(27, 28);
  ASSERT_EQ(view.MergeAnimations().size(), 1u);
  MergeAnimation* first = view.MergeAnimations()[0].Get();
  ASSERT_TRUE(first->IsActivated);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition,
            view.SlotViews()[28].slot->GetComponent<engine::ui::RectTransform>()->anchoredPosition);
  // Both halves show the two items that meet; the new item pops in when they have met.
  EXPECT_EQ(first->_leftImage->sprite, "Brown_01");
  EXPECT_EQ(first->_rightImage->sprite, "Brown_01");
  // The halves start at equal distances on either side of the slot's centre and slide towards 0.
  EXPECT_EQ(anchored(first->_leftImage).x, -MergeAnimation::kHalfOffset);
  EXPECT_EQ(anchored(first->_rightImage).x, MergeAnimation::kHalfOffset);
  // A second merge while the first still plays takes a picture of its own.
  RunFor(0.1);
  merge(5, 6);
  ASSERT_EQ(view.MergeAnimations().size(), 2u);
  MergeAnimation* second = view.MergeAnimations()[1].Get();
  EXPECT_EQ(second->_leftImage->sprite, "Green_02");
  RunFor(0.15);
  // Still on opposite sides of the centre, so the halves have not met yet.
  EXPECT_LT(anchored(first->_leftImage).x, 0.0f);
  EXPECT_GT(anchored(first->_rightImage).x, 0.0f);
  RunFor(0.1);
  EXPECT_FALSE(first->IsActivated) << "the merge has ended";
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->IsActivated);
  RunFor(0.2);
  EXPECT_FALSE(second->IsActivated);
  EXPECT_EQ(ItemAt(28), MergeItemType::Brown_02);
  EXPECT_EQ(ItemAt(6), MergeItemType::Green_03);
  // A later merge reuses the first picture.
  merge(10, 11);
  // Both pictures are idle by now, so the list stays at two and the first one is started again
  // with the new item's sprite. Pictures are added only when none is free.
  EXPECT_EQ(view.MergeAnimations().size(), 2u);
  EXPECT_TRUE(first->IsActivated);
  EXPECT_EQ(first->_leftImage->sprite, "Red_01");
}

TEST_F(DessertCafeTest, EveryOpeningBuildsTheScreenAfresh) {
  Open();
  engine::GameObject* first = Cafe()->_mergeBoard->gameObject();
  Close();
  // Set after Close(), because closing saves the board and could overwrite rows that were prepared
  // earlier.
  SetBoard({{5, "Green_02"}});
  Open();
  // The old pointer is only compared, never followed: its object belonged to the closed screen.
  EXPECT_NE(Cafe()->_mergeBoard->gameObject(), first);
  EXPECT_EQ(ItemAt(5), MergeItemType::Green_02);
  // Closing clears the merge events, so a tap that reaches the info panel shows that the new parts
  // have subscribed again.
  TapSlot(5);
  EXPECT_TRUE(Info().IsActivated()) << "the new board's parts listen again";
}

TEST_F(DessertCafeTest, TheOrderGuidanceOpensTheCafeAndPointsAtTheFirstOrderWithoutAHand) {
  player().Level = 3;
  GameMentor* mentor = Managers::Game().Mentor.Get();
  ASSERT_NE(mentor, nullptr);
  // The mentor alone opens the cafe here; the test never calls Open().
  mentor->StartMentoring("Merge_Mission_Clear");
  ASSERT_TRUE(RunUntil([] { return Cafe() && Cafe()->FirstOrderCard(); }, 5)) << "the cafe opened with its orders";
  engine::GameObject* card = Cafe()->FirstOrderCard();
  EXPECT_EQ(card, Orders().ActiveMissions().front()->gameObject());
  // Pointing starts a while after the orders are there, so this needs a wait of its own and cannot
  // be checked right after the first one.
  ASSERT_TRUE(RunUntil([mentor] { return mentor->IsTouchGuide(); }, 2)) << "half a second on, the first order is pointed at";
  engine::GameObject* layer = engine::GameObject::FindGlobal(TutorialManager::kTouchGuideName);
  UI_TouchGuide* guides = layer ? layer->GetComponent<UI_TouchGuide>() : nullptr;
  ASSERT_TRUE(guides && guides->isActive());
  ASSERT_FALSE(guides->Guides().empty());
  const TouchGuide* guide = guides->Guides().front().Get();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->IsCamLock());
  // Passes both when the guide has no hand and when its hand is switched off.
  EXPECT_FALSE(guide->_hand && guide->_hand->gameObject()->activeSelf()) << "no hand on the order";
}

}  // namespace
