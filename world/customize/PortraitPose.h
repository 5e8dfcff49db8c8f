#pragma once
// The poses of the customisation portraits: "Pose_1" to "Pose_3", looped.
class SpineController;

namespace portrait_pose {

// A uniform draw from 1 to 3 when last is 0 (none played yet), else from the two others.
int NextPose(int last);
// Plays a new pose on the portrait (when there is one) and returns its number.
int PlayNextPose(SpineController* portrait, int last);

}  // namespace portrait_pose
