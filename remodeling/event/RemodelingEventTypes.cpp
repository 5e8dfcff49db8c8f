/*
 * Forwards to the popup's Register, which covers its tabs, panels and cards.
 */
#include "remodeling/event/RemodelingEventTypes.h"

#include "remodeling/event/Popup_RemodelingEvent.h"

void RegisterRemodelingEventTypes() { Popup_RemodelingEvent::Register(); }
