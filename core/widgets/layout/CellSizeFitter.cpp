/*
 * Looks up the grid in Awake and rescales its cells once in Start; without a grid nothing happens.
 */
#include "core/widgets/layout/CellSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "core/utils/Mathz.h"

void CellSizeFitter::Awake() { _group = gameObject()->GetComponent<engine::ui::GridLayoutGroup>(); }

void CellSizeFitter::Start() {
  engine::ui::GridLayoutGroup* group = _group.Get();
  if (!group) return;
  using Murkhollow::Mathz::Math;
  const float screenWidth = static_cast<float>(engine::Screen::width());
  const float screenHeight = static_cast<float>(engine::Screen::height());
  // With a 1920 x 1080 standard and a 1920 x 2160 screen, a 100 x 100 cell becomes 200 x 100.
  group->cellSize = {group->cellSize.x * Math::Percent(screenHeight, _standardHeight),
                     group->cellSize.y * Math::Percent(screenWidth, _standardWidth)};
}
