#pragma once
// Skeleton animation as readable state: a skeleton (slots with attachments and colours, a skin, a
// colour) and an animation state (tracks of entries, set or queued, stepped by simulated time).
//
// Timing rules:
// - Update(dt) advances the current entry of every track by dt. A keyed event fires in the update
//   whose step reaches its time (time in (before, after], the start included for time 0 on the
//   first step); a looping entry fires its events again on every loop.
// - A non-looping entry completes in the update in which its time reaches its duration: its
//   Complete handlers run, then the state's. The time left over goes to the next queued entry, which
//   then starts in the same update. A completed entry with nothing queued holds its last pose.
// - A looping entry never completes; an entry queued after it never starts by itself.
// - Setting an animation or the empty animation drops the current entry and everything queued
//   behind it without completing them.
// - A name the skeleton data lacks sets or queues nothing and returns null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"

namespace engine {

// A keyed event as it fires.
struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
};

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
 public:
  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }
  bool isEmpty() const { return animation_ == nullptr; }
  float duration() const { return animation_ ? animation_->duration : 0.0f; }
  float trackTime() const { return trackTime_; }
  // Time within the current loop.
  float animationTime() const;
  bool completed() const { return completed_; }
  int trackIndex() const { return trackIndex_; }

  Event<TrackEntry&> Complete;
  Event<TrackEntry&, const SkeletonEvent&> EventFired;

 private:
  friend class AnimationState;
  std::string animationName_;
  const SkeletonAnimation* animation_ = nullptr;
  bool loop_ = false;
  float trackTime_ = 0.0f;
  bool started_ = false;
  bool completed_ = false;
  int trackIndex_ = 0;
};

class AnimationState {
 public:
  AnimationState() = default;
  explicit AnimationState(std::shared_ptr<const SkeletonDataAsset> data) : data_(std::move(data)) {}
  void SetData(std::shared_ptr<const SkeletonDataAsset> data);

  // Replaces the track's entries with this animation; null when the animation is missing.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  // Queues the animation after the track's last entry (at once when the track is empty).
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop);
  // Clears the track: the current and queued entries are dropped; an empty entry is current.
  void SetEmptyAnimation(int track, float mixDuration);
  void ClearTracks();

  // The current entry of the track (an empty entry after SetEmptyAnimation), or null.
  TrackEntry* GetCurrent(int track) const;
  // Entries queued behind the current one.
  std::size_t QueuedCount(int track) const;

  void Update(float deltaTime);

  // Fired for every entry that completes and every keyed event, after the entry's own handlers.
  Event<TrackEntry&> Complete;
  Event<TrackEntry&, const SkeletonEvent&> EventFired;

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  Track& TrackAt(int track);
  TrackEntryPtr MakeEntry(int track, std::string_view name, bool loop);
  void Advance(Track& track, float dt);
  void FireEvents(TrackEntry& entry, float from, float to, bool includeFrom);

  std::shared_ptr<const SkeletonDataAsset> data_;
  std::vector<Track> tracks_;
  // Bumped whenever a track is replaced, so an update stops walking entries a handler dropped.
  unsigned generation_ = 0;
};

class Skeleton {
 public:
  struct Slot {
    std::string name;
    std::string attachment;  // "" shows nothing
    Color color = Color::White();
  };

  Skeleton() = default;
  explicit Skeleton(std::shared_ptr<const SkeletonDataAsset> data) { SetData(std::move(data)); }
  void SetData(std::shared_ptr<const SkeletonDataAsset> data);
  const std::shared_ptr<const SkeletonDataAsset>& data() const { return data_; }

  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;
  const std::vector<Slot>& slots() const { return slots_; }
  // Whether the slot's data offers the attachment.
  bool HasAttachment(std::string_view slotName, std::string_view attachment) const;
  // Sets the attachment ("" empties the slot); false when the slot or the attachment is missing.
  bool SetAttachment(std::string_view slotName, std::string_view attachment);

  // false (skin unchanged) when the data has no such skin.
  bool SetSkin(std::string_view skin);
  const std::string& skin() const { return skin_; }
  // Every slot back to its setup attachment and white.
  void SetSlotsToSetupPose();

  Color color = Color::White();

 private:
  std::shared_ptr<const SkeletonDataAsset> data_;
  std::vector<Slot> slots_;
  std::string skin_ = "default";
};

}  // namespace engine
