// The bus cycle in the town with one open station: the first decision 5 s after the stop starts
// (touches blocked until then), the drive in, the stop, the guests let off 0.5 s apart below the
// bus, the departing bus, the cool-down and the wait at the guest cap; passengers who left the
// boarding state, a town without visitable guests, the tutorial's bus, a station opening and the
// horn.
#include "restaurant/BusFixture.h"

#include <cmath>
#include <numbers>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "support/SoundProbe.h"

namespace {

using testing_support::BusTest;

class BusArrivalTest : public BusTest {};

TEST_F(BusArrivalTest, OneOpenStationRunsTheWholeCycleUpToTheCapAndAGuestLeavingRestartsIt) {
  ASSERT_EQ(Managers::Cookware().EnabledCookwareList.size(), 1u);
  ASSERT_EQ(Managers::Purchaser().PurchaserMaxCount(), 5);
  EXPECT_EQ(stop->State(), BusIncomingState::Ready);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  EXPECT_FALSE(incoming->IsRunning);
  EXPECT_FALSE(outgoing->IsRunning);

  // The first decision: 5 s after the stop started, touches free again.
  const double first = SecondsUntil([&] { return incoming->IsRunning; }, 10);
  EXPECT_NEAR(first, 5, 0.1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(Managers::Purchaser().PresentCount(), 3);
  EXPECT_EQ(ShownGuests(), 0);
  for (const auto& p : Managers::Purchaser().PurchaserList) EXPECT_EQ(p->State, CharacterState::Boarding);
  EXPECT_EQ(incoming->BoardingList.size(), 3u);
  EXPECT_EQ(stop->State(), BusIncomingState::Ready);

  // Out-sine drive of 5 s: at half time sin(pi / 4) of the way.
  const engine::Vector2 depart = stop->DepartPos();
  const engine::Vector2 arrival = stop->ArrivalPos();
  RunFor(2.5);
  const float share = (incoming->transform().position().x - depart.x) / (arrival.x - depart.x);
  EXPECT_NEAR(share, std::sin(std::numbers::pi / 4), 0.03);
  EXPECT_EQ(incoming->CurrentAnimation(), "Front_Move");

  const double drive = 2.5 + SecondsUntil([&] { return incoming->CurrentAnimation() == "Front_Stop_Start"; }, 10);
  EXPECT_NEAR(drive, 5, 0.05);
  EXPECT_LT(engine::Vector2::Distance(incoming->transform().position().xy(), arrival), 0.01f);

  // 2 s at the stop, then the guests get off 0.5 s apart, 3 units below the bus.
  const double wait = SecondsUntil([&] { return incoming->CurrentAnimation() == "Front_Stop_Idle"; }, 10);
  EXPECT_NEAR(wait, 2, 0.05);
  EXPECT_EQ(ShownGuests(), 0);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NEAR(SecondsUntil([&] { return ShownGuests() == n; }, 5), 0.5, 0.05) << n;
  }
  for (const auto& p : Managers::Purchaser().PurchaserList)
    EXPECT_LT(engine::Vector2::Distance(p->transform().position().xy(), {arrival.x, arrival.y - 3}), 0.01f);

  // 0.5 s after the last one: the arriving bus hides, the empty one leaves, the cool-down starts.
  EXPECT_NEAR(SecondsUntil([&] { return !incoming->IsRunning; }, 5), 0.5, 0.05);
  EXPECT_TRUE(incoming->BoardingList.empty());
  EXPECT_TRUE(outgoing->IsRunning);
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
  RunFrames(1);  // the drive's sequence starts with the next frame
  EXPECT_EQ(outgoing->CurrentAnimation(), "Back_Start");
  EXPECT_NEAR(SecondsUntil([&] { return outgoing->CurrentAnimation() == "Back_Move"; }, 5), 0.333, 0.05);
  const engine::Vector2 leaving = outgoing->transform().position().xy();
  RunFor(2.5);
  // In-quad: a quarter of the way at half time.
  EXPECT_NEAR((outgoing->transform().position().x - leaving.x) / (depart.x - leaving.x), 0.25, 0.03);
  EXPECT_NEAR(2.5 + SecondsUntil([&] { return !outgoing->IsRunning; }, 10), 5, 0.05);
  EXPECT_LT(engine::Vector2::Distance(outgoing->transform().position().xy(), depart), 0.01f);

  // 15 s after the arriving bus hid, the next one brings the two guests the cap leaves room for.
  const double cooling = 5.333 + SecondsUntil([&] { return incoming->IsRunning; }, 30);
  EXPECT_NEAR(cooling, 15, 0.1);
  EXPECT_EQ(Managers::Purchaser().PresentCount(), 5);
  EXPECT_EQ(incoming->BoardingList.size(), 2u);

  // At the cap the passengers still get off and the stop waits.
  ASSERT_GT(SecondsUntil([&] { return !incoming->IsRunning && ShownGuests() == 5; }, 20), 0);
  EXPECT_EQ(stop->State(), BusIncomingState::Wait);
  RunFor(30);
  EXPECT_EQ(stop->State(), BusIncomingState::Wait);
  EXPECT_FALSE(incoming->IsRunning);

  // A guest vanishing at the stop starts a full cool-down (the last one had run out).
  Managers::Purchaser().PurchaserList.front()->LineUpForTheBus();
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
  EXPECT_FLOAT_EQ(stop->_busincomingTime, 15);
  EXPECT_NEAR(SecondsUntil([&] { return incoming->IsRunning; }, 30), 15, 0.1);
  EXPECT_EQ(incoming->BoardingList.size(), 1u);
}

TEST_F(BusArrivalTest, APassengerWhoLeftTheBoardingStateIsNotLetOff) {
  ASSERT_GT(SecondsUntil([&] { return incoming->IsRunning; }, 10), 0);
  ASSERT_EQ(incoming->BoardingList.size(), 3u);
  auto* second = dynamic_cast<PurchaserController*>(incoming->BoardingList[1].Component());
  ASSERT_NE(second, nullptr);
  second->SetCharacterState(CharacterState::Idle);
  ASSERT_GT(SecondsUntil([&] { return !incoming->IsRunning; }, 20), 0);
  EXPECT_EQ(ShownGuests(), 2);
  EXPECT_FALSE(second->gameObject()->activeSelf());
}

// An arrival that finds nobody to bring, in a town without guests, tries again after a
// cool-down; on the tutorial's road the state stays as it was.
TEST_F(BusArrivalTest, AnEmptyChoiceInATownWithoutGuestsReturnsToTheCoolDown) {
  SetLevel(0);  // below every guest kind, and no celebrity unlocked
  RunFor(5.2);
  EXPECT_FALSE(incoming->IsRunning);
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
  SetLevel(1);
  // The retry 15 s later finds guests.
  EXPECT_NEAR(SecondsUntil([&] { return incoming->IsRunning; }, 30), 15, 0.3);
  EXPECT_EQ(incoming->BoardingList.size(), 3u);
}

TEST_F(BusArrivalTest, TheTutorialBusDrivesInTwoSecondsOnceAndAnEmptyChoiceChangesNothing) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  RunFor(6);
  EXPECT_FALSE(incoming->IsRunning);  // the decision is inert in a tutorial
  // Without the key nobody is chosen and nobody waits: no bus.
  stop->TutorialIncoming();
  EXPECT_FALSE(incoming->IsRunning);
  EXPECT_EQ(stop->State(), BusIncomingState::Ready);

  tutorial.AddKey(TutorialKey::IncomingBus);
  tutorial.AddKey(TutorialKey::EatFood);
  stop->TutorialIncoming();
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::IncomingBus));
  ASSERT_TRUE(incoming->IsRunning);
  EXPECT_EQ(incoming->BoardingList.size(), 1u);  // the eating lesson brings one guest
  EXPECT_NEAR(SecondsUntil([&] { return incoming->CurrentAnimation() == "Front_Stop_Start"; }, 10), 2, 0.05);
  EXPECT_FLOAT_EQ(incoming->DriveSeconds(), IncomingBus::kTutorialDriveSeconds);
  RunFor(2.1);
  EXPECT_FLOAT_EQ(incoming->DriveSeconds(), IncomingBus::kDriveSeconds);
}

TEST_F(BusArrivalTest, OpeningAStationOutsideTheTutorialAsksTheFullStopAgain) {
  RunFor(5.1);  // the first bus is on its way
  while (Managers::Purchaser().PresentCount() < 5) ASSERT_NE(PresentGuest(), nullptr);
  stop->CheckBusIncomingable();
  ASSERT_EQ(stop->State(), BusIncomingState::Wait);
  CookwareController* controller = Controller();
  controller->OnMissionArea = Area("Cookware_FishGrill");
  controller->OpenCookware();
  EXPECT_TRUE(Station("Cookware_FishGrill")->IsActivated);
  EXPECT_EQ(Managers::Purchaser().PurchaserMaxCount(), 7);
  EXPECT_EQ(stop->State(), BusIncomingState::Cooltime);
}

TEST_F(BusArrivalTest, TheHornSoundsOnlyNearTheCameraWithTheMainScreenShown) {
  testing_support::EnsureAudio();
  auto hornPlays = [] {
    int n = 0;
    for (engine::AudioSource* s : Managers::Audio()->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (s->clip && s->clip->name == "Effect_Bus" && s->isPlaying()) ++n;
    return n;
  };
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  struct Case {
    float distance;
    bool mainShown;
    bool horn;
  };
  for (const Case c : {Case{29.9f, true, true}, Case{30.1f, true, false}, Case{10, false, false}}) {
    for (engine::AudioSource* s : Managers::Audio()->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      s->Stop();
    const engine::Vector3 cam = camera->transform().position();
    incoming->transform().SetPosition({cam.x + c.distance * 0.6f, cam.y + c.distance * 0.8f, 0});
    Managers::UI().IsMainUIActivated = c.mainShown;
    incoming->PlayKlaxon();
    EXPECT_EQ(hornPlays(), c.horn ? 1 : 0) << c.distance << " " << c.mainShown;
  }
  Managers::UI().IsMainUIActivated = true;
}

}  // namespace
