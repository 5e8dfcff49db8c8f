/*
 * Makes the screen framework's component types known by name and registers one particle template
 * per row of kShapes. RegisterScreenComponents does the types first and ends with
 * RegisterEffectTemplates, which turns each row into a factory. IsScreenEffect decides which of
 * two forms a row takes: a UI root with the particles in a child, or a single object that is
 * itself the particle system. Both forms pass through Configure, so the numbers in the table apply
 * alike to both.
 */
#include "core/ScreenComponents.h"

#include <string>

#include "core/EffectType.h"
#include "core/FontController.h"
#include "core/popups/PopupHide.h"
#include "core/popups/Popup_Haptic.h"
#include "core/transitions/TransitionController.h"
#include "core/transitions/Transition_Curtain.h"
#include "core/transitions/Transition_FadeInAndOut.h"
#include "core/transitions/Transition_Ink.h"
#include "core/transitions/Transition_ShrinkingCircle.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/host/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::ParticleSystem;

// How each effect kind's particles behave.
struct EffectShape {
  // Gives the template its name through EffectTypeName and its form through IsScreenEffect.
  EffectType type;
  float duration;
  float lifetime;
  int burst;
};

// Rows may stand in any order, but a kind without a row gets no template here. The lifetime is at
// least as long as the duration in each row, as in Dust with 0.8 against 0.5. The burst is 0 for
// Leaf, LoveExplosion and LevelupCylinder.
constexpr EffectShape kShapes[] = {
    {EffectType::Leaf, 1.0f, 2.0f, 0},           {EffectType::Dust, 0.5f, 0.8f, 6},
    {EffectType::DisappearDust, 0.5f, 0.6f, 8},  {EffectType::SpineDust, 0.4f, 0.7f, 5},
    {EffectType::SoftDust, 0.6f, 1.0f, 6},       {EffectType::LoveExplosion, 1.0f, 1.2f, 0},
    {EffectType::StarBurst, 0.3f, 0.6f, 10},     {EffectType::Sole, 0.3f, 0.4f, 1},
    {EffectType::Warning, 1.0f, 1.0f, 1},        {EffectType::StarBurstUI, 0.3f, 0.6f, 8},
    {EffectType::LevelupCylinder, 1.0f, 1.5f, 0},
};

// Sets three fields and leaves the rest of the particle system as it was constructed.
void Configure(ParticleSystem& ps, const EffectShape& s) {
  ps.duration = s.duration;
  ps.startLifetime = s.lifetime;
  ps.burst = s.burst;
}

void RegisterEffectTemplates() {
  auto& templates = engine::Engine::Get().templates;
  for (const EffectShape& shape : kShapes) {
    const std::string name(EffectTypeName(shape.type));
    if (IsScreenEffect(shape.type)) {
      // The name and the shape are captured by copy, so the factory does not depend on this loop's
      // variables when it runs later.
      templates.Register("Prefabs/Effect/UI/" + name, [name, shape] {
        auto root = GameObject::CreateDetached(name);
        root->SetLayer(engine::ui::kUILayer);
        root->AddComponent<engine::UIParticle>();
        auto particles = GameObject::CreateDetached("Particle");
        // The child is a separate object, so it is given the UI layer as well as the root.
        particles->SetLayer(engine::ui::kUILayer);
        // In this form the particle system sits on the child "Particle", so code that wants it has
        // to look below the root.
        Configure(*particles->AddComponent<ParticleSystem>(), shape);
        GameObject::Attach(std::move(particles), root.get());
        return root;
      });
    } else {
      templates.Register("Prefabs/Effect/GameObject/" + name, [name, shape] {
        auto root = GameObject::CreateDetached(name);
        // Here the root carries the particle system itself, and no layer is set.
        Configure(*root->AddComponent<ParticleSystem>(), shape);
        return root;
      });
    }
  }
}

}  // namespace

// The strings are the lookup names and do not follow the C++ names, so renaming a class leaves its
// entry under the old name until the string is changed too.
void RegisterScreenComponents() {
  // Engine controls.
  ComponentRegistry::Register<engine::ui::RectTransform>("RectTransform");
  ComponentRegistry::Register<engine::ui::Canvas>("Canvas");
  ComponentRegistry::Register<engine::ui::CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<engine::ui::Image>("Image");
  ComponentRegistry::Register<engine::ui::Text>("Text");
  ComponentRegistry::Register<engine::ui::Button>("Button");
  ComponentRegistry::Register<engine::ui::Toggle>("Toggle");
  ComponentRegistry::Register<engine::ui::Slider>("Slider");
  ComponentRegistry::Register<engine::ui::InputField>("InputField");
  ComponentRegistry::Register<engine::ui::ScrollRect>("ScrollRect");
  ComponentRegistry::Register<engine::ui::PageSnapView>("PageSnapView");
  ComponentRegistry::Register<engine::ui::RecycleScrollView>("RecycleScrollView");
  ComponentRegistry::Register<engine::ui::GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<engine::Camera>("Camera");
  ComponentRegistry::Register<engine::AudioSource>("AudioSource");
  ComponentRegistry::Register<engine::ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<engine::UIParticle>("UIParticle");
  // Game components.
  ComponentRegistry::Register<PopupHide>("PopupHide");
  ComponentRegistry::Register<Popup_Haptic>("Popup_Haptic");
  ComponentRegistry::Register<TransitionController>("TransitionController");
  ComponentRegistry::Register<Transition_FadeInAndOut>("Transition_FadeInAndOut");
  ComponentRegistry::Register<Transition_ShrinkingCircle>("Transition_ShrinkingCircle");
  ComponentRegistry::Register<Transition_Ink>("Transition_Ink");
  ComponentRegistry::Register<Transition_Curtain>("Transition_Curtain");
  ComponentRegistry::Register<FontController>("FontController");
  ComponentRegistry::Register<SetupFont>("SetupFont");
  RegisterEffectTemplates();
}
