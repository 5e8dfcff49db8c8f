#pragma once
// Music and sound effects. Music runs on two looping sources: a new track starts on the idle one
// and a cross-fade raises it while lowering the old one (0.225 volume units a second). Effects
// play on a growing list of one-shot sources, each reused once silent. The volumes are the
// player's options. The component registers itself with the registry when its object is created.
#include <vector>

#include "core/Sound.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
 public:
  static constexpr float kFadeSpeed = 0.225f;  // volume units per second

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void Load();
  int LoadCalls() const { return loadCalls_; }

  void PlayBGM(Sound bgm);
  void PlaySFX(Sound sfx, bool loop = false);
  void StopSFX(Sound sfx);

  double BGM_Volume() const { return _bgmVolume; }
  void SetBGM_Volume(double volume);
  double SFX_Volume() const { return _sfxVolume; }
  void SetSFX_Volume(double volume);

  void StartBGMRoutine();
  void StopBGMRoutine();
  void StopVolumeEffect();
  bool IsCrossFading() const { return fade_.IsRunning(); }
  engine::AudioSource* GetAudioSource();

  // The music sources (null before Load), the current one, and the effect sources.
  engine::AudioSource* MusicSource1() const { return _audioSource_01.Get(); }
  engine::AudioSource* MusicSource2() const { return _audioSource_02.Get(); }
  engine::AudioSource* CurrentMusicSource() const;
  bool IsSwapAudioSource() const { return _isSwapAudioSource; }
  std::vector<engine::AudioSource*> EffectSources() const;

 private:
  engine::Routine CrossFade();
  void ResumeMusic();

  engine::Handle<engine::AudioSource> _audioSource_01;
  engine::Handle<engine::AudioSource> _audioSource_02;
  engine::RoutineHandle fade_;
  bool _isSwapAudioSource = false;
  float _bgmVolume = 1.0f;
  float _sfxVolume = 1.0f;
  std::vector<engine::Handle<engine::AudioSource>> _audioSourceList;
  int loadCalls_ = 0;
};

// The button effect (Sound::Effect_Button), when the sound system is up.
void PlayButtonSound();
