#include "housing/ApartmentController.h"

engine::SortingGroup* ApartmentController::GetFurnitureGroup(HousingLocation room) const {
  const int index = static_cast<int>(room) - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= _furnitureGroups.size()) return nullptr;
  return _furnitureGroups[static_cast<std::size_t>(index)].Get();
}
