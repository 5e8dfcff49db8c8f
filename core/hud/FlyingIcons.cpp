/*
 * Starts an emitter at an object or at the touch, makes and replays the arrival punch, and
 * converts screen points. The touch path of Shoot runs through ScreenToCanvasWorld, which takes
 * the local point from ScreenToLocalInRect and applies the canvas transform to it. Nothing is
 * stored here: the caller keeps the canvas handle and the tween between calls.
 */
#include "core/hud/FlyingIcons.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace flying_icons {

void Shoot(engine::ParticleSystem& effect, float count, engine::GameObject* target,
           engine::Handle<engine::ui::Canvas>& canvas, const engine::GameObject& owner) {
  // Without this reset, a shot from the touch would still follow the object of the shot before it.
  effect.anchor.Reset();
  effect.rateOverTime = RateOf(count);
  // 10 icons run for 0.6 s, 1 icon for 0.15 s.
  effect.duration = DurationOf(count);
  if (target) {
    effect.anchor = engine::Handle<engine::GameObject>(target);
    effect.transform().SetPosition(target->transform().position());
  } else {
    // The lookup is repeated only while the handle is empty. If no canvas is found, the emitter
    // plays from where it already is.
    if (!canvas) canvas = engine::Handle<engine::ui::Canvas>(engine::ui::CanvasOf(owner));
    if (const engine::ui::Canvas* c = canvas.Get())
      effect.transform().SetPosition(ScreenToCanvasWorld(*c, engine::Input::mousePosition()));
  }
  effect.Play();
}

engine::tween::TweenPtr MakeArrivalPunch(engine::GameObject& icon) {
  engine::tween::TweenPtr tween = engine::tween::PunchScale(icon.transform(), {0.25f, 0.25f, 0.25f}, 0.2f, 10, 1.0f);
  // With auto-kill on, the tween would be gone after its first run and Replay would have nothing
  // to restart. The pause keeps the icon still until the first arrival.
  tween->SetAutoKill(false);
  tween->Pause();
  return tween;
}

void Replay(const engine::tween::TweenPtr& tween) {
  if (tween && tween->IsActive()) tween->Restart();
}

engine::Vector2 ScreenToLocalInRect(const engine::GameObject& rect, engine::Vector2 screen) {
  const engine::Rect r = engine::ui::ScreenRectOf(rect);
  engine::Vector2 pivot{0.5f, 0.5f};
  if (const auto* rt = rect.GetComponent<engine::ui::RectTransform>()) pivot = rt->pivot;
  // With x = 100, width 200 and pivot 0.5 the origin is at 200; a screen x of 300 at scale factor
  // 2 then gives a local x of 50.
  const engine::Vector2 origin{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
  float perUnit = 1.0f;
  if (engine::ui::Canvas* c = engine::ui::CanvasOf(rect))
    if (const engine::ui::Canvas* root = c->rootCanvas(); root && root->scaleFactor > 0) perUnit = root->scaleFactor;
  return (screen - origin) / perUnit;
}

// Screen-space rectangles are laid out in screen pixels already, so the canvas's camera changes
// nothing in the conversion.
engine::Vector3 ScreenToCanvasWorld(const engine::ui::Canvas& canvas, engine::Vector2 screen) {
  const engine::GameObject& object = *canvas.gameObject();
  const engine::Vector2 local = ScreenToLocalInRect(object, screen);
  const engine::Vector3 scale = object.transform().lossyScale();
  return object.transform().position() + engine::Vector3::Scale(engine::Vector3(local), scale);
}

}  // namespace flying_icons
