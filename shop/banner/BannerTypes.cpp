/*
 * Enters the banner component in the registry and exposes its level check and its tap as
 * operations, under the string names by which they are then looked up.
 */
#include "shop/banner/BannerTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/banner/Box_CustomizeBanner.h"

void RegisterBannerTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Box_CustomizeBanner>("Box_CustomizeBanner");
  ComponentRegistry::RegisterOperation<Box_CustomizeBanner>("CheckLevelCondition", &Box_CustomizeBanner::CheckLevelCondition);
  ComponentRegistry::RegisterOperation<Box_CustomizeBanner>("OnSelect", &Box_CustomizeBanner::OnSelect);
}
