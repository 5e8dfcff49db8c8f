#include "restaurant/stations/panels/UI_CookwareController.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "restaurant/CookwareManager.h"

void UI_CookwareController::Awake() { Managers::Cookware().ControlUI = this; }

void UI_CookwareController::Disable() { gameObject()->SetActive(false); }

void UI_CookwareController::UpdateLevelText() {}
