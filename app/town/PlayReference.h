#pragma once
// The runner's reference, written once: its options and the script's steps, a table each. The
// script parser finds its steps here, `town play --help` prints both tables, and README.md's two
// tables mirror them (a test compares them).
#include <span>
#include <string>
#include <string_view>

#include "app/town/PlayScript.h"

namespace town {

struct PlayOptionEntry {
  std::string_view option;    // "--seconds"
  std::string_view argument;  // "N", or empty
  std::string_view does;
};

struct ScriptStepEntry {
  std::string_view keyword;    // "wait"
  ScriptStep::Kind kind;
  std::string_view arguments;  // "S", or empty
  std::string_view does;
};

std::span<const PlayOptionEntry> OptionTable();
std::span<const ScriptStepEntry> StepTable();
// The step a line's first word names; null for none.
const ScriptStepEntry* FindScriptStep(std::string_view keyword);

// "usage: town play ..." and its line break.
std::string PlayUsage();
// What `town play --help` prints: the usage, then both tables as aligned text.
std::string PlayHelp();
// The tables as README.md holds them: a header row, its rule and a row per option or step.
std::string OptionsMarkdown();
std::string StepsMarkdown();

}  // namespace town
