/*
 * Gets the frame list's owner by passing the scene object "Popup_ProfileImage" to PopupOn.
 */
#include "core/widgets/recycle/RecycleView_ProfileFrame.h"

#include "engine/scene/FindInScenes.h"

namespace Demo {

engine::Component* RecycleView_ProfileFrame::FindOwnerPopup() const {
  return PopupOn(engine::FindNamedInLoadedScenes("Popup_ProfileImage"));
}

}  // namespace Demo
