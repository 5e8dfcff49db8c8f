/*
 * Checks for "Popup_" + name but hands the UI manager the bare name, so callers leave the prefix
 * off.
 */
#include "devtools/scripts/TestSceneController.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "devtools/DevServer.h"

void TestSceneController::OnShowPopup(std::string name) {
  if (!devtools::IsDevServer()) return;
  if (PopupFacility::Exists("Popup_" + name)) Managers::UI().ShowPopup(name, nullptr);
}
