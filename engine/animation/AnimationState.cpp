/*
 * Steps animation tracks through time and keeps a skeleton's visible state. Update hands each
 * track to Advance, which fires keyed events through FireEvents, completes one-shot entries and
 * moves on to queued ones. Handlers run in the middle of that walk and may replace tracks, so the
 * code compares generation_ with its earlier value after calling them. Skeleton is independent of
 * the tracks: it holds slots, attachments and a skin name, checked against the same kind of data
 * asset.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
  const float d = duration();
  // Also catches a loop of zero length, where fmod would give NaN. Otherwise a 1 s loop at track
  // time 2.5 reads 0.5.
  if (!loop_ || d <= 0) return trackTime_ < d ? trackTime_ : d;
  return std::fmod(trackTime_, d);
}

void AnimationState::SetData(std::shared_ptr<const SkeletonDataAsset> data) {
  data_ = std::move(data);
  // Entries hold raw pointers into the old data, which may be gone once data_ is replaced.
  ClearTracks();
}

// Negative tracks map to track 0 and missing ones are created. The resize can move every Track, so
// a returned reference must not be kept across another call.
AnimationState::Track& AnimationState::TrackAt(int track) {
  if (track < 0) track = 0;
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
  return tracks_[static_cast<std::size_t>(track)];
}

TrackEntryPtr AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = data_ ? data_->FindAnimation(name) : nullptr;
  if (!animation) return nullptr;
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName_ = animation->name;
  entry->animation_ = animation;
  entry->loop_ = loop;
  entry->trackIndex_ = track;
  return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // Built before TrackAt, so an unknown name neither creates a track nor disturbs what is playing.
  TrackEntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  t.queue.clear();
  t.current = entry;
  ++generation_;
  return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
  TrackEntryPtr entry = MakeEntry(track, name, loop);
  if (!entry) return nullptr;
  Track& t = TrackAt(track);
  // generation_ stays as it is, since nothing is dropped: a Complete handler can queue a follow-up
  // here and the running Advance starts it in the same update.
  if (!t.current) t.current = entry;
  else t.queue.push_back(entry);
  return entry;
}

// The mix duration is ignored and the change is immediate. The empty entry counts as current, so a
// later AddAnimation queues behind it and the next Update moves on to it.
void AnimationState::SetEmptyAnimation(int track, float /*mixDuration*/) {
  Track& t = TrackAt(track);
  t.queue.clear();
  auto empty = std::make_shared<TrackEntry>();
  empty->trackIndex_ = track;
  t.current = empty;
  ++generation_;
}

void AnimationState::ClearTracks() {
  tracks_.clear();
  ++generation_;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::size_t AnimationState::QueuedCount(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return 0;
  return tracks_[static_cast<std::size_t>(track)].queue.size();
}

void AnimationState::Update(float deltaTime) {
  // The size is read again on each pass because a handler may clear or add tracks.
  for (std::size_t i = 0; i < tracks_.size(); ++i) Advance(tracks_[i], deltaTime);
}

void AnimationState::FireEvents(TrackEntry& entry, float from, float to, bool includeFrom) {
  if (!entry.animation_) return;
  const unsigned generation = generation_;
  for (const SkeletonEventKey& key : entry.animation_->events) {
    const bool inside = (key.time > from || (includeFrom && key.time == from)) && key.time <= to;
    if (!inside) continue;
    const SkeletonEvent e{key.name, key.time};
    entry.EventFired.Invoke(entry, e);
    EventFired.Invoke(entry, e);
    // A handler that replaced a track or the data may have released the list being walked, so the
    // loop must not take another step.
    if (generation != generation_) return;
  }
}

void AnimationState::Advance(Track& trackRef, float dt) {
  // Keeps the index instead of the reference, since a handler that adds a track can move the
  // vector's storage.
  const std::size_t index = static_cast<std::size_t>(&trackRef - tracks_.data());
  const unsigned generation = generation_;
  float remaining = dt;
  // Each pass either returns or moves on to a queued entry; the queue bounds the passes.
  for (;;) {
    if (index >= tracks_.size() || generation != generation_) return;
    Track& t = tracks_[index];
    // This shared copy keeps the entry alive even if one of its handlers drops it from the track.
    TrackEntryPtr e = t.current;
    if (!e) return;
    if (e->isEmpty() || e->completed_) {
      if (t.queue.empty()) return;
      t.current = t.queue.front();
      t.queue.erase(t.queue.begin());
      continue;
    }
    const bool first = !e->started_;
    e->started_ = true;
    const float before = e->trackTime_;
    const float after = before + remaining;
    const float d = e->duration();
    if (e->loop_) {
      // Set ahead of the events, so handlers of a looping entry read the end of the step; in the
      // one-shot branches below they still read its beginning.
      e->trackTime_ = after;
      if (d <= 0) return;
      float loopStart = std::floor(before / d) * d;
      bool firstSegment = true;
      // Splits the step at the loop ends: with d = 1, going from 0.8 to 2.3 covers 0.8 to 1, then
      // 0 to 1, then 0 to 0.3.
      while (generation == generation_) {
        const float local0 = firstSegment ? before - loopStart : 0.0f;
        const float local1 = std::fmin(after - loopStart, d);
        FireEvents(*e, local0, local1, local0 == 0 && (!firstSegment || first));
        if (after - loopStart <= d) break;
        loopStart += d;
        firstSegment = false;
      }
      return;
    }
    if (after < d) {
      FireEvents(*e, before, after, first);
      e->trackTime_ = after;
      return;
    }
    FireEvents(*e, before, d, first);
    if (generation != generation_) return;
    // Time and completed_ are set before the handlers run, so they see a finished entry.
    e->trackTime_ = d;
    e->completed_ = true;
    e->Complete.Invoke(*e);
    if (generation != generation_) return;
    Complete.Invoke(*e);
    // With d = 1, a step of 0.3 from 0.9 leaves 0.2 for the next queued entry. A one-shot entry of
    // zero length passes on the whole step.
    remaining = after - d;
  }
}

// ---- Skeleton

void Skeleton::SetData(std::shared_ptr<const SkeletonDataAsset> data) {
  data_ = std::move(data);
  // Slots are rebuilt from the new data, so pointers from FindSlot do not survive this call; null
  // data leaves no slots.
  slots_.clear();
  skin_ = "default";
  if (!data_) return;
  for (const auto& s : data_->slots) slots_.push_back({s.name, s.setupAttachment, Color::White()});
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
  for (auto& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

const Skeleton::Slot* Skeleton::FindSlot(std::string_view name) const {
  for (const auto& s : slots_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Skeleton::HasAttachment(std::string_view slotName, std::string_view attachment) const {
  const SkeletonSlotData* slot = data_ ? data_->FindSlot(slotName) : nullptr;
  return slot && slot->HasAttachment(attachment);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  // Only a non-empty name is checked against the data; on failure the slot keeps what it had.
  if (!attachment.empty() && !HasAttachment(slotName, attachment)) return false;
  slot->attachment = std::string(attachment);
  return true;
}

bool Skeleton::SetSkin(std::string_view skin) {
  if (!data_ || !data_->HasSkin(skin)) return false;
  // Stores the name only; the attachments in the slots stay as they are.
  skin_ = std::string(skin);
  return true;
}

// The skin and the skeleton's overall colour are left untouched.
void Skeleton::SetSlotsToSetupPose() {
  if (!data_) return;
  for (auto& slot : slots_) {
    const SkeletonSlotData* d = data_->FindSlot(slot.name);
    slot.attachment = d ? d->setupAttachment : std::string();
    slot.color = Color::White();
  }
}

}  // namespace engine
