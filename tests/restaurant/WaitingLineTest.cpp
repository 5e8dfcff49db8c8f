// A station's waiting line: the head is served only when it stands ready and the station is free;
// short lines use the first three places, long ones every place; the line positions come from
// the line object's children.
#include "restaurant/StationSceneFixture.h"

#include "restaurant/guests/IPurchasableFood.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/WaitingLine.h"

namespace {

using testing_support::StationSceneTest;

// Guest double that records what the handler tells it. Every line index is appended, so a test can
// follow the moves across several sorts, while the number of positions keeps only the latest call.
struct LineGuest : IPurchasableFood {
  bool ready = false;
  Cookware* servedAt = nullptr;
  engine::Vector2 servedTo{};
  std::vector<int> indices;
  std::size_t positionsGiven = 0;

  bool CanPurchasable() const override { return ready; }
  void WaitingForFood(Cookware* cookware, engine::Vector2 destPos) override {
    servedAt = cookware;
    servedTo = destPos;
  }
  void JoinWaitingLine(CookwareWaitingHandler*, int targetIndex, const std::vector<engine::Vector2>& positions) override {
    indices.push_back(targetIndex);
    positionsGiven = positions.size();
  }
};

class WaitingLineTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    LoadTown();
    cookware = Station("Cookware_Cauldron");
    handler = cookware->WaitingHandler();
    auto* lineGo = engine::GameObject::Create("WaitingLine");
    // Point i stands at x = -24 + i, so the fifteen points run from -24 to -10 at y = -3.
    for (int i = 0; i < 15; ++i) {
      auto* point = engine::GameObject::Create("Point", lineGo);
      point->transform().SetPosition({-24.0f + static_cast<float>(i), -3, 0});
    }
    // The component is added once all its children exist, and a frame runs before any test body
    // reads the positions.
    handler->_waitingLine = lineGo->AddComponent<WaitingLine>();
    auto* spot = engine::GameObject::Create("EatSpot");
    spot->transform().SetPosition({-24, -1, 0});
    handler->_eatSpot = spot;
    RunFrames(1);
  }

  Cookware* cookware = nullptr;
  CookwareWaitingHandler* handler = nullptr;
};

TEST_F(WaitingLineTest, TheLinePositionsAreTheChildrenInOrder) {
  const auto& positions = handler->_waitingLine->WaitingPositionList;
  // Stops the test on a wrong size, since indexing element 14 below would otherwise run past the
  // end.
  ASSERT_EQ(positions.size(), 15u);
  EXPECT_EQ(positions[0], (engine::Vector2{-24, -3}));
  EXPECT_EQ(positions[14], (engine::Vector2{-10, -3}));
}

TEST_F(WaitingLineTest, TheHeadIsServedOnlyWhenReadyAndTheStationFree) {
  LineGuest first, second;
  handler->EnqueueGuest(&first);
  handler->EnqueueGuest(&second);
  handler->SortingLine();
  EXPECT_EQ(first.servedAt, nullptr) << "not yet standing ready";
  EXPECT_EQ(handler->WaitingCount(), 2);
  EXPECT_EQ(first.indices, std::vector<int>{0});
  EXPECT_EQ(second.indices, std::vector<int>{1});

  first.ready = true;
  handler->SortingLine();
  EXPECT_EQ(first.servedAt, cookware);
  // The served guest is sent to the eat spot at y = -1, not to a place in the line at y = -3.
  EXPECT_EQ(first.servedTo, (engine::Vector2{-24, -1}));
  EXPECT_EQ(handler->WaitingCount(), 1);
  // The second guest got place 1 in the first sort and place 0 once the head had left, hence the
  // history {1, 0}.
  EXPECT_EQ(second.indices, (std::vector<int>{1, 0}));

  // A busy station only lines up.
  PurchaserController* busy = engine::GameObject::Create("Eater")->AddComponent<PurchaserController>();
  cookware->StartCooking(busy);
  second.ready = true;
  handler->SortingLine();
  EXPECT_EQ(second.servedAt, nullptr);
  EXPECT_EQ(handler->WaitingCount(), 1);

  // Dequeuing ignores readiness and the busy station, and yields null on an empty line. The
  // draining loop in the next test ends on that null.
  EXPECT_EQ(handler->DequeueGuest(), &second);
  EXPECT_EQ(handler->DequeueGuest(), nullptr);
}

TEST_F(WaitingLineTest, ShortLinesUseTheFirstThreePlacesLongLinesEveryPlace) {
  PurchaserController* busy = engine::GameObject::Create("Eater")->AddComponent<PurchaserController>();
  // The occupied station keeps every queued guest in line, so the counts below are not changed by
  // a head being served.
  cookware->StartCooking(busy);
  // Sized once and never grown, because the handler holds pointers to the elements and a
  // reallocation would leave them dangling.
  std::vector<LineGuest> guests(15);
  // The switch lies between three and four guests: 3 queued receive 3 positions, 4 queued receive
  // all 15.
  for (const auto& [queued, given] : std::vector<std::pair<int, std::size_t>>{{1, 3}, {3, 3}, {4, 15}, {15, 15}}) {
    SCOPED_TRACE(queued);
    while (handler->DequeueGuest()) {}
    for (int i = 0; i < queued; ++i) handler->EnqueueGuest(&guests[static_cast<std::size_t>(i)]);
    handler->SortingLine();
    EXPECT_EQ(guests[0].positionsGiven, given);
    // Guests are reused between rounds and their indices pile up, so only the last entry belongs
    // to this round. With 4 queued, guests[3] must end on index 3.
    EXPECT_EQ(guests[static_cast<std::size_t>(queued - 1)].indices.back(), queued - 1);
  }
}

}  // namespace
