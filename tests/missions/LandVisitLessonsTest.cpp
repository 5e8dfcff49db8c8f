// The level lessons in the shipped town: land and residents from level 5 (the start-up check, the
// land restore, step 09 handing its turn to step 08 once), the resident's arrival delay, the
// resident-house lesson's condition, the visit lesson started by number (its restore, the
// partner's touch, the visit popup) and the lessons that end the tutorial themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/GridFixture.h"

#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/ResidentDataHandler.h"
#include "engine/log/Debug.h"
#include "housing/ResidentManager.h"
#include "housing/residents/ResidentController.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/steps/Tutorial_11.h"
#include "missions/steps/Tutorial_18.h"
#include "missions/steps/Tutorial_20.h"
#include "state/records/Json_Client_Furniture.h"
#include "state/records/Json_Client_Resident.h"
#include "state/records/Json_Client_ResidentHouseFurniture.h"
#include "state/records/Json_Client_ResidentSlot.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/characters/Partner.h"

namespace {

class LandVisitLessonsTest : public world_test::WorldTest {
 protected:
  // Every line clear except those of [from, to); the player at level.
  void Lines(int from, int to, int level) {
    for (auto& r : data().Client_TutorialList) {
      r->Clear = r->Index < from || r->Index >= to;
      r->FromSave = true;
    }
    player().Level = level;
  }
  // The town with its start-up queues run.
  void StartTown() {
    Managers::Scene().CurrentSceneType = SceneType::Main;
    LoadWorldScene("Main");
    RunFrames(12);
  }
  TutorialController* controller() { return tutorial().Controller.Get(); }
  std::string Current() {
    TutorialBase* step = controller() ? controller()->CurrentTutorial() : nullptr;
    return step ? step->TutorialNum() : std::string();
  }
  TutorialBase* Step(const std::string& num) {
    for (const auto& h : controller()->Steps())
      if (h.Get() && h->TutorialNum() == num) return h.Get();
    return nullptr;
  }
  int KeyCount(TutorialKey key) {
    const auto& keys = tutorial().Keys();
    return static_cast<int>(std::count(keys.begin(), keys.end(), key));
  }
  bool Traced(const std::string& line) {
    const auto& trace = tutorial().Trace();
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  }
  bool Clear(const std::string& code) {
    auto r = DataFinder::General().FindClientTutorialCodeNameBy(code);
    return r && r->Clear;
  }
  // Taps the dialogue on until fn holds (at most taps taps, a few frames between).
  template <class F>
  bool TapUntil(F&& fn, int taps = 20) {
    for (int i = 0; i < taps && !fn(); ++i) {
      Managers::Dialog().Next();
      RunFrames(3);
    }
    return fn();
  }
};

TEST_F(LandVisitLessonsTest, AtLevelFiveTheStartUpCheckRestoresLandThirteenAndStartsTheLandLesson) {
  Lines(210, 300, 5);
  auto land = DataFinder::General().FindPlacementAreaBy(13);
  land->Purchased = true;
  auto other = DataFinder::General().FindPlacementAreaBy(12);
  const bool otherBought = other->Purchased;
  StartTown();
  EXPECT_EQ(Current(), "08");
  EXPECT_FALSE(land->Purchased);
  EXPECT_FALSE(land->IsRunning);
  EXPECT_EQ(other->Purchased, otherBought) << "only the land numbered 13 is restored";
  EXPECT_EQ(KeyCount(TutorialKey::GroundExpand), 1);
  EXPECT_EQ(KeyCount(TutorialKey::Housing), 1);
  EXPECT_TRUE(engine::Debug::Contains("Start - Tutorial_08"));

  // The dialogue starts once the camera has arrived; its end points at the housing button.
  RunFor(0.6);
  EXPECT_TRUE(Clear("Tutorial_08_Content_00"));
  ASSERT_TRUE(TapUntil([&] { return tutorial().TutorialQueue.empty(); }));
  EXPECT_TRUE(Clear("Tutorial_08_Content_02"));
  EXPECT_EQ(Current(), "08") << "step 08 waits for the land";
  EXPECT_NE(engine::GameObject::FindGlobal("Canvas - Tutorial/UI_TutorialGuideText/Box"), nullptr);
  EXPECT_TRUE(engine::GameObject::FindGlobal("UI_TouchGuide")->GetComponent<UI_TouchGuide>()->isActive());
}

TEST_F(LandVisitLessonsTest, StepNineWithOneLandClearedHandsItsTurnToStepEightWhichIsEnteredOnce) {
  Lines(225, 300, 5);
  player().MainExpansionCount = 1;
  StartTown();
  // The reset replays the whole range from step 08; step 09 is asked for directly here.
  for (auto& r : data().Client_TutorialList)
    if (r->Index >= 210 && r->Index < 225) r->Clear = true;
  tutorial().TutorialQueue.clear();
  tutorial().StartTutorial(Step("09"), false);
  EXPECT_EQ(Current(), "08");
  EXPECT_EQ(KeyCount(TutorialKey::GroundExpand), 1);
  EXPECT_EQ(KeyCount(TutorialKey::Housing), 1);
  EXPECT_EQ(KeyCount(TutorialKey::PurchaseResident), 0);
  EXPECT_EQ(tutorial().TutorialQueue.size(), 1u) << "step 08's next sequence is queued once";

  // With two lands step 09 runs itself.
  player().MainExpansionCount = 2;
  tutorial().TutorialQueue.clear();
  tutorial().StartTutorial(Step("09"), false);
  EXPECT_EQ(Current(), "09");
  EXPECT_EQ(KeyCount(TutorialKey::PurchaseResident), 1);
  EXPECT_EQ(KeyCount(TutorialKey::GroundExpand), 0);
}

// Quit during step 10, after the site was bought and placed: the restart replays the lesson from
// step 08, and step 09, reached in the normal course, still takes the site back and clears the
// purchase count, so its guide finds the site to buy and nothing is bought twice.
TEST_F(LandVisitLessonsTest, AQuitAfterTheSiteWasPlacedReplaysStepNinesRestoreToo) {
  Lines(240, 300, 5);
  player().MainExpansionCount = 2;
  player().ResidentAreaPurchaseCount = 1;
  data().Client_PlacementFurnitureList.push_back(world_test::PlacementRow("Special_ResidentArea", 2, {0, 0}));
  StartTown();
  ASSERT_EQ(Current(), "08") << "the range replays from its first step";
  auto placedSites = [&] {
    return std::count_if(data().Client_PlacementFurnitureList.begin(), data().Client_PlacementFurnitureList.end(),
                         [](const auto& r) { return r && r->Name == "Special_ResidentArea"; });
  };
  EXPECT_EQ(placedSites(), 1);
  // Step 08's land cleared again; its end asks for the next step.
  for (auto& r : data().Client_TutorialList)
    if (r->Index >= 210 && r->Index < 225) r->Clear = true;
  player().MainExpansionCount = 2;
  tutorial().TutorialQueue.clear();
  tutorial().NextTutorial(false);
  ASSERT_EQ(Current(), "09");
  EXPECT_EQ(player().ResidentAreaPurchaseCount, 0);
  EXPECT_EQ(placedSites(), 0) << "the site is back with the restore";
}

// Quit after the invitation: step 09's restore took her plot back, and her slot is cooling down. The
// replayed invitation offers her again in the first slot (an applicant it took in meanwhile may
// visit again); while she lives on a plot nothing changes.
TEST_F(LandVisitLessonsTest, TheReplayedInvitationOffersTheLessonsResidentAgainInTheFirstSlot) {
  Lines(210, 300, 5);
  StartTown();
  auto& slot = *data().Client_ResidentSlotList.front();
  auto mochi = DataFinder::Resident().FindClientResidentBy("Resident_002");
  auto other = DataFinder::Resident().FindClientResidentBy("Resident_001");
  ASSERT_TRUE(mochi && other);
  struct Case {
    int32_t state;
    std::string code;
  };
  for (const Case& c : {Case{3, ""}, Case{1, "Resident_001"}}) {
    slot.State = c.state;
    slot.CodeName = c.code;
    slot.SavedTime = 10757;
    mochi->Status = static_cast<int32_t>(ResidentStatus::InResidence);
    other->Status = static_cast<int32_t>(ResidentStatus::InWaitingRoom);
    tutorial().StartTutorial(10);
    ASSERT_EQ(Current(), "10");
    EXPECT_EQ(slot.State, static_cast<int32_t>(ResidentSlotState::Opend)) << c.state;
    EXPECT_EQ(slot.CodeName, "Resident_002");
    EXPECT_EQ(slot.SavedTime, 0);
    EXPECT_EQ(mochi->Status, static_cast<int32_t>(ResidentStatus::InWaitingRoom));
    EXPECT_EQ(other->Status, static_cast<int32_t>(c.code.empty() ? ResidentStatus::InWaitingRoom : ResidentStatus::Visitable));
  }

  // Living on a plot, she is left there and her slot keeps its cool-down.
  slot.State = 3;
  slot.CodeName.clear();
  slot.SavedTime = 10757;
  auto* cat = engine::GameObject::Create("Resident_002")->AddComponent<ResidentController>();
  cat->CharacterName = "Resident_002";
  Managers::Resident().InResidenceList.emplace_back(cat);
  tutorial().StartTutorial(10);
  EXPECT_EQ(slot.State, 3);
  EXPECT_EQ(slot.SavedTime, 10757);
}

TEST_F(LandVisitLessonsTest, TheResidentsArrivalWaitsLongerAfterARestoreWhichResetsTheGiftAndTheResident) {
  Lines(210, 300, 5);
  StartTown();
  EXPECT_EQ(Current(), "08");
  auto* arrival = dynamic_cast<Tutorial_11*>(Step("11"));
  ASSERT_NE(arrival, nullptr);
  EXPECT_FLOAT_EQ(arrival->firstDelay, 0.2f) << "the scene's value";
  auto gift = DataFinder::General().FindClientPlayerInventoryCodeNameBy("Gift_004");
  auto resident = DataFinder::Resident().FindClientResidentBy("Resident_002");
  ASSERT_TRUE(gift && resident);
  gift->value = "2";
  resident->Exp = 40;
  resident->Give = 0;
  tutorial().StartTutorial(11);
  ASSERT_EQ(Current(), "11");
  EXPECT_FLOAT_EQ(arrival->firstDelay, 2.2f);
  EXPECT_EQ(gift->value, "0");
  EXPECT_EQ(resident->Exp, 0);
  EXPECT_EQ(resident->Give, 3);
}

TEST_F(LandVisitLessonsTest, TheResidentHouseLessonWaitsForAResidentInTown) {
  Lines(400, 500, 30);
  StartTown();
  TutorialBase* house = Step("17");
  ASSERT_NE(house, nullptr);
  Managers::Resident().InResidenceList.clear();
  EXPECT_FALSE(house->Condition()) << "no resident lives in town, whatever the level";
  EXPECT_NE(Current(), "17");
  auto* cat = engine::GameObject::Create("Resident_002")->AddComponent<ResidentController>();
  Managers::Resident().InResidenceList.emplace_back(cat);
  EXPECT_TRUE(house->Condition());
  player().Level = 4;
  EXPECT_FALSE(house->Condition());
}

TEST_F(LandVisitLessonsTest, StartingByNumberFollowsTheStepTextSoEightNeedsTheNextDueStepAndTwentyStarts) {
  Lines(500, 600, 6);
  player().IsVisitOtherPlayer = true;
  StartTown();
  tutorial().EndTutorial();
  tutorial().StartTutorial(8);
  EXPECT_NE(Current(), "08") << "\"8\" is not \"08\"";

  tutorial().StartTutorial(20);
  ASSERT_EQ(Current(), "20");
  auto* visit = dynamic_cast<Tutorial_20*>(controller()->CurrentTutorial());
  EXPECT_TRUE(visit->IsReset());
  EXPECT_FALSE(player().IsVisitOtherPlayer) << "the day's first visit reward is drawable again";
  EXPECT_TRUE(tutorial().IsTutorial);
}

TEST_F(LandVisitLessonsTest, TheVisitLessonWaitsForThePartnersTouchThenOffersTheVisit) {
  Lines(500, 600, 6);
  StartTown();
  ASSERT_EQ(Current(), "20") << "level 6 resumes the visit lesson";
  // The pause line hands over: 0.3 s later the partner is the one thing to touch.
  ASSERT_TRUE(TapUntil([&] { return Traced("run Tutorial_20 Sequence_01"); }));
  RunFor(0.2);
  EXPECT_EQ(KeyCount(TutorialKey::RandomPlayer), 0);
  RunFor(0.2);
  EXPECT_EQ(KeyCount(TutorialKey::RandomPlayer), 1);
  EXPECT_FALSE(Clear("Tutorial_20_Content_01"));
  ::Partner* partner = Managers::Character().Partner.Get();
  ASSERT_NE(partner, nullptr);
  EXPECT_EQ(partner->SortingLayer(), 1);
  partner->Selected();
  RunFrames(3);
  EXPECT_TRUE(Clear("Tutorial_20_Content_01"));
  ASSERT_TRUE(TapUntil([] { return Managers::UI().IsPopupVisible("OtherPlayer_Move"); }));
  EXPECT_EQ(partner->SortingLayer(), 0);
  EXPECT_TRUE(tutorial().IsTutorial) << "the visit itself moves the lesson on";
}

TEST_F(LandVisitLessonsTest, TheClosingStepsEndTheTutorialThemselves) {
  Lines(550, 600, 6);
  StartTown();
  ASSERT_EQ(Current(), "20") << "the range replays from its first step";
  tutorial().TutorialQueue.clear();
  tutorial().StartTutorial(21);
  ASSERT_EQ(Current(), "21");
  ASSERT_TRUE(TapUntil([&] { return !tutorial().IsTutorial; }));
  EXPECT_TRUE(Clear("Tutorial_21_Content_01"));
  EXPECT_TRUE(tutorial().Keys().empty());
}

// The resident's house holds steps 18 and 19: the scene's start runs the first due one.
class ResidentHouseLessonTest : public LandVisitLessonsTest {
 protected:
  void EnterHouse() {
    Managers::Resident().SelectedResidentName = "Resident_002";
    Managers::Scene().CurrentSceneType = SceneType::ResidentHouse;
    LoadWorldScene("ResidentHouse");
    RunFrames(12);
  }
};

TEST_F(ResidentHouseLessonTest, TheHouseStepsFurnishTheHouseThenEndTheTutorialAndOfferTheReviewOnce) {
  for (const bool reviewed : {false, true}) {
    SCOPED_TRACE(reviewed);
    Lines(430, 500, 5);
    player().IsReview = reviewed;
    EnterHouse();
    ASSERT_EQ(Current(), "18");
    auto* furnish = dynamic_cast<Tutorial_18*>(controller()->CurrentTutorial());
    const ResidentHouseCast& cast = furnish->Cast();
    ASSERT_TRUE(cast._inPlayer.Get() && cast._inPartner.Get() && cast._inPang.Get());
    EXPECT_EQ(cast._inPang->transform().position().x, 3);
    EXPECT_EQ(cast._inPartner->transform().position().y, 6);

    // The dialogue's end points at the shop with the resident set's keys.
    ASSERT_TRUE(TapUntil([&] { return tutorial().ContainsKey(TutorialKey::ShopResidentFurnitureSet); }));
    EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::Shop));
    EXPECT_TRUE(engine::GameObject::FindGlobal("UI_TouchGuide")->GetComponent<UI_TouchGuide>()->isActive());
    EXPECT_NE(engine::GameObject::FindGlobal("Canvas - Main/UI_Shop"), nullptr) << "the shop button shows";
    // Closing the shop moves on to the house popup's toggle; the placement asks for step 19.
    tutorial().NextTutorial(false);
    EXPECT_TRUE(tutorial().ContainsKey(TutorialKey::ResidentHousePopup));
    tutorial().NextTutorial(false);
    ASSERT_EQ(Current(), "19");
    ASSERT_TRUE(TapUntil([&] { return !tutorial().IsTutorial; }));
    RunFrames(4);
    EXPECT_EQ(Managers::UI().IsPopupVisible("Review"), !reviewed);
    Managers::UI().ForcedHideAllPopup();
    RunFrames(4);
  }
}

// A restart after the house lesson's draw (or its placement) replays it from step 17: the drawn
// set stays, its pieces placed in her house are held again, and in the house the lesson leaves
// the shop out and goes on to the placement; no second draw, no second lesson coins.
// Her house's rows name its pieces by their place in the house: Bench_01, Flower_01, Lamp_02, the
// lighthouse. A replay puts what was placed there back in the held furniture before the rows go,
// once: a second restore finds no rows, and a piece held at its total is not raised.
TEST_F(ResidentHouseLessonTest, AReplayHoldsAgainWhatWasPlacedInHerHouseOnce) {
  Lines(400, 500, 5);
  auto lamp = DataFinder::Furniture().FindClientFurnitureBy("Lamp_02", true);
  lamp->Owned = true;
  lamp->TotalQty = 1;
  lamp->HeldQty = 0;  // placed in her house
  auto bench = DataFinder::Furniture().FindClientFurnitureBy("Bench_01", true);
  bench->Owned = true;
  bench->TotalQty = 2;
  bench->HeldQty = 2;  // the row says placed, yet every copy is held
  auto flower = DataFinder::Furniture().FindClientFurnitureBy("Flower_01", true);
  flower->Owned = true;
  flower->TotalQty = 1;
  flower->HeldQty = 1;  // not placed
  for (const auto& [index, clear] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, true}})
    data().Client_ResidentHouseFurnitureList.push_back(
        std::make_shared<Json_Client_ResidentHouseFurniture>(index, "Resident_002_House", clear));
  data().Client_ResidentHouseFurnitureList.push_back(
      std::make_shared<Json_Client_ResidentHouseFurniture>(1, "Resident_001_House", true));
  StartTown();
  TutorialBase* house = Step("17");
  ASSERT_NE(house, nullptr);
  house->Restore();
  EXPECT_EQ(lamp->HeldQty, 1) << "held again";
  EXPECT_EQ(bench->HeldQty, 2);
  EXPECT_EQ(flower->HeldQty, 1);
  ASSERT_EQ(data().Client_ResidentHouseFurnitureList.size(), 1u) << "another resident's house keeps its rows";
  EXPECT_EQ(data().Client_ResidentHouseFurnitureList.front()->HouseName, "Resident_001_House");
  house->Restore();
  EXPECT_EQ(lamp->HeldQty, 1) << "once";
  EXPECT_EQ(flower->HeldQty, 1) << "another house's placed row is not hers";
}

TEST_F(ResidentHouseLessonTest, AReplayAfterTheDrawKeepsTheSetAndGoesOnToThePlacement) {
  Lines(400, 500, 5);
  // The draw gave a bench, her house's first piece, and it was placed there.
  auto bench = DataFinder::Furniture().FindClientFurnitureBy("Bench_01", true);
  bench->Owned = true;
  bench->TotalQty = 1;
  bench->HeldQty = 0;
  data().Client_ResidentHouseFurnitureList.push_back(
      std::make_shared<Json_Client_ResidentHouseFurniture>(0, "Resident_002_House", true));
  tutorial().TakeLessonGrant(TutorialManager::kResidentSetFishCoins);
  StartTown();
  TutorialBase* house = Step("17");
  ASSERT_NE(house, nullptr);
  house->Restore();
  EXPECT_EQ(bench->TotalQty, 1) << "the drawn piece stays";
  EXPECT_EQ(bench->HeldQty, 1) << "held again";
  EXPECT_TRUE(data().Client_ResidentHouseFurnitureList.empty());
  EXPECT_TRUE(tutorial().LessonGrantTaken(TutorialManager::kResidentSetFishCoins));

  tutorial().EndTutorial();
  EnterHouse();
  ASSERT_EQ(Current(), "18");
  ASSERT_TRUE(TapUntil([&] { return tutorial().ContainsKey(TutorialKey::ResidentHousePopup); }));
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::Shop));
  EXPECT_FALSE(tutorial().ContainsKey(TutorialKey::ShopResidentFurnitureSet));
}

}  // namespace
