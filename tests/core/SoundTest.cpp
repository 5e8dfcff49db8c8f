// Music cross-fades and sound effects.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundProbe.h"

namespace {

using testing_support::ScreenTest;

// The player record is kept beside the audio manager because the volumes pass between the two:
// loading reads them from the record, and setting the music volume writes back to it.
class SoundTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    player_ = &EnterTown();
  }
  AudioManager& Audio() { return testing_support::EnsureAudio(); }
  // A missing source or clip gives an empty name, so a comparison fails with a readable message
  // instead of a crash.
  static std::string ClipOf(const engine::AudioSource* s) { return s && s->clip ? s->clip->name : std::string(); }
  Json_Client_Player* player_ = nullptr;
};

// A full cross-fade at volume 1 moves 0.225 a second: 267 steps of 1/60 s, one more to notice
// nothing changed, and the end one frame after that.
constexpr int kFullFadeFrames = 268;

TEST_F(SoundTest, LoadMakesTwoSilentLoopingMusicSources) {
  // The volumes are set before Audio() is called, since loading takes them over from the record.
  player_->BGM_Volume = 0.8;
  player_->SFX_Volume = 0.4;
  AudioManager& audio = Audio();
  ASSERT_NE(audio.MusicSource1(), nullptr);
  ASSERT_NE(audio.MusicSource2(), nullptr);
  EXPECT_TRUE(audio.MusicSource1()->loop);
  EXPECT_TRUE(audio.MusicSource2()->loop);
  EXPECT_EQ(audio.MusicSource1()->volume, 0);
  EXPECT_EQ(audio.MusicSource2()->volume, 0);
  EXPECT_NEAR(audio.BGM_Volume(), 0.8, 1e-6);
  EXPECT_NEAR(audio.SFX_Volume(), 0.4, 1e-6);
  EXPECT_FALSE(audio.IsSwapAudioSource());
}

TEST_F(SoundTest, ACrossFadeRaisesTheNewTrackAndStopsTheOld) {
  AudioManager& audio = Audio();
  audio.PlayBGM(Sound::Main);
  EXPECT_TRUE(audio.IsSwapAudioSource());
  // The swap flag starts out false and is turned over by PlayBGM, so the first track lands on the
  // second source and the next one on the first.
  EXPECT_EQ(audio.CurrentMusicSource(), audio.MusicSource2());
  EXPECT_EQ(ClipOf(audio.MusicSource2()), "Main");
  EXPECT_TRUE(audio.MusicSource2()->isPlaying());
  // At 0.225 a second, one step of 1/60 s is 0.00375.
  EXPECT_NEAR(audio.MusicSource2()->volume, 0.00375f, 1e-6);  // the first step ran at once
  // One frame short of the full count the fade must still be running, and the next frame must end
  // it. This pins the length from both sides.
  RunFrames(kFullFadeFrames - 1);
  EXPECT_TRUE(audio.IsCrossFading());
  RunFrames(1);
  EXPECT_FALSE(audio.IsCrossFading());
  // The volumes are compared exactly, because the fade has to end on its target and not a rounding
  // error away from it.
  EXPECT_EQ(audio.MusicSource2()->volume, 1.0f);
  EXPECT_EQ(audio.MusicSource1()->volume, 0.0f);

  // The next track takes the other source and fades the first one out.
  audio.PlayBGM(Sound::Shop);
  EXPECT_EQ(ClipOf(audio.MusicSource1()), "Shop");
  RunFrames(kFullFadeFrames);
  EXPECT_FALSE(audio.MusicSource2()->isPlaying());
  EXPECT_TRUE(audio.MusicSource1()->isPlaying());
  EXPECT_EQ(audio.MusicSource1()->volume, 1.0f);
}

TEST_F(SoundTest, TwoTracksInQuickSuccession) {
  AudioManager& audio = Audio();
  audio.PlayBGM(Sound::Main);
  // After a second Main has reached only about 0.23, so the next track arrives long before the
  // first fade is done.
  RunFrames(60);
  audio.PlayBGM(Sound::Merge);  // the source that was fading out gets the new clip
  EXPECT_EQ(ClipOf(audio.MusicSource1()), "Merge");
  // The volume is read after Merge has started, so the later comparison shows Main going down from
  // that point and not jumping to full volume first.
  const float mainVolume = audio.MusicSource2()->volume;
  RunFrames(10);
  EXPECT_LT(audio.MusicSource2()->volume, mainVolume);  // Main fades out from where it was
  RunFrames(kFullFadeFrames);
  EXPECT_FALSE(audio.MusicSource2()->isPlaying());
  EXPECT_EQ(audio.CurrentMusicSource(), audio.MusicSource1());
  EXPECT_EQ(audio.MusicSource1()->volume, 1.0f);
}

TEST_F(SoundTest, SettingTheMusicVolumeEndsAFadeAtOnce) {
  AudioManager& audio = Audio();
  audio.PlayBGM(Sound::Main);
  RunFrames(30);
  audio.PlayBGM(Sound::Fever);
  RunFrames(30);
  // The fade is cut short: Fever, on the first source, jumps to the new volume, and Main, on the
  // second, is silenced and stopped.
  audio.SetBGM_Volume(0.5);
  EXPECT_FALSE(audio.IsCrossFading());
  EXPECT_EQ(audio.CurrentMusicSource()->volume, 0.5f);
  EXPECT_EQ(ClipOf(audio.CurrentMusicSource()), "Fever");
  EXPECT_FALSE(audio.MusicSource2()->isPlaying());
  EXPECT_EQ(audio.MusicSource2()->volume, 0);
  EXPECT_DOUBLE_EQ(player_->BGM_Volume, 0.5);
}

TEST_F(SoundTest, AtMusicVolumeZeroTheOldTrackStopsAFrameLater) {
  AudioManager& audio = Audio();
  audio.PlayBGM(Sound::Main);
  RunFrames(kFullFadeFrames);
  // With a target of 0 the new track has nothing to climb. The old one still plays right after
  // PlayBGM, and the fade needs one more frame to end and stop it.
  audio.SetBGM_Volume(0);
  audio.PlayBGM(Sound::Customize);
  EXPECT_TRUE(audio.MusicSource2()->isPlaying());
  RunFrames(1);
  EXPECT_FALSE(audio.IsCrossFading());
  EXPECT_FALSE(audio.MusicSource2()->isPlaying());
  // A track at volume 0 is playing all the same, only silently.
  EXPECT_TRUE(audio.MusicSource1()->isPlaying());
  EXPECT_EQ(audio.MusicSource1()->volume, 0);
}

TEST_F(SoundTest, EffectsUseAGrowingListOfSources) {
  AudioManager& audio = Audio();
  audio.SetSFX_Volume(0.3);
  // All ten start in the same frame, so no source is free again and each effect needs a new one.
  for (int i = 0; i < 10; ++i) audio.PlaySFX(Sound::Effect_Button);
  EXPECT_EQ(audio.EffectSources().size(), 10u);
  EXPECT_EQ(audio.EffectSources().front()->volume, 0.3f);
  // Twenty frames are a third of a second, so all ten sources have finished.
  RunFrames(20);  // Effect_Button lasts 0.2 s
  audio.PlaySFX(Sound::Effect_CoinGet, true);
  // The looping effect takes the first free source, so the list stays at ten.
  EXPECT_EQ(audio.EffectSources().size(), 10u);
  EXPECT_EQ(ClipOf(audio.EffectSources().front()), "Effect_CoinGet");
  EXPECT_TRUE(audio.EffectSources().front()->loop);
  // Over three seconds pass, and the source is still playing because it loops; it ends when
  // StopSFX is called.
  RunFrames(200);
  EXPECT_TRUE(audio.EffectSources().front()->isPlaying());
  audio.StopSFX(Sound::Effect_CoinGet);
  EXPECT_FALSE(audio.EffectSources().front()->isPlaying());
}

TEST_F(SoundTest, StopFindsTheFirstSourceWhoseClipNameContainsTheEffect) {
  AudioManager& audio = Audio();
  // The order of these two calls decides the result. The name of the 002 clip contains the shorter
  // name and its source comes first in the list, so stopping the shorter one stops the 002 clip.
  audio.PlaySFX(Sound::Effect_Complete002);
  audio.PlaySFX(Sound::Effect_Complete);
  audio.StopSFX(Sound::Effect_Complete);
  EXPECT_FALSE(audio.EffectSources()[0]->isPlaying());  // the ...002 one
  EXPECT_TRUE(audio.EffectSources()[1]->isPlaying());
  audio.StopSFX(Sound::Effect_Tada);  // no such source: nothing happens
  EXPECT_TRUE(audio.EffectSources()[1]->isPlaying());
}

TEST_F(SoundTest, EffectsDuringASceneLoadAreDropped) {
  AudioManager& audio = Audio();
  Managers::Data().IsDataLoading = true;
  audio.PlaySFX(Sound::Effect_Button);
  EXPECT_TRUE(audio.EffectSources().empty());
  Managers::Data().IsDataLoading = false;
  audio.PlaySFX(Sound::Effect_Button);
  // One source and not two: the effect asked for during the load was dropped, not kept for later.
  EXPECT_EQ(audio.EffectSources().size(), 1u);
}

TEST_F(SoundTest, PauseAndResumeRestartTheCurrentTrack) {
  AudioManager& audio = Audio();
  audio.PlayBGM(Sound::Main);
  RunFrames(100);  // in the middle of the fade
  // The count is compared with its value from before the pause, so resets made earlier don't
  // matter.
  const int resets = engine::AudioSettings::resetCount();
  host().Pause();
  EXPECT_EQ(engine::AudioSettings::resetCount(), resets + 1);
  // Pausing in mid-fade finishes the fade: the current track goes to full volume and the old one
  // is stopped at 0.
  EXPECT_FALSE(audio.IsCrossFading());
  EXPECT_TRUE(audio.MusicSource2()->isPlaying());
  EXPECT_EQ(audio.MusicSource2()->volume, 1.0f);
  EXPECT_FALSE(audio.MusicSource1()->isPlaying());
  EXPECT_EQ(audio.MusicSource1()->volume, 0);
  host().Resume();
  // The pause and the resume each reset the audio once, and the current track must be playing
  // again after both.
  EXPECT_EQ(engine::AudioSettings::resetCount(), resets + 2);
  EXPECT_TRUE(audio.MusicSource2()->isPlaying());
}

}  // namespace
