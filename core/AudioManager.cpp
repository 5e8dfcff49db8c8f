/*
 * Plays music on two looping sources and effects on a pool of sources that grows on demand.
 * _isSwapAudioSource tells which music source is current: PlayBGM starts the new clip on the other
 * one, launches the fade and then flips the flag. Load creates both music sources, so it has to
 * run before any music can play. A music volume change or a resume cuts a running fade short and
 * leaves the music at its full set volume.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Managers.h"
#include "core/PlayerOptions.h"
#include "core/ResourceManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

// Equal within a millionth of the larger value (or within a few of the smallest floats).
bool Approximately(float a, float b) {
  const float larger = std::max(std::fabs(a), std::fabs(b));
  // The second bound matters when both values are 0: the first is then 0 as well, and the strict
  // comparison would call equal values different, so a fade resting at 0 would never end.
  return std::fabs(b - a) < std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8);
}

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void AudioManager::Awake() { Managers::SetAudio(this); }

void AudioManager::OnDestroy() {
  // Unregisters only itself, so a manager that has since taken its place stays registered.
  if (Managers::Audio() == this) Managers::SetAudio(nullptr);
}

void AudioManager::Load() {
  ++loadCalls_;
  _isSwapAudioSource = false;
  auto* s1 = gameObject()->AddComponent<engine::AudioSource>();
  auto* s2 = gameObject()->AddComponent<engine::AudioSource>();
  s1->loop = true;
  s2->loop = true;
  _audioSource_01 = engine::Handle<engine::AudioSource>(s1);
  _audioSource_02 = engine::Handle<engine::AudioSource>(s2);
  SetBGM_Volume(PlayerOptions::BGM_Volume());
  SetSFX_Volume(PlayerOptions::SFX_Volume());
  // Neither source is playing yet, so SetBGM_Volume has just raised the second one. Both go back
  // to 0 here so that the first music fades in from silence.
  s1->volume = 0;
  s2->volume = 0;
}

engine::AudioSource* AudioManager::CurrentMusicSource() const {
  return _isSwapAudioSource ? _audioSource_02.Get() : _audioSource_01.Get();
}

std::vector<engine::AudioSource*> AudioManager::EffectSources() const {
  std::vector<engine::AudioSource*> out;
  for (const auto& h : _audioSourceList)
    if (h) out.push_back(h.Get());
  return out;
}

void AudioManager::PlayBGM(Sound bgm) {
  engine::AudioSource* idle = _isSwapAudioSource ? _audioSource_01.Get() : _audioSource_02.Get();
  if (!idle) return;
  idle->clip = Managers::Resource().GetAudioClip("BGM", bgm);
  idle->Play();
  StartBGMRoutine();
  // Flipped only after the fade has started, because CrossFade reads the flag at its first step;
  // flipped earlier, the new music would be the one to fade out.
  _isSwapAudioSource = !_isSwapAudioSource;
}

void AudioManager::StartBGMRoutine() {
  StopBGMRoutine();
  fade_ = StartRoutine(CrossFade());
}

void AudioManager::StopBGMRoutine() {
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_ = {};
}

engine::Routine AudioManager::CrossFade() {
  // The sources are taken at the first step: the current one fades out, the other in.
  engine::Handle<engine::AudioSource> out = _isSwapAudioSource ? _audioSource_02 : _audioSource_01;
  engine::Handle<engine::AudioSource> in = _isSwapAudioSource ? _audioSource_01 : _audioSource_02;
  bool changing = true;
  while (changing) {
    // Either source may be destroyed while the routine waits for a frame, so the handles are
    // checked again on each pass.
    if (!out || !in) co_return;
    const float dt = engine::Time::deltaTime();
    const float prevIn = in->volume, prevOut = out->volume;
    if (in->volume < _bgmVolume) in->volume = Clamp(in->volume + dt * kFadeSpeed, 0, _bgmVolume);
    if (out->volume > 0) out->volume = Clamp(out->volume - dt * kFadeSpeed, 0, _bgmVolume);
    // The fade is over at the first frame that moves neither volume; the exact end values are set
    // after the loop.
    changing = !(Approximately(prevIn, in->volume) && Approximately(prevOut, out->volume));
    co_await engine::NextFrame();
  }
  if (!out || !in) co_return;
  in->volume = _bgmVolume;
  out->volume = 0;
  out->Stop();
  fade_ = {};
}

// Jumps to the end state of a fade. The flag was flipped when the fade began, so the current
// source is already the incoming music.
void AudioManager::StopVolumeEffect() {
  StopBGMRoutine();
  engine::AudioSource* current = CurrentMusicSource();
  engine::AudioSource* other = _isSwapAudioSource ? _audioSource_01.Get() : _audioSource_02.Get();
  if (current) current->volume = _bgmVolume;
  if (other) {
    other->volume = 0;
    other->Stop();
  }
}

void AudioManager::SetBGM_Volume(double volume) {
  // Stored first, since StopVolumeEffect below applies this value to the current source.
  _bgmVolume = static_cast<float>(volume);
  PlayerOptions::SetBGM_Volume(volume);
  if (fade_.IsRunning()) StopVolumeEffect();
  engine::AudioSource* s1 = _audioSource_01.Get();
  engine::AudioSource* s2 = _audioSource_02.Get();
  if (s1 && s1->isPlaying()) s1->volume = _bgmVolume;
  else if (s2) s2->volume = _bgmVolume;
}

void AudioManager::SetSFX_Volume(double volume) {
  _sfxVolume = static_cast<float>(volume);
  PlayerOptions::SetSFX_Volume(volume);
  for (auto& h : _audioSourceList)
    if (h) h->volume = _sfxVolume;
}

// Reuses the first source that is not playing and adds one only when all are busy, so the pool
// grows to the largest number of effects heard at once. A looping effect keeps its source until
// stopped.
engine::AudioSource* AudioManager::GetAudioSource() {
  for (auto& h : _audioSourceList)
    if (h && !h->isPlaying()) return h.Get();
  auto* s = gameObject()->AddComponent<engine::AudioSource>();
  _audioSourceList.emplace_back(s);
  return s;
}

void AudioManager::PlaySFX(Sound sfx, bool loop) {
  // Effects asked for while data is loading are dropped, not queued.
  if (Managers::Instance() && Managers::Data().IsDataLoading) return;
  engine::AudioSource* s = GetAudioSource();
  s->clip = Managers::Resource().GetAudioClip("SFX", sfx);
  // This can only lower the volume: with an effect volume of 0.4, a source at 1 plays at 0.4 and
  // one at 0.2 stays there. Raising is left to SetSFX_Volume.
  s->volume = Clamp(s->volume, 0, _sfxVolume);
  s->loop = loop;
  s->Play();
}

void AudioManager::StopSFX(Sound sfx) {
  const std::string_view name = SoundName(sfx);
  for (auto& h : _audioSourceList) {
    engine::AudioSource* s = h.Get();
    // Matches any clip whose name contains the sound's name, and stops just the first match in
    // list order.
    if (s && s->clip && s->clip->name.find(name) != std::string::npos) {
      s->Stop();
      return;
    }
  }
}

void AudioManager::OnApplicationPause(bool) { ResumeMusic(); }

void AudioManager::ResumeMusic() {
  engine::AudioSettings::Reset();
  // The fade has to end first, or its next step would overwrite the volumes set below.
  StopBGMRoutine();
  engine::AudioSource* s1 = _audioSource_01.Get();
  engine::AudioSource* s2 = _audioSource_02.Get();
  if (!s1 || !s2) return;
  if (_isSwapAudioSource) {
    s1->Stop();
    s2->volume = 0;
    s2->Play();
    s2->volume = _bgmVolume;
  } else {
    s1->Play();
    s1->volume = _bgmVolume;
    s2->Stop();
    s2->volume = 0;
  }
}

void PlayButtonSound() {
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Button);
}
