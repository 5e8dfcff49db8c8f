/*
 * Finds fonts by exact path in a catalogue built from the JSON manifest. The first Load parses the
 * manifest, and later calls reuse the result until the resource root changes. The catalogue is
 * held as an engine service, and callers share ownership of the fonts, so one they hold outlives a
 * new parse.
 */
#include "engine/ui/Font.h"

#include <map>

#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace engine::ui {
namespace {

constexpr std::string_view kManifest = "manifests/fonts.json";

struct FontCatalog {
  std::string root;
  bool parsed = false;
  std::map<std::string, std::shared_ptr<const FontAsset>, std::less<>> fonts;

  void Parse(const Resources& resources) {
    fonts.clear();
    root = resources.Root();
    // Set before anything can fail, so a missing or malformed manifest leaves an empty catalogue
    // instead of being read again on every Load.
    parsed = true;
    auto text = resources.LoadText(kManifest);
    if (!text) return;
    std::string err;
    auto doc = json::Document::Parse(*text, &err);
    if (!doc) {
      Debug::LogError(std::string(kManifest) + ": not valid JSON (" + err + ")");
      return;
    }
    json::In rootValue = doc->Root();
    if (!rootValue.IsObject()) {
      Debug::LogError(std::string(kManifest) + ": must be an object of font paths");
      return;
    }
    for (std::size_t i = 0; i < rootValue.Size(); ++i) {
      std::string path(rootValue.KeyAt(i));
      std::string material;
      json::In entry = rootValue.ValueAt(i);
      if (!entry.IsObject() || !entry.Member("material").GetString(material)) {
        Debug::LogError(std::string(kManifest) + ": \"" + path + "\" needs a \"material\" text");
        // A bad entry costs only itself; the remaining fonts still load.
        continue;
      }
      const std::size_t slash = path.find_last_of('/');
      // "Font/Test/EN/Friend Info SDF" gives "Friend Info SDF"; a path without a slash is its own
      // name.
      std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
      fonts.emplace(path, std::make_shared<const FontAsset>(FontAsset{path, std::move(name), std::move(material)}));
    }
  }
};

}  // namespace

std::shared_ptr<const FontAsset> Fonts::Load(std::string_view path) {
  Engine& e = Engine::Get();
  FontCatalog& c = e.Service<FontCatalog>();
  if (!c.parsed || c.root != e.resources.Root()) c.Parse(e.resources);
  auto it = c.fonts.find(path);
  return it == c.fonts.end() ? nullptr : it->second;
}

}  // namespace engine::ui
