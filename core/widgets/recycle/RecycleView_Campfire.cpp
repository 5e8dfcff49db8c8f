/*
 * Gets the owner popup by passing the scene object "Popup_Campfire" to PopupOn.
 */
#include "core/widgets/recycle/RecycleView_Campfire.h"

#include "engine/scene/FindInScenes.h"

namespace Demo {

engine::Component* RecycleView_Campfire::FindOwnerPopup() const {
  return PopupOn(engine::FindNamedInLoadedScenes("Popup_Campfire"));
}

}  // namespace Demo
