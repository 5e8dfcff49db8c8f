/*
 * Marks a ring of grid cells with gizmo copies, once, at start.
 */
#include "devtools/scripts/DeleteTreeCalculator.h"

#include <vector>

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "world/grid/GridCalculator.h"

void DeleteTreeCalculator::Start() {
  if (!devtools::IsDevServer() || !_gizmo) return;
  // A copy: the calculator refills its list on the next call.
  const std::vector<IntVector2> cells =
      Murkhollow::Housing::GridCalculator::GetBoundary(gameObject()->transform().position(), _bounds);
  for (const IntVector2& cell : cells) {
    engine::GameObject* copy = engine::Instantiate(*_gizmo);
    if (!copy) continue;
    // Activated explicitly, so the template itself may stay inactive in the scene.
    copy->SetActive(true);
    // Cell numbers serve directly as world coordinates: cell (3, -2) lands at (3, -2, 0).
    copy->transform().SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
  }
}
