#pragma once
// Names the game's own code gives as literals, read from its sources (the subsystem folders, not
// the engine, which knows no game names): the popups it opens by name, the popups it registers,
// the text codes it reads, and the scene objects it looks up by name.
//
// Reading the sources is how the check sees what the code asks of the content: a name written in
// code is as much a dangling name as one in a scene file. Only literal arguments are read; names
// built at run time are covered by the run-time half of the check (the texts and sprites asked for
// while every scene and popup is shown).
#include <string>
#include <vector>

#include "content/LayoutScan.h"

namespace content_check {

struct SourceNames {
  std::vector<NamedAt> openedPopups;      // ShowPopup("X"), ShowPopup<T>("X"), GetPopup("X", ...)
  std::vector<NamedAt> registeredPopups;  // RegisterFactory("Popup_X", ...): X
  std::vector<NamedAt> texts;             // ReadText("X") and ReadText("X", labels...)
  std::vector<NamedAt> lookups;           // FindGlobal("X"), FindNamedInLoadedScenes("X"), FindParent("X")
  std::vector<NamedAt> lookupConstants;   // FindGlobal(kX) or FindGlobal(Owner::kX): the constant's name
  std::vector<NamedAt> computedLookups;   // FindGlobal(expression): the expression
  std::vector<NamedAt> poolParents;       // the parent names PoolManager's GetObject and GetFiltered take
  // Constants defined as text: kX = "value" (name to value; a name defined twice keeps the first).
  std::vector<std::pair<std::string, std::string>> constants;
};

// The game's subsystem folders, below the source root.
const std::vector<std::string>& GameFolders();

// Scans one source text (label: its path, for the places).
void ScanSource(const std::string& text, const std::string& label, SourceNames& out);
// Scans every .cpp and .h file of the game folders below root; false when none is found.
bool ScanSources(const std::string& root, SourceNames& out);

}  // namespace content_check
