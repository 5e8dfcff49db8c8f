#pragma once
// Plays the tutorial as a player who does what it shows: a dialogue that waits for a tap gets one
// on its touch panel, the pocket popup is closed once it may be, and whatever a touch guide points
// at is touched (a screen control is pressed, a world object tapped through the main camera). It
// acts at most once per look, and looks only while touches are not blocked.
#include <string>


namespace town {

class GuideFollower {
 public:
  // Seconds between two actions, so that what an action starts can show first.
  static constexpr double kActSeconds = 0.5;

  // One frame of delta seconds passed; what it did, or empty.
  std::string Frame(double delta);

 private:
  std::string Act();
  double _wait = 0;
};

}  // namespace town
