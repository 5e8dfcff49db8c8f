#include "core/AudioManager.h"

#include "core/Managers.h"

void AudioManager::Awake() { Managers::SetAudio(this); }

void AudioManager::OnDestroy() {
  if (Managers::Audio() == this) Managers::SetAudio(nullptr);
}

void AudioManager::Load() { ++loadCalls_; }
