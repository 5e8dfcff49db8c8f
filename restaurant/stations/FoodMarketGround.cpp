/*
 * Clears trees under a market ground when it is first enabled, using the grid cells GridCalculator
 * gives for its border.
 */
#include "restaurant/stations/FoodMarketGround.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "world/grid/GridCalculator.h"
#include "world/grid/GridManager.h"

void FoodMarketGround::Enable() {
  if (_isActivated) return;
  _isActivated = true;
  Felling();
  gameObject()->SetActive(true);
}

void FoodMarketGround::Disable() { gameObject()->SetActive(false); }

void FoodMarketGround::Felling() {
  engine::Vector3 pos = transform().localPosition();
  // Only this copy is shifted, not the ground: local x 3 with padding 0.5 gives 3.5.
  pos.x += _paddingPos.x;
  pos.y += _paddingPos.y;
  GridManager& grid = Managers::Grid();
  for (const IntVector2 cell : Murkhollow::Housing::GridCalculator::GetUnderBorder(pos, _slotNumber, kBorderBand))
    grid.ClearTilemap(cell, TilemapType::TreeTilemap);
}
