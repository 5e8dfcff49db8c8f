// Navigation on a town-sized surface: planning one path, and frames of many agents walking,
// each asking for its destination every frame and getting a new one when it stops.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/Host.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/NavigationSurface.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// 64 x 48 units: a ring road, cross streets, diamond lands, and houses, stalls and ponds on them.
engine::NavigationShapes TownShapes() {
  engine::NavigationShapes s;
  s.walkableRects = {{0, 0, 64, 3}, {0, 45, 64, 3}, {0, 0, 3, 48}, {61, 0, 3, 48}, {0, 22, 64, 4}, {30, 0, 4, 48}};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      // The diamond centres are x 15 or 47 and y 12 or 36, so the first one spans x 2 to 28 and y
      // 2 to 22.
      const float cx = 15 + 32.0f * static_cast<float>(col), cy = 12 + 24.0f * static_cast<float>(row);
      s.walkablePolygons.push_back({{cx - 13, cy}, {cx, cy - 10}, {cx + 13, cy}, {cx, cy + 10}});
    }
  // The fixed seed gives both benchmarks the same obstacles on every call.
  std::mt19937 gen(42);
  std::uniform_real_distribution<float> x(4, 58), y(4, 42), size(1, 3);
  for (int i = 0; i < 48; ++i) {
    const Rect house{x(gen), y(gen), size(gen), size(gen)};
    // All four numbers are drawn before a house is dropped, so a skipped one does not change those
    // after it, and fewer than 48 may remain. A house from x 28 to 30 is dropped because it passes
    // 29, one unit short of the street.
    if (house.xMax() > 29 && house.xMin() < 35) continue;  // keep the cross streets open
    if (house.yMax() > 21 && house.yMin() < 27) continue;
    s.blockedRects.push_back(house);
  }
  s.blockedPolygons = {{{8, 30}, {11, 28}, {13, 31}, {10, 34}}, {{50, 10}, {54, 8}, {56, 12}, {52, 14}}};
  return s;
}

// Draws points over the whole 64 x 48 area and keeps those on the surface. The grid must already
// be built with some surface in that area, as the loop ends only once count points are found.
std::vector<Vector2> SurfacePoints(engine::NavigationGrid& grid, int count, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> x(0, 64), y(0, 48);
  std::vector<Vector2> out;
  while (static_cast<int>(out.size()) < count) {
    const Vector2 p{x(gen), y(gen)};
    if (grid.IsOnSurface(p)) out.push_back(p);
  }
  return out;
}

// range(0): the cell size in hundredths of a unit.
void BM_PlanPath(benchmark::State& state) {
  engine::NavigationGrid grid;
  grid.Build(TownShapes(), static_cast<float>(state.range(0)) / 100.0f);
  const auto points = SurfacePoints(grid, 1024, 7);
  std::vector<Vector2> corners;
  std::size_t i = 0;
  int64_t expanded = 0;
  for (auto _ : state) {
    // Start and goal never share an index: 7i + 3 and i differ by 6i + 3, which is odd, while the
    // list length 1024 is even. Iteration 0 plans from point 0 to 3, iteration 1 from 1 to 10.
    grid.FindPath(points[i % points.size()], points[(i * 7 + 3) % points.size()], corners);
    expanded += grid.lastExpanded();
    benchmark::DoNotOptimize(corners.data());
    ++i;
  }
  state.counters["cells"] = static_cast<double>(grid.width() * grid.height());
  state.counters["expanded/plan"] = static_cast<double>(expanded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlanPath)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);

// Asks for its destination every frame; a stopped walker takes the next one from the list.
class Wanderer : public engine::Component {
 public:
  const std::vector<Vector2>* targets = nullptr;
  std::size_t next = 0;
  engine::NavigationAgent* agent = nullptr;
  Vector2 target{};
  void Update() override {
    // Standing still is not enough to move on: a walker without a path keeps its target and goes
    // on asking for it.
    if (agent->velocity() == Vector3{} && agent->hasPath()) {
      target = (*targets)[next];
      // The step 97 shares no factor with the 4096 targets, so the index passes through the whole
      // list before it repeats; 4000 is followed by 1.
      next = (next + 97) % targets->size();
    }
    agent->SetDestination({target.x, target.y, 0});
  }
};

void BM_WalkingAgents(benchmark::State& state) {
  const auto dataPath = std::filesystem::temp_directory_path() / "cat-town-bench-navigation";
  engine::HostOptions options;
  options.dataPath = dataPath.string();
  auto host = std::make_unique<engine::Host>(options);
  {
    auto* town = engine::GameObject::Create("Navigation");
    auto* area = town->AddComponent<engine::NavigationArea>();
    const auto shapes = TownShapes();
    area->rects = shapes.walkableRects;
    area->polygons = shapes.walkablePolygons;
    auto* blocked = engine::GameObject::Create("Blocked", town)->AddComponent<engine::NavigationArea>();
    blocked->walkable = false;
    blocked->rects = shapes.blockedRects;
    blocked->polygons = shapes.blockedPolygons;
    // Built last, once both areas hold their shapes; shapes set afterwards would not be in this
    // build.
    town->AddComponent<engine::NavigationSurface>()->BuildNavMesh();
  }
  auto& grid = engine::NavigationSurface::Active()->grid();
  const auto targets = SurfacePoints(grid, 4096, 11);
  const auto count = static_cast<int>(state.range(0));
  std::vector<engine::NavigationAgent*> agents;
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Walker");
    // The factors 13 here and 31 below are odd and the list has 4096 points, so up to 500 walkers
    // get different starts and different first targets.
    const Vector2 at = targets[static_cast<std::size_t>(i * 13) % targets.size()];
    go->transform().SetPosition({at.x, at.y, 0});
    auto* agent = go->AddComponent<engine::NavigationAgent>();
    agent->speed = 2.0f + 0.001f * static_cast<float>(i % 90);
    agent->stoppingDistance = 0.1f;
    auto* w = go->AddComponent<Wanderer>();
    w->targets = &targets;
    w->next = static_cast<std::size_t>(i * 31) % targets.size();
    w->agent = agent;
    w->target = targets[w->next];
    agents.push_back(agent);
  }
  host->RunFrames(60);  // everyone under way
  int64_t plansBefore = 0;
  // Plans from the 60 warm-up frames are subtracted below: 300 before and 900 after give 600 for
  // the timed frames.
  for (auto* a : agents) plansBefore += a->planCount();
  for (auto _ : state) host->Step();
  int64_t plans = -plansBefore;
  for (auto* a : agents) plans += a->planCount();
  // The host must go after the last read of the agent pointers and before targets, which its
  // walkers point into; left to scope exit, targets would be destroyed first.
  host.reset();
  std::filesystem::remove_all(dataPath);
  state.counters["agents"] = count;
  state.counters["plans/frame"] = static_cast<double>(plans) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WalkingAgents)->Arg(100)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
