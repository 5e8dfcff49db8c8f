#pragma once
// A walker on a navigation surface. SetDestination plans a path once per destination (again only
// when the destination changes, the surface is rebuilt, or the object was moved by someone else);
// each frame the agent walks its path at `speed` units per simulated second, moving its object in
// x and y (z kept). A destination off the surface, or in a part of it the agent cannot reach, is
// replaced by the nearest point it can reach.
// - velocity: the last frame's movement per second; zero once the rest of the path is within
//   `stoppingDistance` (the agent then stands where it is), without a path and while disabled.
// - autoRepath: after a surface rebuild the agent re-plans by itself; when off it keeps walking
//   its old path until the next SetDestination, which re-plans on the newer surface.
// - updateRotation: the object's z rotation follows the walking direction (degrees, 0 = +x).
// - updateUpAxis: the object is kept upright on the surface (x and y rotation 0) while walking.
// Disabling the agent drops its path. A frame with zero delta time changes nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/navigation/NavigationSurface.h"

namespace engine {

class NavigationAgent : public Component {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  bool autoRepath = true;
  bool updateRotation = true;
  bool updateUpAxis = true;
  Handle<NavigationSurface> surface;  // empty: NavigationSurface::Active()

  template <class V>
  void Visit(V& v) {
    v("speed", speed);
    v("stoppingDistance", stoppingDistance);
    v("autoRepath", autoRepath);
    v("updateRotation", updateRotation);
    v("updateUpAxis", updateUpAxis);
    v("surface", surface);
  }

  void Update() override;
  void OnDisable() override;

  // False (and no path) when the agent is disabled or inactive, or there is no surface to walk.
  bool SetDestination(Vector3 target);
  void ResetPath();

  bool hasPath() const { return hasPath_; }
  Vector3 destination() const { return destination_; }  // as asked
  Vector3 velocity() const { return velocity_; }
  // Along the rest of the path from the object's position (0 without a path).
  float remainingDistance() const;
  // The planned corners, from the start's surface point to the reachable end.
  const std::vector<Vector2>& path() const { return corners_; }
  // The end of the planned path: the destination, or its nearest reachable point.
  Vector2 pathEnd() const { return corners_.empty() ? Vector2{} : corners_.back(); }
  // Paths planned since the agent was made.
  int64_t planCount() const { return planCount_; }

  // One walking step of dt seconds (the frame update calls it with the frame's delta time).
  void Step(float dt);

 private:
  NavigationSurface* CurrentSurface() const;
  bool Plan(NavigationSurface& s);

  bool hasPath_ = false;
  Vector3 destination_{};
  Vector3 velocity_{};
  std::vector<Vector2> corners_;
  std::vector<float> rest_;  // path length from each corner to the end
  std::size_t next_ = 0;     // the corner walked to
  Handle<NavigationSurface> plannedOn_;
  int64_t plannedVersion_ = -1;
  Vector2 placed_{};         // where the last step or plan left the object
  int64_t planCount_ = 0;
};

}  // namespace engine
