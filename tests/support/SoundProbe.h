#pragma once
// The audio object of a test, and how many of its effect sources play a clip now.
#include <string_view>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/audio/AudioSource.h"

namespace testing_support {

// The audio manager, made from the shipped audio object and loaded when there is none yet.
inline AudioManager& EnsureAudio() {
  if (!Managers::Audio()) {
    Managers::Resource().Instantiate("GameObject/Object/[ Audio ]", nullptr);
    Managers::Audio()->Load();
  }
  return *Managers::Audio();
}

inline int SoundsPlaying(std::string_view clip) {
  int n = 0;
  if (AudioManager* audio = Managers::Audio())
    for (const engine::AudioSource* s : audio->EffectSources())
      if (s->isPlaying() && s->clip && s->clip->name == clip) ++n;
  return n;
}

}  // namespace testing_support
