#include "housing/residents/ResidentTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/residents/Furniture_ResidentArea.h"

void RegisterResidentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Furniture_ResidentArea>("Furniture_ResidentArea");
  ComponentRegistry::RegisterOperation<Furniture_ResidentArea>("OnConstructionComplete",
                                                               &Furniture_ResidentArea::OnConstructionComplete);
  ComponentRegistry::RegisterOperation<Furniture_ResidentArea>("OnShowSkipConstructionPopup",
                                                               &Furniture_ResidentArea::OnShowSkipConstructionPopup);
}
