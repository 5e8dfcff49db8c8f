/*
 * Gives the housing components their text names in the engine's ComponentRegistry, in one flat run
 * of calls with no branches and no state of its own. Register ties a C++ class to a string, and
 * RegisterOperation ties a string to a member function of such a class. Each operation here comes
 * after the Register call of its class. The strings repeat the C++ identifiers exactly, but the
 * compiler does not compare the two, so a rename has to be made in both places.
 */
#include "housing/HousingTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "housing/HousingController.h"
#include "housing/NavigationController.h"
#include "housing/UI_FurnitureController.h"
#include "housing/decorations/SpecialDeco.h"
#include "housing/decorations/SpecialDecoOpenButton.h"
#include "housing/furniture/Furniture.h"
#include "housing/furniture/FurnitureObstacle.h"
#include "housing/furniture/Furniture_Basic.h"
#include "housing/furniture/Furniture_AntiTheftDevice.h"
#include "housing/furniture/Furniture_CampingRadio.h"
#include "housing/furniture/Furniture_Guitar.h"
#include "housing/furniture/Furniture_Pengmaster_003.h"
#include "housing/furniture/Furniture_Sink.h"
#include "housing/furniture/Furniture_StoreCat.h"
#include "housing/furniture/Furniture_ToggleAnimation.h"
#include "housing/furniture/Furniture_ToyFrog.h"
#include "housing/furniture/FixedFurniture.h"
#include "housing/furniture/Furniture_Lantern.h"
#include "housing/furniture/Furniture_Mat.h"
#include "housing/furniture/Furniture_Pond.h"
#include "housing/furniture/Furniture_CircusCannon.h"
#include "housing/furniture/Furniture_EggBulb.h"
#include "housing/furniture/Furniture_TorchLight.h"
#include "housing/furniture/Furniture_TouchAnimation.h"
#include "housing/furniture/Furniture_Trophy.h"
#include "housing/furniture/GiftBox.h"
#include "housing/furniture/Item_Food.h"
#include "housing/furniture/RandomAnimationController.h"
#include "housing/furniture/BrickOvenFairy.h"
#include "housing/furniture/CauldronFairy.h"
#include "housing/furniture/Rides.h"
#include "housing/furniture/SpineFurniture.h"

// A new component needs two edits here: the include that defines the class, since the template
// argument and the member pointers use the full type, and a Register line. A method that must be
// reachable by name needs a RegisterOperation line as well.
void RegisterHousingTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Furniture>("Furniture");
  ComponentRegistry::Register<FurnitureObstacle>("FurnitureObstacle");
  ComponentRegistry::Register<Furniture_Basic>("Furniture_Basic");
  ComponentRegistry::Register<Furniture_Lantern>("Furniture_Lantern");
  ComponentRegistry::Register<SpineFurniture>("SpineFurniture");
  // No include is named after this class; its definition comes in through one of the other
  // furniture headers. The same holds for Furniture_CampingCar and FurnitureEX, for example, so an
  // include that looks unused may still be needed by a line here.
  ComponentRegistry::Register<Furniture_Turtle_015>("Furniture_Turtle_015");
  ComponentRegistry::Register<Furniture_Mat>("Furniture_Mat");
  ComponentRegistry::Register<Furniture_Pond>("Furniture_Pond");
  ComponentRegistry::Register<Rides>("Rides");
  ComponentRegistry::Register<Rides_ArmRope>("Rides_ArmRope");
  ComponentRegistry::Register<Rides_Rockinghorse>("Rides_Rockinghorse");
  ComponentRegistry::Register<Rides_SkyWalking>("Rides_SkyWalking");
  ComponentRegistry::Register<Furniture_TorchLight>("Furniture_TorchLight");
  ComponentRegistry::Register<Furniture_Trophy>("Furniture_Trophy");
  ComponentRegistry::Register<Furniture_EggBulb>("Furniture_EggBulb");
  ComponentRegistry::Register<Furniture_CampingCar>("Furniture_CampingCar");
  ComponentRegistry::Register<Furniture_CircusCannon>("Furniture_CircusCannon");
  ComponentRegistry::Register<Furniture_TouchAnimation>("Furniture_TouchAnimation");
  ComponentRegistry::Register<Furniture_Tricoloredbulb>("Furniture_Tricoloredbulb");
  ComponentRegistry::Register<Furniture_ToggleAnimation>("Furniture_ToggleAnimation");
  ComponentRegistry::Register<Furniture_ToyFrog>("Furniture_ToyFrog");
  ComponentRegistry::Register<Furniture_Guitar>("Furniture_Guitar");
  ComponentRegistry::Register<Furniture_CherryblossomsBasket>("Furniture_CherryblossomsBasket");
  ComponentRegistry::Register<Furniture_CampingRadio>("Furniture_CampingRadio");
  ComponentRegistry::Register<Furniture_Sink>("Furniture_Sink");
  ComponentRegistry::Register<Furniture_Pengmaster_003>("Furniture_Pengmaster_003");
  ComponentRegistry::Register<Furniture_StoreCat>("Furniture_StoreCat");
  ComponentRegistry::Register<Furniture_AntiTheftDevice>("Furniture_AntiTheftDevice");
  ComponentRegistry::Register<Furniture_AntiTheftDeviceLight>("Furniture_AntiTheftDeviceLight");
  // A separate entry from Furniture_CircusCannon above: the two strings name two different
  // classes, and swapping them would still compile.
  ComponentRegistry::Register<CircusCannon>("CircusCannon");
  ComponentRegistry::Register<FixedFurniture>("FixedFurniture");
  ComponentRegistry::Register<FixedFurniture_Clawmachine>("FixedFurniture_Clawmachine");
  ComponentRegistry::Register<FurnitureEX>("FurnitureEX");
  ComponentRegistry::Register<Item_Food>("Item_Food");
  ComponentRegistry::Register<GiftBox>("GiftBox");
  ComponentRegistry::Register<RandomAnimationController>("RandomAnimationController");
  ComponentRegistry::Register<UI_FurnitureController>("UI_FurnitureController");
  // The three button handlers get operation names because they take no arguments and stand for a
  // press. Enable, Disable and SetPosition get none here and are reached through the C++ object,
  // which Awake publishes as HousingManager::ControlUI.
  ComponentRegistry::RegisterOperation<UI_FurnitureController>("OnRevert", &UI_FurnitureController::OnRevert);
  ComponentRegistry::RegisterOperation<UI_FurnitureController>("OnFlip", &UI_FurnitureController::OnFlip);
  ComponentRegistry::RegisterOperation<UI_FurnitureController>("OnConfirm", &UI_FurnitureController::OnConfirm);
  // Registered without operations: Build and DelayBuild have no text name here, so C++ code calls
  // them through HousingManager::NavController.
  ComponentRegistry::Register<NavigationController>("NavigationController");
  ComponentRegistry::Register<HousingController>("HousingController");

  // The fairy figures of the station furnitures, driven by their animations' events.
  ComponentRegistry::Register<BrickOvenFairy>("BrickOvenFairy");
  // The text has to match the event name stored with the animation. Renaming the method alone
  // keeps this working as long as the string stays the same.
  ComponentRegistry::RegisterOperation<BrickOvenFairy>("LineMovement", &BrickOvenFairy::LineMovement);
  ComponentRegistry::Register<CauldronFairy>("CauldronFairy");
  ComponentRegistry::RegisterOperation<CauldronFairy>("NextPage", &CauldronFairy::NextPage);
  ComponentRegistry::RegisterOperation<CauldronFairy>("Nod", &CauldronFairy::Nod);
  // The variants share suffixes with the Rides family, as in SpecialDeco_ArmRope and
  // Rides_ArmRope, so the prefix is what keeps their names apart.
  ComponentRegistry::Register<SpecialDeco>("SpecialDeco");
  ComponentRegistry::Register<SpecialDeco_ArmRope>("SpecialDeco_ArmRope");
  ComponentRegistry::Register<SpecialDeco_Chair>("SpecialDeco_Chair");
  ComponentRegistry::Register<SpecialDeco_JungleGym>("SpecialDeco_JungleGym");
  ComponentRegistry::Register<SpecialDeco_Millstone>("SpecialDeco_Millstone");
  ComponentRegistry::Register<SpecialDeco_Mortar>("SpecialDeco_Mortar");
  ComponentRegistry::Register<SpecialDeco_Rockinghorse>("SpecialDeco_Rockinghorse");
  ComponentRegistry::Register<SpecialDeco_SkyWalking>("SpecialDeco_SkyWalking");
  ComponentRegistry::Register<SpecialDeco_Tire>("SpecialDeco_Tire");
  ComponentRegistry::Register<SpecialDecoOpenButton>("SpecialDecoOpenButton");
  ComponentRegistry::RegisterOperation<SpecialDecoOpenButton>("OnSelected", &SpecialDecoOpenButton::OnSelected);
}
