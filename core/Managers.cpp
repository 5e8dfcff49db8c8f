/*
 * Builds the managers together with the registry component and routes the engine's calls to them.
 * The constructor creates the Holder, Init picks the registry that serves the run, and GameInit
 * starts the InitDelay routine, which runs the managers' set-up steps one at a time and then boots
 * the title. Static accessors resolve the registry on each call through handles shared by the
 * whole file. Frame, fixed-step, pause and quit calls return at once on a registry other than
 * Instance(), and pause and quit save nothing until IsDataload is set.
 */
#include "core/Managers.h"

#include <functional>
#include <string_view>
#include <vector>

#include "account/MailManager.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/EffectManager.h"
#include "core/FontManager.h"
#include "core/GiftManager.h"
#include "core/InputManager.h"
#include "core/NotificationManager.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "events/AttendEventManager.h"
#include "events/EventDailyMissionManager.h"
#include "events/PassManager.h"
#include "events/TokenEventManager.h"
#include "housing/FurnitureAbilityManager.h"
#include "housing/HousingManager.h"
#include "housing/ResidentManager.h"
#include "merge/MergeEventManager.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "missions/OfflineRewardManager.h"
#include "missions/TutorialManager.h"
#include "remodeling/RemodelingManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/FairyManager.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/TravelManager.h"
#include "server/AdvertisingManager.h"
#include "server/EventLogic.h"
#include "server/IAPManager.h"
#include "server/OxtelService.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "server/TitleController.h"
#include "server/UrgentManager.h"
#include "server/http/HttpManager.h"
#include "shop/SalesmanManager.h"
#include "shop/ShopManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Tutorial.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/grid/GridManager.h"
#include "world/WeatherManager.h"

namespace {

engine::Handle<Managers> g_instance;
// Set by the constructor, so the accessors already work between the creation of the first registry
// and Init.
engine::Handle<Managers> g_first;
engine::Handle<SDKManager> g_sdk;
engine::Handle<AudioManager> g_audio;
// Holds the pointers passed to SafeInit, not copies of the text, so step names must be string
// literals or live as long.
std::vector<const char*> g_lastInitSteps;

// The accessors return references and so cannot report a missing registry; this logs and aborts
// instead. Code that may run without a registry has to test Instance() first.
Managers& Registry() {
  Managers* m = Managers::Instance();
  if (!m) {
    engine::Debug::LogError("!!! Managers used before the registry exists");
    std::abort();
  }
  return *m;
}

// Depth within a root is left to GetComponentInChildren; scenes and roots are tried in their
// stored order and the first match wins. Gives null when no loaded scene has a T.
template <class T>
T* FindFirstInScenes() {
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& root : s->roots())
      if (T* t = root->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace

// Written by hand and not derived from Holder. Adding, removing or moving a manager means changing
// this list, its size here and in the header, and the Holder member together.
const char* const Managers::kManagerOrder[44] = {
    "GameManager", "ResourceManager", "SceneManagerEx", "UIManager", "InputManager", "EffectManager",
    "HousingManager", "GridManager", "ObserverManager", "TimeManager", "DataManager", "MissionManager",
    "PurchaserManager", "ResidentManager", "SalesmanManager", "FoodMarketManager", "DialogManager",
    "CharacterManager", "PoolManager", "TutorialManager", "AdvertisingManager", "UpdateManager",
    "TravelManager", "FairyManager", "GiftManager", "LevelUpMissionManager", "CookwareManager",
    "FurnitureAbilityManager", "InformationUpgradeManager", "OfflineRewardManager", "PassManager",
    "MailManager", "FontManager", "ShopManager", "NotificationManager", "UrgentManager", "WeatherManager",
    "IAPManager", "TokenEventManager", "EventDailyMissionManager", "RemodelingManager", "RecipeUpgradeManager",
    "AttendEventManager", "MergeEventManager"};

// The 44 managers, created in the registry's fixed order.
struct Managers::Holder {
  // Must stay the first member: the initialisers below call Make, which appends to this vector,
  // and members are initialised in declaration order.
  std::vector<const char*> created;
  // The name is added after the constructor returns, so the list shows the order in which managers
  // were completed.
  template <class T>
  std::unique_ptr<T> Make(const char* name) {
    auto p = std::make_unique<T>();
    created.push_back(name);
    return p;
  }
  // The declaration order from here on is the creation order, so moving a line changes start-up.
  // Destruction runs the other way: MergeEventManager goes first and GameManager last.
  std::unique_ptr<GameManager> game = Make<GameManager>("GameManager");
  std::unique_ptr<ResourceManager> resource = Make<ResourceManager>("ResourceManager");
  std::unique_ptr<SceneManagerEx> scene = Make<SceneManagerEx>("SceneManagerEx");
  std::unique_ptr<UIManager> ui = Make<UIManager>("UIManager");
  std::unique_ptr<InputManager> input = Make<InputManager>("InputManager");
  std::unique_ptr<EffectManager> effect = Make<EffectManager>("EffectManager");
  std::unique_ptr<HousingManager> housing = Make<HousingManager>("HousingManager");
  std::unique_ptr<GridManager> grid = Make<GridManager>("GridManager");
  std::unique_ptr<ObserverManager> observer = Make<ObserverManager>("ObserverManager");
  std::unique_ptr<TimeManager> time = Make<TimeManager>("TimeManager");
  std::unique_ptr<DataManager> data = Make<DataManager>("DataManager");
  std::unique_ptr<MissionManager> mission = Make<MissionManager>("MissionManager");
  std::unique_ptr<PurchaserManager> purchaser = Make<PurchaserManager>("PurchaserManager");
  std::unique_ptr<ResidentManager> resident = Make<ResidentManager>("ResidentManager");
  std::unique_ptr<SalesmanManager> salesman = Make<SalesmanManager>("SalesmanManager");
  std::unique_ptr<FoodMarketManager> foodMarket = Make<FoodMarketManager>("FoodMarketManager");
  std::unique_ptr<DialogManager> dialog = Make<DialogManager>("DialogManager");
  std::unique_ptr<CharacterManager> character = Make<CharacterManager>("CharacterManager");
  std::unique_ptr<PoolManager> pool = Make<PoolManager>("PoolManager");
  std::unique_ptr<TutorialManager> tutorial = Make<TutorialManager>("TutorialManager");
  std::unique_ptr<AdvertisingManager> ads = Make<AdvertisingManager>("AdvertisingManager");
  std::unique_ptr<UpdateManager> updater = Make<UpdateManager>("UpdateManager");
  std::unique_ptr<TravelManager> travel = Make<TravelManager>("TravelManager");
  std::unique_ptr<FairyManager> fairy = Make<FairyManager>("FairyManager");
  std::unique_ptr<GiftManager> gift = Make<GiftManager>("GiftManager");
  std::unique_ptr<LevelUpMissionManager> levelUpMission = Make<LevelUpMissionManager>("LevelUpMissionManager");
  std::unique_ptr<CookwareManager> cookware = Make<CookwareManager>("CookwareManager");
  std::unique_ptr<FurnitureAbilityManager> furnitureAbility = Make<FurnitureAbilityManager>("FurnitureAbilityManager");
  std::unique_ptr<InformationUpgradeManager> informationUpgrade =
      Make<InformationUpgradeManager>("InformationUpgradeManager");
  std::unique_ptr<OfflineRewardManager> offlineReward = Make<OfflineRewardManager>("OfflineRewardManager");
  std::unique_ptr<PassManager> pass = Make<PassManager>("PassManager");
  std::unique_ptr<MailManager> mail = Make<MailManager>("MailManager");
  std::unique_ptr<FontManager> font = Make<FontManager>("FontManager");
  std::unique_ptr<ShopManager> shop = Make<ShopManager>("ShopManager");
  std::unique_ptr<NotificationManager> notification = Make<NotificationManager>("NotificationManager");
  std::unique_ptr<UrgentManager> urgent = Make<UrgentManager>("UrgentManager");
  std::unique_ptr<WeatherManager> weather = Make<WeatherManager>("WeatherManager");
  std::unique_ptr<IAPManager> iap = Make<IAPManager>("IAPManager");
  std::unique_ptr<TokenEventManager> tokenEvent = Make<TokenEventManager>("TokenEventManager");
  std::unique_ptr<EventDailyMissionManager> eventDailyMission = Make<EventDailyMissionManager>("EventDailyMissionManager");
  std::unique_ptr<RemodelingManager> remodeling = Make<RemodelingManager>("RemodelingManager");
  std::unique_ptr<RecipeUpgradeManager> recipeUpgrade = Make<RecipeUpgradeManager>("RecipeUpgradeManager");
  std::unique_ptr<AttendEventManager> attendEvent = Make<AttendEventManager>("AttendEventManager");
  std::unique_ptr<MergeEventManager> mergeEvent = Make<MergeEventManager>("MergeEventManager");
};

// The Holder is built before g_first is set. While the first registry is being created, a
// manager's constructor therefore must not use the static accessors: they would find no registry
// and abort. A later registry leaves g_first alone, so the first one keeps serving.
Managers::Managers() : managers_(std::make_unique<Holder>()) {
  if (!g_first) g_first = engine::Handle<Managers>(this);
}

// Defined here because unique_ptr needs the complete Holder type to delete it, and the header only
// declares it.
Managers::~Managers() = default;

Managers* Managers::Instance() {
  if (g_instance) return g_instance.Get();
  return g_first.Get();
}

// Looked up on the registry's object on each call and not cached. Start adds the component, so
// callers must be ready for null before that, as well as when there is no registry.
ServerManager* Managers::Server() {
  Managers* m = Instance();
  return m && m->gameObject() ? m->gameObject()->GetComponent<ServerManager>() : nullptr;
}
// Null until Init has created the SDK object, and still null afterwards if that object could not
// be made; callers have to check.
SDKManager* Managers::Sdk() { return g_sdk.Get(); }
AudioManager* Managers::Audio() { return g_audio.Get(); }
void Managers::SetAudio(AudioManager* audio) { g_audio = engine::Handle<AudioManager>(audio); }

// These accessors hand out references to objects owned by the current registry. A reference kept
// past that registry's destruction dangles, so fetch it again after a wait or a scene change.
GameManager& Managers::Game() { return *Registry().managers_->game; }
ResourceManager& Managers::Resource() { return *Registry().managers_->resource; }
SceneManagerEx& Managers::Scene() { return *Registry().managers_->scene; }
UIManager& Managers::UI() { return *Registry().managers_->ui; }
InputManager& Managers::Input() { return *Registry().managers_->input; }
EffectManager& Managers::Effect() { return *Registry().managers_->effect; }
HousingManager& Managers::Housing() { return *Registry().managers_->housing; }
GridManager& Managers::Grid() { return *Registry().managers_->grid; }
ObserverManager& Managers::Observer() { return *Registry().managers_->observer; }
TimeManager& Managers::Time() { return *Registry().managers_->time; }
DataManager& Managers::Data() { return *Registry().managers_->data; }
MissionManager& Managers::Mission() { return *Registry().managers_->mission; }
PurchaserManager& Managers::Purchaser() { return *Registry().managers_->purchaser; }
ResidentManager& Managers::Resident() { return *Registry().managers_->resident; }
SalesmanManager& Managers::Salesman() { return *Registry().managers_->salesman; }
FoodMarketManager& Managers::FoodMarket() { return *Registry().managers_->foodMarket; }
DialogManager& Managers::Dialog() { return *Registry().managers_->dialog; }
CharacterManager& Managers::Character() { return *Registry().managers_->character; }
PoolManager& Managers::Pool() { return *Registry().managers_->pool; }
TutorialManager& Managers::Tutorial() { return *Registry().managers_->tutorial; }
AdvertisingManager& Managers::Ads() { return *Registry().managers_->ads; }
UpdateManager& Managers::Updater() { return *Registry().managers_->updater; }
TravelManager& Managers::Travel() { return *Registry().managers_->travel; }
FairyManager& Managers::Fairy() { return *Registry().managers_->fairy; }
GiftManager& Managers::Gift() { return *Registry().managers_->gift; }
LevelUpMissionManager& Managers::LevelUpMission() { return *Registry().managers_->levelUpMission; }
CookwareManager& Managers::Cookware() { return *Registry().managers_->cookware; }
FurnitureAbilityManager& Managers::FurnitureAbility() { return *Registry().managers_->furnitureAbility; }
InformationUpgradeManager& Managers::InformationUpgrade() { return *Registry().managers_->informationUpgrade; }
OfflineRewardManager& Managers::OfflineReward() { return *Registry().managers_->offlineReward; }
PassManager& Managers::Pass() { return *Registry().managers_->pass; }
MailManager& Managers::Mail() { return *Registry().managers_->mail; }
FontManager& Managers::Font() { return *Registry().managers_->font; }
ShopManager& Managers::Shop() { return *Registry().managers_->shop; }
NotificationManager& Managers::Notification() { return *Registry().managers_->notification; }
UrgentManager& Managers::Urgent() { return *Registry().managers_->urgent; }
WeatherManager& Managers::Weather() { return *Registry().managers_->weather; }
IAPManager& Managers::IAP() { return *Registry().managers_->iap; }
TokenEventManager& Managers::TokenEvent() { return *Registry().managers_->tokenEvent; }
EventDailyMissionManager& Managers::EventDailyMission() { return *Registry().managers_->eventDailyMission; }
RemodelingManager& Managers::Remodeling() { return *Registry().managers_->remodeling; }
RecipeUpgradeManager& Managers::RecipeUpgrade() { return *Registry().managers_->recipeUpgrade; }
AttendEventManager& Managers::AttendEvent() { return *Registry().managers_->attendEvent; }
MergeEventManager& Managers::MergeEvent() { return *Registry().managers_->mergeEvent; }

// Indexes start at 0: with 44 managers created, 0 to 43 give a name, while -1 and 44 give null.
const char* Managers::CreatedManagerName(int n) const {
  return n >= 0 && n < static_cast<int>(managers_->created.size()) ? managers_->created[n] : nullptr;
}
int Managers::CreatedManagerCount() const { return static_cast<int>(managers_->created.size()); }

const std::vector<const char*>& Managers::LastInitSteps() { return g_lastInitSteps; }

// With both registry handles empty the accessors abort until another registry is constructed or
// Init finds one in the loaded scenes.
void Managers::ResetStatics() {
  g_instance.Reset();
  g_first.Reset();
  g_sdk.Reset();
  g_audio.Reset();
  g_lastInitSteps.clear();
}

// ---- Start-up

void Managers::Awake() { engine::Application::SetNeverSleep(true); }

// The test keeps a ServerManager that is already on the object from being doubled.
void Managers::Start() {
  if (!gameObject()->GetComponent<ServerManager>()) gameObject()->AddComponent<ServerManager>();
}

// The first successful call chooses the registry and attaches the SDK object to it. Later calls
// only remove other registries from the loaded scenes, so calling it at each title start neither
// repeats the SDK set-up nor replaces the managers. If no registry is found, g_instance stays
// empty and the next call tries again.
void Managers::Init() {
  if (g_instance) {
    // A later title load brings a second registry; the first stays the instance for the run.
    for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes())
      for (const auto& root : s->roots())
        for (Managers* m : root->GetComponentsInChildren<Managers>(true))
          if (m != g_instance.Get()) engine::Destroy(m);
    return;
  }
  engine::Debug::Log("!!! Managers Init");
  Managers* found = FindFirstInScenes<Managers>();
  if (!found) {
    engine::Debug::LogError("!!! Managers Init: no registry in the loaded scenes");
    return;
  }
  engine::DontDestroyOnLoad(found->gameObject());
  // Set before Resource() is used below, so the SDK object is made by the chosen registry's own
  // ResourceManager even if another registry was constructed first.
  g_instance = engine::Handle<Managers>(found);
  if (engine::GameObject* sdkObject = Resource().Instantiate("Thirdparty/SDK", nullptr)) {
    g_sdk = engine::Handle<SDKManager>(sdkObject->GetComponent<SDKManager>());
    sdkObject->SetParent(found->gameObject());
  }
  SDKManager* sdk = Sdk();
  // The SDK is optional here: without it the two events are skipped, the log line shows an empty
  // id and start-up goes on.
  if (sdk) {
    sdk->SendEvent("start_app", true, true);
    sdk->SendEvent("start_plugin_init_start", true, true);
  }
  engine::Debug::Log("[Attribution] custom user id : " + (sdk ? sdk->attributionCustomUserId : std::string()));
}

// The routine is started through DeferredCallHelper and not on this component, so it may still be
// running when this registry is gone; InitDelay checks for that.
void Managers::GameInit() {
  OxtelService::Check_Urgent();
  DeferredCallHelper::StartRoutine(InitDelay());
}

// The name is recorded before the action runs, so LastInitSteps also lists a step that threw. The
// wait follows a failed step too. Taking the action by value keeps it in the coroutine's frame,
// where it outlives the caller's temporary.
engine::Routine Managers::SafeInit(const char* name, std::function<void()> initAction) {
  g_lastInitSteps.push_back(name);
  try {
    initAction();
  } catch (...) {
    // A failing initialisation is dropped without a log; the next one still runs.
  }
  co_await engine::WaitSeconds{0.05};
}

// Waits for the event list, runs the set-up steps strictly one after another, then boots the
// title. There are 18 steps, or 19 when the sound object is created, so their waits alone take at
// least 0.9 or 0.95 seconds.
engine::Routine Managers::InitDelay() {
  // The registry can be destroyed while the routine is suspended; this handle is tested after
  // waits, where the bare this pointer could already dangle.
  engine::Handle<Managers> self(this);
  g_lastInitSteps.clear();
  MainFirstInit = false;
  // Cleared before the request goes out, so that a result arriving at once is not overwritten.
  EventLogic::EventInitialized = false;
  EventLogic::EventPage();

  // Adds up the requested waits, not clock time, and starts at 0.05 to count the wait on the next
  // line. The limit of 10.0 is reached after 200 waits; the 1e-9 margin absorbs the rounding error
  // of the repeated additions, which could otherwise cost one more wait.
  double waited = 0.05;
  co_await engine::WaitSeconds{0.05};
  while (!EventLogic::EventInitialized) {
    if (waited >= kEventListWaitLimit - 1e-9) {
      engine::Debug::LogWarning("[Event] Event list not received; going on without events");
      break;
    }
    engine::Debug::Log("[Event] Event Cheking...");
    co_await engine::WaitSeconds{0.05};
    waited += 0.05;
  }
  // Going on without a registry would make the accessors in the steps abort, and SafeInit's catch
  // does not stop an abort.
  if (!self) co_return;

  co_await SafeInit("AdvertisingManager.Init", [] { Ads().Init(); });
  co_await SafeInit("NotificationManager.Init", [] { Notification().Init(); });
  co_await SafeInit("ResourceManager.Load", [] { Resource().Load(); });
  co_await SafeInit("HousingManager.Init", [] { Housing().Init(); });
  co_await SafeInit("PurchaserManager.Init", [] { Purchaser().Init(); });
  if (!self) co_return;
  if (!Audio()) {
    // The sound object survives scene changes, so only the first boot of a run has this step.
    if (engine::GameObject* audioObject = Resource().Instantiate("GameObject/Object/[ Audio ]", nullptr)) {
      // Stored before the Load step, which asks Audio() again. If the object has no AudioManager,
      // the step is still listed but does nothing, and the next boot tries again.
      if (auto* audio = audioObject->GetComponent<AudioManager>()) SetAudio(audio);
      // As a child of the registry's object, which Init keeps across scene loads, the sound object
      // stays too.
      audioObject->SetParent(self->gameObject());
      co_await SafeInit("AudioManager.Load", [] {
        if (AudioManager* a = Audio()) a->Load();
      });
    }
  }
  co_await SafeInit("PassManager.Init", [] { Pass().Init(); });
  co_await SafeInit("TokenEventManager.Init", [] { TokenEvent().Init(); });
  co_await SafeInit("EventDailyMissionManager.Init", [] { EventDailyMission().Init(); });
  co_await SafeInit("AttendEventManager.Init", [] { AttendEvent().Init(); });
  co_await SafeInit("MergeEventManager.Init", [] { MergeEvent().Init(); });
  co_await SafeInit("TimeManager.Init", [] { Time().Init(); });
  co_await SafeInit("SalesmanManager.Init", [] { Salesman().Init(); });
  co_await SafeInit("MissionManager.Load", [] { Mission().Load(); });
  co_await SafeInit("FurnitureAbilityManager.Init", [] { FurnitureAbility().Init(); });
  co_await SafeInit("InformationUpgradeManager.Init", [] { InformationUpgrade().Init(); });
  co_await SafeInit("RecipeUpgradeManager.Init", [] { RecipeUpgrade().Init(); });
  co_await SafeInit("OfflineRewardManager.FirstInit", [] { OfflineReward().FirstInit(); });
  co_await SafeInit("LevelUpMissionManager.Init", [] { LevelUpMission().Init(); });
  if (!self) co_return;

  co_await engine::WaitSeconds{0.05};
  Data().Check_ResidentHouseCount();
  co_await engine::WaitSeconds{0.1};
  // The title is looked up only now, after the last waits, since the scene may have changed during
  // them. With no title loaded the boot is skipped, but the frame rate is still set.
  if (TitleController* title = FindFirstInScenes<TitleController>()) title->Boot(false);
  engine::Application::SetTargetFrameRate(Data().PlayerFramerate());
}

// ---- Frames and fixed steps

void Managers::Update() {
  // A second registry (from a later title load) must not run the frame pass a second time.
  if (Instance() != this) return;
  // Updates come before input, so touch handlers act on objects that have already had this frame's
  // CustomUpdate.
  Updater().OnUpdate();
  Input().OnUpdate();
}

void Managers::FixedUpdate() {
  if (Instance() != this) return;
  const double step = engine::Time::fixedDeltaTime();
  TimeManager& time = Time();
  const SceneType scene = Scene().CurrentSceneType;
  if (scene == SceneType::Main && time._isUpdate) {
    time._curDailyTime -= step;
    if (time._curDailyTime < 0) time.UpdateDaily();
    time._curWeeklyTime -= step;
    if (time._curWeeklyTime < 0) time.UpdateWeekly();
  }
  if (scene != SceneType::Title) {
    UI().CheckAutoHideCameraUI();
    UI().CheckAutoAD();
  }
  ServerTime::UpdateCache();
}

// ---- Pause, resume, quit

namespace {
// Whether the player's tutorial record of that content line is marked clear.
bool IsTutorialLineClear(std::string_view code) {
  // A missing record counts as not clear, so a player who has not reached that line gets no
  // offline time stamp.
  auto record = DataFinder::General().FindClientTutorialCodeNameBy(code);
  return record && record->Clear;
}
}  // namespace

// A pause that arrives before IsDataload is set leaves _isPaused false, so the matching resume
// does nothing even if the flag has been set in between.
void Managers::OnApplicationPause(bool paused) {
  if (Instance() != this || !IsDataload) return;
  if (paused) OnPause();
  else OnResume();
}

void Managers::OnPause() {
  // Set ahead of the early return, so a resume after a pause on the title or during an ad still
  // does its part.
  _isPaused = true;
  engine::Debug::Log("Focus Out");
  // On the title, or while an ad is showing, nothing is saved and no offline time is stamped, so
  // time spent behind an ad does not start an absence.
  if (Scene().CurrentSceneType == SceneType::Title || Ads().IsShow) return;
  if (IsTutorialLineClear("Tutorial_07_Content_03")) {
    engine::Debug::Log("!!! Saved Update Time");
    Time().UpdateNowTime("OfflineTime");
    Data().Save(StorableDataType::SavedTime, false);
    Notification().PauseSendNotification();
  }
  Time().SaveTime_EventNotice();
  // A painting still open saves the room's tiles it has not confirmed erasing, and goes on.
  const auto erased = Housing().PutBackUnconfirmedErases();
  // Has to stay between the two housing calls: the tiles must be back in the room when it is
  // saved, and the returned list is what lets TakeOutAgain restore the open painting afterwards.
  Data().AllSave();
  Housing().TakeOutAgain(erased);
}

// The scene and ad conditions are tested anew here, not remembered from the pause. The timer event
// and the cancelling of notifications run on each resume that had a pause, on the title as well;
// the daily catch-up also needs a scene other than the title, and both it and the review message
// need that no ad is showing.
void Managers::OnResume() {
  if (!_isPaused) return;
  _isPaused = false;
  ServerTime::Init();
  OfflineReward().SetReturnTime();
  if (Scene().CurrentSceneType != SceneType::Title && !Ads().IsShow) Time().Background_UpdateDailyTime();
  ObserverManager::Raise(Observer().eUpdateTimer);
  Notification().CancelAll();
  // The review gift is claimed on the way back from the store page.
  if (!Ads().IsShow) UI().SendToOpenPopup("Review", "OnReward");
}

void Managers::OnApplicationQuit() {
  if (Instance() != this) return;
  engine::Debug::Log("!!! Application Quit");
  // Replies to calls made before the quit find no game to complete in.
  HttpManager::BeginQuit();
  // The network has been told of the quit before this test, so that happens even when nothing is
  // saved. A quit flagged with isErrorQuit leaves the stored data as it was.
  if (!IsDataload || isErrorQuit) return;
  Time().SaveTime_EventNotice();
  // The title skips only the offline stamp; the full save below still runs. Unlike in OnPause, a
  // showing ad does not hold back any saving.
  if (Scene().CurrentSceneType != SceneType::Title) {
    engine::Debug::Log("!!! Save Check");
    if (IsTutorialLineClear("Tutorial_07_Content_03")) {
      engine::Debug::Log("!!! Save OfflineTime");
      Time().UpdateNowTime("OfflineTime");
      Data().Save(StorableDataType::SavedTime, false);
      Notification().PauseSendNotification();
    }
  }
  // A painting still open ends unconfirmed: its erased tiles stay, as after Cancel.
  Housing().PutBackUnconfirmedErases();
  Data().AllSave();
  // Server() can be null, so the local save comes first and does not depend on it. The observers
  // are cleared last, after both saves.
  if (ServerManager* server = Server()) server->AllSave();
  Observer().Clear();
}

// Each handle is emptied only if it points at this registry, so destroying a duplicate from a
// later title load leaves the serving one in place.
void Managers::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
  if (g_first.Get() == this) g_first.Reset();
}

// ---- Scene changes and tools

void Managers::Clear() {
  // Managers missing from this list, such as DataManager and ResourceManager, are left as they are
  // and carry their contents into the next scene. A manager that starts to hold scene objects
  // needs its own Clear call here, or it would keep pointers into a scene that is gone.
  InputManager& input = Input();
  input.OnTouchAction.Clear();
  input.OnIgnoreUITouchAction.Clear();
  Observer().Clear();
  Effect().Clear();
  Housing().Clear();
  Updater().Clear();
  UI().Clear();
  Grid().Clear();
  Pool().Clear();
  Character().Clear();
  Tutorial().Clear();
  Mission().Clear();
  Cookware().Clear();
  Time().Clear();
  Resident().Clear();
  Purchaser().Clear();
  Fairy().Clear();
  Salesman().Clear();
  FoodMarket().Clear();
  Remodeling().Clear();
}

// Only changes the scene: the managers are not created again, and the run-wide flags are not reset
// here.
void Managers::Reset() { Scene().LoadScene(SceneType::Title); }

void Managers::GarbageCollect() { engine::Application::UnloadUnusedAssets(); }
