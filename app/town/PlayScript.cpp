#include "app/town/PlayScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"

namespace town {
namespace {

// Frames for a popup opened by name to be shown and take presses.
constexpr int kOpenFrames = 10;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The next word and what follows it.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}

bool ReadNumber(std::string_view word, double& out) {
  if (word.empty()) return false;
  const char* first = word.data();
  const char* last = first + word.size();
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

}  // namespace

bool ParseScriptLine(std::string_view raw, int lineNumber, ScriptStep& step, bool& isStep, std::string& error) {
  std::string_view line = Trim(raw);
  isStep = false;
  if (line.empty() || line.front() == '#') return true;
  step = ScriptStep{};
  step.line = lineNumber;
  step.text = std::string(line);
  std::string_view rest = line;
  const std::string_view word = NextWord(rest);
  auto fail = [&](const std::string& why) {
    error = fmt::format("script line {}: {}: \"{}\"", lineNumber, why, line);
    return false;
  };
  if (word == "wait") {
    step.kind = ScriptStep::Kind::Wait;
    if (!ReadNumber(NextWord(rest), step.seconds) || step.seconds < 0 || !rest.empty())
      return fail("wait takes one number of seconds");
  } else if (word == "press") {
    step.kind = ScriptStep::Kind::Press;
    if (rest.empty()) return fail("press takes a control's path");
    step.path = std::string(rest);
  } else if (word == "tap") {
    step.kind = ScriptStep::Kind::Tap;
    double x = 0, y = 0;
    if (!ReadNumber(NextWord(rest), x) || !ReadNumber(NextWord(rest), y) || !rest.empty())
      return fail("tap takes a world point X Y");
    step.x = static_cast<float>(x);
    step.y = static_cast<float>(y);
  } else if (word == "dump") {
    step.kind = ScriptStep::Kind::Dump;
    if (!rest.empty()) return fail("dump takes nothing");
  } else if (word == "open") {
    step.kind = ScriptStep::Kind::Open;
    step.name = std::string(NextWord(rest));
    if (step.name.empty() || !rest.empty()) return fail("open takes one popup name");
  } else if (word == "type") {
    step.kind = ScriptStep::Kind::Type;
    step.name = std::string(NextWord(rest));
    if (step.name.empty() || rest.empty()) return fail("type takes a text and an input field's path");
    step.path = std::string(rest);
  } else if (word == "copy") {
    step.kind = ScriptStep::Kind::Copy;
    const std::size_t arrow = rest.find(" -> ");
    if (arrow == std::string_view::npos) return fail("copy takes a label's path, \" -> \" and an input field's path");
    step.name = std::string(Trim(rest.substr(0, arrow)));
    step.path = std::string(Trim(rest.substr(arrow + 4)));
    if (step.name.empty() || step.path.empty()) return fail("copy takes a label's path, \" -> \" and an input field's path");
  } else if (word == "resume") {
    step.kind = ScriptStep::Kind::Resume;
    if (!rest.empty()) return fail("resume takes nothing");
  } else {
    return fail(fmt::format("unknown step \"{}\"", word));
  }
  isStep = true;
  return true;
}

bool PlayScript::Load(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("the script {} cannot be read", file);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  LoadText(text.str());
  return true;
}

void PlayScript::LoadText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool PlayScript::Run(const ScriptHost& host, std::string& error) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    ScriptStep step;
    bool isStep = false;
    if (!ParseScriptLine(lines_[i], static_cast<int>(i + 1), step, isStep, error)) return false;
    if (!isStep) continue;
    host.note(fmt::format("script line {}: {}", step.line, step.text));
    switch (step.kind) {
      case ScriptStep::Kind::Wait:
        host.play(step.seconds);
        break;
      case ScriptStep::Kind::Press: {
        const engine::ui::PressResult pressed = engine::ui::Press(step.path);
        if (!pressed) {
          error = fmt::format("script line {}: \"{}\" cannot be pressed: {}", step.line, step.path, pressed.Describe());
          return false;
        }
        // The click's effects show in the next frame.
        host.frames(1);
        break;
      }
      case ScriptStep::Kind::Tap: {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
          error = fmt::format("script line {}: no main camera to tap through", step.line);
          return false;
        }
        const engine::Vector3 screen = camera->WorldToScreenPoint({step.x, step.y, 0});
        engine::TouchInjector::Tap({screen.x, screen.y});
        // Down and up take a frame each; the tap's effects show in the frame after.
        host.frames(3);
        break;
      }
      case ScriptStep::Kind::Open:
        if (!host.open || !host.open(step.name)) {
          error = fmt::format("script line {}: no popup \"{}\" can open", step.line, step.name);
          return false;
        }
        // The popup's show takes a few frames.
        host.frames(kOpenFrames);
        break;
      case ScriptStep::Kind::Type:
      case ScriptStep::Kind::Copy: {
        std::string text = step.name;
        if (step.kind == ScriptStep::Kind::Copy) {
          engine::GameObject* from = engine::ui::FindUIObject(step.name);
          engine::ui::Text* label = from ? from->GetComponent<engine::ui::Text>() : nullptr;
          if (!label) {
            error = fmt::format("script line {}: no label at \"{}\"", step.line, step.name);
            return false;
          }
          text = label->text();
        }
        engine::GameObject* to = engine::ui::FindUIObject(step.path);
        engine::ui::InputField* field = to ? to->GetComponent<engine::ui::InputField>() : nullptr;
        if (!field || !to->activeInHierarchy()) {
          error = fmt::format("script line {}: no shown input field at \"{}\"", step.line, step.path);
          return false;
        }
        field->SetText(text);
        host.frames(1);
        break;
      }
      case ScriptStep::Kind::Resume:
        if (host.resume) host.resume();
        host.frames(1);
        break;
      case ScriptStep::Kind::Dump: {
        const std::string tree = engine::ui::DumpUITree();
        std::size_t start = 0;
        while (start < tree.size()) {
          std::size_t end = tree.find('\n', start);
          if (end == std::string::npos) end = tree.size();
          host.note("  " + tree.substr(start, end - start));
          start = end + 1;
        }
        break;
      }
    }
  }
  return true;
}

}  // namespace town
