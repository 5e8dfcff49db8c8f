/*
 * Finds the popup that owns the list through the housing manager.
 */
#include "core/widgets/recycle/RecycleView.h"

#include "core/Managers.h"
#include "housing/HousingManager.h"

namespace Demo {

engine::Component* RecycleView::FindOwnerPopup() const {
  if (!Managers::Instance()) return nullptr;
  // The cast gives null when no popup is set or it is not a component.
  return dynamic_cast<engine::Component*>(Managers::Housing().HousingPopup);
}

}  // namespace Demo
