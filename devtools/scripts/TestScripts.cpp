#include "devtools/scripts/TestScripts.h"

#include "devtools/scripts/GameCheet.h"
#include "devtools/scripts/HTTPTest.h"
#include "devtools/scripts/JsonTest.h"
#include "devtools/scripts/TestController.h"
#include "devtools/scripts/Test_Complete.h"
#include "engine/core/ComponentRegistry.h"

void RegisterTestScriptTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<GameCheet>("GameCheet");
  ComponentRegistry::RegisterOperation<GameCheet>("Touched", &GameCheet::Touched);
  ComponentRegistry::RegisterOperation<GameCheet>("SetDefaultGameSpeed", &GameCheet::SetDefaultGameSpeed);
  ComponentRegistry::RegisterOperation<GameCheet>("SetFastGameSpeed", &GameCheet::SetFastGameSpeed);
  ComponentRegistry::Register<TestController>("TestController");
  ComponentRegistry::RegisterOperation<TestController>("Init", &TestController::Init);
  ComponentRegistry::RegisterOperation<TestController>("ChangeLevel", &TestController::ChangeLevel);
  ComponentRegistry::RegisterOperation<TestController>("UIToggle", &TestController::UIToggle);
  ComponentRegistry::RegisterOperation<TestController>("OpenSelectLanguage", &TestController::OpenSelectLanguage);
  ComponentRegistry::Register<Test_Complete>("Test_Complete");
  ComponentRegistry::Register<HTTPTest>("HTTPTest");
  ComponentRegistry::Register<JsonTest>("JsonTest");
}
