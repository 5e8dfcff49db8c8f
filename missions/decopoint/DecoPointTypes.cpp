/*
 * Registers both decoration-point popups, the rating list and the effect explanation, in one call.
 */
#include "missions/decopoint/DecoPointTypes.h"

#include "missions/decopoint/Popup_DecoPoint.h"
#include "missions/decopoint/Popup_DecoPoint_EffectView.h"

void RegisterDecoPointTypes() {
  Popup_DecoPoint::Register();
  Popup_DecoPoint_EffectView::Register();
}
