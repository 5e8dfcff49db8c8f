#pragma once
// The explorer (town play --explore N): plays the town's screens as a curious player does,
// breadth-first. On a screen (the town with no popup open, a popup on top, another scene) it reads
// what is shown and presses every shown control a touch reaches, one at a time, as the runner's
// press does (buttons, toggles, tabs, list cells; a cell outside its list's view once a finger has
// dragged the list, or swiped the pages, until it is in; of same-named copies the first kCopies);
// on a screen with no popup it also taps the world objects that take a tap (hosts, stations,
// residents, a passing balloon), panning the camera to those off the screen, and presses the back
// key last. A dialogue a press starts is read to its end.
// After each press it comes back to the screen it pressed on as a player would: it closes what the
// press opened with that screen's close button, else the device's back key, else the button that
// answers it (confirm, OK, cancel), else waits for it to close by itself; a scene is left by its
// exit control, or by its controls and what they open until one leads out. Each screen a press
// opened is explored in its turn, reached again from the town by the presses that first led to it
// (and the tabs chosen on the way); one those presses no longer lead to (what they bought is
// bought) is named and passed over.
// It pays with what the account holds and answers the store with a completed purchase; it opens
// nothing by name. Controls that end the session (the developer panels, a language change, the
// account's deletion, the quit question's quit, the fair demo's start) are left out and named in
// the report.
// The screen check runs after every press (ScreenCheck.h; its known findings are listed under the
// name "explore ACCOUNT", with " live" on the live settings). A screen it cannot leave, a control
// it judged reachable whose press was refused, a list it could not scroll and every screen-check
// finding are its faults. The report names each screen reached and by which press, each fault,
// and each registered popup the run never showed.
#include <functional>
#include <string>
#include <vector>

namespace town {

// The most presses a run may be asked for, and the copies of one control pressed on a screen.
inline constexpr int kMaxExplorePresses = 100000;
inline constexpr int kCopies = 3;

struct ExplorerHost {
  std::function<void(double seconds)> play;      // plays simulated seconds
  std::function<void(int frames)> frames;        // plays a number of frames
  std::function<void(const std::string&)> note;  // prints a report line
  std::function<bool()> quitting;                // the game asked to quit
  std::function<std::vector<std::string>()> popupsShown;  // the popups the run has shown so far
};

// A control the explorer leaves out, by the start of its path, with the reason.
struct LeftOutControl {
  const char* path;
  const char* reason;
};
// The controls that end the session (Explorer.cpp).
const std::vector<LeftOutControl>& SessionEndingControls();

class Explorer {
 public:
  // presses: the most presses (a drag, a swipe and the back key count as one); checkName: the name
  // the screen check's known findings are listed under.
  Explorer(ExplorerHost host, int presses, std::string checkName = "explore");

  // Explores from the screen shown now (the town) and notes the report; the faults found.
  std::vector<std::string> Run();

 private:
  ExplorerHost host_;
  int presses_;
  std::string checkName_;
};

}  // namespace town
