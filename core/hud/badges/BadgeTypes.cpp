/*
 * Makes the badge components known to the component registry under their type names, and binds the
 * shared CheckCondition operation.
 */
#include "core/hud/badges/BadgeTypes.h"

#include "core/hud/badges/NoticeRules.h"
#include "engine/core/ComponentRegistry.h"

void RegisterBadgeTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<CurrencyNotice>("CurrencyNotice");
  ComponentRegistry::Register<CustomizeNotice>("CustomizeNotice");
  ComponentRegistry::Register<FurnitureSetNotice>("FurnitureSetNotice");
  ComponentRegistry::Register<MergeItemInfoNotice>("MergeItemInfoNotice");
  ComponentRegistry::Register<RoulletNotice>("RoulletNotice");
  ComponentRegistry::Register<SpecialSaleNotice>("SpecialSaleNotice");
  ComponentRegistry::Register<ShopUIButtonNotice>("ShopUIButtonNotice");
  // Bound once on the abstract base: CheckCondition calls the virtual ShouldEnableNotice, so each
  // badge still applies its own rule.
  ComponentRegistry::RegisterOperation<NoticeIcon>("CheckCondition", &NoticeIcon::CheckCondition);
}
