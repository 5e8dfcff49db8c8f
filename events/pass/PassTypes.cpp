/*
 * Makes the pass screens' components known to the engine under string names, exposes some of their
 * methods as named operations, and then lets the popup classes register themselves. It has to run
 * before a pass popup is requested, because the popup factories are installed from here.
 */
#include "events/pass/PassTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "events/pass/Box_Pass.h"
#include "events/pass/Box_Pass_Level.h"
#include "events/pass/Box_Pass_Mission.h"
#include "events/pass/Box_Pass_Reward.h"
#include "events/pass/Box_SeasonPass.h"
#include "events/pass/CookwarePassPanel.h"
#include "events/pass/LevelPassPanel.h"
#include "events/pass/Panel_SeasonPass.h"
#include "events/pass/PassEventEntries.h"
#include "events/pass/PassListTutorialHandler.h"
#include "events/pass/Popup_Pass.h"
#include "events/pass/Popup_PassList.h"
#include "events/pass/Popup_SeasonPass.h"
#include "events/pass/Popup_SeasonPass_Help.h"
#include "events/pass/Popup_SeasonPass_Mission.h"
#include "events/pass/Popup_SeasonPass_PurchaseLv.h"
#include "events/pass/SeasonPassTutorialHandler.h"

void RegisterPassTypes() {
  using engine::ComponentRegistry;
  // The string is the key the type is registered under. The compiler does not tie it to the class
  // name, so renaming a class leaves the key as it was.
  ComponentRegistry::Register<Box_Pass_Level>("Box_Pass_Level");
  ComponentRegistry::Register<Box_Pass_LevelProgress>("Box_Pass_LevelProgress");
  ComponentRegistry::Register<Box_Pass_Reward_Free>("Box_Pass_Reward_Free");
  ComponentRegistry::Register<Box_Pass_Reward_Pay>("Box_Pass_Reward_Pay");
  ComponentRegistry::Register<Box_Pass_Mission>("Box_Pass_Mission");
  ComponentRegistry::Register<Panel_SeasonPass>("Panel_SeasonPass");
  ComponentRegistry::Register<LevelProgressTouchHandler>("LevelProgressTouchHandler");
  ComponentRegistry::Register<SeasonPassTutorialHandler>("SeasonPassTutorialHandler");
  ComponentRegistry::Register<SeasonPassMissionTutorialHandler>("SeasonPassMissionTutorialHandler");
  ComponentRegistry::Register<Box_SeasonPass>("Box_SeasonPass");
  ComponentRegistry::Register<Box_Pass>("Box_Pass");
  ComponentRegistry::Register<Box_Halloween25EventList>("Box_Halloween25EventList");
  ComponentRegistry::Register<Box_MergeEventList>("Box_MergeEventList");
  ComponentRegistry::Register<Box_RemodelEventList>("Box_RemodelEventList");
  ComponentRegistry::Register<Box_TokenEventList>("Box_TokenEventList");
  ComponentRegistry::Register<PassListTutorialHandler>("PassListTutorialHandler");
  // Operations are registered under a string as well, so a caller that uses the string is not
  // caught by the compiler when the method is renamed.
  ComponentRegistry::RegisterOperation<PassListTutorialHandler>("PromptTouchToSeasonPassBox", &PassListTutorialHandler::PromptTouchToSeasonPassBox);
  ComponentRegistry::RegisterOperation<PassListTutorialHandler>("PromptTouchHidePassList", &PassListTutorialHandler::PromptTouchHidePassList);
  ComponentRegistry::RegisterOperation<PassListTutorialHandler>("DisableOtherUI", &PassListTutorialHandler::DisableOtherUI);
  ComponentRegistry::RegisterOperation<PassListTutorialHandler>("EnableOtherUI", &PassListTutorialHandler::EnableOtherUI);
  ComponentRegistry::Register<LevelPassPanel>("LevelPassPanel");
  ComponentRegistry::RegisterOperation<LevelPassPanel>("PurchaseEnable", &LevelPassPanel::PurchaseEnable);
  ComponentRegistry::Register<Box_LevelPass>("Box_LevelPass");
  ComponentRegistry::Register<CookwarePassPanel>("CookwarePassPanel");
  // This Init takes an argument, so the argument's type is listed after the class; the operations
  // without one list only the class.
  ComponentRegistry::RegisterOperation<CookwarePassPanel, int32_t>("Init", &CookwarePassPanel::Init);
  ComponentRegistry::Register<Box_CookwarePass>("Box_CookwarePass");
  // Popup_SeasonPass::SetBoxList instantiates its upper panel from
  // Panel_SeasonPass::kTemplateFolder, so the templates must be in place before that popup is
  // initialised.
  Panel_SeasonPass::RegisterTemplates();
  // These calls add more than a type: Popup_SeasonPass, for one, registers its component, five
  // operations and the factory that builds its object tree.
  Popup_SeasonPass::Register();
  Popup_SeasonPass_Help::Register();
  Popup_SeasonPass_Mission::Register();
  Popup_SeasonPass_PurchaseLv::Register();
  Popup_PassList::Register();
  Popup_Pass::Register();
}
