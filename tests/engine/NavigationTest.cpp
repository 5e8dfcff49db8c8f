// Navigation: planning on the cell surface, agents walking it frame by frame, rebuilds, scene files.
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::NavigationAgent;
using engine::NavigationArea;
using engine::NavigationGrid;
using engine::NavigationShapes;
using engine::NavigationSurface;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sums the straight pieces between neighbouring corners, so a path of no corners or a single one
// has length 0.
float Length(const std::vector<Vector2>& corners) {
  float sum = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) sum += Vector2::Distance(corners[i - 1], corners[i]);
  return sum;
}

// ---- planning on the grid

struct PathCase {
  // Shown by SCOPED_TRACE when a check fails, since every row runs through the same assertions.
  const char* name;
  NavigationShapes shapes;
  Vector2 from, to;
  Vector2 start, end;  // expected first and last corner
  // A range, because a route planned over cells need not be the exact shortest one round an
  // obstacle. Where the way is a clear straight line, both bounds are the same or nearly so.
  float minLength, maxLength;
  // Two corners are a straight walk; three or more require the path to bend.
  std::size_t minCorners;
};

// In each row's shapes the first list holds walkable rectangles, the second walkable polygons and
// the third blocked rectangles.
std::vector<PathCase> PathCases() {
  const Rect room{0, 0, 10, 10};
  // The wall spans x 4.5 to 5.5. From (1, 8) a path must get down to y 2 near x 5 and climb again,
  // which gives the lower bound 2 * hypot(4, 6), about 14.4.
  const Rect wallWithGap{4.5f, 2, 1, 8};  // a wall from y 2 up: the way round is below it
  const Rect island{20, 0, 4, 4};
  // A point moved onto the surface lands a thousandth of a cell inside the edge, not on it. With
  // cells of 0.25 that is 0.00025, so a destination at x 25 in the room ends at 9.99975.
  const float inset = 0.25f * 1e-3f;
  return {
      {"straight across an open room", {{room}, {}, {}, {}}, {1, 5}, {9, 5}, {1, 5}, {9, 5}, 8, 8, 2},
      {"round a wall through the gap below it", {{room}, {}, {wallWithGap}, {}}, {1, 8}, {9, 8}, {1, 8}, {9, 8},
       // at least down to the wall's foot and back up
       2 * std::hypot(4, 6.0f), 20, 3},
      {"destination off the surface goes to its nearest point", {{room}, {}, {}, {}}, {1, 5}, {25, 5}, {1, 5},
       {10 - inset, 5}, 9 - 2 * inset, 9, 2},
      {"destination inside a blocked piece goes to its edge", {{room}, {}, {{4, 4, 2, 2}}, {}}, {1, 5}, {4.6f, 5},
       {1, 5}, {4 - inset, 5}, 3 - 2 * inset, 3, 2},
      {"start off the surface starts from its nearest point", {{room}, {}, {}, {}}, {-3, 5}, {5, 5}, {inset, 5},
       {5, 5}, 5 - inset, 5, 2},
      {"destination on an island out of reach ends at the nearest reachable point", {{room, island}, {}, {}, {}},
       {1, 2}, {22, 2}, {1, 2}, {10 - inset, 2}, 9 - 2 * inset, 9, 2},
      {"diamond surface from a polygon", {{}, {{{0, 5}, {5, 0}, {10, 5}, {5, 10}}}, {}, {}}, {2.5f, 5}, {7.5f, 5},
       {2.5f, 5}, {7.5f, 5}, 5, 5, 2},
      {"round a U-shaped obstacle", {{room}, {}, {{3, 3, 4, 1}, {3, 3, 1, 5}, {6, 3, 1, 5}}, {}}, {5, 5}, {5, 1},
       {5, 5}, {5, 1}, 8, 14, 4},
  };
}

TEST(NavigationGridPaths, TableOfCases) {
  for (const PathCase& c : PathCases()) {
    SCOPED_TRACE(c.name);
    NavigationGrid grid;
    // The cell size has to match the 0.25 used for the inset in PathCases.
    grid.Build(c.shapes, 0.25f);
    std::vector<Vector2> corners;
    ASSERT_TRUE(grid.FindPath(c.from, c.to, corners));
    ASSERT_GE(corners.size(), c.minCorners);
    EXPECT_NEAR(corners.front().x, c.start.x, 1e-3);
    EXPECT_NEAR(corners.front().y, c.start.y, 1e-3);
    EXPECT_NEAR(corners.back().x, c.end.x, 1e-3);
    EXPECT_NEAR(corners.back().y, c.end.y, 1e-3);
    const float length = Length(corners);
    EXPECT_GE(length, c.minLength - 1e-3f);
    EXPECT_LE(length, c.maxLength + 1e-3f);
    // Ends and length alone could also fit a path that clips an obstacle, so each segment is
    // checked against the surface.
    for (std::size_t i = 1; i < corners.size(); ++i)
      EXPECT_TRUE(grid.LineOfSight(corners[i - 1], corners[i])) << "segment " << i << " leaves the surface";
  }
}

TEST(NavigationGridPaths, EqualInputsGiveEqualPathsAndSearchBuffersAreReused) {
  // A symmetric obstacle: going round above or below costs the same, so only the tie-break decides.
  NavigationShapes shapes{{{0, 0, 10, 10}}, {}, {{4, 3, 2, 4}}, {}};
  // Two separate grids with the same input show that the result doesn't depend on the instance;
  // the repeated search on one of them shows that it doesn't depend on earlier searches.
  NavigationGrid a, b;
  a.Build(shapes, 0.25f);
  b.Build(shapes, 0.25f);
  std::vector<Vector2> first, again, other;
  ASSERT_TRUE(a.FindPath({1, 5}, {9, 5}, first));
  // These searches cross the same cells with other ends, so anything they left in the buffers
  // could change the next result.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(a.FindPath({2, 2}, {8, 8}, again));  // other searches in between
  ASSERT_TRUE(a.FindPath({1, 5}, {9, 5}, again));
  ASSERT_TRUE(b.FindPath({1, 5}, {9, 5}, other));
  EXPECT_EQ(first, again);
  EXPECT_EQ(first, other);
  // A path of two corners would mean the ends see each other, and the tie would never have been
  // put to the test.
  EXPECT_GT(first.size(), 2u);
}

// Shortest cell-path length in cells by plain Dijkstra, with the same steps as the surface allows.
float ShortestCells(const NavigationGrid& grid, int sx, int sy, int ex, int ey) {
  // Cells are numbered row by row as y * w + x, and c % w and c / w turn a number back into its
  // column and row.
  const int w = grid.width(), h = grid.height();
  // INFINITY marks a cell that has not been reached yet, so the first way found to it is always
  // shorter.
  std::vector<float> dist(static_cast<std::size_t>(w * h), INFINITY);
  using Item = std::pair<float, int>;
  // std::greater turns the queue into a min-heap: the cell with the smallest distance comes out
  // first.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<std::size_t>(sy * w + sx)] = 0;
  open.push({0, sy * w + sx});
  while (!open.empty()) {
    const auto [d, c] = open.top();
    open.pop();
    // The queue can't lower an entry in place, so a cell is pushed again whenever a shorter way
    // turns up. Its older, longer entries are skipped here.
    if (d > dist[static_cast<std::size_t>(c)]) continue;
    const int x = c % w, y = c / w;
    // Step costs are positive and cells come out in order of distance, so the first time the end
    // comes out its distance is final.
    if (x == ex && y == ey) return d;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        // Neighbours of a border cell can have coordinates of -1 or w. The walkable test comes
        // before the index n is computed, and only accepted cells are used to index dist.
        if ((dx == 0 && dy == 0) || !grid.IsWalkableCell(x + dx, y + dy)) continue;
        // A diagonal step needs both cells beside it to be walkable: going from (2, 2) to (3, 3)
        // requires (3, 2) and (2, 3). Without this the reference would cut block corners and come
        // out shorter than the grid's search.
        if (dx != 0 && dy != 0 && (!grid.IsWalkableCell(x + dx, y) || !grid.IsWalkableCell(x, y + dy))) continue;
        // Costs are counted in cells, not world units: 1 for a straight step and the square root
        // of 2 for a diagonal one, the same measure as lastCellCost.
        const float nd = d + (dx != 0 && dy != 0 ? 1.41421356f : 1.0f);
        const int n = (y + dy) * w + x + dx;
        if (nd < dist[static_cast<std::size_t>(n)]) {
          dist[static_cast<std::size_t>(n)] = nd;
          open.push({nd, n});
        }
      }
  }
  // The queue ran dry without reaching the end, so no way exists.
  return INFINITY;
}

TEST(NavigationGridPaths, JumpingSearchFindsShortestCellPaths) {
  // A fixed seed makes the generator repeat its sequence, so a failing map and pair number can be
  // run again.
  std::mt19937 gen(2024);
  std::uniform_real_distribution<float> pos(0, 12), size(0.5f, 3);
  int searched = 0;
  for (int map = 0; map < 40; ++map) {
    NavigationShapes shapes{{{0, 0, 12, 12}}, {}, {}, {}};
    // Blocks may overlap each other and stick out of the room: one at x 11 that is 2 wide ends at
    // 13. Values inside braces are drawn from left to right, so the order of the draws is fixed.
    for (int i = 0; i < 14; ++i) shapes.blockedRects.push_back({pos(gen), pos(gen), size(gen), size(gen)});
    NavigationGrid grid;
    grid.Build(shapes, 0.5f);
    std::vector<Vector2> corners;
    // One distribution serves both columns and rows because the room is square.
    std::uniform_int_distribution<int> cell(0, grid.width() - 1);
    for (int pair = 0; pair < 20; ++pair) {
      const int sx = cell(gen), sy = cell(gen), ex = cell(gen), ey = cell(gen);
      if (!grid.IsWalkableCell(sx, sy) || !grid.IsWalkableCell(ex, ey)) continue;
      // The middle of the cell: with cells of 0.5, column 3 gives 0.25 + 1.5 = 1.75. Starting from
      // middles keeps the grid's start and end cells the same as those given to ShortestCells.
      const Vector2 from{0.25f + 0.5f * static_cast<float>(sx), 0.25f + 0.5f * static_cast<float>(sy)};
      const Vector2 to{0.25f + 0.5f * static_cast<float>(ex), 0.25f + 0.5f * static_cast<float>(ey)};
      // Cells in different parts have no way between them, and FindPath would stop at the nearest
      // reachable point instead of at the requested end.
      if (grid.PartAt(from) != grid.PartAt(to)) continue;
      ASSERT_TRUE(grid.FindPath(from, to, corners));
      for (std::size_t i = 1; i < corners.size(); ++i)
        ASSERT_TRUE(grid.LineOfSight(corners[i - 1], corners[i])) << "map " << map << " pair " << pair;
      EXPECT_EQ(corners.back(), to);
      if (grid.lastCellCost() == 0) continue;  // in sight: no search
      ++searched;
      // The cost of the cell path is compared, not the length of the corners, because the corners
      // are in world units and need not run from cell middle to cell middle.
      EXPECT_NEAR(grid.lastCellCost(), ShortestCells(grid, sx, sy, ex, ey), 1e-3) << "map " << map << " pair " << pair;
    }
  }
  // Many pairs are skipped as blocked, apart or in sight. Out of at most 800, enough must remain
  // for the comparison to mean something.
  EXPECT_GT(searched, 100);
}

TEST(NavigationGridPaths, CellsFollowShapesAndCuts) {
  NavigationGrid grid;
  grid.Build({{{0, 0, 4, 2}}, {}, {{1, 0, 1, 2}}, {}}, 0.5f);
  // 4 units at 0.5 a cell make 8 columns, and 2 units make 4 rows.
  EXPECT_EQ(grid.width(), 8);
  EXPECT_EQ(grid.height(), 4);
  // The cut is 1 by 2 units, which takes 2 columns of 4 cells out of the 32.
  EXPECT_EQ(grid.walkableCount(), 32 - 8);
  EXPECT_TRUE(grid.IsOnSurface({0.5f, 1}));
  EXPECT_FALSE(grid.IsOnSurface({1.5f, 1})) << "the cut";
  EXPECT_FALSE(grid.IsOnSurface({4.5f, 1})) << "outside";
  EXPECT_NE(grid.PartAt({0.5f, 1}), grid.PartAt({3, 1})) << "the cut splits the surface in two";
  EXPECT_FALSE(grid.LineOfSight({0.5f, 1}, {3, 1}));

  std::vector<Vector2> corners;
  const float nan = std::nanf("");
  // A bad destination still gives a path, which holds just the start. A bad start leaves nothing
  // to plan from, so that call fails.
  ASSERT_TRUE(grid.FindPath({0.5f, 1}, {nan, 1}, corners));
  EXPECT_EQ(corners, (std::vector<Vector2>{{0.5f, 1}})) << "an end that is no number: stay";
  EXPECT_FALSE(grid.FindPath({nan, nan}, {0.5f, 1}, corners));

  NavigationGrid empty;
  // A blocked rectangle alone adds no ground, so the grid has no walkable cell and its queries
  // report failure.
  empty.Build({{}, {}, {{0, 0, 1, 1}}, {}}, 0.5f);
  Vector2 p;
  EXPECT_TRUE(empty.Empty());
  EXPECT_FALSE(empty.NearestPoint({0, 0}, p));
  EXPECT_FALSE(empty.FindPath({0, 0}, {1, 1}, corners));
}

TEST(NavigationGridPaths, DiagonalStepsDoNotSqueezeBetweenTouchingBlocks) {
  // Two blocks meeting at one corner (5, 5): the only ways round are the outer ones.
  NavigationGrid grid;
  grid.Build({{{0, 0, 10, 10}}, {}, {{3, 3, 2, 2}, {5, 5, 2, 2}}, {}}, 0.5f);
  // Every point of this segment has x + y = 10, so it runs exactly through (5, 5).
  EXPECT_FALSE(grid.LineOfSight({4, 6}, {6, 4})) << "a segment through the meeting corner";
  std::vector<Vector2> corners;
  ASSERT_TRUE(grid.FindPath({4, 6}, {6, 4}, corners));
  // The straight line is only about 2.8 long. Going round the lower block by (3, 5), (3, 3) and
  // (5, 3) takes about 6.8, so 4 separates the two clearly.
  EXPECT_GT(Length(corners), 4.0f) << "the path goes round a block, not through the corner";
  for (std::size_t i = 1; i < corners.size(); ++i) EXPECT_TRUE(grid.LineOfSight(corners[i - 1], corners[i]));
}

// ---- agents in a scene

class Navigation : public testing_support::EngineTest {
 protected:
  // A surface object with one walkable rectangle (and optional cuts), built at once.
  NavigationSurface* MakeSurface(Rect walkable, std::vector<Rect> blocked = {}) {
    GameObject* go = GameObject::Create("Navigation");
    auto* area = go->AddComponent<NavigationArea>();
    area->rects = {walkable};
    if (!blocked.empty()) {
      // The cuts sit on a child of the surface's object, which shows that the surface gathers
      // areas from below it as well as from its own object.
      auto* cuts = GameObject::Create("Cuts", go)->AddComponent<NavigationArea>();
      cuts->walkable = false;
      cuts->rects = std::move(blocked);
    }
    auto* surface = go->AddComponent<NavigationSurface>();
    // Building here, after the areas are filled in, lets a test plan a path before any frame has
    // run.
    surface->BuildNavMesh();
    return surface;
  }
  NavigationAgent* MakeAgent(Vector3 at, float speed = 2) {
    GameObject* go = GameObject::Create("Walker");
    // Placed before the agent is added, so the agent never sees the object at another position.
    go->transform().SetPosition(at);
    auto* agent = go->AddComponent<NavigationAgent>();
    agent->speed = speed;
    return agent;
  }
  static Vector3 Pos(const NavigationAgent* a) { return a->gameObject()->transform().position(); }
};

TEST_F(Navigation, WalksAtSpeedUnitsPerSimulatedSecondAndStopsAtTheEnd) {
  MakeSurface({0, 0, 20, 10});
  // The start has z 3 and the destination z 0, so the checks below would notice a walk that moved
  // in depth or counted it in the distance.
  NavigationAgent* agent = MakeAgent({1, 5, 3}, 2);
  ASSERT_TRUE(agent->SetDestination({9, 5, 0}));
  EXPECT_FLOAT_EQ(agent->remainingDistance(), 8);
  RunFor(1.0);
  // One second at speed 2 leads from x 1 to x 3, leaving 6 of the 8 units.
  EXPECT_NEAR(Pos(agent).x, 3, 1e-3);
  EXPECT_FLOAT_EQ(Pos(agent).y, 5);
  EXPECT_FLOAT_EQ(Pos(agent).z, 3) << "z is kept";
  EXPECT_NEAR(agent->velocity().x, 2, 1e-3);
  EXPECT_NEAR(agent->remainingDistance(), 6, 1e-3);
  // Four seconds in all cover exactly the 8 units, so the agent is at its end now but may need a
  // few more frames to report zero velocity.
  RunFor(3.0);
  EXPECT_NEAR(Pos(agent).x, 9, 1e-4);
  EXPECT_TRUE(RunUntil([&] { return agent->velocity() == Vector3{}; }, 0.05)) << "arrived";
  RunFor(1.0);
  EXPECT_NEAR(Pos(agent).x, 9, 1e-4);
  EXPECT_EQ(agent->planCount(), 1);
}

TEST_F(Navigation, VelocityIsZeroWithinTheStoppingDistance) {
  MakeSurface({0, 0, 20, 10});
  NavigationAgent* agent = MakeAgent({1, 5, 0}, 3);
  agent->stoppingDistance = 1.0f;
  agent->SetDestination({9, 5, 0});
  // The velocity is also zero before the first step, so without this frame the wait below would
  // end at once.
  RunFrames(1);
  ASSERT_TRUE(RunUntil([&] { return agent->velocity() == Vector3{}; }, 10));
  const float left = agent->remainingDistance();
  EXPECT_LE(left, 1.0f);
  // A frame at speed 3 covers 3 / 60 = 0.05, so an agent that stops as soon as it is within 1 has
  // between 0.95 and 1 left.
  EXPECT_GT(left, 1.0f - 3.0f / 60.0f - 1e-4f) << "stops in the frame it gets within";
  const Vector3 stoppedAt = Pos(agent);
  RunFor(1.0);
  EXPECT_EQ(Pos(agent), stoppedAt);
  // Stopping short is not the same as losing the path: the rest of it stays available.
  EXPECT_TRUE(agent->hasPath());

  // A destination already within the stopping distance: no step at all.
  NavigationAgent* near = MakeAgent({5, 2, 0}, 3);
  near->stoppingDistance = 0.5f;
  // Only 0.3 away, which is less than the 0.5 it may stop at.
  near->SetDestination({5.3f, 2, 0});
  RunFrames(3);
  EXPECT_EQ(near->velocity(), Vector3{});
  EXPECT_EQ(Pos(near), (Vector3{5, 2, 0}));
}

TEST_F(Navigation, PlansOncePerDestinationThoughAskedEveryFrame) {
  MakeSurface({0, 0, 20, 10}, {{8, 2, 1, 8}});
  NavigationAgent* agent = MakeAgent({1, 8, 0}, 2);
  // Two seconds of game code that repeats its request each frame. The agent is moving meanwhile,
  // so its changed position must not count as a new request.
  for (int i = 0; i < 120; ++i) {
    agent->SetDestination({15, 8, 0});
    RunFrames(1);
  }
  EXPECT_EQ(agent->planCount(), 1);
  agent->SetDestination({15, 7, 0});
  // No frame has run since the request, so planning happens inside SetDestination.
  EXPECT_EQ(agent->planCount(), 2) << "a new destination plans again";
}

TEST_F(Navigation, ARebuildTakesEffectTheNextFrame) {
  NavigationSurface* surface = MakeSurface({0, 0, 20, 10});
  NavigationAgent* agent = MakeAgent({1, 5, 0}, 2);
  NavigationAgent* keeper = MakeAgent({1, 4, 0}, 2);
  // The two agents differ only in this flag and walk parallel lanes that the later wall both
  // crosses.
  keeper->autoRepath = false;
  agent->SetDestination({19, 5, 0});
  keeper->SetDestination({19, 4, 0});
  RunFrames(2);
  // The checks below count from this value, so they don't depend on how many builds came before.
  const int64_t version = surface->version();
  // A wall across the way, open at the bottom.
  auto* wall = GameObject::Create("Wall", surface->gameObject())->AddComponent<NavigationArea>();
  wall->walkable = false;
  wall->rects = {{10, 2, 1, 8}};
  surface->UpdateNavMesh();
  EXPECT_TRUE(surface->updatePending());
  Vector3 hit;
  // The point lies inside the new wall, which covers x 10 to 11 from y 2 up, so it can only be
  // found while the old surface is in use.
  ASSERT_TRUE(surface->SamplePosition({10.5f, 5, 0}, hit));
  EXPECT_EQ(hit, (Vector3{10.5f, 5, 0})) << "the old surface until the next frame";
  EXPECT_EQ(surface->version(), version);

  RunFrames(1);
  EXPECT_EQ(surface->version(), version + 1);
  EXPECT_FALSE(surface->updatePending());
  EXPECT_EQ(agent->planCount(), 2) << "re-planned on the new surface by itself";
  EXPECT_GT(agent->path().size(), 2u);
  EXPECT_EQ(keeper->planCount(), 1) << "without re-planning it keeps its old path";
  // Still the two corners of the straight line, which now runs through the wall.
  EXPECT_EQ(keeper->path().size(), 2u);
  // Repeating a destination is skipped only while the surface version is the one planned on. This
  // also gives the keeper a way round the wall, so it can arrive below.
  keeper->SetDestination({19, 4, 0});
  EXPECT_EQ(keeper->planCount(), 2) << "the same destination is planned again on a newer surface";

  // A request in the frame after another: the first has taken effect, the second waits a frame.
  surface->UpdateNavMesh();
  RunFrames(1);
  EXPECT_EQ(surface->version(), version + 2);
  surface->UpdateNavMesh();
  surface->UpdateNavMesh();
  EXPECT_EQ(surface->version(), version + 2) << "two requests in one frame are one rebuild";
  RunFrames(1);
  EXPECT_EQ(surface->version(), version + 3);

  // Both must stand still in the same frame, with up to 30 seconds for the detour.
  ASSERT_TRUE(RunUntil([&] { return agent->velocity() == Vector3{} && keeper->velocity() == Vector3{}; }, 30));
  EXPECT_NEAR(Pos(agent).x, 19, 1e-3);
  EXPECT_NEAR(Pos(keeper).x, 19, 1e-3);
}

TEST_F(Navigation, ADisabledAgentDoesNotWalk) {
  MakeSurface({0, 0, 20, 10});
  NavigationAgent* agent = MakeAgent({1, 5, 0}, 2);
  agent->SetEnabled(false);
  // The refused request is not remembered either: hasPath stays false, and the test has to ask
  // again after enabling.
  EXPECT_FALSE(agent->SetDestination({9, 5, 0}));
  RunFor(1.0);
  EXPECT_EQ(Pos(agent), (Vector3{1, 5, 0}));
  EXPECT_FALSE(agent->hasPath());

  agent->SetEnabled(true);
  ASSERT_TRUE(agent->SetDestination({9, 5, 0}));
  RunFor(1.0);
  const Vector3 at = Pos(agent);
  // One second at speed 2 from x 1, so the agent is under way when it is disabled.
  EXPECT_NEAR(at.x, 3, 1e-3);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->hasPath()) << "disabling drops the path";
  EXPECT_EQ(agent->velocity(), Vector3{});
  RunFor(1.0);
  EXPECT_EQ(Pos(agent), at);
  agent->SetEnabled(true);
  RunFor(1.0);
  EXPECT_EQ(Pos(agent), at) << "re-enabled without a destination it stands";

  // An inactive object's agent is not enabled either.
  NavigationAgent* hidden = MakeAgent({1, 2, 0});
  hidden->gameObject()->SetActive(false);
  EXPECT_FALSE(hidden->SetDestination({5, 2, 0}));
}

TEST_F(Navigation, NoSurfaceMeansNoPath) {
  // The agent is made before any surface exists and finds one later, so the surface is looked up
  // when a destination is set and not when the agent is created.
  NavigationAgent* agent = MakeAgent({1, 5, 0});
  EXPECT_FALSE(agent->SetDestination({9, 5, 0}));
  NavigationSurface* surface = MakeSurface({0, 0, 10, 10});
  EXPECT_TRUE(agent->SetDestination({9, 5, 0}));
  surface->SetEnabled(false);
  // With the only surface disabled there is no active one to plan on, though its object still
  // exists.
  EXPECT_FALSE(agent->SetDestination({8, 5, 0}));
  EXPECT_EQ(NavigationSurface::Active(), nullptr);
}

TEST_F(Navigation, TeleportedAgentPlansFromWhereItIs) {
  // The wall leaves a gap only above y 8, so the first path has to bend.
  MakeSurface({0, 0, 20, 10}, {{8, 0, 1, 8}});
  NavigationAgent* agent = MakeAgent({1, 5, 0}, 2);
  agent->SetDestination({15, 5, 0});
  RunFrames(10);
  // The new position is beyond the wall and off the planned path. The next frame notices the jump
  // and plans again without a new request.
  agent->gameObject()->transform().SetPosition({14, 5, 0});
  RunFrames(1);
  EXPECT_EQ(agent->planCount(), 2);
  EXPECT_EQ(agent->path().size(), 2u) << "from there the way is straight";
  RunFor(1.0);
  EXPECT_NEAR(Pos(agent).x, 15, 1e-3);
}

TEST_F(Navigation, RotationFlags) {
  MakeSurface({0, 0, 20, 20});
  NavigationAgent* turning = MakeAgent({5, 1, 0});
  // Tilts about x and y that the turning agent is expected to clear while it sets z.
  turning->gameObject()->transform().SetLocalEulerAngles({10, 20, 0});
  NavigationAgent* flat = MakeAgent({6, 1, 0});
  flat->updateRotation = false;
  flat->updateUpAxis = false;
  flat->gameObject()->transform().SetLocalEulerAngles({10, 20, 30});
  turning->SetDestination({5, 9, 0});
  flat->SetDestination({6, 9, 0});
  RunFrames(5);
  const Vector3 e = turning->gameObject()->transform().localEulerAngles();
  // Walking along +y gives 90 degrees, so an angle of 0 faces along +x.
  EXPECT_NEAR(e.z, 90, 1e-3) << "faces up the y axis";
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 0);
  EXPECT_EQ(flat->gameObject()->transform().localEulerAngles(), (Vector3{10, 20, 30}));
}

// Positions of a few agents criss-crossing round obstacles for a while.
std::vector<Vector3> Walk(engine::Host& host) {
  GameObject* go = GameObject::Create("Navigation");
  auto* area = go->AddComponent<NavigationArea>();
  area->rects = {{0, 0, 30, 20}};
  auto* cuts = GameObject::Create("Cuts", go)->AddComponent<NavigationArea>();
  cuts->walkable = false;
  cuts->rects = {{10, 0, 1, 15}, {20, 5, 1, 15}};
  cuts->polygons = {{{5, 10}, {7, 8}, {9, 10}, {7, 12}}};
  // Left unbuilt on purpose: its areas are ready, and the first step of the host builds it.
  go->AddComponent<NavigationSurface>();
  std::vector<NavigationAgent*> agents;
  for (int i = 0; i < 6; ++i) {
    GameObject* w = GameObject::Create("Walker");
    // Each agent gets its own start and speed, so their paths and arrival times drift apart.
    w->transform().SetPosition({1.0f + static_cast<float>(i), 1.0f + 3.0f * static_cast<float>(i), 0});
    agents.push_back(w->AddComponent<NavigationAgent>());
    agents.back()->speed = 1.5f + 0.25f * static_cast<float>(i);
  }
  host.Step();  // the surface builds as it starts
  for (int frame = 0; frame < 900; ++frame) {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      // An agent that is still walking keeps its destination; only one without a path or standing
      // still gets the next.
      if (agents[i]->hasPath() && agents[i]->velocity() != Vector3{}) continue;
      // k runs from 0 to 12, and the factor 7 spreads the agents over different values in the same
      // frame. Destinations range from (29, 1) to (5, 17.8), all within the 30 by 20 ground.
      const float k = static_cast<float>((frame + 7 * static_cast<int>(i)) % 13);
      agents[i]->SetDestination({29.0f - 2 * k, 1.0f + k * 1.4f, 0});
    }
    host.Step();
  }
  std::vector<Vector3> out;
  for (auto* a : agents) out.push_back(a->gameObject()->transform().position());
  return out;
}

TEST_F(Navigation, SameRunSamePositions) {
  const auto first = Walk(host());
  // A fresh host, so that the second run doesn't share objects or time with the first.
  StartHost();
  const auto second = Walk(host());
  // The positions are compared exactly, without a tolerance: the same steps must give the same
  // bits.
  EXPECT_EQ(first, second);
  // Someone got somewhere: the run is not standing still.
  EXPECT_NE(first[0], (Vector3{1, 1, 0}));
}

TEST_F(Navigation, SceneFilesDeclareSurfaceAreasAndAgents) {
  // The scene text names its components by type, so the types have to be registered before it is
  // loaded.
  engine::RegisterNavigationComponents();
  LoadSceneText(R"({"objects": [
    {"name": "Navigation", "components": [{"type": "NavigationSurface", "fields": {"cellSize": 0.5}}],
     "children": [
      {"name": "Ground", "position": [10, 0, 0], "components": [{"type": "NavigationArea", "fields": {
        "rects": [{"x": 0, "y": 0, "width": 10, "height": 6}],
        "polygons": [[{"x": 0, "y": 6}, {"x": 5, "y": 11}, {"x": 10, "y": 6}]]}}]},
      {"name": "Pond", "components": [{"type": "NavigationArea", "fields": {"walkable": false,
        "rects": [{"x": 13, "y": 2, "width": 4, "height": 2}]}}]}]},
    {"name": "Cat", "position": [11, 1, 0], "components": [{"type": "NavigationAgent", "fields": {
      "speed": 1.5, "stoppingDistance": 0.1, "autoRepath": false, "updateRotation": false, "updateUpAxis": false,
      "surface": {"ref": "Navigation"}}}]}
  ]})");
  // A log line naming the scene would be a complaint about it, so the captured log is printed if
  // there is one.
  EXPECT_FALSE(LogContains("scenes/TestScene.json")) << ::testing::PrintToString(LogLines());
  GameObject* cat = GameObject::FindGlobal("Cat");
  ASSERT_NE(cat, nullptr);
  auto* agent = cat->GetComponent<NavigationAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->speed, 1.5f);
  EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.1f);
  EXPECT_FALSE(agent->autoRepath);
  EXPECT_FALSE(agent->updateRotation);
  EXPECT_FALSE(agent->updateUpAxis);
  ASSERT_TRUE(agent->surface);
  // Loading doesn't build the surface; its first frame does, and the grid checks below need it.
  RunFrames(1);
  NavigationSurface* surface = agent->surface.Get();
  EXPECT_EQ(surface->grid().cellSize(), 0.5f);
  // Ground stands at x 10, so its rectangle covers x 10 to 20 and its triangle rises from y 6 to a
  // tip at (15, 11).
  EXPECT_TRUE(surface->grid().IsOnSurface({15, 8})) << "the triangle above the rectangle";
  EXPECT_FALSE(surface->grid().IsOnSurface({15, 3})) << "the pond";
  // This point would be on the ground if the rectangle were taken without the object's offset of
  // 10.
  EXPECT_FALSE(surface->grid().IsOnSurface({5, 3})) << "areas sit at their object's position";
  ASSERT_TRUE(agent->SetDestination({15, 9, 0}));
  // Gets the agent moving first, since a zero velocity is what the wait takes for arrival.
  RunFrames(1);
  ASSERT_TRUE(RunUntil([&] { return agent->velocity() == Vector3{}; }, 30));
  // The agent may stop as soon as it is within its stopping distance of 0.1, so it need not reach
  // the point exactly.
  EXPECT_LE(Vector2::Distance(cat->transform().position().xy(), {15, 9}), 0.1f);
}

}  // namespace
