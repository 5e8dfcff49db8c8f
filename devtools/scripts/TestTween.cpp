/*
 * Starts a spiral that repeats without end and keeps its pointer, because only a Kill, as in
 * OnDestroy, stops such a tween.
 */
#include "devtools/scripts/TestTween.h"

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TestTween::Start() {
  if (!devtools::IsDevServer()) return;
  namespace tw = engine::tween;
  _chewyTween = tw::Spiral(transform(), 1, {0, 0, 1}, tw::SpiralMode::Expand, 1, 10, 0)->SetLoops(-1);
}

void TestTween::OnDestroy() {
  if (_chewyTween) _chewyTween->Kill();
  _chewyTween.reset();
}
