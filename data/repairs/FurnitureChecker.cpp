/*
 * Compares the furniture model with the player's records and placements in one pass, then grants
 * the missing pieces in a second.
 */
#include "data/repairs/FurnitureChecker.h"

#include <string>
#include <vector>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "state/GameManager.h"

void FurnitureChecker::Start() {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  // The landmarks to give back are gathered first: giving one back changes the furniture list.
  std::vector<std::string> lost;
  for (const auto& row : Managers::Data().Model_FurnitureList) {
    // Null rows and rows outside category 1 are passed over.
    if (!row || row->Category != 1) continue;
    const auto record = furniture.FindClientFurnitureBy(row->CodeName, false);
    if (!record->Owned || record->HeldQty > 0) continue;
    if (furniture.FindClientPlacementFurnitureBy(row->CodeName)) continue;
    lost.push_back(row->CodeName);
  }
  // Each gathered code gets one copy; an empty list changes nothing.
  for (const auto& code : lost) Managers::Game().UpdateFurnitureQty(code, 1, "Recovery", false, false);
}
