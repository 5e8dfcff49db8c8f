#pragma once
// Skeleton renderers: a world renderer (sorting order, bounds) and a UI renderer, each holding a
// skeleton and its animation state over skeleton data from the manifests. Nothing is drawn; the
// pose is state. While enabled a renderer advances its state by the frame's time in Update and
// rebuilds its mesh in LateUpdate; a disabled one is stepped by hand (Advance, RebuildMesh).
#include <memory>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/camera/Rect.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonComponent : public Component {
 public:
  // Path of the skeleton data ("Spine/Character/Player_SkeletonData"); editor-set.
  std::string skeletonDataPath;
  // Whether the pose and tracks survive a disable; without it enabling again starts empty.
  bool keepStateWhenDisabled = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  // Builds the skeleton and state from the data once (again with overwrite). A missing data asset
  // is logged once per path and leaves the renderer invalid.
  void Initialize(bool overwrite, bool quiet = false);
  bool valid() const { return data_ != nullptr; }
  // Gives the renderer other data; Initialize(true) applies it.
  void SetDataAsset(std::shared_ptr<const SkeletonDataAsset> data);
  const std::shared_ptr<const SkeletonDataAsset>& dataAsset() const { return data_; }

  Skeleton& skeleton() { return skeleton_; }
  AnimationState& state() { return state_; }

  void Advance(float deltaTime);
  void RebuildMesh() { ++meshBuilds_; }
  int meshBuilds() const { return meshBuilds_; }

 protected:
  template <class V>
  void VisitBase(V& v) {
    v("skeletonDataPath", skeletonDataPath);
    v("keepStateWhenDisabled", keepStateWhenDisabled);
  }

 private:
  std::shared_ptr<const SkeletonDataAsset> data_;
  std::shared_ptr<const SkeletonDataAsset> pending_;
  bool initialized_ = false;
  bool wasDisabled_ = false;
  Skeleton skeleton_;
  AnimationState state_;
  int meshBuilds_ = 0;
};

// The world renderer: drawn in the world by sorting order; bounds is its world rectangle.
class SkeletonRenderer : public SkeletonComponent {
 public:
  int sortingOrder = 0;
  Vector2 boundsSize{2, 2};  // centred on the object

  template <class V>
  void Visit(V& v) {
    VisitBase(v);
    v("sortingOrder", sortingOrder);
    v("boundsSize", boundsSize);
  }
  Rect bounds() const;
};

// The UI renderer (portraits, popup figures).
class SkeletonGraphic : public SkeletonComponent {
 public:
  template <class V>
  void Visit(V& v) {
    VisitBase(v);
  }
};

}  // namespace engine
