/*
 * Connects the main-screen button classes to the component registry, so that they can be created
 * and called by name. Register ties a type to its name, and RegisterOperation ties a method name
 * to a member pointer. The strings stand apart from the C++ identifiers: renaming a method does
 * not change the name that callers use.
 */
#include "core/hud/buttons/HudButtonTypes.h"

#include "core/hud/badges/NoticeIcon.h"
#include "engine/ui/Text.h"

#include "core/hud/buttons/LevelGatedButton.h"
#include "core/hud/buttons/SceneButtons.h"
#include "core/hud/buttons/UI_Attendance.h"
#include "core/hud/buttons/UI_CapsuleGacha.h"
#include "core/hud/buttons/UI_DecoPoint.h"
#include "core/hud/buttons/UI_IAPBuff.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/hud/buttons/UI_PlainButtons.h"
#include "core/hud/buttons/UI_SceneExit.h"
#include "core/hud/buttons/UI_Shop.h"
#include "engine/core/ComponentRegistry.h"

void RegisterHudButtonTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UI_Button>("UI_Button");
  ComponentRegistry::RegisterOperation<UI_Button>("TryShowPopup", &UI_Button::TryShowPopup);
  // Enable is virtual, and a member pointer keeps virtual dispatch. Called on a UI_Profile, it
  // runs that class's override with its tutorial test.
  ComponentRegistry::RegisterOperation<UI_Button>("Enable", &UI_Button::Enable);
  ComponentRegistry::RegisterOperation<UI_Button>("Disable", &UI_Button::Disable);
  ComponentRegistry::Register<UI_Shop>("UI_Shop");
  ComponentRegistry::Register<UI_GameNotice>("UI_GameNotice");
  ComponentRegistry::Register<UI_Menu>("UI_Menu");
  ComponentRegistry::Register<UI_TokenEvent>("UI_TokenEvent");
  ComponentRegistry::Register<UI_Attendance>("UI_Attendance");
  // Spelled with an underscore, unlike the "CheckNotice" of UI_DecoPoint; callers must use the
  // exact string.
  ComponentRegistry::RegisterOperation<UI_Attendance>("Check_Notice", &UI_Attendance::Check_Notice);
  ComponentRegistry::Register<UI_IAPBuff>("UI_IAPBuff");
  ComponentRegistry::RegisterOperation<UI_IAPBuff>("ApplyIAP", &UI_IAPBuff::ApplyIAP);
  ComponentRegistry::Register<UI_CapsuleGacha>("UI_CapsuleGacha");
  ComponentRegistry::Register<UI_DecoPoint>("UI_DecoPoint");
  ComponentRegistry::RegisterOperation<UI_DecoPoint>("SetDecoPoint", &UI_DecoPoint::SetDecoPoint);
  ComponentRegistry::RegisterOperation<UI_DecoPoint>("CheckNotice", &UI_DecoPoint::CheckNotice);
  ComponentRegistry::Register<UI_SceneExit>("UI_SceneExit");
  ComponentRegistry::RegisterOperation<UI_SceneExit>("OnExit", &UI_SceneExit::OnExit);
  ComponentRegistry::Register<UI_Map>("UI_Map");
  // This goes straight to UI_Map::ShowPopup, which does its own test for an open popup before the
  // punch animation.
  ComponentRegistry::RegisterOperation<UI_Map>("ShowPopup", &UI_Map::ShowPopup);
  ComponentRegistry::Register<UI_InsideHousing>("UI_InsideHousing");
  ComponentRegistry::RegisterOperation<UI_InsideHousing>("ShowPopup", &UI_InsideHousing::ShowPopup);
  ComponentRegistry::Register<UI_HouseExit>("UI_HouseExit");
  // Exit may do nothing: it returns while data is loading.
  ComponentRegistry::RegisterOperation<UI_HouseExit>("Exit", &UI_HouseExit::Exit);
  ComponentRegistry::Register<UI_PlayX4>("UI_PlayX4");
  // Enable by this name still obeys the content test in UI_PlayX4::Enable, so the button can stay
  // hidden after the call.
  ComponentRegistry::RegisterOperation<UI_PlayX4>("Enable", &UI_PlayX4::Enable);
  ComponentRegistry::RegisterOperation<UI_PlayX4>("Disable", &UI_PlayX4::Disable);
  ComponentRegistry::RegisterOperation<UI_PlayX4>("OpenPlayX4", &UI_PlayX4::OpenPlayX4);
  // This type and UI_WaitingResident add only a constructor and Awake to LevelGatedButton, so
  // their operations are bound on that base below.
  ComponentRegistry::Register<UI_CelebRecruit>("UI_CelebRecruit");
  ComponentRegistry::Register<UI_WaitingResident>("UI_WaitingResident");
  // LevelGatedButton gets operations but no Register of its own: its constructor is protected and
  // needs the level, key and popup that a subclass supplies.
  ComponentRegistry::RegisterOperation<LevelGatedButton>("OnSelected", &LevelGatedButton::OnSelected);
  ComponentRegistry::RegisterOperation<LevelGatedButton>("CheckCondition", &LevelGatedButton::CheckCondition);
  // Unlike "CheckCondition", "Enable" shows the button without looking at the player's level.
  ComponentRegistry::RegisterOperation<LevelGatedButton>("Enable", &LevelGatedButton::Enable);
  ComponentRegistry::RegisterOperation<LevelGatedButton>("Disable", &LevelGatedButton::Disable);
  ComponentRegistry::Register<UI_MainHousing>("UI_MainHousing");
  ComponentRegistry::RegisterOperation<UI_MainHousing>("ShowNotice", &UI_MainHousing::ShowNotice);
  ComponentRegistry::RegisterOperation<UI_MainHousing>("GainEffect", &UI_MainHousing::GainEffect);
  ComponentRegistry::Register<UI_TutorialSkip>("UI_TutorialSkip");
  ComponentRegistry::RegisterOperation<UI_TutorialSkip>("OnSkip", &UI_TutorialSkip::OnSkip);
}
