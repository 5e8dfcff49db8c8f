/*
 * Makes the preview's four components known to the engine's registry by name.
 */
#include "shop/preview/PreviewTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/preview/PreviewFurniture.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/preview/PreviewFurnitureSpeech.h"
#include "shop/preview/PreviewLandmarkIcon.h"

void RegisterPreviewTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<PreviewFurnitureController>("PreviewFurnitureController");
  ComponentRegistry::Register<PreviewFurniture>("PreviewFurniture");
  ComponentRegistry::Register<PreviewLandmarkIcon>("PreviewLandmarkIcon");
  ComponentRegistry::Register<PreviewFurnitureSpeech>("PreviewFurnitureSpeech");
  // The purchase popup sends this exact string to the controller's object when it closes, so the
  // two spellings have to stay equal.
  ComponentRegistry::RegisterOperation("UpdatePreviewFurniture", &PreviewFurnitureController::UpdatePreviewFurniture);
}
