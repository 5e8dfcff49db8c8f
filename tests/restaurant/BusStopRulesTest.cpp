// The bus stop's rules apart from the drive: the cool-down and its interruption by the guest cap,
// the state setter, the leaving-guest queue (a guest walking to its place) and its boarding, and
// the passenger choice.
#include "restaurant/BusFixture.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/render/SortingGroup.h"
#include "missions/TutorialManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "world/characters/Movement.h"

namespace {

using testing_support::BusTest;

// A passenger that records where the queue sends it.
struct QueuePassenger : engine::Component, IBusPassenger {
  // Starts far away from the queue's places, so a passenger that was never sent anywhere does not
  // pass for one in line.
  engine::Vector2 dest{-1000, -1000};
  bool boarded = false;
  engine::Transform& ObjectTransform() override { return transform(); }
  // Reports itself as waiting from the start, so the queue can board it without any walk.
  CharacterState GetCharacterState() const override {
    return boarded ? CharacterState::Boarding : CharacterState::WaitingForBus;
  }
  void Spawn(engine::Vector2) override {}
  void Enter() override {}
  void Exit() override {}
  void LineUpForTheBus() override {}
  // Each call overwrites the last, so after the queue moves up dest holds the newest place.
  void WaitingForBus(engine::Vector2 destPos) override { dest = destPos; }
  void BoardingBus() override { boarded = true; }
};

// Adds helpers that bring the number of present guests to the cap of 5 or below it, since that
// number decides between Cooltime and Wait. Guests are changed only through these helpers and
// PresentGuest, so the stop's timing can be checked to 0.05 s.
class BusStopRulesTest : public BusTest {
 protected:
  // A stop of its own without buses, so that nothing arrives; the town's stop is put away.
  BusStation* BareStop() {
    engine::GameObject::FindGlobal("Bus Station")->SetActive(false);
    auto* go = engine::GameObject::Create("Bare Stop");
    auto* bare = go->AddComponent<BusStation>();
    // Gives the new stop one frame to start before a test sets its state.
    RunFrames(1);
    return bare;
  }
  // Each guest made is registered at once, so the count rises by one a turn. When no guest can be
  // had, the ASSERT leaves the loop.
  static void FillTo(int count) {
    while (Managers::Purchaser().PresentCount() < count) ASSERT_NE(PresentGuest(), nullptr);
  }
  // Deregister takes the guest off the list, which is why back() yields another one on the next
  // turn. The count must not exceed the guests present, as back() needs a list that is not empty.
  static void SendAway(int count) {
    for (int i = 0; i < count; ++i) {
      PurchaserController* guest = Managers::Purchaser().PurchaserList.back().Get();
      guest->Deregister();
      guest->Disable();
    }
  }
  QueuePassenger* MakeQueuePassenger() {
    return engine::GameObject::Create("Queued")->AddComponent<QueuePassenger>();
  }
};

TEST_F(BusStopRulesTest, AnInterruptedCoolDownResumesAndOneThatRanOutStartsAgainAtFullLength) {
  BusStation* bare = BareStop();
  ASSERT_EQ(Managers::Purchaser().PurchaserMaxCount(), 5);
  bare->CheckBusIncomingable();  // Ready: no bus to send, the state stays
  EXPECT_EQ(bare->State(), BusIncomingState::Ready);

  // Interrupted with 8 s left: Wait keeps the 8 s, room again continues them.
  bare->SetBusState(BusIncomingState::Cooltime, true);
  // Set by hand after the state change, so the countdown begins at a known 15 s; 7 s later 8 s are
  // left.
  bare->_busincomingTime = 15;
  RunFor(7);
  FillTo(5);
  bare->CheckBusIncomingable();
  EXPECT_EQ(bare->State(), BusIncomingState::Wait);
  // Far longer than the 8 s left, which shows that the time stands still in Wait.
  RunFor(30);
  EXPECT_NEAR(bare->_busincomingTime, 8, 0.05);
  // Four guests under a cap of five make room for a bus again.
  SendAway(1);
  bare->CheckBusIncomingable();
  EXPECT_EQ(bare->State(), BusIncomingState::Cooltime);
  EXPECT_NEAR(SecondsUntil([&] { return bare->State() == BusIncomingState::Ready; }, 20), 8, 0.05);

  // Run out (now Ready with nothing left), then full, then room: a full 15 s.
  FillTo(5);
  // The full town turns Ready into Wait, where the same call left Ready alone while there was
  // room.
  bare->CheckBusIncomingable();
  EXPECT_EQ(bare->State(), BusIncomingState::Wait);
  SendAway(1);
  bare->CheckBusIncomingable();
  EXPECT_FLOAT_EQ(bare->_busincomingTime, BusStation::kCooltimeSeconds);
  EXPECT_NEAR(SecondsUntil([&] { return bare->State() == BusIncomingState::Ready; }, 20), 15, 0.05);
}

TEST_F(BusStopRulesTest, TheStateSetterLeavesACoolDownAloneUnlessForcedAndTheDeveloperStepsTakeSeconds) {
  BusStation* bare = BareStop();
  struct Case {
    BusIncomingState from;
    BusIncomingState to;
    bool forced;
    BusIncomingState expected;
  };
  using S = BusIncomingState;
  // Only a running cool-down resists an unforced change; Ready and Wait can both be left without
  // force.
  for (const Case c : {Case{S::Cooltime, S::Ready, false, S::Cooltime}, Case{S::Cooltime, S::Ready, true, S::Ready},
                       Case{S::Cooltime, S::Wait, false, S::Cooltime}, Case{S::Ready, S::Wait, false, S::Wait},
                       Case{S::Wait, S::Cooltime, false, S::Cooltime}}) {
    // Forced, because the round before may have ended in Cooltime, which would otherwise refuse
    // the new starting state.
    bare->SetBusState(c.from, true);
    bare->SetBusState(c.to, c.forced);
    EXPECT_EQ(bare->State(), c.expected) << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
  }
  bare->SetBusState(S::Cooltime, true);
  bare->_busincomingTime = 10;
  bare->DecreaseBusCooltime();
  EXPECT_FLOAT_EQ(bare->_busincomingTime, 9);
  bare->SetBusState(S::Wait, true);
  // Outside a cool-down the step has no effect, so the 9 s stay.
  bare->DecreaseBusCooltime();
  EXPECT_FLOAT_EQ(bare->_busincomingTime, 9);
  bare->SetBusMaxTime(4);
  bare->_busincomingTime = 0;
  // Wait with nothing left and room in the town starts a full cool-down, now with the 4 s just set
  // instead of the usual 15.
  bare->CheckBusIncomingable();
  EXPECT_FLOAT_EQ(bare->_busincomingTime, 4);
}

TEST_F(BusStopRulesTest, TheLeavingQueueZigzagsSixToARowAndMovesUpWhenThePassengerAtItsHeadBoards) {
  const engine::Vector2 origin = stop->WaitingPos();
  std::vector<QueuePassenger*> queued;
  // Thirteen passengers fill two rows of six and open the third, so both turns of the zigzag are
  // seen.
  for (int i = 0; i < 13; ++i) {
    queued.push_back(MakeQueuePassenger());
    stop->EnqueueOutgoing(queued.back());
  }
  // Each row lies 2 units to the right of the one before and runs the other way: the first climbs
  // from (0, 0) to (5, 5), the second comes down from (7, 5) to (2, 0), and the third starts at
  // (4, 0).
  const std::vector<engine::Vector2> offsets = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 5},
                                                {6, 4}, {5, 3}, {4, 2}, {3, 1}, {2, 0}, {4, 0}};
  for (std::size_t k = 0; k < offsets.size(); ++k)
    EXPECT_EQ(queued[k]->dest, (engine::Vector2{origin.x + offsets[k].x, origin.y + offsets[k].y})) << k;

  // A passenger that went away is skipped; the head leaves the queue and the rest move up.
  engine::Destroy(queued[1]->gameObject());
  RunFrames(1);
  // Returns the head and takes it off the queue. Of 13 passengers one was destroyed and one is
  // handed out, so 11 remain.
  EXPECT_EQ(stop->GetWaitingPassenger(), queued[0]);
  EXPECT_EQ(stop->WaitingCount(), 11u);
  EXPECT_EQ(queued[2]->dest, origin);
  // Two passengers ahead of it are gone, so the last moves from place 12 to place 10, which is the
  // offset (3, 1).
  EXPECT_EQ(queued[12]->dest, (engine::Vector2{origin.x + 3, origin.y + 1}));

  // The departing bus takes one a second and drops its pending delayed start.
  outgoing->StartMoveWithDelay(5);
  // The delayed start is still pending right after this call; it is dropped by the time the first
  // passenger has boarded.
  outgoing->StartWaitingForGuest();
  EXPECT_TRUE(outgoing->IsWaitingToDepart());
  RunFor(1.02);
  EXPECT_TRUE(queued[2]->boarded);
  EXPECT_FALSE(queued[3]->boarded);
  EXPECT_FALSE(outgoing->IsWaitingToDepart());
  ASSERT_EQ(outgoing->BoardingList.size(), 1u);
  RunFor(1);
  EXPECT_TRUE(queued[3]->boarded);
  EXPECT_EQ(outgoing->BoardingList.size(), 2u);
  // Ends the boarding as well: two more seconds bring nobody aboard, and 11 less the two who
  // boarded leaves 9 in the queue.
  outgoing->StopAllCoroutine();
  RunFor(2);
  EXPECT_EQ(outgoing->BoardingList.size(), 2u);
  EXPECT_EQ(stop->WaitingCount(), 9u);
  outgoing->GettingOff();
  EXPECT_TRUE(outgoing->BoardingList.empty());
  EXPECT_FALSE(outgoing->IsRunning);
}

TEST_F(BusStopRulesTest, AGuestInTheLeavingQueueWalksToItsPlaceAndWaitsThereFacingLeft) {
  // Built by hand with a navigation agent, because the pooled guests of the bus fixture have no
  // path finder and would not walk.
  auto* go = engine::GameObject::Create("Purchaser_001");
  go->AddComponent<engine::SortingGroup>();
  go->AddComponent<engine::NavigationAgent>()->speed = 6;
  go->AddComponent<Movement>();
  auto* guest = go->AddComponent<PurchaserController>();
  RunFrames(1);
  guest->Spawn({-40, -8});
  EXPECT_TRUE(guest->GetMovement()->FlipX());  // spawned facing right
  // Takes the head of the queue, so the guest gets the second place, one unit right and one up.
  stop->EnqueueOutgoing(MakeQueuePassenger());
  stop->EnqueueOutgoing(guest);
  const engine::Vector2 place{stop->WaitingPos().x + 1, stop->WaitingPos().y + 1};
  // The state changes on arrival and not when the guest is queued. SecondsUntil gives -1 at its
  // limit, so a guest that never arrives fails here.
  ASSERT_GT(SecondsUntil([&] { return guest->State == CharacterState::WaitingForBus; }, 20), 0);
  EXPECT_LT(engine::Vector2::Distance(guest->transform().position().xy(), place), 0.3f);
  EXPECT_FALSE(guest->GetMovement()->FlipX());
  guest->BoardingBus();
  EXPECT_EQ(guest->State, CharacterState::Boarding);
}

TEST_F(BusStopRulesTest, ThePassengerChoiceFollowsTheSeatsTheCapTheLevelAndTheTutorialSteps) {
  BusPassengerGenerator* generator = stop->Generator();
  ASSERT_NE(generator, nullptr);
  ASSERT_EQ(BusPassengerGenerator::GuestSeats(), 3);
  TutorialManager& tutorial = Managers::Tutorial();
  // A reference to the manager's own list, so clearing it closes every station; the copy below is
  // what restores them.
  auto& open = Managers::Cookware().EnabledCookwareList;
  const auto stations = open;
  struct Case {
    const char* name;
    bool stationOpen;
    int level;
    int present;
    TutorialKey key;
    bool celebUnlocked;
    int guests;
    int celebs;
  };
  const TutorialKey none = TutorialKey::None;
  // Ordinary guests are limited by the three seats and by the room under the cap: with 3 of 5
  // present, two come. The celebrity lesson goes past the cap, adding 3 guests and 1 celebrity to
  // 4 present, and the resident lesson brings nobody. With no station open only the celebrity
  // comes.
  for (const Case c : {
           Case{"room for three", true, 1, 0, none, false, 3, 0},
           Case{"room for two", true, 1, 3, none, false, 2, 0},
           Case{"at the cap", true, 1, 5, none, false, 0, 0},
           Case{"no station open", false, 1, 0, none, true, 0, 1},
           Case{"below every kind", true, 0, 0, none, false, 0, 0},
           Case{"the eating lesson", true, 1, 0, TutorialKey::EatFood, false, 1, 0},
           Case{"the celebrity lesson", true, 1, 4, TutorialKey::CelebUsingCookware, true, 3, 1},
           Case{"the resident lesson", true, 1, 0, TutorialKey::InviteResident, true, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    open = stations;
    // The guests already present are made at level 1 with the stations open, since level 0 offers
    // none to make; only then do the case's own station and level settings apply.
    SetLevel(1);
    for (int i = 0; i < c.present; ++i) ASSERT_NE(PresentGuest(), nullptr);
    if (!c.stationOpen) open.clear();
    SetLevel(c.level);
    if (c.celebUnlocked) Unlock(1, 1);
    if (c.key != none) tutorial.AddKey(c.key);

    const auto& passengers = generator->FindAllPassengers();
    int guests = 0, celebs = 0;
    for (const BusPassengerHandle& p : passengers) {
      auto* guest = dynamic_cast<PurchaserController*>(p.Component());
      ASSERT_NE(guest, nullptr);
      EXPECT_EQ(guest->State, CharacterState::Boarding);
      // Chosen passengers stay hidden until they get off, yet they are registered already and
      // count as present.
      EXPECT_FALSE(guest->gameObject()->activeSelf());
      EXPECT_TRUE(Present(guest));
      (guest->IsCeleb() ? celebs : guests)++;
    }
    EXPECT_EQ(guests, c.guests);
    EXPECT_EQ(celebs, c.celebs);
    EXPECT_EQ(Managers::Purchaser().PresentCount(), c.present + c.guests + c.celebs);

    // Puts the guests away while the list still names them; the Clear that follows empties it.
    for (const auto& p : Managers::Purchaser().PurchaserList)
      if (p) p->Disable();
    Managers::Purchaser().Clear();
    // The key and the unlocked celebrity would otherwise carry over into the next case and change
    // its choice.
    if (c.key != none) tutorial.DeleteKey(c.key);
    DataFinder::Guest().FindClientCelebIdxBy(1)->Celeb_Get = false;
  }
  open = stations;
}

}  // namespace
