#include "core/widgets/ShakeRotation.h"

#include "engine/tween/Tweens.h"

void ShakeRotation::Play() {
  ++_playCount;
  engine::tween::ShakeRotation(transform(), _duration, _strength, _vibrato);
}
