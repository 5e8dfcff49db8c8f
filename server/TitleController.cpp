#include "server/TitleController.h"

#include "core/Managers.h"
#include "server/SDKManager.h"

void TitleController::Start() { Init(); }

void TitleController::Init() {
  Managers::Init();
  if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("app_title_main_start");
}

void TitleController::Boot(bool) { ++bootCalls_; }

void TitleController::SetTitleLogo() { ++titleLogoCalls_; }
