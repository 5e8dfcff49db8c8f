// One guest's visit through the town scene as the content lays it out: the cauldron open with a
// 5 s meal, the walk from MovePath_001, the station's line and eating spot, the ring filling over
// the meal, the chewing with the food icon fading, the nearest exit road up to Exit_013 and the
// vanishing at the bus stop.
#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "engine/particles/ParticleSystem.h"
#include "missions/TutorialManager.h"
#include "restaurant/TownGuestFixture.h"
#include "restaurant/guests/FillCircle.h"
#include "restaurant/paths/FoodMarketPathController.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/WaitingLine.h"
#include "world/characters/SpineController.h"

namespace {

using testing_support::TownGuestTest;

// Drives one guest through the loaded town, state by state, and checks at each stage that the
// picture on screen agrees with what the station, the path finder and the guest report. The meal
// time is changed in the model table, and SetUp loads the resources and lets two seconds pass
// before a test begins. The first test checks the lines and paths that the second one walks. The
// second is one continuous run: each timed wait starts in the state the previous one ended in, so
// its blocks can't be reordered.
class GuestTownSceneTest : public TownGuestTest {
 protected:
  void BeforeTown() override {
    // The meal figures below rest on this value: the visit test first asserts that FoodTime() is
    // 5, then times the eating and the ring against it.
    for (auto& row : Managers::Data().Model_CookwareList)
      if (row.CodeName == "Cookware_Cauldron") row.FoodTime = 5;
  }
  void SetUp() override {
    TownGuestTest::SetUp();
    Managers::Resource().Load();  // the atlases, for the food icon
    RunFor(2);
  }

  // Compares x and y only, and strictly: with the default, a guest exactly 0.5 away is not near.
  static bool Near(const PurchaserController* guest, engine::Vector2 at, float within = 0.5f) {
    return engine::Vector2::Distance(guest->transform().position().xy(), at) < within;
  }
  static bool DustAt(engine::Vector2 at) {
    const auto* dust = Managers::Effect().ParticleList(EffectType::DisappearDust);
    // No list for this effect counts as no dust, and empty entries in the list are skipped, so the
    // check fails cleanly instead of dereferencing null.
    if (!dust) return false;
    for (const auto& h : *dust)
      if (h && engine::Vector2::Distance(h->transform().position().xy(), at) < 0.5f) return true;
    return false;
  }
};

TEST_F(GuestTownSceneTest, TheContentCarriesEveryStationsLineAndTheTour) {
  for (const char* name : {"Cookware_Cauldron", "Cookware_FishGrill", "Cookware_BrickOven", "Cookware_Kalguksu",
                           "Cookware_Millstone", "Cookware_Mortar", "Cookware_Griddle"}) {
    CookwareWaitingHandler* handler = Managers::FoodMarket().GetWaitingHandlerBy(Station(name));
    ASSERT_NE(handler, nullptr) << name;
    ASSERT_NE(handler->_eatSpot.Get(), nullptr) << name;
    ASSERT_NE(handler->_waitingLine.Get(), nullptr) << name;
    EXPECT_GE(handler->_waitingLine->WaitingPositionList.size(), 15u) << name;
  }
  const FoodMarketPathController* paths = Managers::FoodMarket().PathController.Get();
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(paths->MovePathDict().size(), 17u);
  EXPECT_EQ(paths->ExitDict().size(), 13u);
  // The exits must be stored in enum order from 0, so that an entry's index equals its ExitPath
  // value.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(static_cast<int>(paths->ExitDict()[static_cast<std::size_t>(i)].first), i);
  EXPECT_NE(engine::GameObject::FindGlobal("Guest Parent"), nullptr);
}

TEST_F(GuestTownSceneTest, OneGuestQueuesEatsFiveSecondsChewsAndLeavesByTheNearestExitToTheStop) {
  ASSERT_FALSE(Managers::Tutorial().IsTutorial);
  Cookware* cauldron = Station("Cookware_Cauldron");
  ASSERT_TRUE(cauldron->IsActivated);
  // With a single open station the finder's skip draw has no effect, so the guest is bound to
  // queue here whatever the random source gives.
  ASSERT_EQ(Managers::Cookware().EnabledCookwareList.size(), 1u);
  ASSERT_DOUBLE_EQ(cauldron->FoodTime(), 5);
  CookwareWaitingHandler* line = Managers::FoodMarket().GetWaitingHandlerBy(cauldron);
  const engine::Vector2 head = line->_waitingLine->WaitingPositionList.at(0);
  const engine::Vector2 eatSpot = line->_eatSpot->transform().position().xy();

  std::vector<engine::BigNumber> sales;
  // Each payment is kept separately, so the comparison after the meal catches a second payment as
  // well as a wrong amount.
  Managers::Observer().eCookwareCoinGain.Add(this, [&](engine::BigNumber v) { sales.push_back(v); });
  PurchaserController* guest = MakeGuest();
  ASSERT_NE(guest, nullptr);
  EXPECT_TRUE(Near(guest, Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001)));
  guest->Enter();

  ASSERT_GE(SecondsUntil(guest, CharacterState::WaitingLine, 60), 0);
  EXPECT_EQ(guest->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_003);
  EXPECT_TRUE(Near(guest, Managers::FoodMarket().GetPositionBy(MovePath::MovePath_003)));
  ASSERT_GE(SecondsUntil(guest, CharacterState::FrontOfWaitingLine, 30), 0);
  EXPECT_TRUE(Near(guest, head)) << "the line's first place";
  ASSERT_GE(SecondsUntil(guest, CharacterState::Eating, 30), 0);
  EXPECT_TRUE(Near(guest, eatSpot));
  EXPECT_EQ(cauldron->CurrentPurchaser(), guest);
  // rfind with position 0 is a prefix test: whichever "Wait_" animation is playing passes.
  EXPECT_EQ(guest->Spine()->PlayingAnimName.rfind("Wait_", 0), 0u) << guest->Spine()->PlayingAnimName;

  // The ring fills from 0 to 1 over the 5 s.
  FillCircle* ring = guest->Ring();
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  std::vector<float> fills;
  const double eating = SecondsUntil(
      [&] {
        // The fill is sampled before the state is checked, so the last sample is taken when the
        // meal is already over. That is why the checks below take size() - 2 as the final fill and
        // the loop stops one entry short.
        fills.push_back(ring->Fill);
        return guest->State != CharacterState::Eating;
      },
      10);
  EXPECT_NEAR(eating, 5, 0.05);
  ASSERT_GT(fills.size(), 100u);
  EXPECT_LT(fills.front(), 0.01f);
  EXPECT_GT(fills[fills.size() - 2], 0.99f);
  // With even time steps the middle sample falls about 2.5 s into the 5 s, hence a fill of one
  // half.
  EXPECT_NEAR(fills[fills.size() / 2], 0.5f, 0.02f);
  for (std::size_t i = 1; i + 1 < fills.size(); ++i) ASSERT_GE(fills[i], fills[i - 1]) << i;

  // Chewing: the ring is gone, the food icon fades over 2 s, the admiration follows.
  ASSERT_EQ(guest->State, CharacterState::ChewingFood);
  EXPECT_EQ(ring->Fill, 0);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  EXPECT_EQ(guest->Spine()->PlayingAnimName, "Eat_Cauldron");
  ASSERT_NE(guest->_foodIcon->sprite, nullptr);
  EXPECT_EQ(guest->_foodIcon->sprite->name, "Icon_Food_FishSoup");
  EXPECT_EQ(guest->_foodIcon->color.a, 1);
  RunFor(1);
  EXPECT_GT(guest->_foodIcon->color.a, 0);
  EXPECT_LT(guest->_foodIcon->color.a, 1);
  // 1 + 1.1 = 2.1 s of chewing, just past the 2 s fade, so the alpha must have reached exactly 0.
  RunFor(1.1);
  EXPECT_EQ(guest->_foodIcon->color.a, 0);
  EXPECT_EQ(guest->Spine()->PlayingAnimName.rfind("Emotion_Admiration_", 0), 0u) << guest->Spine()->PlayingAnimName;
  ASSERT_GE(SecondsUntil(guest, CharacterState::PathFinding, 5), 0);
  EXPECT_FALSE(cauldron->HasPurchaser());
  // The station was paid the food's price, once.
  EXPECT_EQ(sales, std::vector<engine::BigNumber>{cauldron->FoodPrice()});
  Managers::Observer().eCookwareCoinGain.Remove(this);
  EXPECT_TRUE(Present(guest));

  // No station ahead and no ride: the nearest exit point of MovePath_004, then on to Exit_013.
  std::vector<ExitPath> exits;
  ASSERT_GE(SecondsUntil(
                [&] {
                  PathFinder* finder = guest->GetPathFinder();
                  // Adds an exit only when it differs from the last one, so the many steps spent
                  // walking to one point leave a single entry. The first entry also marks the
                  // moment at which the guest must already be off the purchaser list.
                  if (finder->CurrentState() == PathState::ExitPath &&
                      (exits.empty() || exits.back() != finder->CurrentExitPath())) {
                    if (exits.empty()) {
                      EXPECT_FALSE(Present(guest)) << "deregistered as it sets off";
                    }
                    exits.push_back(finder->CurrentExitPath());
                  }
                  return guest->State == CharacterState::Exiting;
                },
                60),
            0);
  EXPECT_EQ(exits, (std::vector<ExitPath>{ExitPath::Exit_010, ExitPath::Exit_011, ExitPath::Exit_012,
                                          ExitPath::Exit_013}));
  EXPECT_TRUE(Near(guest, Managers::FoodMarket().GetPositionBy(ExitPath::Exit_013)));

  // A full town waits; the guest vanishing at the stop starts the cool-down.
  stop->SetBusState(BusIncomingState::Wait, true);
  ASSERT_GE(SecondsUntil(guest, CharacterState::Disabled, 30), 0);
  EXPECT_TRUE(Near(guest, {kStopX, kStopY}));
  EXPECT_TRUE(DustAt({kStopX, kStopY}));
  EXPECT_FALSE(guest->gameObject()->activeSelf());
  EXPECT_TRUE(guest->IsPoolable());
  // Still absent at the end: nothing on the exit road or at the stop put the guest back on the
  // list.
  EXPECT_FALSE(Present(guest));
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
}

}  // namespace
