#include "merge/ui/MergeWidgets.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "merge/ui/UI_CoffeeBeans.h"
#include "merge/ui/UI_MergeLevel.h"

void RegisterMergeWidgets() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_CoffeeBeans>("UI_CoffeeBeans");
  ComponentRegistry::Register<UI_MergeLevel>("UI_MergeLevel");
  ComponentRegistry::RegisterOperation<UI_MergeLevel>("OnSeletected", &UI_MergeLevel::OnSeletected);
}
