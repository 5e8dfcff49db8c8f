#pragma once
// The runner's screen check: after a script step it reads the visible UI (every shown screen
// canvas and every open popup) as a player would and finds
//   label   a shown label that is blank where its layout gives it a text code, or that shows a
//           raw text code (a code of the texts shown as it stands, or a code-shaped text such as
//           "Food_FishSoup" that has no text), or a plain button ("Btn_Base") that shows no text
//           and no picture;
//   touch   a shown, interactable control whose centre a touch cannot reach: off the screen, or
//           under a graphic of its own layout (copies of one control stacked on one another too),
//           or under a small graphic of another screen canvas (a popup over it, or a full-screen
//           block, is no fault of its own). The canvases over the world are checked as well, by
//           their anchored rectangles as a script's press and the touches hit them: their controls
//           count graphics of the other canvases over the world, not the screen's own controls
//           (those move off them as the camera moves). A layout's own panel wholly past the edge
//           has slid away (or is out of the camera's view); a canvas whose hit test is switched off
//           takes no touch on purpose; a few controls lie under others by design (ScreenCheck.cpp
//           names them and why);
//   guide   a shown lesson guide (the highlight, a touch guide, the drag guide, the guide text)
//           drawn under the control it points at (its canvas's order below the control's);
//   time    a countdown or time text showing a negative time ("-18s");
//   plural  a number shown with the wrong plural ("1 hours", "1 days");
//   text    a text looked up for the empty code, or for a code with no text (the log's
//           " is not found" lines): a label that wants no code looks none up;
//   sprite  a picture looked up that no atlas holds (it shows blank).
// A finding is reported once a run, at the step that first shows it. Known findings, each with its
// reason, are listed per script in ScreenCheck.cpp; a known finding that no longer shows is a
// finding too, so the list only shrinks.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/town/PlayScript.h"
#include "engine/log/Debug.h"

namespace engine {
class GameObject;
}

namespace town {

struct ScreenFinding {
  std::string kind;  // "label", "touch", "guide", "time", "plural", "text", "sprite"
  std::string path;  // from the layout's root ("Popup_Shop/Container/Btn_Close", "Content/Box#2" for the
                     // second of same-named siblings), as a script presses it;
                     // for "text" and "sprite", the code or picture looked up ("" for the empty code)
  std::string what;  // what is wrong ("blank: its text code \"Merge_Complete\" was never read")
  auto operator<=>(const ScreenFinding&) const = default;
};

// Every finding of the screens shown now, against the texts of the current language.
std::vector<ScreenFinding> CheckScreens(const std::map<std::string, std::string>& texts);

// The "guide" findings of the guides under root: each shown guide drawn under what it points at.
std::vector<ScreenFinding> CheckGuides(engine::GameObject& root);

// What a label's text shows wrongly, by the rules above ("time", "plural" or "label" findings
// with an empty path); code is its layout's text code when it has one (LabelCode or
// GetTextFromCodeName), hasCode whether it has one.
std::vector<ScreenFinding> CheckLabelText(std::string_view text, bool hasCode, const std::string& code,
                                          const std::map<std::string, std::string>& texts);

// The "text" and "sprite" findings of log lines: each look-up of a text or a picture that found none.
std::vector<ScreenFinding> CheckLookups(const std::vector<engine::LogLine>& lines);

// A finding a script is known to show, with its reason.
struct KnownScreenFinding {
  std::string script;  // the script's file name ("cafe.txt"); empty: any run (below)
  std::string kind;
  std::string path;    // with script empty, a path ending in "*" stands for every path it starts
  std::string reason;
};
// The known findings of the shipped scripts (ScreenCheck.cpp). Those with no script are of
// screens mended on another branch: any run may show them and none must.
const std::vector<KnownScreenFinding>& KnownScreenFindings();

class ScreenCheck {
 public:
  // scriptName: the script's file name ("cafe.txt"), which picks its known findings.
  explicit ScreenCheck(std::string scriptName, const std::vector<KnownScreenFinding>& known = KnownScreenFindings());

  // Checks the screens after each step of the script that played a frame, noting each new finding.
  void Attach(ScriptHost& host);
  // Checks the screens after the step at line; returns the new findings' report lines.
  std::vector<std::string> AfterStep(int line);
  // The same after a moment the lines name as they stand ("press 12 of Canvas - Main/UI_Shop").
  std::vector<std::string> After(const std::string& moment);
  // At the script's end: the report lines of every unknown finding and of every known finding
  // that never showed; empty when the screens were sound.
  std::vector<std::string> Faults() const;

 private:
  struct Seen {
    std::string moment;  // "script line 3"
    std::string what;
  };
  std::string scriptName_;
  int64_t checkedFrame_ = -1;
  std::size_t logRead_ = 0;  // the log lines read so far
  std::map<std::pair<std::string, std::string>, Seen> seen_;  // by kind and path
  // Whether a finding is one of any run's (a screen mended on another branch).
  bool KnownInAnyRun(const std::pair<std::string, std::string>& key) const;
  std::set<std::pair<std::string, std::string>> known_;  // this script's, by kind and path
  std::vector<std::pair<std::string, std::string>> anyRun_;  // by kind and path (or path prefix + "*")
};

}  // namespace town
