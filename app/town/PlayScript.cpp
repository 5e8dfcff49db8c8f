/*
 * Turns a play script's text into checked steps and then acts them out on the running game.
 * Parsing comes first and as a whole: a file is read, cut into lines, and every line becomes a
 * step, is passed over, or fails the load with its line number, so a run starts from steps whose
 * words and ranges are already checked. Running walks the steps in order and stops at the first
 * that fails. Input goes through the touch injector or the UI calls, while time passes just
 * through the host's callbacks, so a step whose effects need a frame plays it before the next step
 * looks.
 */
#include "app/town/PlayScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/town/PlayReference.h"
#include "app/town/WorldTap.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Store.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UITree.h"

namespace town {
namespace {

using Kind = ScriptStep::Kind;

// Frames for a popup opened by name to be shown and take presses.
constexpr int kOpenFrames = 10;

// A '\r' is cut at the back alone, where a CRLF line leaves it. The result is a view into the
// caller's text and owns nothing.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The next word and what follows it.
std::string_view NextWord(std::string_view& rest) {
  // For "press A/B C" the word is "press" and rest becomes "A/B C". An empty rest gives an empty
  // word, which the callers refuse as a missing argument.
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  // substr throws when its start is past the end, so a last word with nothing behind it needs its
  // own case.
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}

// The last word and what is before it.
std::string_view LastWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t start = rest.find_last_of(" \t");
  // With no blank left the whole text is the word and rest ends up empty; drag-ui relies on that
  // to notice that it has reached the path.
  start = start == std::string_view::npos ? 0 : start + 1;
  std::string_view word = rest.substr(start);
  rest = Trim(rest.substr(0, start));
  return word;
}

// The whole word must be a number: "12x" fails because ptr stops at the x, though out then already
// holds 12. Callers must not use out after a false.
bool ReadNumber(std::string_view word, double& out) {
  if (word.empty()) return false;
  const char* first = word.data();
  const char* last = first + word.size();
  // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over first.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  // from_chars also reads "inf" and "nan"; isfinite keeps them out of the range checks and casts
  // that follow.
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

bool ReadSeconds(std::string_view word, double& out) {
  return ReadNumber(word, out) && out >= 0 && out <= kMaxScriptSeconds;
}

// A text in double quotes, the whole of word: \" \\ and \n stand for a quote, a backslash and a
// line break; any other backslash stays as it is.
bool ReadQuoted(std::string_view word, std::string& out) {
  // A lone quote is too short to be both the opening and the closing one.
  if (word.size() < 2 || word.front() != '"') return false;
  out.clear();
  for (std::size_t i = 1; i < word.size(); ++i) {
    const char c = word[i];
    // The first unescaped quote must be the last character, so "a" followed by more text is
    // refused instead of being cut short.
    if (c == '"') return i + 1 == word.size();
    if (c == '\\' && i + 1 < word.size()) {
      const char n = word[i + 1];
      // Skipping the second character keeps an escaped quote from closing the text. A backslash
      // before a t, say, falls through and both characters are kept.
      if (n == '"' || n == '\\' || n == 'n') {
        out += n == 'n' ? '\n' : n;
        ++i;
        continue;
      }
    }
    out += c;
  }
  // The text ran out before a closing quote.
  return false;
}

// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* g = object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// Where a tap on a scene object lands: the centre of its first enabled collider, else its position.
engine::Vector2 TouchPointOf(const engine::GameObject& object) {
  // Disabled colliders are passed over. Without an enabled one the object's own position serves,
  // with its z dropped.
  for (const auto& c : object.components())
    if (auto* collider = dynamic_cast<const engine::Collider2D*>(c.get()); collider && collider->enabled())
      return collider->WorldCenter();
  const engine::Vector3 p = object.transform().position();
  return {p.x, p.y};
}

// The text an expect step reads at an object: its label's, else its input field's.
bool ReadLabel(engine::GameObject& object, std::string& out) {
  // The label wins when an object has both components. On false, out is left as it was.
  if (auto* label = object.GetComponent<engine::ui::Text>()) {
    out = label->text();
    return true;
  }
  if (auto* field = object.GetComponent<engine::ui::InputField>()) {
    out = field->text();
    return true;
  }
  return false;
}

}  // namespace

// There are three outcomes: false with error set, true with isStep false for a blank or '#' line,
// and true with isStep true. On false the step may be half filled and must not be used.
bool ParseScriptLine(std::string_view raw, int lineNumber, ScriptStep& step, bool& isStep, std::string& error) {
  isStep = false;
  // The limit is on the line as given, so blanks that Trim would remove count too.
  if (raw.size() > kMaxScriptLine) {
    error = fmt::format("script line {}: longer than {} characters", lineNumber, kMaxScriptLine);
    return false;
  }
  std::string_view line = Trim(raw);
  if (line.empty() || line.front() == '#') return true;
  // Starts from the defaults, so a step object used for an earlier line carries nothing over.
  step = ScriptStep{};
  step.line = lineNumber;
  step.text = std::string(line);
  std::string_view rest = line;
  const std::string_view word = NextWord(rest);
  // Quotes the whole line, since rest has been partly consumed by the time most failures are
  // found.
  auto fail = [&](const std::string& why) {
    error = fmt::format("script line {}: {}: \"{}\"", lineNumber, why, line);
    return false;
  };
  const ScriptStepEntry* entry = FindScriptStep(word);
  if (!entry) return fail(fmt::format("unknown step \"{}\"", word));
  step.kind = entry->kind;
  switch (step.kind) {
    case Kind::Wait:
    case Kind::Away:
      // The order matters: NextWord shortens rest before rest.empty() looks at it. "wait 5 6"
      // reads 5, still finds "6" and fails.
      if (!ReadSeconds(NextWord(rest), step.seconds) || !rest.empty())
        return fail(fmt::format("{} takes one number of seconds, from 0 to {}", word, kMaxScriptSeconds));
      break;
    case Kind::Press:
      if (rest.empty()) return fail("press takes a control's path");
      // All that remains is the path, so it may hold spaces and needs no quotes.
      step.path = std::string(rest);
      break;
    case Kind::Tap: {
      double x = 0, y = 0;
      if (!ReadNumber(NextWord(rest), x) || !ReadNumber(NextWord(rest), y) || !rest.empty())
        return fail("tap takes a world point X Y");
      step.x = static_cast<float>(x);
      step.y = static_cast<float>(y);
      break;
    }
    case Kind::TapObject:
      if (rest.empty()) return fail("tap-object takes a scene object's path");
      step.path = std::string(rest);
      break;
    case Kind::Drag: {
      // The fifth slot is filled beforehand: "drag 0 0 3 4" stops at a count of 4 and keeps the
      // default seconds, while "drag 0 0 3 4 2" overwrites them with 2.
      double n[5] = {0, 0, 0, 0, kDefaultDragSeconds};
      int count = 0;
      while (!rest.empty() && count < 5)
        if (!ReadNumber(NextWord(rest), n[count++])) return fail("drag takes two world points X1 Y1 X2 Y2 and seconds");
      // Fewer than four numbers or a sixth word both end here.
      if (count < 4 || !rest.empty()) return fail("drag takes two world points X1 Y1 X2 Y2 and seconds");
      if (n[4] < 0 || n[4] > kMaxScriptSeconds)
        return fail(fmt::format("a drag takes from 0 to {} seconds", kMaxScriptSeconds));
      step.x = static_cast<float>(n[0]);
      step.y = static_cast<float>(n[1]);
      step.x2 = static_cast<float>(n[2]);
      step.y2 = static_cast<float>(n[3]);
      step.seconds = n[4];
      break;
    }
    case Kind::DragUI: {
      // The path may hold spaces: the numbers are the last two or three words.
      std::vector<double> numbers;
      double v = 0;
      while (numbers.size() < 3) {
        // Works on a copy, so a word that is no number, or the only word left, stays in rest as
        // the path. "drag-ui 5 10 20" takes 20 and 10, then finds nothing before the 5 and keeps
        // "5" as the path.
        std::string_view before = rest;
        if (!ReadNumber(LastWord(before), v) || before.empty()) break;
        // The words come in from the back, so each goes to the front to restore the written order.
        // A path whose last word is itself a number needs the seconds written out, or that word is
        // taken as X2.
        numbers.insert(numbers.begin(), v);
        rest = before;
      }
      if (numbers.size() < 2 || rest.empty()) return fail("drag-ui takes a control's path, a world point X2 Y2 and seconds");
      step.seconds = numbers.size() == 3 ? numbers[2] : kDefaultDragSeconds;
      if (step.seconds < 0 || step.seconds > kMaxScriptSeconds)
        return fail(fmt::format("a drag takes from 0 to {} seconds", kMaxScriptSeconds));
      step.path = std::string(rest);
      // The world point is the drag's end and sits in x and y; x2 and y2 stay unused for this
      // kind, and Run reads them the same way.
      step.x = static_cast<float>(numbers[0]);
      step.y = static_cast<float>(numbers[1]);
      break;
    }
    case Kind::Dump:
    case Kind::Resume:
    case Kind::Quit:
    case Kind::Crash:
      if (!rest.empty()) return fail(fmt::format("{} takes nothing", word));
      break;
    case Kind::Open:
    case Kind::ExpectPopup:
      step.name = std::string(NextWord(rest));
      if (step.name.empty() || !rest.empty()) return fail(fmt::format("{} takes one popup name", word));
      break;
    case Kind::Type:
      // The text is a single word, because everything after it belongs to the path.
      step.name = std::string(NextWord(rest));
      if (step.name.empty() || rest.empty()) return fail("type takes a text and an input field's path");
      step.path = std::string(rest);
      break;
    case Kind::Copy: {
      // The first arrow with a blank on both sides splits the line, so a label's path cannot
      // contain one. The 4 below is its length.
      const std::size_t arrow = rest.find(" -> ");
      if (arrow == std::string_view::npos) return fail("copy takes a label's path, \" -> \" and an input field's path");
      step.name = std::string(Trim(rest.substr(0, arrow)));
      step.path = std::string(Trim(rest.substr(arrow + 4)));
      if (step.name.empty() || step.path.empty()) return fail("copy takes a label's path, \" -> \" and an input field's path");
      break;
    }
    case Kind::Expect: {
      // Without a quote, substr takes all of rest as the path. The path therefore cannot hold a
      // quote character.
      const std::size_t quote = rest.find('"');
      step.path = std::string(Trim(rest.substr(0, quote)));
      if (quote != std::string_view::npos) {
        // Kept apart from the text itself, so that expecting an empty label differs from giving no
        // text at all.
        step.hasText = true;
        if (!ReadQuoted(rest.substr(quote), step.name)) return fail("expect takes a control's path and a \"TEXT\" in quotes");
      }
      if (step.path.empty()) return fail("expect takes a control's path");
      break;
    }
    case Kind::ExpectNot:
      if (rest.empty()) return fail("expect-not takes a control's path");
      step.path = std::string(rest);
      break;
    case Kind::CrashInCommit: {
      double point = -1;
      // The range is tested before the cast to int, and the floor test refuses values such as 2.5.
      if (!ReadNumber(NextWord(rest), point) || !rest.empty() || point < 0 || point > kMaxCommitPoint ||
          point != std::floor(point))
        return fail(fmt::format("crash-in-commit takes one whole number, from 0 to {}", kMaxCommitPoint));
      step.point = static_cast<int>(point);
      break;
    }
    case Kind::Store:
      step.name = std::string(NextWord(rest));
      // Run treats any word other than complete and failed as cancelled, so a new outcome has to
      // be added in both places.
      if ((step.name != "complete" && step.name != "failed" && step.name != "cancelled") || !rest.empty())
        return fail("store takes one outcome: complete, failed or cancelled");
      break;
  }
  // Set last, so no failing line is reported as a step.
  isStep = true;
  return true;
}

// Clears the old steps first: after a failed load the script is empty and does not still hold the
// previous one.
bool PlayScript::Load(const std::string& file, std::string& error) {
  steps_.clear();
  std::error_code ec;
  // Opening a folder as a file can succeed on some platforms and fail later at the read; asking
  // first gives a clear message. The error_code form does not throw.
  if (std::filesystem::is_directory(file, ec)) {
    error = fmt::format("the script {} is a folder", file);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("the script {} cannot be read", file);
    return false;
  }
  // Read in blocks, refusing a line that runs on past the limit before all of it is in memory.
  std::string text;
  // Both values live across blocks, so a line split between two blocks is still measured from its
  // true start.
  std::size_t lineStart = 0;
  int lineNumber = 1;
  char block[65536];
  // The last, partly filled block sets the stream's fail state but still has bytes, hence the
  // gcount test. The following read yields 0 and ends the loop.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    const std::size_t from = text.size();
    text.append(block, static_cast<std::size_t>(in.gcount()));
    for (std::size_t i = from; i < text.size(); ++i)
      if (text[i] == '\n') {
        lineStart = i + 1;
        ++lineNumber;
      }
    // A line's '\r' before its '\n' does not count.
    if (text.size() - lineStart > kMaxScriptLine + 1) {
      // Just the line still unfinished at the end of a block is measured here. A long line that
      // ended inside the block is left to ParseScriptLine.
      error = fmt::format("the script {}: script line {}: longer than {} characters", file, lineNumber, kMaxScriptLine);
      return false;
    }
  }
  // A normal end of file sets eof and fail but not bad, so this singles out a real read error.
  if (in.bad()) {
    error = fmt::format("the script {} cannot be read", file);
    return false;
  }
  if (!LoadText(text, error)) {
    error = fmt::format("the script {}: {}", file, error);
    return false;
  }
  return true;
}

// Steps are gathered in a local list and handed over at the end: one bad line leaves no steps at
// all, not the ones before it.
bool PlayScript::LoadText(std::string_view text, std::string& error) {
  steps_.clear();
  std::vector<ScriptStep> steps;
  std::size_t start = 0;
  int lineNumber = 0;
  // With <= the text after the last '\n' is parsed even when empty, which counts as a blank line.
  // For "a\nb" start goes 0, 2, 4 and stops, as 4 is past the size of 3.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Removed before the length check, so a CRLF file gets the same limit as an LF one; Load
    // allows one extra character for the same reason.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ScriptStep step;
    bool isStep = false;
    if (!ParseScriptLine(line, ++lineNumber, step, isStep, error)) return false;
    // Run ends at quit or crash, so a later step could not be reached. Blank lines and '#' lines
    // may still follow, as they are no steps.
    if (isStep && !steps.empty() &&
        (steps.back().kind == ScriptStep::Kind::Quit || steps.back().kind == ScriptStep::Kind::Crash)) {
      error = fmt::format("script line {}: nothing can follow \"{}\" on line {}: \"{}\"", lineNumber, steps.back().text,
                          steps.back().line, step.text);
      return false;
    }
    if (isStep) steps.push_back(std::move(step));
    start = end + 1;
  }
  steps_ = std::move(steps);
  return true;
}

// The host must supply note, frames and play, which are called untested. The other callbacks are
// tested first; without one, some steps fail and others do without it. A script with no steps
// succeeds.
bool PlayScript::Run(const ScriptHost& host, std::string& error) const {
  // A finger down at from, moved to to over the step's seconds one move a frame, lifted at to.
  auto drag = [&](const ScriptStep& step, engine::Vector2 from, engine::Vector2 to) {
    const double delta = host.frameDelta > 0 ? host.frameDelta : 1.0 / 60.0;
    // 0.1 seconds at 60 frames a second gives 6 moves; the small subtraction keeps a rounding
    // error just above 6 from adding a seventh. A drag of 0 seconds still makes one move, straight
    // to the end.
    const int moves = std::max(1, static_cast<int>(std::ceil(step.seconds / delta - 1e-9)));
    // The frame after the press lets the game see the finger down at its start before it moves.
    engine::TouchInjector::Down(0, from);
    host.frames(1);
    for (int i = 1; i <= moves; ++i) {
      // Runs from 1/moves to exactly 1, so the last move is at the end point before the lift.
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      engine::TouchInjector::Move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      host.frames(1);
    }
    engine::TouchInjector::Up(0, to);
    // The lift takes a frame; its effects show in the frame after.
    host.frames(2);
  };
  auto screenOf = [](float x, float y) {
    // Maps a point on the z = 0 plane and uses the main camera unchecked; each caller tests for
    // one first.
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
    return engine::Vector2{s.x, s.y};
  };
  auto failAt = [&](const ScriptStep& step, const std::string& why) {
    error = fmt::format("script line {}: {}", step.line, why);
    return false;
  };
  // An input between frames: what its handling writes commits as one.
  auto input = [&](const std::function<void()>& handle) {
    // The handlers write to locals of the step that are read straight afterwards, so host.input
    // must run the handler before it returns.
    if (host.input)
      host.input(handle);
    else
      handle();
  };
  for (const ScriptStep& step : steps_) {
    // Noted before the step runs, so in the output a failure follows the step that caused it.
    host.note(fmt::format("script line {}: {}", step.line, step.text));
    switch (step.kind) {
      case ScriptStep::Kind::Wait:
        host.play(step.seconds);
        break;
      case ScriptStep::Kind::Press: {
        engine::ui::PressResult pressed;
        input([&] { pressed = engine::ui::Press(step.path); });
        if (!pressed) return failAt(step, fmt::format("\"{}\" cannot be pressed: {}", step.path, pressed.Describe()));
        // The click's effects show in the next frame.
        host.frames(1);
        break;
      }
      case ScriptStep::Kind::Tap: {
        if (!engine::Camera::main()) return failAt(step, "no main camera to tap through");
        const engine::Vector2 screen = screenOf(step.x, step.y);
        if (!engine::ui::OnScreen(screen)) {
          // What the camera shows, so that the script can pan to the point.
          engine::Camera* camera = engine::Camera::main();
          // The screen's two opposite corners in world units, rounded in the message to whole
          // numbers.
          const engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
          const engine::Vector3 high = camera->ScreenToWorldPoint(
              {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
          return failAt(step, fmt::format("({}, {}) cannot be tapped: it is off the screen, which shows x {} to {}, y {} to {}",
                                          step.x, step.y, std::lround(low.x), std::lround(high.x), std::lround(low.y),
                                          std::lround(high.y)));
        }
        engine::TouchInjector::Tap(screen);
        // Down and up take a frame each; the tap's effects show in the frame after.
        host.frames(3);
        break;
      }
      case ScriptStep::Kind::TapObject: {
        engine::GameObject* target = engine::ui::FindUIObject(step.path);
        if (!target) return failAt(step, fmt::format("\"{}\" cannot be tapped: not found", step.path));
        if (!target->activeInHierarchy())
          return failAt(step, fmt::format("\"{}\" cannot be tapped: inactive: {}", step.path, target->Path()));
        if (!engine::Camera::main()) return failAt(step, "no main camera to tap through");
        const engine::Vector2 at = TouchPointOf(*target);
        const engine::Vector2 screen = screenOf(at.x, at.y);
        // The edges themselves count as on the screen here.
        if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
            screen.y > static_cast<float>(engine::Screen::height()))
          return failAt(step, fmt::format("\"{}\" cannot be tapped: at world ({}, {}) it is off the screen", step.path,
                                          at.x, at.y));
        // At its centre, or beside it on the object where a screen control covers the centre.
        if (!TapWorld(*target)) {
          // Looked up for the message alone, once the tap has already been refused.
          engine::GameObject* over = engine::ui::EventSystem::TopmostAt(screen);
          return failAt(step, fmt::format("\"{}\" cannot be tapped: blocked by {}", step.path,
                                          over ? over->Path() : std::string("the screen's edge")));
        }
        host.frames(3);
        break;
      }
      case ScriptStep::Kind::Drag:
        if (!engine::Camera::main()) return failAt(step, "no main camera to drag through");
        // Neither end is tested against the screen, so a drag can run past its edge.
        drag(step, screenOf(step.x, step.y), screenOf(step.x2, step.y2));
        break;
      case ScriptStep::Kind::DragUI: {
        engine::GameObject* from = engine::ui::FindUIObject(step.path);
        if (!from) return failAt(step, fmt::format("\"{}\" cannot be dragged: not found", step.path));
        if (!from->activeInHierarchy())
          return failAt(step, fmt::format("\"{}\" cannot be dragged: inactive: {}", step.path, from->Path()));
        if (!engine::Camera::main()) return failAt(step, "no main camera to drag through");
        const engine::Rect rect = engine::ui::ScreenRectOf(*from);
        const engine::Vector2 centre = rect.center();
        engine::GameObject* hit = engine::ui::EventSystem::TopmostAt(centre);
        // The topmost hit is often a child, such as an image inside the control, so anything
        // within the control is accepted. Something else on top would take the touch in its place.
        if (!hit || !IsWithin(hit, from))
          return failAt(step, fmt::format("\"{}\" cannot be dragged: blocked by {}", step.path,
                                          hit ? hit->Path() : std::string("nothing")));
        // The start is already in screen coordinates; the end is a world point and goes through
        // the camera.
        drag(step, centre, screenOf(step.x, step.y));
        break;
      }
      case ScriptStep::Kind::Open: {
        // Stays false when the host has no open callback, so that case fails with the same message
        // as an unknown popup.
        bool opened = false;
        if (host.open) input([&] { opened = host.open(step.name); });
        if (!opened) return failAt(step, fmt::format("no popup \"{}\" can open", step.name));
        // The popup's show takes a few frames.
        host.frames(kOpenFrames);
        break;
      }
      case ScriptStep::Kind::Type:
      case ScriptStep::Kind::Copy: {
        // For type the name is the text itself; for copy it is a label's path, replaced below by
        // what the label reads at this moment. That lets a script enter a text it cannot know
        // beforehand.
        std::string text = step.name;
        if (step.kind == ScriptStep::Kind::Copy) {
          engine::GameObject* from = engine::ui::FindUIObject(step.name);
          engine::ui::Text* label = from ? from->GetComponent<engine::ui::Text>() : nullptr;
          if (!label) return failAt(step, fmt::format("no label at \"{}\"", step.name));
          text = label->text();
        }
        engine::GameObject* to = engine::ui::FindUIObject(step.path);
        engine::ui::InputField* field = to ? to->GetComponent<engine::ui::InputField>() : nullptr;
        // A missing object leaves field null, so the test stops before it reaches through the null
        // pointer.
        if (!field || !to->activeInHierarchy())
          return failAt(step, fmt::format("no shown input field at \"{}\"", step.path));
        input([&] { field->SetText(text); });
        host.frames(1);
        break;
      }
      case ScriptStep::Kind::Store: {
        using engine::platform::PurchaseOutcome;
        const PurchaseOutcome outcome = step.name == "complete" ? PurchaseOutcome::Complete
                                        : step.name == "failed" ? PurchaseOutcome::Failed
                                                                : PurchaseOutcome::Cancelled;
        engine::platform::Store::SetOutcome(outcome, outcome == PurchaseOutcome::Failed ? "the script's failure" : "");
        break;
      }
      case ScriptStep::Kind::Quit:
        // The runner takes the quit road once the script has ended.
        if (!host.quit) return failAt(step, "the runner cannot quit from a script");
        // Returns at once as a success, so afterStep is not called for a quit step.
        host.quit();
        return true;
      case ScriptStep::Kind::Crash:
        if (!host.crash) return failAt(step, "the runner cannot crash");
        host.crash();
        // Reached when the crash callback came back, which counts as the step failing.
        return failAt(step, "the process did not end");
      case ScriptStep::Kind::CrashInCommit:
        if (!host.crashInCommit) return failAt(step, "the runner cannot crash inside a commit");
        // The script goes on from here; the crash comes with a later commit, so steps that cause
        // one should follow.
        host.crashInCommit(step.point);
        break;
      case ScriptStep::Kind::Resume:
        // Optional, unlike away: without the callback the step still passes and plays its one
        // frame.
        if (host.resume) host.resume();
        host.frames(1);
        break;
      case ScriptStep::Kind::Away:
        if (!host.away) return failAt(step, "the runner cannot leave the game");
        host.away(step.seconds);
        host.frames(1);
        break;
      case ScriptStep::Kind::Dump: {
        const std::string tree = engine::ui::DumpUITree();
        std::size_t start = 0;
        // Each line of the tree becomes a note of its own, indented under the step's line.
        while (start < tree.size()) {
          std::size_t end = tree.find('\n', start);
          if (end == std::string::npos) end = tree.size();
          host.note("  " + tree.substr(start, end - start));
          start = end + 1;
        }
        break;
      }
      case ScriptStep::Kind::Expect: {
        const std::string expected =
            step.hasText ? fmt::format("\"{}\" shown reading {}", step.path, engine::ui::QuotedText(step.name)) : fmt::format("\"{}\" shown", step.path);
        // Looks at the present state and plays no frames, so something that takes time to appear
        // needs a wait step before it.
        engine::GameObject* object = engine::ui::FindUIObject(step.path);
        if (!object) return failAt(step, fmt::format("expected {}: nothing is at that path", expected));
        if (!object->activeInHierarchy())
          return failAt(step, fmt::format("expected {}: {} is inactive", expected, object->Path()));
        if (step.hasText) {
          std::string shown;
          if (!ReadLabel(*object, shown))
            return failAt(step, fmt::format("expected {}: {} has no label", expected, object->Path()));
          // The match is exact, including case, blanks and line breaks.
          if (shown != step.name) return failAt(step, fmt::format("expected {}: it reads {}", expected, engine::ui::QuotedText(shown)));
        }
        break;
      }
      case ScriptStep::Kind::ExpectNot: {
        engine::GameObject* object = engine::ui::FindUIObject(step.path);
        // A path where nothing is found also counts as not shown, so a mistyped path passes.
        if (object && object->activeInHierarchy())
          return failAt(step, fmt::format("expected \"{}\" not shown: {} is shown", step.path, object->Path()));
        break;
      }
      case ScriptStep::Kind::ExpectPopup: {
        // Without this callback the step fails, as an open popup cannot be confirmed. The names
        // below go into the message alone.
        if (host.popupOpen && host.popupOpen(step.name)) break;
        std::string open;
        if (host.openPopups)
          for (const std::string& name : host.openPopups()) open += (open.empty() ? "" : ", ") + name;
        return failAt(step, fmt::format("expected the popup \"{}\" open: {}", step.name,
                                        open.empty() ? std::string("no popup is open") : "open are " + open));
      }
    }
    // Reached by steps that succeeded, apart from quit; a failing step has returned before this.
    if (host.afterStep) host.afterStep(step);
  }
  return true;
}

}  // namespace town
