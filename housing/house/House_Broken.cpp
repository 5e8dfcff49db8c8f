/*
 * Runs the collapse of the house as a timed routine that works on the overlay, camera, characters,
 * sound and both renderers. BreakeDown starts the routine and FastBreakDown jumps straight to the
 * final look. Objects that may be absent are checked at each step, so the timing and the final
 * Resume do not depend on them.
 */
#include "housing/house/House_Broken.h"

#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/SceneType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/CharacterManager.h"
#include "world/DialogManager.h"
#include "world/camera/CameraController.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/SpineController.h"
#include "world/grid/GridCalculator.h"

namespace {

void PlayOnBoth(const std::string& animation, bool loop) {
  CharacterManager& characters = Managers::Character();
  for (CharacterController* c : {static_cast<CharacterController*>(characters.Player.Get()),
                                 static_cast<CharacterController*>(characters.Partner.Get())})
    if (c && c->Spine()) c->Spine()->PlayAnimationByName(animation, loop);
}

void FadeRenderer(engine::SpriteRenderer* renderer, float alpha, float duration) {
  if (!renderer) return;
  // The fade holds a handle, not the raw pointer, because the renderer may be destroyed before the
  // fade ends. Only alpha changes, starting from its present value.
  engine::Handle<engine::SpriteRenderer> target(renderer);
  engine::tween::Float(renderer->color.a, alpha, duration, [target](float a) {
    if (engine::SpriteRenderer* r = target.Get()) r->color.a = a;
  })->SetTarget(renderer);
}

}  // namespace

void House_Broken::Selected() {
  TutorialManager& tutorial = Managers::Tutorial();
  // Looser than House::Selected, which refuses every tap during a tutorial.
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  ShowEnterButton(true);
}

void House_Broken::Dust(float size) {
  for (const IntVector2& cell : Murkhollow::Housing::GridCalculator::GetIsometricGrid({0, 0}, 3, 3))
    Managers::Effect().PlayEffect({static_cast<float>(cell.x), static_cast<float>(cell.y)}, EffectType::SoftDust, size,
                                  1, 1);
}

void House_Broken::Disable() {
  Dust(3);
  House::Disable();
}

void House_Broken::BreakeDown() {
  // A second call while the routine runs is ignored, so two collapses never overlap.
  if (_sequence.IsRunning()) return;
  _sequence = StartRoutine(BreakDownSequence());
}

// The waits add up to 3.2 s: 1.5 s for the overlay (1 s of fading, then 0.5 s held), kRuinFade =
// 1.5 s for the cross-fade, and 0.2 s for the overlay to clear.
engine::Routine House_Broken::BreakDownSequence() {
  if (!_focusGradation)
    if (engine::GameObject* overlay = engine::GameObject::FindGlobal("UI_FocusGradation"))
      _focusGradation = overlay->GetComponent<engine::ui::Image>();
  GameManager& game = Managers::Game();
  // Touch stays blocked until the end of the routine, so an early exit added in between would have
  // to release it first.
  game.SetIsTouchBlock(true);
  if (engine::ui::Image* overlay = _focusGradation.Get()) engine::tween::Fade(*overlay, kOverlayAlpha, 1);
  co_await engine::WaitSeconds{1.5f};

  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Broken);
  PlayOnBoth("Emotion_Surprised_0", false);
  if (CameraController* camera = game.Camera.Get())
    engine::tween::ShakePosition(camera->transform(), 1, {1, 1, 1}, 10, true);
  // Both fades last as long as the wait below, so the dust starts when the ruin is fully visible.
  FadeRenderer(_breakDownRenderer.Get(), 1, kRuinFade);
  FadeRenderer(_renderer.Get(), 0, kRuinFade);
  co_await engine::WaitSeconds{kRuinFade};

  if (engine::ParticleSystem* dust = _brokenDustParticle.Get()) dust->Play();
  Dust(2.5f);
  if (engine::ui::Image* overlay = _focusGradation.Get()) engine::tween::Fade(*overlay, 0, 0.2f);
  co_await engine::WaitSeconds{0.2f};

  game.SetIsTouchBlock(false);
  PlayOnBoth("Idle_1", true);
  Managers::Dialog().Resume();
}

// Sets at once the alphas that the routine reaches by fading: ruin 1, intact house 0.
void House_Broken::FastBreakDown() {
  if (engine::SpriteRenderer* ruin = _breakDownRenderer.Get()) ruin->color = engine::Color::White();
  if (engine::SpriteRenderer* intact = _renderer.Get()) intact->color = engine::Color::Clear();
}
