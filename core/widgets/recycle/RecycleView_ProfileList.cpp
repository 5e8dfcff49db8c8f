/*
 * Gets the shared owner of both lists by passing "Popup_ProfileImage"'s object to PopupOn.
 */
#include "core/widgets/recycle/RecycleView_ProfileList.h"

#include "engine/scene/FindInScenes.h"

namespace Demo {

engine::Component* RecycleView_ProfileList::FindOwnerPopup() const {
  return PopupOn(engine::FindNamedInLoadedScenes("Popup_ProfileImage"));
}

}  // namespace Demo
