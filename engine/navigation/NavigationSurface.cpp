/*
 * Gathers shapes from the area components, builds them into a grid and answers point and path
 * queries on it. A rebuild happens at once or waits in pending_ as a snapshot of shapes and cell
 * size. Queries reach the grid through grid(), which runs ApplyDue first, so a due snapshot is
 * built on demand rather than by a frame callback.
 */
#include "engine/navigation/NavigationSurface.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The enabled surfaces of a host, in the order they were enabled.
struct EnabledSurfaces {
  std::vector<Handle<NavigationSurface>> list;
};

std::vector<Handle<NavigationSurface>>& Surfaces() { return Engine::Get().Service<EnabledSurfaces>().list; }

void AddAreas(const GameObject& root, NavigationShapes& shapes) {
  for (const NavigationArea* area : root.GetComponentsInChildren<NavigationArea>())
    if (area->enabled() && !area->gameObject()->IsDestroyRequested()) area->CollectShapes(shapes);
}

}  // namespace

void NavigationSurface::OnEnable() {
  auto& list = Surfaces();
  // Dropping its own entry before appending keeps one entry per surface and moves a re-enabled one
  // to the end.
  std::erase_if(list, [this](const Handle<NavigationSurface>& h) { return !h || h.Get() == this; });
  list.emplace_back(this);
}

void NavigationSurface::OnDisable() {
  std::erase_if(Surfaces(), [this](const Handle<NavigationSurface>& h) { return !h || h.Get() == this; });
}

void NavigationSurface::Start() {
  if (version_ == 0 && !pending_) BuildNavMesh();
}

NavigationShapes NavigationSurface::CollectShapes() const {
  NavigationShapes shapes;
  if (collectChildren) {
    AddAreas(*gameObject(), shapes);
  } else if (Scene* scene = gameObject()->scene()) {
    for (const auto& root : scene->roots())
      if (!root->IsDestroyRequested()) AddAreas(*root, shapes);
  } else {
    AddAreas(*gameObject(), shapes);
  }
  return shapes;
}

void NavigationSurface::BuildNavMesh() {
  // A snapshot left waiting would overwrite this newer build in a later frame.
  pending_.reset();
  grid_.Build(CollectShapes(), cellSize);
  ++version_;
}

void NavigationSurface::UpdateNavMesh() {
  // Otherwise a call in every frame, with no query between, would keep restarting the wait.
  ApplyDue();  // an earlier request that is due takes effect before this one waits
  pending_ = std::make_unique<NavigationShapes>(CollectShapes());
  pendingFrame_ = Time::frameCount();
  pendingCellSize_ = cellSize;
}

void NavigationSurface::ApplyDue() {
  // Requested in frame 10, the snapshot is skipped by queries in frame 10 and built by the first
  // one in frame 11.
  if (pending_ && Time::frameCount() > pendingFrame_) {
    grid_.Build(*pending_, pendingCellSize_);
    pending_.reset();
    ++version_;
  }
  // While a first snapshot waits, the grid stays empty and queries return false.
  if (version_ == 0 && !pending_) BuildNavMesh();
}

NavigationGrid& NavigationSurface::grid() {
  ApplyDue();
  return grid_;
}

bool NavigationSurface::SamplePosition(Vector3 point, Vector3& hit) {
  Vector2 p;
  if (!grid().NearestPoint(point.xy(), p)) return false;
  hit = {p.x, p.y, point.z};
  return true;
}

bool NavigationSurface::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
  // Cleared first, so a failed call leaves no old corners behind.
  corners.clear();
  if (!grid().FindPath(from.xy(), to.xy(), scratch_)) return false;
  for (Vector2 c : scratch_) corners.emplace_back(c);
  return true;
}

NavigationSurface* NavigationSurface::Active() {
  if (!Engine::Current()) return nullptr;
  for (const auto& h : Surfaces())
    if (NavigationSurface* s = h.Get(); s && s->IsActiveAndEnabled()) return s;
  return nullptr;
}

}  // namespace engine
