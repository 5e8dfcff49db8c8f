#pragma once
// The one registry of the game: creates the 44 game-wide managers in a fixed order, hands them out
// through static accessors, carries the run-wide flags, and is where the engine's lifecycle reaches
// the game (start-up, staged initialisation, frames, fixed steps, pause, resume, quit, scene changes).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameManager;
class ResourceManager;
class SceneManagerEx;
class UIManager;
class InputManager;
class EffectManager;
class HousingManager;
class GridManager;
class ObserverManager;
class TimeManager;
class DataManager;
class MissionManager;
class PurchaserManager;
class ResidentManager;
class SalesmanManager;
class FoodMarketManager;
class DialogManager;
class CharacterManager;
class PoolManager;
class TutorialManager;
class AdvertisingManager;
class UpdateManager;
class TravelManager;
class FairyManager;
class GiftManager;
class LevelUpMissionManager;
class CookwareManager;
class FurnitureAbilityManager;
class InformationUpgradeManager;
class OfflineRewardManager;
class PassManager;
class MailManager;
class FontManager;
class ShopManager;
class NotificationManager;
class UrgentManager;
class WeatherManager;
class IAPManager;
class TokenEventManager;
class EventDailyMissionManager;
class RemodelingManager;
class RecipeUpgradeManager;
class AttendEventManager;
class MergeEventManager;
class ServerManager;
class SDKManager;
class AudioManager;

class Managers : public engine::Component {
 public:
  Managers();
  ~Managers() override;

  // Registry of the run (set by Init); before Init, the first registry created serves.
  static Managers* Instance();
  static ServerManager* Server();
  static SDKManager* Sdk();
  static AudioManager* Audio();
  static void SetAudio(AudioManager* audio);

  static GameManager& Game();
  static ResourceManager& Resource();
  static SceneManagerEx& Scene();
  static UIManager& UI();
  static InputManager& Input();
  static EffectManager& Effect();
  static HousingManager& Housing();
  static GridManager& Grid();
  static ObserverManager& Observer();
  static TimeManager& Time();
  static DataManager& Data();
  static MissionManager& Mission();
  static PurchaserManager& Purchaser();
  static ResidentManager& Resident();
  static SalesmanManager& Salesman();
  static FoodMarketManager& FoodMarket();
  static DialogManager& Dialog();
  static CharacterManager& Character();
  static PoolManager& Pool();
  static TutorialManager& Tutorial();
  static AdvertisingManager& Ads();
  static UpdateManager& Updater();
  static TravelManager& Travel();
  static FairyManager& Fairy();
  static GiftManager& Gift();
  static LevelUpMissionManager& LevelUpMission();
  static CookwareManager& Cookware();
  static FurnitureAbilityManager& FurnitureAbility();
  static InformationUpgradeManager& InformationUpgrade();
  static OfflineRewardManager& OfflineReward();
  static PassManager& Pass();
  static MailManager& Mail();
  static FontManager& Font();
  static ShopManager& Shop();
  static NotificationManager& Notification();
  static UrgentManager& Urgent();
  static WeatherManager& Weather();
  static IAPManager& IAP();
  static TokenEventManager& TokenEvent();
  static EventDailyMissionManager& EventDailyMission();
  static RemodelingManager& Remodeling();
  static RecipeUpgradeManager& RecipeUpgrade();
  static AttendEventManager& AttendEvent();
  static MergeEventManager& MergeEvent();

  // The registry's first start-up step (the title controller calls it at every title start).
  static void Init();
  // Once all player records have loaded: urgent notice request, then the staged initialisation.
  void GameInit();
  // Per-scene state dropped on every scene change.
  static void Clear();
  // Developer restart: back to the title scene.
  static void Reset();
  static void GarbageCollect();

  // Run-wide flags (all false at creation).
  bool IsDataload = false;
  bool ChangeLanguage = false;
  bool MainFirstInit = false;
  bool IsDevServer = false;
  bool IsOtherPlayer = false;
  bool isErrorQuit = false;

  // Names of the 44 managers in creation order (for tests and the runner's report).
  static const char* const kManagerOrder[44];
  // Class name of the n-th manager this registry actually created.
  const char* CreatedManagerName(int n) const;
  int CreatedManagerCount() const;

  // How long the staged initialisation waits for the event list before going on without it.
  static constexpr double kEventListWaitLimit = 10.0;
  // Steps the last staged initialisation ran (for tests): names in order.
  static const std::vector<const char*>& LastInitSteps();

  // Engine calls.
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Resets every static of the registry (a new host, a new run).
  static void ResetStatics();

  // One step of the staged initialisation: run the action, drop any exception without a log,
  // then wait 0.05 s.
  static engine::Routine SafeInit(const char* name, std::function<void()> initAction);

 private:
  engine::Routine InitDelay();
  void OnPause();
  void OnResume();

  struct Holder;
  std::unique_ptr<Holder> managers_;
  bool _isPaused = false;
};
