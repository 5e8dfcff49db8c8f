/*
 * Binds the station components, path finders, payment parts and panels to text names in the
 * ComponentRegistry. Register ties a class to a name, and RegisterOperation ties a name to one
 * method of a class. The names are plain strings that the compiler does not compare with the code,
 * so renaming a class or method leaves its string as it was. The method pointers need complete
 * class types, which is why full headers are included rather than forward declarations.
 */
#include "restaurant/stations/StationTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"
#include "restaurant/paths/FoodMarketPathController.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/WaitingLine.h"
#include "restaurant/stations/BlockingRod.h"
#include "restaurant/stations/BlockingRodController.h"
#include "restaurant/stations/CookwareDeco.h"
#include "restaurant/stations/FoodMarketGround.h"
#include "restaurant/payment/CookwarePaymentHandler.h"
#include "restaurant/payment/CookwareValueMeter.h"
#include "restaurant/stations/Cookware.h"
#include "restaurant/stations/CookwareArea.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/CookwareFurniture.h"
#include "restaurant/stations/CookwareSkinEffecter.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "restaurant/stations/panels/Box_OpenPanelRecipe.h"
#include "restaurant/stations/panels/DecoStar.h"
#include "restaurant/stations/panels/UI_CookwareController.h"
#include "restaurant/stations/panels/UI_CookwareMission.h"
#include "restaurant/stations/panels/UI_CookwareOpenPanel.h"
#include "restaurant/stations/panels/UI_CookwareShop.h"
#include "restaurant/stations/panels/UI_CookwareUpgradePanel.h"
#include "restaurant/stations/panels/UI_FoodMarketDesk.h"

void RegisterStationTypes() {
  using engine::ComponentRegistry;
  // CookwareStation, the base with pure virtual methods, has no entry because it cannot be created
  // itself.
  ComponentRegistry::Register<Cookware>("Cookware");
  // The furniture classes add nothing to Cookware, yet each is a distinct C++ type and needs its
  // own entry; registering Cookware alone would not cover their names.
  ComponentRegistry::Register<Furniture_Cauldron>("Furniture_Cauldron");
  ComponentRegistry::Register<Furniture_FishGrill>("Furniture_FishGrill");
  ComponentRegistry::Register<Furniture_Primitive_007>("Furniture_Primitive_007");
  ComponentRegistry::Register<CookwareArea>("CookwareArea");
  ComponentRegistry::Register<CookwareController>("CookwareController");
  // Running the walk again by name does not reopen stations, because CookwareArea::EnableCookware
  // returns once a place is open; missions that are not complete are started again.
  ComponentRegistry::RegisterOperation<CookwareController>("CheckMission", &CookwareController::CheckMission);
  ComponentRegistry::Register<CookwareWaitingHandler>("CookwareWaitingHandler");
  ComponentRegistry::Register<CookwarePaymentHandler>("CookwarePaymentHandler");
  ComponentRegistry::Register<CookwareValueMeter>("CookwareValueMeter");
  ComponentRegistry::Register<CookwareSkinEffecter>("CookwareSkinEffecter");
  ComponentRegistry::Register<CookwareDeco>("CookwareDeco");
  ComponentRegistry::Register<BlockingRod>("BlockingRod");
  ComponentRegistry::Register<BlockingRodController>("BlockingRodController");
  ComponentRegistry::Register<FoodMarketGround>("FoodMarketGround");
  ComponentRegistry::Register<FoodMarketPathController>("FoodMarketPathController");
  ComponentRegistry::Register<WaitingLine>("WaitingLine");
  ComponentRegistry::Register<PathFinder>("PathFinder");
  // Each path finder variety is a type of its own, so the PathFinder entry above does not stand
  // for these three.
  ComponentRegistry::Register<EnemyPathFinder>("EnemyPathFinder");
  ComponentRegistry::Register<PolicePathFinder>("PolicePathFinder");
  ComponentRegistry::Register<TipCollectorPathFinder>("TipCollectorPathFinder");

  ComponentRegistry::Register<UI_CookwareOpenPanel>("UI_CookwareOpenPanel");
  // This is the panel's own OpenCookware; the methods of the same name on CookwareController and
  // CookwareArea get no operation here.
  ComponentRegistry::RegisterOperation<UI_CookwareOpenPanel>("OpenCookware", &UI_CookwareOpenPanel::OpenCookware);
  ComponentRegistry::Register<Box_OpenPanelRecipe>("Box_OpenPanelRecipe");
  // The compiler checks the method's spelling but not the string's, so a change to the string must
  // be matched wherever the name is used.
  ComponentRegistry::RegisterOperation<Box_OpenPanelRecipe>("OnSeleted", &Box_OpenPanelRecipe::OnSeleted);
  ComponentRegistry::Register<UI_CookwareMission>("UI_CookwareMission");
  // Box_OpenPanelRecipe has an operation of the same name; the class given as template argument
  // tells the two apart.
  ComponentRegistry::RegisterOperation<UI_CookwareMission>("OnSeleted", &UI_CookwareMission::OnSeleted);
  ComponentRegistry::RegisterOperation<UI_CookwareMission>("UpdateMission", &UI_CookwareMission::UpdateMission);
  ComponentRegistry::Register<UI_CookwareUpgradePanel>("UI_CookwareUpgradePanel");
  ComponentRegistry::RegisterOperation<UI_CookwareUpgradePanel>("Upgrade", &UI_CookwareUpgradePanel::Upgrade);
  ComponentRegistry::RegisterOperation<UI_CookwareUpgradePanel>("AutoUpgrade", &UI_CookwareUpgradePanel::AutoUpgrade);
  ComponentRegistry::RegisterOperation<UI_CookwareUpgradePanel>("CheckAutoSelectedCook",
                                                                &UI_CookwareUpgradePanel::CheckAutoSelectedCook);
  ComponentRegistry::Register<DecoStar>("DecoStar");
  ComponentRegistry::Register<UI_CookwareShop>("UI_CookwareShop");
  // Upgrade and AutoUpgrade are also registered for UI_CookwareUpgradePanel; these pointers lead
  // to the shop's own methods.
  ComponentRegistry::RegisterOperation<UI_CookwareShop>("Upgrade", &UI_CookwareShop::Upgrade);
  ComponentRegistry::RegisterOperation<UI_CookwareShop>("AutoUpgrade", &UI_CookwareShop::AutoUpgrade);
  // CookwareArea::EnableCookware calls the shop's Enable directly after its price test;
  // ForcedEnable is a separate method with its own name.
  ComponentRegistry::RegisterOperation<UI_CookwareShop>("ForcedEnable", &UI_CookwareShop::ForcedEnable);
  ComponentRegistry::Register<UI_CookwareController>("UI_CookwareController");
  ComponentRegistry::RegisterOperation<UI_CookwareController>("OnLevelUpPopup", &UI_CookwareController::OnLevelUpPopup);
  ComponentRegistry::RegisterOperation<UI_CookwareController>("OnSkinPopup", &UI_CookwareController::OnSkinPopup);
  ComponentRegistry::RegisterOperation<UI_CookwareController>("OnMissionPopup", &UI_CookwareController::OnMissionPopup);
  ComponentRegistry::Register<UI_FoodMarketDesk>("UI_FoodMarketDesk");
  // This name is OnSelected, while the recipe box and the mission panel use OnSeleted, so the
  // strings are not interchangeable.
  ComponentRegistry::RegisterOperation<UI_FoodMarketDesk>("OnSelected", &UI_FoodMarketDesk::OnSelected);
}
