/*
 * Binds the test-scene component classes to the names that test scenes use for them, and chosen
 * methods to operation names within their class. Each class is registered ahead of its own
 * operations. Nothing here asks which server is in use: the check sits inside the methods, so a
 * newly added operation has to make its own.
 */
#include "devtools/scripts/TestScripts.h"

#include "devtools/scripts/DeleteTreeCalculator.h"
#include "devtools/scripts/DistanceTest.h"
#include "devtools/scripts/FontTest.h"
#include "devtools/scripts/GameCheet.h"
#include "devtools/scripts/PositionTest.h"
#include "devtools/scripts/TestCircle.h"
#include "devtools/scripts/TestFlatGrid.h"
#include "devtools/scripts/TestGrid_01.h"
#include "devtools/scripts/Test_Atals.h"
#include "devtools/scripts/Test_FrameCheck.h"
#include "devtools/scripts/Test_GetSprite.h"
#include "devtools/scripts/HideUI.h"
#include "devtools/scripts/MurkhollowTextTest.h"
#include "devtools/scripts/TestMission.h"
#include "devtools/scripts/TestSceneController.h"
#include "devtools/scripts/SpineTest.h"
#include "devtools/scripts/TestSort.h"
#include "devtools/scripts/TestTween.h"
#include "devtools/scripts/TreeSetter.h"
#include "devtools/scripts/HTTPTest.h"
#include "devtools/scripts/JsonTest.h"
#include "devtools/scripts/TestController.h"
#include "devtools/scripts/Test_Complete.h"
#include <string>

#include "engine/core/ComponentRegistry.h"

// The strings are lookup keys, separate from the C++ names: renaming a class or method in code
// leaves its key as it was, while changing a key cuts off scene data that still holds the old one.
// Spellings such as "GameCheet" and "Test_Atals" therefore have to stay the same on both sides.
void RegisterTestScriptTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<GameCheet>("GameCheet");
  ComponentRegistry::RegisterOperation<GameCheet>("Touched", &GameCheet::Touched);
  ComponentRegistry::RegisterOperation<GameCheet>("SetDefaultGameSpeed", &GameCheet::SetDefaultGameSpeed);
  ComponentRegistry::RegisterOperation<GameCheet>("SetFastGameSpeed", &GameCheet::SetFastGameSpeed);
  // InitLevel, TutorialClear and Check_Language get no operation name here; the other four methods
  // do.
  ComponentRegistry::Register<TestController>("TestController");
  ComponentRegistry::RegisterOperation<TestController>("Init", &TestController::Init);
  ComponentRegistry::RegisterOperation<TestController>("ChangeLevel", &TestController::ChangeLevel);
  ComponentRegistry::RegisterOperation<TestController>("UIToggle", &TestController::UIToggle);
  ComponentRegistry::RegisterOperation<TestController>("OpenSelectLanguage", &TestController::OpenSelectLanguage);
  // Registered as a type only: setting and reading its load flags is left to C++ callers.
  ComponentRegistry::Register<Test_Complete>("Test_Complete");
  ComponentRegistry::Register<HTTPTest>("HTTPTest");
  ComponentRegistry::Register<JsonTest>("JsonTest");
  ComponentRegistry::Register<TestSort>("TestSort");
  ComponentRegistry::Register<TreeSetter>("TreeSetter");
  ComponentRegistry::RegisterOperation<TreeSetter>("Set", &TreeSetter::Set);
  // Needs TestSort's own registration, which stands a few lines up, before TreeSetter's.
  ComponentRegistry::RegisterOperation<TestSort>("SortingWaitingGuest", &TestSort::SortingWaitingGuest);
  ComponentRegistry::Register<TestSceneController>("TestSceneController");
  // The extra std::string template argument is the type of the operation's single parameter and
  // matches the method's signature; the operations registered without it take no argument.
  ComponentRegistry::RegisterOperation<TestSceneController, std::string>("OnShowPopup", &TestSceneController::OnShowPopup);
  // UpdateMission, which takes both a name and a count, gets no operation name; the three methods
  // without parameters do.
  ComponentRegistry::Register<TestMission>("TestMission");
  ComponentRegistry::RegisterOperation<TestMission>("LoadMission", &TestMission::LoadMission);
  ComponentRegistry::RegisterOperation<TestMission>("DrawDailyMission", &TestMission::DrawDailyMission);
  ComponentRegistry::RegisterOperation<TestMission>("DrawWeeklyMission", &TestMission::DrawWeeklyMission);
  ComponentRegistry::Register<HideUI>("HideUI");
  ComponentRegistry::RegisterOperation<HideUI>("UI_ON_OFF", &HideUI::UI_ON_OFF);
  ComponentRegistry::Register<FontTest>("FontTest");
  ComponentRegistry::RegisterOperation<FontTest, std::string>("SetText", &FontTest::SetText);
  ComponentRegistry::Register<TestGrid_01>("TestGrid_01");
  // A function-like TEST macro expands only where an opening parenthesis follows the name, so this
  // use needs none of the extra parentheses found in the class declaration.
  ComponentRegistry::RegisterOperation<TestGrid_01, std::string>("TEST", &TestGrid_01::TEST);
  ComponentRegistry::RegisterOperation<TestGrid_01>("StartTest_01", &TestGrid_01::StartTest_01);
  ComponentRegistry::RegisterOperation<TestGrid_01>("StartTest_02", &TestGrid_01::StartTest_02);
  // Needs no operation, because its work is done in the Awake and Update overrides.
  ComponentRegistry::Register<Test_FrameCheck>("Test_FrameCheck");
  ComponentRegistry::Register<DeleteTreeCalculator>("DeleteTreeCalculator");
  ComponentRegistry::Register<Test_Atals>("Test_Atals");
  // Works from its Start override, which searches the active scene for a Test_Atals component.
  ComponentRegistry::Register<Test_GetSprite>("Test_GetSprite");
  ComponentRegistry::Register<SpineTest>("SpineTest");
  ComponentRegistry::RegisterOperation<SpineTest, std::string>("ChangeSkeletonAsset", &SpineTest::ChangeSkeletonAsset);
  // TestGrid_01 looks for this component on each circle it places, in order to colour it.
  ComponentRegistry::Register<TestCircle>("TestCircle");
  ComponentRegistry::Register<TestFlatGrid>("TestFlatGrid");
  ComponentRegistry::RegisterOperation<TestFlatGrid>("ShowCircle", &TestFlatGrid::ShowCircle);
  ComponentRegistry::Register<DistanceTest>("DistanceTest");
  ComponentRegistry::Register<TestTween>("TestTween");
  ComponentRegistry::Register<PositionTest>("PositionTest");
  ComponentRegistry::RegisterOperation<PositionTest>("TESTCAL", &PositionTest::TESTCAL);
  ComponentRegistry::Register<MurkhollowTextTest>("MurkhollowTextTest");
  ComponentRegistry::RegisterOperation<MurkhollowTextTest, std::string>("TEST01", &MurkhollowTextTest::TEST01);
}
