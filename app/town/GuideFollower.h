#pragma once
// Plays the tutorial as a player who does what it shows: a dialogue that waits for a tap gets one
// on its touch panel, the pocket popup is closed once it may be, a lesson's "Touch to close" popup
// is touched once its touch shows and its device guide confirmed, whatever a touch guide points at
// is touched (a screen control is pressed or, when it acts while held, tapped; a world object is
// tapped through the main camera, or the control placed at it pressed; a popup over the control is
// closed first), a drag guide's drag is made from its start to its end as a finger would, a
// highlight with nothing else shown gets a touch on what it shows, the fever's balloons on the
// screen are popped, and a popup left with nothing to follow for a while is closed (in a lesson,
// and once it ended, those it left open). It acts at most once per look, and looks only while
// touches are not blocked (a drag once begun is carried to its end).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"


namespace town {

class GuideFollower {
 public:
  // Seconds between two actions, so that what an action starts can show first.
  static constexpr double kActSeconds = 0.5;
  // A guided drag takes this long, one finger move a frame.
  static constexpr double kDragSeconds = 0.5;
  // With nothing to follow this long in a lesson, the last popup shown is closed.
  static constexpr double kIdleSeconds = 2;

  // One frame of delta seconds passed; what it did, or empty.
  std::string Frame(double delta);

 private:
  std::string Act(double delta);
  // A touch on what a guide or a highlight shows, as a finger makes it; what it did, or empty.
  std::string Touch(engine::GameObject& target, const std::string& where);
  // The next frame of the drag under way.
  void DragFrame();

  double _wait = 0;
  double _idle = 0;  // seconds in a lesson with nothing to follow
  // The popups shown while a lesson ran (those still open once it ended are closed).
  std::vector<engine::Handle<engine::GameObject>> _lessonPopups;
  // The drag under way: screen points, the moves it makes and the frames it has had.
  struct Drag {
    engine::Vector2 from, to;
    int moves = 0;
    int frame = -1;  // -1: none under way
  } _drag;
};

}  // namespace town
