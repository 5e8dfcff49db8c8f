#include "merge/popups/MergePopups.h"

#include "engine/core/ComponentRegistry.h"
#include "merge/popups/Box_MergeStages.h"
#include "merge/popups/Box_PossibleMerges.h"
#include "merge/popups/Popup_MergeStages.h"
#include "merge/popups/Popup_PossibleMerges.h"

void RegisterMergePopups() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Popup_MergeStages>("Popup_MergeStages");
  ComponentRegistry::Register<Box_MergeStages>("Box_MergeStages");
  ComponentRegistry::Register<Popup_PossibleMerges>("Popup_PossibleMerges");
  ComponentRegistry::Register<Box_PossibleMerges>("Box_PossibleMerges");
  Popup_MergeStages::Register();
  Popup_PossibleMerges::Register();
}
