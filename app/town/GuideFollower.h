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
// touches are not blocked (a drag once begun is carried to its end). Meanwhile its GuideCheck
// watches every guide shown for one that points at nothing a touch can use.
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/town/FingerDrag.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"


class TouchGuide;

namespace town {

// Finds the touch guides that point where a player's touch does nothing:
//   missing          the guide shows while what it was placed on is gone;
//   hidden           the guide shows while its target is not shown (inactive itself or under an
//                    inactive parent);
//   not interactable the guide shows on a control that takes no touch;
// each for kStuckSeconds on end (what a lesson shows next may take a moment to open); and
//   done             the guided target was touched kIdleTouches times with the guide still on it
//                    and the lesson never moved on in between (its trace wrote no line that
//                    changed something);
//   under            a guide of the touch guides' canvas shows drawn under what it points at (the
//                    screen check's "guide" rule, app/town/ScreenCheck.h), at once.
// Each finding is reported once a run, by kind and path, as a line starting "guide: ".
class GuideCheck {
 public:
  static constexpr double kStuckSeconds = 3;
  static constexpr int kIdleTouches = 4;

  // One frame of delta seconds passed; the new findings' lines.
  std::vector<std::string> Frame(double delta);
  // A touch on what a shown guide points at took effect; progress is any count that moves when the
  // lesson does. The new findings' lines.
  std::vector<std::string> Touched(const engine::GameObject& target, std::size_t progress);
  // Every finding's line so far.
  const std::vector<std::string>& Findings() const { return _findings; }

 private:
  // Notes a finding once; its line, or empty when it was noted before.
  std::string Find(const std::string& kind, const std::string& path, const std::string& what);

  // A shown guide, and how long what is wrong with its target has been so.
  struct Watch {
    engine::Handle<TouchGuide> guide;
    engine::Handle<engine::GameObject> target;
    std::string path;  // the target's, while it was there
    std::string kind;  // what is wrong with it now ("" while it is sound)
    double seconds = 0;
  };
  std::vector<Watch> _watches;
  // The last touches on a guided target that moved nothing.
  std::string _touchedPath;
  std::size_t _touchedProgress = 0;
  int _touches = 0;
  std::set<std::pair<std::string, std::string>> _seen;
  std::vector<std::string> _findings;
};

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
  // The guide check's findings since the last call, and all of the run.
  std::vector<std::string> TakeNewFindings() { return std::exchange(_newFindings, {}); }
  const std::vector<std::string>& Findings() const { return _check.Findings(); }

 private:
  std::string Act(double delta);
  // A touch on what a guide or a highlight shows, as a finger makes it; what it did, or empty.
  // reached (when given) is set when the touch met the target rather than a popup over it.
  std::string Touch(engine::GameObject& target, const std::string& where, bool* reached = nullptr);
  // A touch on a guided target took effect.
  void Touched(const engine::GameObject& target);
  // How often the lesson moved: its trace's lines, but for the keys deleted that were not there.
  std::size_t Progress();

  GuideCheck _check;
  std::vector<std::string> _newFindings;
  std::size_t _traceRead = 0;  // the tutorial trace's lines counted so far
  std::size_t _progress = 0;

  double _wait = 0;
  double _idle = 0;  // seconds in a lesson with nothing to follow
  // The popups shown while a lesson ran (those still open once it ended are closed).
  std::vector<engine::Handle<engine::GameObject>> _lessonPopups;
  FingerDrag _drag;  // the drag under way
};

}  // namespace town
