/*
 * Enters the HUD components in the component registry under string names, together with the
 * operations that can be called on them by name. The counters come first, then the flying-icon
 * effects, the particle attractor and the profile cards. Operations shared by a family are
 * registered once on its base class, while TryShowPopup is registered per counter type by the
 * helper template.
 */
#include "core/hud/HudTypes.h"

#include "core/hud/AttractedEffect.h"
#include "core/hud/ParticleAttractor.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "core/hud/UI_Pass.h"
#include "core/hud/UI_Profile.h"
#include "engine/ui/Graphic.h"
#include "world/characters/SpineController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"

namespace {

using engine::ComponentRegistry;

// T needs an accessible TryShowPopup member, because its address is taken here; a type without one
// fails to compile.
template <class T>
void RegisterCounter(const char* name) {
  // The name is a plain string, independent of the C++ identifier: renaming the class does not
  // change the key it is found by.
  ComponentRegistry::Register<T>(name);
  ComponentRegistry::RegisterOperation<T>("TryShowPopup", &T::TryShowPopup);
}

template <class T>
void RegisterEffect(const char* name) {
  ComponentRegistry::Register<T>(name);
}

}  // namespace

void RegisterHudTypes() {
  RegisterCounter<UI_Coin>("UI_Coin");
  RegisterCounter<UI_Diamond>("UI_Diamond");
  RegisterCounter<UI_FishCoin>("UI_FishCoin");
  RegisterCounter<UI_GoldScoop>("UI_GoldScoop");
  RegisterCounter<UI_Chur>("UI_Chur");
  RegisterCounter<UI_Catnip>("UI_Catnip");
  RegisterCounter<UI_CatJelly>("UI_CatJelly");
  RegisterCounter<UI_Pass>("UI_Pass");
  // Only UI_Pass adds an operation of its own to what RegisterCounter gives it.
  ComponentRegistry::RegisterOperation<UI_Pass>("CheckNotice", &UI_Pass::CheckNotice);
  // UI_Currency is abstract and is not registered as a component itself; it only carries the
  // operations. Attracted and AttractedWithDisable are virtual, so the member pointers reach an
  // override in a derived counter, and ShotMessage gets there by calling the virtual Shot.
  ComponentRegistry::RegisterOperation<UI_Currency>("Shot", &UI_Currency::ShotMessage);
  ComponentRegistry::RegisterOperation<UI_Currency>("Attracted", &UI_Currency::Attracted);
  ComponentRegistry::RegisterOperation<UI_Currency>("AttractedWithDisable", &UI_Currency::AttractedWithDisable);

  RegisterEffect<CatnipAttractedEffect>("CatnipAttractedEffect");
  RegisterEffect<CoffeeBeansAttractedEffect>("CoffeeBeansAttractedEffect");
  RegisterEffect<ChurAttractedEffect>("ChurAttractedEffect");
  RegisterEffect<CustumeAttractedEffect>("CustumeAttractedEffect");
  RegisterEffect<ProfileImageAttractedEffect>("ProfileImageAttractedEffect");
  RegisterEffect<EnergyAttractedEffect>("EnergyAttractedEffect");
  // The operation "Shot" is bound to ShotMessage, which takes a CurrencyShot, and not to the
  // method Shot with its int and target.
  ComponentRegistry::RegisterOperation<AttractedEffect>("Shot", &AttractedEffect::ShotMessage);
  ComponentRegistry::RegisterOperation<AttractedEffect>("Attracted", &AttractedEffect::Attracted);
  // Bound to the sprite-taking base, from which only the custume and profile-image effects derive.
  ComponentRegistry::RegisterOperation<SpriteAttractedEffect>("SetSprite", &SpriteAttractedEffect::SetSprite);
  // No operations are registered for it here; Emit and IsPlaying are plain C++ calls.
  ComponentRegistry::Register<ParticleAttractor>("ParticleAttractor");

  ComponentRegistry::Register<UI_Profile>("UI_Profile");
  ComponentRegistry::RegisterOperation<UI_Profile>("TryShowPopup", &UI_Profile::TryShowPopup);
  ComponentRegistry::RegisterOperation<UI_Profile>("SetName", &UI_Profile::SetName);
  ComponentRegistry::RegisterOperation<UI_Profile>("ChangeProfileImage", &UI_Profile::ChangeProfileImage);
  ComponentRegistry::RegisterOperation<UI_Profile>("CheckProgressMission", &UI_Profile::CheckProgressMission);
  ComponentRegistry::RegisterOperation<UI_Profile>("CheckNotice", &UI_Profile::CheckNotice);
  ComponentRegistry::RegisterOperation<UI_Profile>("ConfirmNoticeProfileImage", &UI_Profile::ConfirmNoticeProfileImage);
  ComponentRegistry::Register<UI_OtherProfile>("UI_OtherProfile");
}
