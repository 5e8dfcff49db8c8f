#pragma once
// A play script drives the town headless, one step a line; the steps, their arguments and what
// they do are the table of PlayReference.h. A "#" starts a comment; blank lines are skipped.
// The whole script is read and checked before anything runs: the first line that is no step ends
// it with a message naming the line. While it runs, the first step that cannot run, or the first
// expectation that does not hold, ends it with a message naming its line. Nothing may follow quit or
// crash: a step after them could never run.
// World points of a drag are turned into screen points once, when the finger goes down: the finger
// follows a fixed screen path even when the drag moves the camera.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace town {

struct ScriptStep {
  enum class Kind { Wait, Press, Tap, TapObject, Drag, DragUI, Dump, Open, Type, Copy, Resume, Away, Expect, ExpectPopup, ExpectNot, Store, Quit, Crash, CrashInCommit };
  Kind kind = Kind::Wait;
  int line = 0;          // 1-based line in the file
  std::string text;      // the line as written, trimmed
  double seconds = 0;    // Wait, Away; Drag and DragUI: how long the finger moves
  std::string path;      // Press, TapObject, DragUI, Expect, ExpectNot; Type and Copy: the input field
  std::string name;      // Open, ExpectPopup: the popup; Type: the text; Copy: the label's path;
                         // Expect: the label's text; Store: the outcome
  bool hasText = false;  // Expect: a text was given
  float x = 0, y = 0;    // Tap; Drag: the start; DragUI: the end
  float x2 = 0, y2 = 0;  // Drag: the end
  int point = 0;         // CrashInCommit: where in the commit the process ends
};

// The longest line a script may hold, and the longest wait or drag (a simulated day).
inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr double kMaxScriptSeconds = 24 * 60 * 60;
// The last point a crash-in-commit step may name.
inline constexpr int kMaxCommitPoint = 1000;
// A drag's time when none is given.
inline constexpr double kDefaultDragSeconds = 0.5;

// Reads one line; false with a message for a line that is no step (comments and blank lines give
// true with isStep false).
bool ParseScriptLine(std::string_view line, int lineNumber, ScriptStep& step, bool& isStep, std::string& error);

// What running a step needs from the runner.
struct ScriptHost {
  std::function<void(double seconds)> play;      // plays simulated seconds
  std::function<void(int frames)> frames;        // plays a number of frames
  std::function<void(const std::string&)> note;  // prints a report line
  std::function<bool(const std::string&)> open;  // opens a popup by name; false when none has it
  std::function<void()> resume;                  // to the background and back
  std::function<void(double seconds)> away;      // to the background, the clocks moved, and back
  std::function<bool(const std::string&)> popupOpen;          // whether the popup NAME is open
  std::function<std::vector<std::string>()> openPopups;       // the open popups' full names
  double frameDelta = 1.0 / 60.0;                // simulated seconds a frame
  std::function<void(const ScriptStep&)> afterStep;  // runs after each step that ran (the screen check)
  std::function<void()> quit;                    // the script asks for the quit road (Run then ends)
  std::function<void()> crash;                   // ends the process at once; does not return
  // Handles an input given between frames (a press, a typed text, a popup opened by name) so
  // that what it writes commits as one; unset, the input runs as it is.
  std::function<void(const std::function<void()>&)> input;
  // Ends the process at the given point of the next commit that replaces files.
  std::function<void(int point)> crashInCommit;
};

class PlayScript {
 public:
  // Reads and checks the file; false with a message when it cannot be read (missing, a folder) or
  // a line is no step.
  bool Load(const std::string& file, std::string& error);
  // Checks the text; false with a message naming the first line that is no step (no step is kept).
  bool LoadText(std::string_view text, std::string& error);

  // Runs the steps in order; false with a message naming the line of the first that cannot run.
  bool Run(const ScriptHost& host, std::string& error) const;

  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  std::vector<ScriptStep> steps_;
};

}  // namespace town
