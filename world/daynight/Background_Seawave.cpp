/*
 * Drives the wave with two independent tweens: an endless swing in y, and runs in x that start one
 * another through MoveX.
 */
#include "world/daynight/Background_Seawave.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void Background_Seawave::Start() {
  MoveX(kFirstEndX);
  engine::Transform& t = transform();
  engine::tween::MoveY(t, t.position().y + _posY, _speedY)
      ->SetSpeedBased()
      ->SetEase(engine::tween::Ease::Linear)
      ->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void Background_Seawave::MoveX(float to) {
  ++_runs;
  // A handle, so a run that completes after the wave is destroyed does nothing.
  engine::Handle<Background_Seawave> self(this);
  engine::tween::MoveX(transform(), to, _speedX)
      ->SetSpeedBased()
      ->SetEase(engine::tween::Ease::Linear)
      ->OnComplete([self] {
        Background_Seawave* wave = self.Get();
        if (!wave) return;
        engine::Transform& t = wave->transform();
        // Only x jumps back; the current y is kept so that the swing goes on without a break.
        t.SetPosition({kRestartX, t.position().y, 0});
        wave->MoveX(kEndX);
      });
}
