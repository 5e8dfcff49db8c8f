#pragma once
// The names a scene or template file gives: popup names (a component field whose name holds
// "popupName"), sprite names (a field whose name holds "sprite", a text or a list of texts, also
// inside nested values) and text codes (the `_codeName` of a GetTextFromCodeName). Each comes with
// its place: "scenes/Main.json: Canvas - Main/UI_Menu UI_Menu._popupName".
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

struct NamedAt {
  std::string name;
  std::string where;
};

struct LayoutNames {
  std::vector<NamedAt> popups;
  std::vector<NamedAt> sprites;
  std::vector<NamedAt> texts;
};

// Reads a scene file ({"objects": [...]}) or a template file (one object); false with a message when
// the text is no such file.
bool ScanLayout(std::string_view text, const std::string& label, LayoutNames& out, std::string* error = nullptr);

// Sprite names by atlas path, from the text of manifests/atlases.json.
using Atlases = std::map<std::string, std::set<std::string>>;
bool ReadAtlases(std::string_view text, Atlases& out);
// Whether an atlas holds the sprite: "<atlas path>/<name>" in that atlas, a plain name in any.
bool HasSprite(const Atlases& atlases, std::string_view sprite, std::string_view atlas = {});

// Texts by code, from the text of a locale file; a code written twice (the later text wins when the
// game reads it) is added to `repeated` when given.
bool ReadTexts(std::string_view text, std::map<std::string, std::string>& out,
               std::vector<std::string>* repeated = nullptr);

}  // namespace content_check
