/*
 * Walks parsed layout JSON to collect the names it mentions, and reads the sprite atlases and
 * locale texts such names can be looked up in. ScanLayout hands the top objects to a Scanner,
 * which goes depth first through components and children and builds each place from the path on
 * the way down. The readers add to their output without clearing it, so several files can be
 * gathered into one container. When they return false, nothing has been added yet.
 */
#include "content/LayoutScan.h"

#include <cctype>
#include <set>

#include "engine/json/Json.h"

namespace content_check {
namespace {

// Lowers only the ASCII letters A to Z, so the result does not depend on the locale and the bytes
// of UTF-8 text pass through unchanged.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool Blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

class Scanner {
 public:
  // Both arguments are kept as references, so they must outlive the scanner; ScanLayout uses one
  // only within its own call.
  Scanner(const std::string& label, LayoutNames& out) : label_(label), out_(out) {}

  void Object(engine::json::In object, const std::string& parentPath) {
    if (!object.IsObject()) return;
    std::string name = "GameObject";
    // A name that is a text wins, even an empty one; then the template path is tried, and
    // "GameObject" stays when neither is a text.
    if (engine::json::In n = object.Member("name"); n.IsString()) {
      name = std::string(n.StringView());
    } else if (engine::json::In t = object.Member("template"); t.IsString()) {
      const std::string_view path = t.StringView();
      // "Prefabs/UI/Btn_Close" gives "Btn_Close". Without a slash rfind gives npos, and npos + 1
      // wraps to 0, so the whole text is kept.
      name = std::string(path.substr(path.rfind('/') + 1));
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    engine::json::In components = object.Member("components");
    for (std::size_t i = 0; components.IsArray() && i < components.Size(); ++i) {
      engine::json::In component = components.At(i);
      const std::string type(component.Member("type").StringView());
      engine::json::In fields = component.Member("fields");
      for (std::size_t f = 0; fields.IsObject() && f < fields.Size(); ++f)
        Field(path + " " + type + ".", type, fields.KeyAt(f), fields.ValueAt(f));
    }
    engine::json::In children = object.Member("children");
    for (std::size_t i = 0; children.IsArray() && i < children.Size(); ++i) Object(children.At(i), path);
  }

 private:
  // Calls itself for nested values with the component's type unchanged. List elements keep the key
  // of their list, so three texts under one key give three entries with the same place.
  void Field(const std::string& at, const std::string& type, std::string_view key, engine::json::In value) {
    const std::string where = label_ + ": " + at + std::string(key);
    const std::string lower = Lower(key);
    if (value.IsString()) {
      const std::string text(value.StringView());
      if (Blank(text)) return;
      // The key is compared in lower case and by part, so "_popupName" and "closePopupName" both
      // match. The tests are independent: a key that holds both words is recorded in both lists.
      if (lower.find("popupname") != std::string::npos) out_.popups.push_back({text, where});
      if (lower.find("sprite") != std::string::npos) out_.sprites.push_back({text, where});
      if (type == "GetTextFromCodeName" && key == "_codeName") out_.texts.push_back({text, where});
    } else if (value.IsArray()) {
      for (std::size_t i = 0; i < value.Size(); ++i) Field(at, type, key, value.At(i));
    } else if (value.IsObject() && value.Member("ref").Missing()) {
      // Reached only by objects without a "ref" member; one that has it is not entered. The key
      // joins the place with a dot, so "sprite" inside "_icon" ends as "_icon.sprite".
      for (std::size_t i = 0; i < value.Size(); ++i)
        Field(at + std::string(key) + ".", type, value.KeyAt(i), value.ValueAt(i));
    }
  }

  const std::string& label_;
  LayoutNames& out_;
};

}  // namespace

bool ScanLayout(std::string_view text, const std::string& label, LayoutNames& out, std::string* error) {
  std::optional<engine::json::Document> doc = engine::json::Document::Parse(text, error);
  if (!doc) return false;
  engine::json::In root = doc->Root();
  if (!root.IsObject()) {
    if (error) *error = "not an object";
    return false;
  }
  Scanner scanner(label, out);
  // A root without an "objects" array is itself scanned as the single object of a template. The
  // empty parent path makes the object's own name the start of its places.
  if (engine::json::In objects = root.Member("objects"); objects.IsArray()) {
    for (std::size_t i = 0; i < objects.Size(); ++i) scanner.Object(objects.At(i), "");
  } else {
    scanner.Object(root, "");
  }
  return true;
}

bool ReadAtlases(std::string_view text, Atlases& out) {
  std::optional<engine::json::Document> doc = engine::json::Document::Parse(text);
  if (!doc || !doc->Root().IsObject()) return false;
  engine::json::In root = doc->Root();
  for (std::size_t i = 0; i < root.Size(); ++i) {
    // The entry is made even when its value is no list, so the atlas is then known but holds no
    // sprite. A path already in the map gets the new names added.
    std::set<std::string>& names = out[std::string(root.KeyAt(i))];
    engine::json::In list = root.ValueAt(i);
    for (std::size_t s = 0; list.IsArray() && s < list.Size(); ++s) names.insert(std::string(list.At(s).StringView()));
  }
  return true;
}

bool HasSprite(const Atlases& atlases, std::string_view sprite, std::string_view atlas) {
  if (atlas.empty()) {
    if (const std::size_t slash = sprite.rfind('/'); slash != std::string_view::npos) {
      // "UI/Icons/Coin" gives atlas "UI/Icons" and sprite "Coin". The atlas is cut first because
      // the next line shortens the view it is cut from. For "/Coin" the atlas stays empty and all
      // atlases are searched.
      atlas = sprite.substr(0, slash);
      sprite = sprite.substr(slash + 1);
    }
  }
  if (!atlas.empty()) {
    const auto it = atlases.find(std::string(atlas));
    return it != atlases.end() && it->second.count(std::string(sprite));
  }
  for (const auto& [path, names] : atlases)
    if (names.count(std::string(sprite))) return true;
  return false;
}

namespace {

// The keys of the outermost object as written, repeats kept (a parsed document keeps one of each).
std::vector<std::string> WrittenTopKeys(std::string_view text) {
  std::vector<std::string> keys;
  // Brackets inside strings do not reach this count, since the quote branch consumes each string
  // whole. ReadTexts calls this only after the text has parsed.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '"') {
      std::string value;
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        // Stepping over the backslash keeps an escaped quote from ending the string early.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
      }
      // Here i stands on the closing quote. A colon as the next character that is not a space
      // marks the string as a key, and depth 1 as a key of the outermost object.
      std::size_t next = i + 1;
      while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
      if (depth == 1 && next < text.size() && text[next] == ':') keys.push_back(std::move(value));
    }
  }
  return keys;
}

}  // namespace

bool ReadTexts(std::string_view text, std::map<std::string, std::string>& out, std::vector<std::string>* repeated) {
  std::optional<engine::json::Document> doc = engine::json::Document::Parse(text);
  if (!doc || !doc->Root().IsObject()) return false;
  engine::json::In root = doc->Root();
  for (std::size_t i = 0; i < root.Size(); ++i) out[std::string(root.KeyAt(i))] = std::string(root.ValueAt(i).StringView());
  if (repeated) {
    // Starts empty for each call, so only repeats within one text count. A code written three
    // times is added twice.
    std::set<std::string> seen;
    for (std::string& code : WrittenTopKeys(text))
      if (!seen.insert(code).second) repeated->push_back(std::move(code));
  }
  return true;
}

}  // namespace content_check
