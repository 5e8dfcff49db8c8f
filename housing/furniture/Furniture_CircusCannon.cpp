/*
 * Starts the cannon's animators on a tap; the firework particles come separately, whenever
 * PlayEffect is called.
 */
#include "housing/furniture/Furniture_CircusCannon.h"

#include "housing/furniture/Animators.h"

void Furniture_CircusCannon::Selected() { RestartAnimators(_animators, "Play"); }

void CircusCannon::PlayEffect() {
  if (engine::ParticleSystem* fireworks = _fireworkEffect.Get()) fireworks->Emit(20);
}
