#include "support/GameFixture.h"

#include "core/GameStartup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "server/ServerManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "state/records/Json_Client_Tutorial.h"

namespace testing_support {

namespace {
// The end of the opening lesson's reset ranges.
constexpr int kOpeningLessonEnd = 210;
// The package the return sequence offers.
constexpr int32_t kOfferedPackage = 1005;
}  // namespace

void FinishOpeningLesson() {
  if (!Managers::Instance()) return;
  for (const auto& record : Managers::Data().Client_TutorialList)
    if (record && record->Index < kOpeningLessonEnd) {
      record->Clear = true;
      record->FromSave = true;
    }
  if (auto station = DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")) station->IsFound = true;
}

std::string SavedRecordText(StorableDataType kind) {
  const std::string path = ServerManager::DumpFilePath(kind);
  if (!engine::Engine::Get().files.Exists(path)) return {};
  return record_io::PlainRecordText(record_io::ReadFirstDump(path, false).data);
}

void GreetingsDone() {
  if (!Managers::Instance()) return;
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    player->DailyNotice = true;
    player->IsAttendance = true;
    player->EventAttend_Fullmoon25 = true;
  }
  if (auto package = DataFinder::Shop().FindClientShopPackageBy(kOfferedPackage)) {
    package->Buy = 1;
    package->State = 1;
  }
}

void GameTest::SetUp() {
  EngineTest::SetUp();
  GameStartup::OnProgramLoad();
  engine::Engine::Get().scenes.sceneLoaded.Add(this, [this](engine::Scene& scene) {
    if (scene.name() == "Main" && !playsOpeningLesson) FinishOpeningLesson();
  });
  StartTitle();
}

void GameTest::TearDown() {
  if (engine::Engine* e = engine::Engine::Current()) e->scenes.sceneLoaded.Remove(this);
  EngineTest::TearDown();
}

void GameTest::StartTitle() {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Title"));
  RunFrames(1);  // Start calls: the title controller runs the registry's Init
  ASSERT_NE(Managers::Instance(), nullptr);
}

bool GameTest::WaitForScene(const std::string& name, double limitSeconds) {
  return RunUntil(
      [&] {
        auto* s = engine::Engine::Get().scenes.ActiveScene();
        return s && s->name() == name && !engine::Engine::Get().scenes.IsLoading();
      },
      limitSeconds);
}

}  // namespace testing_support
