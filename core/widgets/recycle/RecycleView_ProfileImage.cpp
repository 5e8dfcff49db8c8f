/*
 * Gets the picture list's owner by passing the scene object "Popup_ProfileImage" to PopupOn.
 */
#include "core/widgets/recycle/RecycleView_ProfileImage.h"

#include "engine/scene/FindInScenes.h"

namespace Demo {

engine::Component* RecycleView_ProfileImage::FindOwnerPopup() const {
  return PopupOn(engine::FindNamedInLoadedScenes("Popup_ProfileImage"));
}

}  // namespace Demo
