/*
 * Ties a skeleton and its animation state to one data asset and steps them each frame. Initialize
 * picks the asset, given directly or loaded by path, and hands it to both; until that succeeds,
 * Advance does nothing.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct MissingSkeletons {
  std::set<std::string, std::less<>> logged;
};

}  // namespace

void SkeletonComponent::Awake() { Initialize(false); }

void SkeletonComponent::OnEnable() {
  // The first enable clears nothing, because wasDisabled_ is set only by OnDisable.
  if (wasDisabled_ && !keepStateWhenDisabled) state_.ClearTracks();
  wasDisabled_ = false;
}

void SkeletonComponent::OnDisable() { wasDisabled_ = true; }

void SkeletonComponent::Update() { Advance(Time::deltaTime()); }
void SkeletonComponent::LateUpdate() { RebuildMesh(); }

void SkeletonComponent::SetDataAsset(std::shared_ptr<const SkeletonDataAsset> data) { pending_ = std::move(data); }

void SkeletonComponent::Initialize(bool overwrite, bool quiet) {
  if (initialized_ && !overwrite) return;
  initialized_ = true;
  // Data set by hand wins over the path, and pending_ is kept, so a later overwrite uses it again.
  std::shared_ptr<const SkeletonDataAsset> data = pending_;
  if (!data && !skeletonDataPath.empty()) data = Assets::Load<SkeletonDataAsset>(skeletonDataPath);
  if (!data && !pending_ && !skeletonDataPath.empty()) {
    auto& logged = Engine::Get().Service<MissingSkeletons>().logged;
    // A quiet call does not record the path, so a later call that is not quiet can still warn.
    if (!quiet && logged.insert(skeletonDataPath).second)
      Debug::LogWarning("Skeleton data not found: " + skeletonDataPath);
  }
  if (data) skeletonDataPath = data->path;
  data_ = data;
  skeleton_.SetData(data_);
  state_.SetData(data_);
}

void SkeletonComponent::Advance(float deltaTime) {
  if (data_) state_.Update(deltaTime);
}

Rect SkeletonRenderer::bounds() const {
  const Vector3 p = transform().position();
  return {p.x - boundsSize.x / 2, p.y - boundsSize.y / 2, boundsSize.x, boundsSize.y};
}


}  // namespace engine
