/*
 * Prepares the program before its first scene: it registers component types by name, hands the
 * scene list to the engine, resets static state and creates the host for deferred calls.
 * StartTitle runs this whole preparation and then loads the title scene. The order matters,
 * because the types and the scene list have to be in place before a scene is loaded.
 */
#include "core/GameStartup.h"

#include <string>
#include <vector>

#include "account/library/LibraryTypes.h"
#include "account/mail/MailboxPopups.h"
#include "account/popups/BootPopups.h"
#include "account/support/SupportPopups.h"
#include "account/profile/ProfileLayouts.h"
#include "devtools/DevtoolsTypes.h"
#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/PoolTemplates.h"
#include "core/ScreenComponents.h"
#include "core/SceneType.h"
#include "core/TimeKeeper.h"
#include "core/hud/panels/HudPanelTypes.h"
#include "core/widgets/DataTimeNow.h"
#include "core/widgets/GetSpriteFromCodeName.h"
#include "core/widgets/GetTextFromCodeName.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "core/widgets/Timer.h"
#include "core/widgets/WidgetTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "events/EventTypes.h"
#include "events/pass/PassTypes.h"
#include "shop/banner/BannerTypes.h"
#include "housing/HousingTypes.h"
#include "housing/campfire/CampfireTypes.h"
#include "housing/expansion/ExpansionTypes.h"
#include "housing/house/HouseTypes.h"
#include "housing/residents/ResidentTypes.h"
#include "housing/popups/HousingPopups.h"
#include "housing/paint/PaintTypes.h"
#include "housing/deletemode/DeleteModeTypes.h"
#include "housing/pages/PageTypes.h"
#include "engine/navigation/NavigationComponents.h"
#include "data/repairs/FurnitureChecker.h"
#include "data/repairs/UserDataFixer.h"
#include "restaurant/balloon/BalloonTypes.h"
#include "server/AdvertTypes.h"
#include "server/AnalyticsSDKObject.h"
#include "server/AuthLogic.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/LoadingController.h"
#include "server/SDKManager.h"
#include "server/Setting.h"
#include "server/SocialSDKObject.h"
#include "server/ServerManager.h"
#include "server/TitleController.h"
#include "missions/decopoint/DecoPointTypes.h"
#include "missions/stations/StationMissionTypes.h"
#include "merge/popups/MergePopups.h"
#include "merge/ui/MergeWidgets.h"
#include "restaurant/bus/BusTypes.h"
#include "restaurant/guests/TroubleMakerTypes.h"
#include "restaurant/popups/CelebPopups.h"
#include "restaurant/management/Popup_Management_Infodesk.h"
#include "restaurant/stations/StationTypes.h"
#include "world/WorldTypes.h"
#include "world/customize/CustomizePopups.h"
#include "world/grid/GridComponents.h"
#include "world/scenes/SceneTypes.h"
#include "world/dialog/DialogTypes.h"
#include "restaurant/travel/TravelTypes.h"
#include "missions/TutorialTypes.h"
#include "missions/steps/RemodelLessonSteps.h"
#include "shop/ShopTypes.h"
#include "shop/furniture/ShopFurnitureTypes.h"
#include "shop/popup/ShopPopups.h"
#include "shop/currency/CurrencyShopTypes.h"
#include "shop/roullet/RoulletTypes.h"
#include "shop/specialsale/SpecialSaleTypes.h"
#include "shop/skin/SkinDrawTypes.h"
#include "shop/furnituredraw/FurnitureDrawTypes.h"
#include "shop/costume/CostumeShopTypes.h"
#include "shop/packages/PackageTypes.h"
#include "shop/inventory/InventoryTypes.h"
#include "missions/MissionScreenTypes.h"
#include "remodeling/cycle/RemodelingCycleTypes.h"
#include "remodeling/fever/RemodelingFeverTypes.h"
#include "remodeling/deco/RemodelingDecoTypes.h"
#include "remodeling/event/RemodelingEventTypes.h"
#include "remodeling/objects/RemodelingObjectTypes.h"
#include "core/hud/HudTypes.h"
#include "core/hud/badges/BadgeTypes.h"
#include "core/hud/buttons/HudButtonTypes.h"
#include "core/widgets/ScreenWidgetTypes.h"

namespace {

// Covers the types registered one by one here; the other groups bring their own Register function,
// called from OnProgramLoad. A new component type needs an entry in one of the two places.
void RegisterComponentTypes() {
  using engine::ComponentRegistry;
  // The registered name is a plain string, separate from the class name, so renaming a class
  // leaves its key unchanged. Whatever refers to the type by this string depends on the exact
  // spelling.
  ComponentRegistry::Register<Managers>("Managers");
  ComponentRegistry::Register<AudioManager>("AudioManager");
  ComponentRegistry::Register<TimeKeeper>("TimeKeeper");
  ComponentRegistry::Register<DataTimeNow>("DataTimeNow");
  ComponentRegistry::Register<Timer>("Timer");
  ComponentRegistry::Register<GetTextFromCodeName>("GetTextFromCodeName");
  ComponentRegistry::Register<GetSpriteFromCodeName>("GetSpriteFromCodeName");
  // Engine components are registered without their namespace, so the key is "SpriteRenderer" and
  // not "engine::SpriteRenderer".
  ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<engine::SortingGroup>("SortingGroup");
  ComponentRegistry::Register<SDKManager>("SDKManager");
  ComponentRegistry::Register<AnalyticsSDKObject>("AnalyticsSDKObject");
  ComponentRegistry::Register<SocialSDKObject>("SocialSDKObject");
  ComponentRegistry::Register<FurnitureChecker>("FurnitureChecker");
  ComponentRegistry::Register<UserDataFixer>("UserDataFixer");
  ComponentRegistry::Register<ServerManager>("ServerManager");
  ComponentRegistry::Register<TitleController>("TitleController");
  // Binds a string to a member function, so that the method can be reached by name. As with type
  // names, the string does not follow a renamed method and has to be kept in step by hand.
  ComponentRegistry::RegisterOperation<TitleController>("GameStart", &TitleController::GameStart);
  ComponentRegistry::RegisterOperation<TitleController>("CompleteSetting", &TitleController::CompleteSetting);
  ComponentRegistry::RegisterOperation<TitleController>("OnDumpReset", &TitleController::OnDumpReset);
  ComponentRegistry::RegisterOperation<TitleController>("OnAuthResign", &TitleController::OnAuthResign);
  ComponentRegistry::Register<LoadingController>("LoadingController");
}

}  // namespace

// StartTitle calls this too, so the steps can run more than once in a process. Anything added here
// has to bear being repeated.
void GameStartup::OnProgramLoad() {
  // Registration comes first, ahead of the steps that create objects, such as the host made at the
  // end.
  RegisterComponentTypes();
  RegisterPoolTemplates();
  RegisterScreenComponents();
  RegisterHudPanelTypes();
  RegisterWidgetTypes();
  engine::RegisterNavigationComponents();
  RegisterBootPopups();
  RegisterSupportPopups();
  RegisterHousingPopups();
  RegisterPaintTypes();
  RegisterDeleteModeTypes();
  RegisterPageTypes();
  RegisterCustomizePopups();
  RegisterMailboxPopups();
  RegisterLibraryTypes();
  RegisterProfileTypes();
  RegisterDevtoolsTypes();
  RegisterDecoPointTypes();
  RegisterHousingTypes();
  RegisterCampfireTypes();
  RegisterExpansionTypes();
  RegisterHouseTypes();
  RegisterResidentTypes();
  RegisterWorldTypes();
  RegisterGridComponents();
  RegisterStationTypes();
  RegisterBusTypes();
  RegisterStationMissionTypes();
  RegisterSceneControllerTypes();
  RegisterAdvertTypes();
  RegisterBalloonTypes();
  RegisterTroubleMakerTypes();
  RegisterCelebPopups();
  RegisterDialogTypes();
  RegisterTravelTypes();
  RegisterManagementPopups();
  RegisterTutorialTypes();
  RegisterRemodelLessonSteps();
  RegisterShopTypes();
  RegisterShopFurnitureTypes();
  RegisterShopPopups();
  RegisterCurrencyShopTypes();
  RegisterRoulletTypes();
  RegisterSpecialSaleTypes();
  RegisterSkinDrawTypes();
  RegisterFurnitureDrawTypes();
  RegisterCostumeShopTypes();
  RegisterPackageTypes();
  RegisterInventoryTypes();
  RegisterMergePopups();
  RegisterMergeWidgets();
  RegisterMissionScreenTypes();
  RegisterRemodelingCycleTypes();
  RegisterRemodelingFeverTypes();
  RegisterRemodelingObjectTypes();
  RegisterRemodelingDecoTypes();
  RegisterRemodelingEventTypes();
  RegisterHudTypes();
  RegisterHudButtonTypes();
  RegisterScreenWidgetTypes();
  RegisterBadgeTypes();
  RegisterEventTypes();
  RegisterPassTypes();
  RegisterBannerTypes();
  // Built afresh on each call, so a repeated load passes the same list again and not one with
  // doubled entries. The order is that of kSceneNames.
  std::vector<std::string> scenes;
  for (auto name : kSceneNames) scenes.emplace_back(name);
  engine::Engine::Get().scenes.SetBuildScenes(scenes);
  // Static members outlive scenes and objects, so values from an earlier run in the same process
  // would otherwise carry over into the next title start. A class that gains such state and a
  // ResetStatics of its own should be added to this group.
  Managers::ResetStatics();
  EventLogic::ResetStatics();
  OxtelService::ResetStatics();
  PlayerLogic::ResetStatics();
  AuthLogic::ResetStatics();
  Setting::ResetStatics();
  // Lowers the delaying flag and creates the host object, which is marked to survive scene
  // changes, so the load of the title scene that follows in StartTitle leaves it in place.
  DeferredCallHelper::OnProgramLoad();
}

// Returns what LoadScene reports for "Title"; the preparation before it has no result of its own.
bool GameStartup::StartTitle() {
  OnProgramLoad();
  return engine::Engine::Get().scenes.LoadScene("Title");
}
