/*
 * Gets the owner popup by passing the scene object "Popup_IntuitiveHousing" to PopupOn.
 */
#include "core/widgets/recycle/RecycleView_IntuitiveHousing.h"

#include "engine/scene/FindInScenes.h"

namespace Demo {

engine::Component* RecycleView_IntuitiveHousing::FindOwnerPopup() const {
  return PopupOn(engine::FindNamedInLoadedScenes("Popup_IntuitiveHousing"));
}

}  // namespace Demo
