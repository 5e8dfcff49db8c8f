#pragma once
// What the flying-icon emitters share: the emission of a shot (rate and duration from the icon
// count, started at an object that the emitter then follows or at the current touch), the arrival
// punch of the icon they land on, and the touch position inside a canvas.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace flying_icons {

// Emission over the icons' lifetime for count icons, and how long the emitter runs.
inline float RateOf(float count) { return count; }
inline float DurationOf(float count) { return count * 0.05f + 0.1f; }

// Clears the emitter's anchor, sets its rate and duration from count, then starts it at target
// (the emitter follows it) or, without one, at the touch position converted through the canvas
// above owner (looked up once into canvas). Plays the emitter.
void Shoot(engine::ParticleSystem& effect, float count, engine::GameObject* target,
           engine::Handle<engine::ui::Canvas>& canvas, const engine::GameObject& owner);

// The arrival punch of icon: its scale by 0.25 on each axis over 0.2 s, kept for replays.
engine::tween::TweenPtr MakeArrivalPunch(engine::GameObject& icon);
void Replay(const engine::tween::TweenPtr& tween);

// The world position of a screen point: into the canvas rectangle's local space through the
// canvas's camera, then out through the canvas's transform (z = 0).
engine::Vector3 ScreenToCanvasWorld(const engine::ui::Canvas& canvas, engine::Vector2 screen);
// A screen point as a local point of rect (its pivot at the origin), in rect's units.
engine::Vector2 ScreenToLocalInRect(const engine::GameObject& rect, engine::Vector2 screen);

}  // namespace flying_icons
