#pragma once
// The walkable surface of a scene, built from the scene's NavigationArea components into square
// cells (see NavigationGrid). A surface builds itself when it starts unless it was built or an
// update is pending; after that only on request:
// - BuildNavMesh(): reads the areas and builds now;
// - UpdateNavMesh(): reads the areas now; the new surface takes effect from the next frame on
//   (queries during the calling frame still see the old one).
// Agents use the surface set on them, or else the first enabled surface (in the order surfaces
// were enabled).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationGrid.h"

namespace engine {

class NavigationSurface : public Component {
 public:
  float cellSize = 0.25f;
  bool collectChildren = false;  // only areas on this object and below it; otherwise the whole scene's

  template <class V>
  void Visit(V& v) {
    v("cellSize", cellSize);
    v("collectChildren", collectChildren);
  }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void BuildNavMesh();
  void UpdateNavMesh();
  bool updatePending() const { return pending_ != nullptr; }
  // Counts the builds that took effect; agents re-plan on a newer surface.
  int64_t version() const { return version_; }

  // The surface now: a due update is applied first, and a never-built surface builds.
  NavigationGrid& grid();

  // The nearest point of the surface (z of the query kept); false when the surface is empty.
  bool SamplePosition(Vector3 point, Vector3& hit);
  // Path corners (z 0) from the start's nearest surface point to the end's; false when empty.
  bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);

  static NavigationSurface* Active();

 private:
  NavigationShapes CollectShapes() const;
  void ApplyDue();

  NavigationGrid grid_;
  std::unique_ptr<NavigationShapes> pending_;
  int64_t pendingFrame_ = 0;
  float pendingCellSize_ = 0;
  int64_t version_ = 0;
  std::vector<Vector2> scratch_;
};

}  // namespace engine
