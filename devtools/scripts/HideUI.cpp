/*
 * Always passes false, so repeated presses leave the UI shown.
 */
#include "devtools/scripts/HideUI.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "devtools/DevServer.h"

void HideUI::UI_ON_OFF() {
  if (devtools::IsDevServer()) Managers::UI().SetIsHideUIFromCheat(false);
}
