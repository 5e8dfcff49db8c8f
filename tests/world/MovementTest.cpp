// Movement: immediate and walked trips, facing, the stuck check, trips the agent cannot start,
// the chain walk through a queue's waiting points, and disabling mid-trip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "world/CharacterFixture.h"

namespace {

using engine::Vector2;

// The character and the arrival counter are shared by the helpers and the test body; the counter
// adds up over trips, so a test with several cases resets it itself.
class MovementTest : public testing_support::CharacterTest {
 protected:
  // Runs one frame before handing out the movement, so a trip never starts on a character that has
  // not been updated yet. Each call replaces the remembered character without destroying the
  // earlier one.
  Movement* Walker(Vector2 at = {0, 0}, float speed = 4) {
    character = MakeCharacter("Walker", at, speed);
    RunFrames(1);
    return character->GetMovement();
  }
  std::function<void()> Count() {
    return [this] { ++arrivals; };
  }
  CharacterController* character = nullptr;
  int arrivals = 0;
};

// The two distances lie on either side of a third: 0.3 is answered inside StartMove without a walk
// animation, 0.4 is walked. At speed 4 the walk takes about 0.1 s, so the full second that follows
// leaves ample time for a wrong second callback to show.
TEST_F(MovementTest, ATripNearerThanAThirdCallsBackAtOnceAndOnlyOnce) {
  struct Case {
    float distance;
    bool immediate;
  };
  for (const Case c : {Case{0.3f, true}, Case{0.4f, false}}) {
    SCOPED_TRACE(c.distance);
    Movement* m = Walker();
    arrivals = 0;
    m->StartMove({c.distance, 0}, Count(), true);
    EXPECT_EQ(arrivals, c.immediate ? 1 : 0);
    EXPECT_EQ(Playing(character) == "Walk", !c.immediate);
    RunFor(1.0);
    EXPECT_EQ(arrivals, 1);  // the immediate trip is disarmed; the walked one ends once
    EXPECT_FALSE(m->IsMovable());
    if (!c.immediate) {
      EXPECT_LE(Vector2::Distance(At(character), {c.distance, 0}), Movement::kStoppingDistance + 1e-4f);
    }
    // Removes this case's walker and lets a frame pass, so the next case does not share the
    // surface with it.
    engine::Destroy(character->gameObject());
    RunFrames(1);
  }
}

// The callback runs inside the outer StartMove, so the first trip must be disarmed before the
// callback is made. Disarming it afterwards would wipe out the trip the callback has just started,
// and IsMovable would be false when the outer call returns.
TEST_F(MovementTest, AnImmediateCallbackMayStartTheNextTrip) {
  Movement* m = Walker();
  m->StartMove({0.2f, 0}, [&] {
    ++arrivals;
    m->StartMove({3, 0}, Count(), true);
  }, true);
  EXPECT_TRUE(m->IsMovable());
  ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }, 3));
  EXPECT_LE(Vector2::Distance(At(character), {3, 0}), Movement::kStoppingDistance + 1e-4f);
}

// For these characters a negative x scale faces right. Walking changes the scale alone, whereas
// Look sets the flag and the scale together. The samples are taken after 0.3 s, about 1.2 of the 5
// units, so the character is still on its way.
TEST_F(MovementTest, WalkingRightMirrorsTheScaleWithoutTouchingTheFacingFlag) {
  Movement* m = Walker();
  m->StartMove({5, 0}, Count(), true);
  RunFor(0.3);
  EXPECT_LT(character->transform().localScale().x, 0);
  EXPECT_FALSE(m->FlipX());
  ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 3));
  m->StartMove({0, 0}, Count(), true);
  RunFor(0.3);
  EXPECT_GT(character->transform().localScale().x, 0);
  m->Look(true);
  EXPECT_TRUE(m->FlipX());
  EXPECT_LT(character->transform().localScale().x, 0);
}

TEST_F(MovementTest, ACharacterMovingHalfAUnitOrLessInTwoSecondsIsTreatedAsArrived) {
  Movement* m = Walker({0, 0}, 0.2f);  // 0.4 units in 2 s
  m->StartMove({10, 0}, Count(), true);
  RunFor(1.9);
  EXPECT_EQ(arrivals, 0);
  ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }, 0.3));
  EXPECT_EQ(Playing(character), "Idle");
  // The trip ended where the character stood, at about 0.4, not at the target 10 units away.
  EXPECT_LT(At(character).x, 0.5f);
}

TEST_F(MovementTest, ATripWhoseReachableEndIsAlreadyWithinTheStoppingDistanceStillEnds) {
  // The point lies off the surface; its nearest reachable point is under the character.
  Movement* m = Walker({kSurfaceHalf - 0.05f, 0});
  m->StartMove({kSurfaceHalf + 0.45f, 0}, Count(), true);
  EXPECT_EQ(arrivals, 0);
  RunFrames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(m->IsMovable());
}

// The index starts at 5, one past the last of the five points, and counts down to the place asked
// for. Place 3 is a stop in the queue and makes no callback; only place 0, the head, does.
TEST_F(MovementTest, AChainWalkStepsThroughTheWaitingPointsAndCallsBackAFrameAfterTheHead) {
  Movement* m = Walker({10, 0});
  const std::vector<Vector2> points{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}};
  std::vector<int> reached;
  // Records an index only when it changes, so the list holds the places passed and not one entry
  // per frame.
  auto watch = [&] {
    if (reached.empty() || reached.back() != m->CurIndex()) reached.push_back(m->CurIndex());
  };
  engine::Random::Script({0.45f});  // the wait animation's number: 1 + floor(0.45 * 5) = 3
  m->StartChainMove(3, points, Count());
  ASSERT_TRUE(RunUntil([&] { watch(); return m->CurIndex() == 3 && Playing(character) != "Walk"; }, 5));
  EXPECT_EQ(reached, (std::vector<int>{5, 4, 3}));
  // The 3 comes from the scripted random number and not from the waiting place, which happens to
  // be 3 as well.
  EXPECT_EQ(Playing(character), "Wait_3");
  EXPECT_LE(Vector2::Distance(At(character), points[3]), Movement::kStoppingDistance + 1e-4f);
  RunFor(1);
  EXPECT_EQ(arrivals, 0);
  EXPECT_TRUE(m->HasChainMoving());

  // An empty list keeps the points given before: the walk goes on from place 3 and ends at
  // points[0].
  m->StartChainMove(0, {}, Count());
  ASSERT_TRUE(RunUntil([&] { watch(); return !m->HasChainMoving(); }, 8));
  EXPECT_EQ(reached, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(arrivals, 0);
  RunFrames(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LE(Vector2::Distance(At(character), points[0]), Movement::kStoppingDistance + 1e-4f);
}

TEST_F(MovementTest, DisablingTheObjectDropsTheTripWithoutACallback) {
  Movement* m = Walker();
  // Needs about 1.5 s at speed 4, so the object is switched off mid-trip. Each 3 s wait, one while
  // inactive and one after reactivation, is long enough for a surviving trip to finish and be
  // counted.
  m->StartMove({6, 0}, Count(), true);
  RunFor(0.3);
  character->gameObject()->SetActive(false);
  EXPECT_FALSE(m->IsMovable());
  RunFor(3);
  character->gameObject()->SetActive(true);
  RunFor(3);
  EXPECT_EQ(arrivals, 0);
}

}  // namespace
