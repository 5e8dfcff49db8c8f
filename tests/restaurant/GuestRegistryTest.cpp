// The guest registry and the celebrity guests: the kind lists, the visitor choice by level, one
// copy of each unlocked celebrity in town, the two lists' membership, the clear, the celebrity
// exp, speed, eating time and station skipping, and a guest leaving its waiting line when retired.
#include "restaurant/BusFixture.h"

#include <algorithm>
#include <set>

#include "core/popups/StandInPopup.h"
#include "engine/navigation/NavigationAgent.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "world/characters/Movement.h"

namespace {

using testing_support::BusTest;

// Adds nothing to the bus fixture and only gives these tests their own suite. They work on the
// shared guest registry, whose CelebList outlasts a celebrity's time among the present guests.
class GuestRegistryTest : public BusTest {};

TEST_F(GuestRegistryTest, InitListsEveryKindInDeclarationOrder) {
  const PurchaserManager& registry = Managers::Purchaser();
  ASSERT_EQ(registry.PurchaserTypes().size(), 10u);
  ASSERT_EQ(registry.CelebTypes().size(), 7u);
  // The size together with both ends pins the list: ten kinds running from 001 to 010.
  EXPECT_EQ(registry.PurchaserTypes().front(), PurchaserType::Purchaser_001);
  EXPECT_EQ(registry.PurchaserTypes().back(), PurchaserType::Purchaser_010);
  EXPECT_EQ(registry.CelebTypes().back(), CelebType::Celeb_007);
}

TEST_F(GuestRegistryTest, TheVisitorIsDrawnAmongTheKindsThePlayersLevelReaches) {
  struct Case {
    int level;
    std::set<std::string> kinds;
  };
  // The sample kinds reach levels 1 to 10, one kind a level.
  for (const Case& c : {Case{0, {}}, Case{1, {"Purchaser_001"}},
                        Case{3, {"Purchaser_001", "Purchaser_002", "Purchaser_003"}}}) {
    SetLevel(c.level);
    std::set<std::string> seen;
    // Sixty draws make a missed kind very unlikely: with three equally likely kinds the chance is
    // below one in a billion.
    for (int i = 0; i < 60; ++i) {
      PurchaserController* guest = Managers::Purchaser().GetVisitablePurchaser();
      // Level 0 reaches no kind, so the registry answers null and one draw is enough to show it.
      if (c.kinds.empty()) {
        EXPECT_EQ(guest, nullptr);
        break;
      }
      ASSERT_NE(guest, nullptr);
      EXPECT_EQ(guest->CharacterName, guest->Model.CodeName);
      EXPECT_LE(guest->Model.ReqLevel, c.level);
      seen.insert(guest->Model.CodeName);
    }
    if (!c.kinds.empty()) {
      // Equal sets show two things at once: no kind above the level was drawn, and each reachable
      // kind came up.
      EXPECT_EQ(seen, c.kinds) << c.level;
    }
  }
}

TEST_F(GuestRegistryTest, EachUnlockedCelebrityIsInTownOnceAndComesAgainAfterItsDisable) {
  PurchaserManager& registry = Managers::Purchaser();
  EXPECT_EQ(registry.GetVisitableCeleb(), nullptr);  // none unlocked
  // Unlocks celebrity 1 at level 1 and celebrity 3 at level 2, which leaves exactly two that can
  // visit.
  Unlock(1, 1);
  Unlock(3, 2);
  CelebController* first = registry.GetVisitableCeleb();
  ASSERT_NE(first, nullptr);
  first->Register();
  CelebController* second = registry.GetVisitableCeleb();
  ASSERT_NE(second, nullptr);
  second->Register();
  // Compared as sets, because either of the two may come first.
  EXPECT_EQ(std::set<std::string>({first->CharacterName, second->CharacterName}),
            std::set<std::string>({"Celeb_001", "Celeb_003"}));
  EXPECT_EQ(second->GuestType, GuestType::Celeb);
  EXPECT_EQ(second->ModelData.CodeName, second->CharacterName);
  ASSERT_NE(second->ClientData, nullptr);
  EXPECT_EQ(second->ClientData->Index, second->ModelData.Index);
  EXPECT_EQ(registry.GetVisitableCeleb(), nullptr);  // both already in town
  // The celebrity templates walk the tour.
  EXPECT_NE(second->GetPathFinder(), nullptr);
  EXPECT_NE(second->gameObject()->GetComponent<Movement>(), nullptr);

  // Leaving the present guests keeps it a present celebrity; its disable frees it.
  first->Deregister();
  EXPECT_FALSE(Present(first));
  EXPECT_EQ(registry.CelebList.size(), 2u);
  EXPECT_EQ(registry.GetVisitableCeleb(), nullptr);
  // Copied before the disable, so the later comparison does not read from a retired guest.
  const std::string name = first->CharacterName;
  first->Disable();
  EXPECT_EQ(registry.CelebList.size(), 1u);
  // The other celebrity is still in CelebList, so the freed one is the only possible answer.
  CelebController* again = registry.GetVisitableCeleb();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CharacterName, name);

  registry.Clear();
  EXPECT_TRUE(registry.PurchaserList.empty());
  EXPECT_TRUE(registry.CelebList.empty());
}

TEST_F(GuestRegistryTest, CelebrityExpGrowsByTwoALevelAndTheRewardUnlocksThenLevelsUp) {
  PurchaserManager& registry = Managers::Purchaser();
  const Json_Model_Guest_Celeb row = DataFinder::Guest().FindModelCelebBy(2);
  // The expected value is 2 * (level + 1): 2 at level 0, 6 at level 2 and 12 at level 5. The level
  // comes from the client record, as the row stays the same throughout the loop.
  for (const auto& [level, exp] : {std::pair{0, 2}, {2, 6}, {5, 12}}) {
    DataFinder::Guest().FindClientCelebIdxBy(2)->Celeb_Lv = level;
    EXPECT_EQ(registry.GetCelebExp(row), exp) << level;
  }
  StandInPopup::Register("CelebUnlocked");
  StandInPopup::Register("CelebInfo");
  auto record = DataFinder::Guest().FindClientCelebIdxBy(2);
  // The loop above left the record at level 5, so it is set back before the reward is tried.
  record->Celeb_Lv = 1;
  // The first reward unlocks the celebrity and keeps its level at 1. The same reward again finds
  // it unlocked and raises the level to 2.
  registry.PassReward_GainCeleb(2);
  EXPECT_TRUE(record->Celeb_Get);
  EXPECT_EQ(record->Celeb_Lv, 1);
  registry.PassReward_GainCeleb(2);
  EXPECT_EQ(record->Celeb_Lv, 2);
}

TEST_F(GuestRegistryTest, CelebritiesWalkFasterFromLevelTwoAndEatFasterFromLevelFive) {
  Cookware* cauldron = Station("Cookware_Cauldron");
  const float foodTime = static_cast<float>(cauldron->FoodTime());
  ASSERT_GT(foodTime, 0);
  const float rowSpeed = static_cast<float>(DataFinder::Guest().FindModelCelebBy(1).Speed);
  TutorialManager& tutorial = Managers::Tutorial();
  struct Case {
    int level;
    bool tutorial;
    std::vector<TutorialKey> keys;
    float speed;
    float eating;
  };
  // Speed doubles from level 2 and doubles again during the tutorial, hence 4 times the row's
  // speed. Eating takes two thirds of the time from level 5, and each of the two tutorial keys
  // cuts that to a third: 2/3, then 2/9, then 2/27.
  for (const Case& c : {Case{1, false, {}, rowSpeed, foodTime}, Case{2, false, {}, 2 * rowSpeed, foodTime},
                        Case{2, true, {}, 4 * rowSpeed, foodTime}, Case{4, false, {}, 2 * rowSpeed, foodTime},
                        Case{5, false, {}, 2 * rowSpeed, foodTime * 2 / 3},
                        Case{5, true, {TutorialKey::EatFood}, 4 * rowSpeed, foodTime * 2 / 9},
                        Case{5, true, {TutorialKey::EatFood, TutorialKey::GetFurnitureCoin}, 4 * rowSpeed,
                             foodTime * 2 / 27}}) {
    SCOPED_TRACE(c.level);
    Unlock(1, c.level);
    tutorial.IsTutorial = c.tutorial;
    for (TutorialKey key : c.keys) tutorial.AddKey(key);
    // The name decides which celebrity Init loads: with "(Clone)" cut off it becomes Celeb_001.
    auto* go = engine::GameObject::Create("Celeb_001(Clone)");
    go->SetActive(false);
    auto* agent = go->AddComponent<engine::NavigationAgent>();
    go->AddComponent<Movement>();
    auto* celeb = go->AddComponent<CelebController>();
    celeb->Init();
    EXPECT_EQ(celeb->CharacterName, "Celeb_001");
    // The agent's speed may differ from the rated one by up to kSpeedOffset, so the tolerance
    // covers that offset and a little rounding.
    EXPECT_NEAR(agent->speed, c.speed, CelebController::kSpeedOffset + 1e-4f);
    // The eating time is derived from the station's food time, so the guest must be given its
    // station before the time is asked for.
    celeb->WaitingForFood(cauldron, {0, 0});
    EXPECT_NEAR(celeb->GetAdjustedEatingTime(), c.eating, 1e-4f);
    // The tutorial manager is shared, so the keys and the flag are taken back before the next
    // case.
    for (TutorialKey key : c.keys) tutorial.DeleteKey(key);
    tutorial.IsTutorial = false;
    engine::Destroy(go);
    // Destruction is carried out as frames run, so one passes before the next case creates an
    // object of the same name.
    RunFrames(1);
  }
}

TEST_F(GuestRegistryTest, WithThreeOpenStationsACelebritySkipsAStationOnADrawBelowPointEight) {
  // Together with the cauldron, open by default, these two make the three open stations the rule
  // asks for.
  SetFound({"Cookware_FishGrill", "Cookware_BrickOven"});
  Managers::Cookware().CheckMission();
  ASSERT_EQ(Managers::Cookware().EnabledCookwareList.size(), 3u);
  Unlock(1, 1);
  CelebController* celeb = Managers::Purchaser().GetVisitableCeleb();
  ASSERT_NE(celeb, nullptr);
  celeb->Register();
  celeb->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
  celeb->Enter();
  EXPECT_NE(std::find(reports.begin(), reports.end(), "Visit_Celeb:1"), reports.end());
  // Cauldron 0.79 skips (an ordinary guest would queue), fish grill 0.8 queues.
  PathFinder* finder = celeb->GetPathFinder();
  Cookware* cauldron = Station("Cookware_Cauldron");
  Cookware* grill = Station("Cookware_FishGrill");
  // Fixes the next random value. 0.79 is below 0.8 and skips, while 0.8 itself is not below it and
  // queues.
  engine::Random::Script({0.79f});
  finder->JoinWaitingList(cauldron);
  EXPECT_EQ(cauldron->WaitingHandler()->WaitingCount(), 0);
  EXPECT_NE(cauldron->CurrentPurchaser(), celeb);
  engine::Random::Script({0.8f});
  finder->JoinWaitingList(grill);
  // A guest that joined an empty line may still be waiting or may already be the station's current
  // one, so both count as queued.
  EXPECT_TRUE(grill->WaitingHandler()->WaitingCount() == 1 || grill->CurrentPurchaser() == celeb);
  // The skipped cauldron is counted as visited too, so the list holds both stations.
  EXPECT_EQ(finder->VisitedCookwareList().size(), 2u);
}

TEST_F(GuestRegistryTest, ARetiredOrDestroyedGuestLeavesItsWaitingLine) {
  CookwareWaitingHandler* line = Station("Cookware_Cauldron")->WaitingHandler();
  ASSERT_NE(line, nullptr);
  PurchaserController* first = PresentGuest();
  PurchaserController* second = PresentGuest();
  PurchaserController* third = PresentGuest();
  for (PurchaserController* guest : {first, second, third}) line->EnqueueGuest(guest);
  line->SortingLine();
  ASSERT_EQ(line->WaitingCount(), 3);
  // Disabling takes the guest out of the line at once, with no frame in between.
  second->Disable();
  EXPECT_EQ(line->WaitingCount(), 2);
  // A destroyed guest leaves the line once its destruction is carried out, so a frame runs before
  // the count is read.
  engine::Destroy(third->gameObject());
  RunFrames(1);
  EXPECT_EQ(line->WaitingCount(), 1);
  line->SortingLine();  // only the guest still there is asked
  // The two guests that left must not come out of the line, so the first one is what remains to be
  // served.
  EXPECT_EQ(line->DequeueGuest(), first);
}

}  // namespace
