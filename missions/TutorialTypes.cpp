/*
 * Binds component classes and some of their methods to text names in the component registry, so
 * that scene data and messages can reach them by name. One call covers the controller, the guide
 * widgets, the logs and the popup, then hands over to the registration functions of the separate
 * lesson groups.
 */
#include "missions/TutorialTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/PlacementGuide.h"
#include "missions/TutorialController.h"
#include "missions/guides/GuideHand.h"
#include "missions/logs/TutoEnemyLog.h"
#include "missions/steps/LevelLessonSteps.h"
#include "missions/pocket/Speech_Tutorial.h"
#include "missions/popups/Popup_Tutorial_FindPocket.h"
#include "missions/steps/OpeningSteps.h"
#include "missions/logs/TutorialLog.h"
#include "missions/steps/CafeLessonSteps.h"
#include "missions/guides/HighlightArea.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/TutorialNotice.h"
#include "missions/guides/UI_DragGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "missions/steps/DeliveryLessonTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "world/characters/CostumeController.h"
#include "world/characters/Player.h"

// The strings are the contract with whatever refers to these types by name: a class or method can
// be renamed freely in code, but changing its string breaks those references.
void RegisterTutorialTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<TutorialController>("TutorialController");
  // These two let touches on the scene's blocker and skip button call the controller by operation
  // name.
  ComponentRegistry::RegisterOperation<TutorialController>("TouchedScreen", &TutorialController::TouchedScreen);
  ComponentRegistry::RegisterOperation<TutorialController>("StartTutorialSkip", &TutorialController::StartTutorialSkip);
  ComponentRegistry::Register<TutorialNotice>("TutorialNotice");
  ComponentRegistry::Register<HighlightArea>("HighlightArea");
  ComponentRegistry::Register<UI_DragGuide>("UI_DragGuide");
  ComponentRegistry::Register<UI_TouchGuide>("UI_TouchGuide");
  // The template names the bool because this operation takes an argument;
  // TutorialManager::HideTouchGuide sends Disable with its isGuide value.
  ComponentRegistry::RegisterOperation<UI_TouchGuide, bool>("Disable", &UI_TouchGuide::Disable);
  ComponentRegistry::Register<TouchGuide>("TouchGuide");
  ComponentRegistry::Register<GuideHand>("GuideHand");
  ComponentRegistry::Register<UI_TutorialGuideText>("UI_TutorialGuideText");
  ComponentRegistry::Register<TutoBreakFurnitureLog>("TutoBreakFurnitureLog");
  ComponentRegistry::Register<TutoCookwareLog>("TutoCookwareLog");
  ComponentRegistry::Register<TutoEnemyLog>("TutoEnemyLog");
  ComponentRegistry::Register<Speech_Tutorial>("Speech_Tutorial");
  Popup_Tutorial_FindPocket::Register();
  RegisterOpeningSteps();
  // The placement lessons, for the scene's own bindings.
  ComponentRegistry::RegisterOperation<PlacementGuide>("StartTutorial_01", &PlacementGuide::StartTutorial_01);
  // Operations alone are registered for PlacementGuide here, not the component type itself.
  ComponentRegistry::RegisterOperation<PlacementGuide>("StartTutorial_02", &PlacementGuide::StartTutorial_02);
  ComponentRegistry::RegisterOperation<PlacementGuide>("StartTutorial_03", &PlacementGuide::StartTutorial_03);
  ComponentRegistry::RegisterOperation<PlacementGuide>("Disable", &PlacementGuide::Disable);
  // Each lesson group registers its own types, so a new step class belongs in its group's function
  // rather than in this list.
  RegisterDeliveryLessonTypes();
  RegisterCafeLessonSteps();
  RegisterLevelLessonSteps();
}
