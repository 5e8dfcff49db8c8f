/*
 * Ties text names to the component classes of the world and to a few of their methods, and names
 * three layers. Everything happens in one function that keeps no state of its own and only fills
 * the tables of LayerMask and ComponentRegistry. It has to run before anything looks up one of
 * these names. The many includes are there because the registrations use the classes themselves as
 * template arguments, for which forward declarations may not be enough.
 */
#include "world/WorldTypes.h"

#include "core/popups/PopupCat.h"
#include "core/widgets/ShakeRotation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Light2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Volume.h"
#include "engine/ui/Canvas.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "world/camera/CameraController.h"
#include "world/characters/CharacterController.h"
#include "world/characters/Movement.h"
#include "world/characters/OptimizedSpineAnimator.h"
#include "world/characters/Other_Player.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/PlayerHouseCharacter.h"
#include "world/characters/SpineController.h"
#include "world/components/AnimatorController.h"
#include "world/components/AreaDrawGizmo.h"
#include "world/components/BGScroller.h"
#include "world/components/CameraBasedSizeScaler.h"
#include "world/components/CameraCullingSwitcher.h"
#include "world/components/CatFootAnimation.h"
#include "world/components/CharacterMaterialChanger.h"
#include "world/components/ParallaxBackground.h"
#include "world/daynight/BackgroundPlanet.h"
#include "world/daynight/Background_Seawave.h"
#include "world/daynight/Lantern.h"
#include "world/daynight/LightController.h"
#include "world/daynight/WeatherSystems.h"
#include "world/daynight/Woodsman_Sign.h"
#include "world/touch/RedavadoSponsor.h"
#include "world/touch/TouchableObjectController.h"

// To add a component, include its header above and register it here under the name it is looked up
// by. The compiler checks the class but not the text, so a misspelt name still builds.
void RegisterWorldTypes() {
  using engine::ComponentRegistry;
  // The number is the layer's index and the text its name; both must agree with the code and
  // content that refer to these layers.
  engine::LayerMask::SetLayerName(6, "Interactable");
  engine::LayerMask::SetLayerName(7, "GameObject");
  engine::LayerMask::SetLayerName(11, "GameObjectUI");

  // The registered name differs from the class here: "SkeletonAnimation" stands for
  // SkeletonRenderer. Looking for the class name as text would not find this entry.
  ComponentRegistry::Register<engine::SkeletonRenderer>("SkeletonAnimation");
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic");
  ComponentRegistry::Register<engine::Animator>("Animator");
  ComponentRegistry::Register<engine::MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<engine::ui::GraphicRaycaster>("GraphicRaycaster");

  ComponentRegistry::Register<CameraController>("CameraController");
  ComponentRegistry::Register<TouchableObjectController>("TouchableObjectController");
  ComponentRegistry::Register<RedavadoSponsor>("RedavadoSponsor");
  // This class has no header of its own name in the list above; its declaration arrives through
  // one of the other includes, as do those of ResidentHouseCharacter, Background_Sun and
  // Background_Moon. Check for that before removing an include that looks unneeded.
  ComponentRegistry::Register<CostumeController>("CostumeController");
  ComponentRegistry::Register<SpineController>("SpineController");
  ComponentRegistry::Register<OptimizedSpineAnimator>("OptimizedSpineAnimator");
  ComponentRegistry::Register<Seat>("Seat");
  ComponentRegistry::Register<SeatGroup>("SeatGroup");
  ComponentRegistry::Register<Movement>("Movement");
  ComponentRegistry::Register<CharacterController>("CharacterController");
  ComponentRegistry::Register<Player>("Player");
  ComponentRegistry::Register<Partner>("Partner");
  // An operation pairs a text name with a member function of a registered class. Renaming the
  // method breaks the build at this line, but changing the text does not, so whatever calls the
  // operation by name must be changed along with it.
  ComponentRegistry::RegisterOperation<Partner>("ChooseTravel", &Partner::ChooseTravel);
  ComponentRegistry::Register<Other_Player>("Other_Player");
  ComponentRegistry::Register<PlayerHouseCharacter>("PlayerHouseCharacter");
  ComponentRegistry::Register<ResidentHouseCharacter>("ResidentHouseCharacter");
  ComponentRegistry::Register<ParallaxBackground>("ParallaxBackground");
  ComponentRegistry::Register<BGScroller>("BGScroller");
  ComponentRegistry::Register<CameraBasedSizeScaler>("CameraBasedSizeScaler");
  ComponentRegistry::Register<CameraCullingSwitcher>("CameraCullingSwitcher");
  ComponentRegistry::Register<CatFootAnimation>("CatFootAnimation");
  ComponentRegistry::RegisterOperation<CatFootAnimation>("Play", &CatFootAnimation::Play);
  ComponentRegistry::RegisterOperation<CatFootAnimation>("ShakeAdsIcon", &CatFootAnimation::ShakeAdsIcon);
  ComponentRegistry::Register<CharacterMaterialChanger>("CharacterMaterialChanger");
  ComponentRegistry::Register<AnimatorController>("AnimatorController");
  ComponentRegistry::RegisterOperation<AnimatorController>("Hide", &AnimatorController::Hide);
  ComponentRegistry::Register<AreaDrawGizmo>("AreaDrawGizmo");
  ComponentRegistry::Register<PopupCat>("PopupCat");

  // Day, night and weather.
  ComponentRegistry::Register<engine::Light2D>("Light2D");
  ComponentRegistry::Register<engine::Volume>("Volume");
  ComponentRegistry::Register<LightController>("LightController");
  // These three are component classes, not the WeatherManager fields of the same names, which are
  // handles to particle systems.
  ComponentRegistry::Register<Weather_Leaf>("Weather_Leaf");
  ComponentRegistry::Register<Weather_Cloud>("Weather_Cloud");
  ComponentRegistry::Register<Weather_Snow>("Weather_Snow");
  ComponentRegistry::Register<Lantern>("Lantern");
  ComponentRegistry::Register<Woodsman_Sign>("Woodsman_Sign");
  ComponentRegistry::Register<Background_Sun>("Background_Sun");
  ComponentRegistry::Register<Background_Moon>("Background_Moon");
  ComponentRegistry::Register<Background_Seawave>("Background_Seawave");
}
