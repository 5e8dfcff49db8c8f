#pragma once
// A play script drives the town headless, one step a line:
//   wait S        plays S simulated seconds
//   press PATH    presses the UI control at PATH (as engine::ui::Press finds it)
//   tap X Y       touches the world point (X, Y) through the main camera
//   dump          prints the visible UI tree
//   open NAME     opens the popup NAME by name, as a screen control of the game would
//   type TEXT PATH   types TEXT (one word) into the input field at PATH
//   copy FROM -> TO  types the text of the label at FROM into the input field at TO
//   resume        the application goes to the background and comes back
//   # ...         a comment; blank lines are skipped
// The first step that cannot run ends the script with a message naming its line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace town {

struct ScriptStep {
  enum class Kind { Wait, Press, Tap, Dump, Open, Type, Copy, Resume };
  Kind kind = Kind::Wait;
  int line = 0;          // 1-based line in the file
  std::string text;      // the line as written, trimmed
  double seconds = 0;    // Wait
  std::string path;      // Press; Type and Copy: the input field
  std::string name;      // Open: the popup; Type: the text; Copy: the label's path
  float x = 0, y = 0;    // Tap
};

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
};

class PlayScript {
 public:
  // Reads the file; false with a message when it cannot be read.
  bool Load(const std::string& file, std::string& error);
  void LoadText(std::string_view text);

  // Runs the steps in order; false with a message naming the line of the first that cannot run.
  bool Run(const ScriptHost& host, std::string& error) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace town
