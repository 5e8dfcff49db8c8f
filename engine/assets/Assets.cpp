/*
 * Turns the JSON manifests of a content root into tables of read-only assets and answers loads by
 * looking paths up in them. Such a load goes through CurrentCatalog, which parses all the
 * manifests if that has not happened yet or the root has changed, and then Find copies out the
 * shared pointer. Parsing is tolerant: a bad entry is dropped while its neighbours still load.
 * Templates and data files bypass the catalog and go to the host's template registry and
 * resources.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <map>

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneFile.h"

namespace engine {

// ---- Asset types

SpriteAtlas::SpriteAtlas(std::string path, const std::vector<std::string>& spriteNames,
                         const std::map<std::string, SpriteShape, std::less<>>& shapes)
    : path_(std::move(path)) {
  for (const auto& n : spriteNames) {
    if (byName_.count(n)) continue;
    SpriteShape shape;
    if (auto it = shapes.find(n); it != shapes.end()) shape = it->second;
    // The list and the name index share this one object, so a sprite found by name is the same as
    // the one in sprites(), which keeps the order of the names.
    auto sprite = std::make_shared<const Sprite>(Sprite{n, path_, shape.size, shape.pivot});
    sprites_.push_back(sprite);
    byName_.emplace(n, sprite);
  }
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// The result points into the animations vector, so it is valid only while the asset lives; the
// caller should hold the shared pointer.
const SkeletonAnimation* SkeletonDataAsset::FindAnimation(std::string_view name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonSlotData::HasAttachment(std::string_view attachment) const {
  for (const auto& a : attachments)
    if (a == attachment) return true;
  return false;
}

const SkeletonSlotData* SkeletonDataAsset::FindSlot(std::string_view name) const {
  for (const auto& s : slots)
    if (s.name == name) return &s;
  return nullptr;
}

bool SkeletonDataAsset::HasSkin(std::string_view skin) const {
  for (const auto& s : skins)
    if (s == skin) return true;
  return false;
}

namespace {

// For "Tiles/Grass" the slash is at 4 + 1 = 5, so the text from 6 on, "Grass", is returned; a path
// without a slash is returned whole.
std::string LastSegment(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// std::less<> lets Find search with a string_view without building a string first.
template <class T>
using Table = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

// The manifests of one content root, parsed on first use.
struct Catalog {
  // The root these tables were read from; CurrentCatalog compares it with the host's to notice a
  // change.
  std::string root;
  bool parsed = false;
  Table<SpriteAtlas> atlases;
  Table<AudioClip> clips;
  Table<SkeletonDataAsset> skeletons;
  Table<TileBase> tiles;
  Table<Material> materials;

  // Starts from an empty catalog so nothing of the previous root remains. The parsed flag is set
  // whatever the manifests contain, so a broken file is reported once per parse and not again on
  // each load.
  void Parse(const Resources& resources) {
    *this = Catalog{};
    root = resources.Root();
    parsed = true;
    ParseAtlases(resources);
    ParseSounds(resources);
    ParseSkeletons(resources);
    ParseNames(resources, "manifests/tiles.json", tiles);
    ParseNames(resources, "manifests/materials.json", materials);
  }

  static void Error(std::string_view file, std::string_view message) {
    Debug::LogError(std::string(file) + ": " + std::string(message));
  }

  // A manifest's root value of the wanted form; a missing file is an empty manifest.
  static std::optional<json::Document> Open(const Resources& resources, std::string_view file) {
    auto text = resources.LoadText(file);
    // A missing file ends here without a log, while malformed JSON is logged below; callers see no
    // document in both cases and leave their table empty.
    if (!text) return std::nullopt;
    std::string err;
    auto doc = json::Document::Parse(*text, &err);
    if (!doc) Error(file, "not valid JSON (" + err + ")");
    return doc;
  }

  using Shapes = std::map<std::string, std::map<std::string, SpriteShape, std::less<>>, std::less<>>;

  // {"<atlas path>": {"<sprite>": {"size": [w, h], "pivot": [x, y]}}}; pivot may be left out.
  static Shapes ParseSpriteShapes(const Resources& resources) {
    constexpr std::string_view kFile = "manifests/sprite_sizes.json";
    Shapes shapes;
    auto doc = Open(resources, kFile);
    if (!doc) return shapes;
    json::In root = doc->Root();
    if (!root.IsObject()) {
      Error(kFile, "must be an object of atlas paths");
      return shapes;
    }
    // Reads exactly two numbers and writes the output only when both are valid, so a failed read
    // leaves the defaults in place.
    auto pair = [](json::In in, Vector2& out) {
      double x, y;
      if (!in.IsArray() || in.Size() != 2 || !in.At(0).GetDouble(x) || !in.At(1).GetDouble(y)) return false;
      out = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    };
    for (std::size_t i = 0; i < root.Size(); ++i) {
      std::string atlas(root.KeyAt(i));
      json::In sprites = root.ValueAt(i);
      if (!sprites.IsObject()) {
        Error(kFile, "\"" + atlas + "\" must be an object of sprite names");
        continue;
      }
      for (std::size_t k = 0; k < sprites.Size(); ++k) {
        std::string sprite(sprites.KeyAt(k));
        json::In entry = sprites.ValueAt(k);
        SpriteShape shape;
        // An entry that is not an object has no members to ask for, so the entry itself fills in
        // here; the check below rejects it before pivot is looked at.
        json::In pivot = entry.IsObject() ? entry.Member("pivot") : entry;
        // The size is required. A missing pivot keeps the default centre, but a malformed one
        // rejects the whole entry, its size included, and the sprite falls back to 1 x 1.
        if (!entry.IsObject() || !pair(entry.Member("size"), shape.size) ||
            (!pivot.Missing() && !pair(pivot, shape.pivot))) {
          Error(kFile, "\"" + atlas + "/" + sprite + "\" must be {\"size\": [w, h], \"pivot\": [x, y]}");
          continue;
        }
        shapes[atlas][sprite] = shape;
      }
    }
    return shapes;
  }

  void ParseAtlases(const Resources& resources) {
    constexpr std::string_view kFile = "manifests/atlases.json";
    // Shapes have to be read before the atlases, because sprites are const and get their size and
    // pivot when the atlas is built.
    const Shapes shapes = ParseSpriteShapes(resources);
    auto doc = Open(resources, kFile);
    if (!doc) return;
    json::In root = doc->Root();
    if (!root.IsObject()) return Error(kFile, "must be an object of atlas paths");
    for (std::size_t i = 0; i < root.Size(); ++i) {
      std::string path(root.KeyAt(i));
      json::In list = root.ValueAt(i);
      if (!list.IsArray()) {
        Error(kFile, "\"" + path + "\" must list sprite names");
        continue;
      }
      std::vector<std::string> names;
      for (std::size_t k = 0; k < list.Size(); ++k) {
        // Only the bad name is left out; the atlas is still created from the others.
        if (list.At(k).IsString()) names.emplace_back(list.At(k).StringView());
        else Error(kFile, "\"" + path + "\": sprite " + std::to_string(k) + " must be a text");
      }
      auto shape = shapes.find(path);
      // Shapes are matched by atlas path first and then by sprite name, so sprites with the same
      // name in two atlases can differ in size.
      atlases.emplace(path, shape == shapes.end() ? std::make_shared<const SpriteAtlas>(path, names)
                                                  : std::make_shared<const SpriteAtlas>(path, names, shape->second));
    }
  }

  void ParseSounds(const Resources& resources) {
    constexpr std::string_view kFile = "manifests/sounds.json";
    auto doc = Open(resources, kFile);
    if (!doc) return;
    json::In root = doc->Root();
    if (!root.IsObject()) return Error(kFile, "must be an object of clip paths");
    for (std::size_t i = 0; i < root.Size(); ++i) {
      std::string path(root.KeyAt(i));
      double length = 0;
      // Zero is accepted as a length; a negative one is an error and the clip is not added.
      if (!root.ValueAt(i).IsNumber() || !root.ValueAt(i).GetDouble(length) || length < 0) {
        Error(kFile, "\"" + path + "\" must be a length in seconds");
        continue;
      }
      clips.emplace(path, std::make_shared<const AudioClip>(AudioClip{LastSegment(path), static_cast<float>(length)}));
    }
  }

  void ParseSkeletons(const Resources& resources) {
    constexpr std::string_view kFile = "manifests/skeletons.json";
    auto doc = Open(resources, kFile);
    if (!doc) return;
    json::In root = doc->Root();
    if (!root.IsObject()) return Error(kFile, "must be an object of skeleton paths");
    for (std::size_t i = 0; i < root.Size(); ++i) {
      std::string path(root.KeyAt(i));
      json::In entry = root.ValueAt(i);
      if (!entry.IsObject()) {
        Error(kFile, "\"" + path + "\" must be an object");
        continue;
      }
      // Filled in while still mutable, then stored in the table as a pointer to const.
      auto skeleton = std::make_shared<SkeletonDataAsset>();
      skeleton->path = path;
      json::In anims = entry.Member("animations");
      // An absent member is fine. One of the wrong form is logged and its loop is skipped, but the
      // skeleton is still added with whatever else it has.
      if (!anims.Missing() && !anims.IsObject()) Error(kFile, "\"" + path + "\": \"animations\" must be an object");
      for (std::size_t k = 0; anims.IsObject() && k < anims.Size(); ++k) {
        const std::string name(anims.KeyAt(k));
        json::In value = anims.ValueAt(k);
        json::In events;
        // An animation has two forms: a bare duration such as "run": 0.8, or an object such as
        // {"duration": 0.8, "events": [...]}. For an object, value is redirected to the duration
        // so one check serves both.
        if (value.IsObject()) {
          events = value.Member("events");
          value = value.Member("duration");
        }
        double d = 0;
        if (!value.IsNumber() || !value.GetDouble(d) || d < 0) {
          Error(kFile, "\"" + path + "\": animation \"" + name + "\" needs a duration");
          continue;
        }
        SkeletonAnimation animation{name, static_cast<float>(d), {}};
        for (std::size_t e = 0; events.IsArray() && e < events.Size(); ++e) {
          json::In key = events.At(e);
          double t = 0;
          if (key.IsObject() && key.Member("name").IsString() && key.Member("time").GetDouble(t) && t >= 0)
            animation.events.push_back({std::string(key.Member("name").StringView()), static_cast<float>(t)});
          else
            Error(kFile, "\"" + path + "\": animation \"" + name + "\": event " + std::to_string(e) +
                             " needs a name and a time");
        }
        // Keeps the promised time order even when the manifest does not. The sort is stable, so
        // events at 0.5, 0.2, 0.5 become 0.2 and then the two at 0.5 in their manifest order.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEventKey& a, const SkeletonEventKey& b) { return a.time < b.time; });
        skeleton->animations.push_back(std::move(animation));
      }
      json::In slots = entry.Member("slots");
      if (!slots.Missing() && !slots.IsObject()) Error(kFile, "\"" + path + "\": \"slots\" must be an object");
      for (std::size_t k = 0; slots.IsObject() && k < slots.Size(); ++k) {
        SkeletonSlotData slot;
        slot.name = std::string(slots.KeyAt(k));
        json::In value = slots.ValueAt(k);
        // A slot is either a bare list of attachments, which leaves the setup attachment empty, or
        // an object with "setup" and "attachments". The setup text must be read before value is
        // redirected to the list.
        if (value.IsObject()) {
          slot.setupAttachment = std::string(value.Member("setup").StringView());
          value = value.Member("attachments");
        }
        // Entries that are not text are passed over without a log, unlike those in skins.
        for (std::size_t a = 0; value.IsArray() && a < value.Size(); ++a)
          if (value.At(a).IsString()) slot.attachments.emplace_back(value.At(a).StringView());
        skeleton->slots.push_back(std::move(slot));
      }
      json::In skins = entry.Member("skins");
      if (!skins.Missing() && !skins.IsArray()) Error(kFile, "\"" + path + "\": \"skins\" must be an array");
      for (std::size_t k = 0; skins.IsArray() && k < skins.Size(); ++k) {
        // A bad skin is logged by its index and the remaining ones are kept.
        if (skins.At(k).IsString()) skeleton->skins.emplace_back(skins.At(k).StringView());
        else Error(kFile, "\"" + path + "\": skin " + std::to_string(k) + " must be a text");
      }
      skeletons.emplace(path, std::move(skeleton));
    }
  }

  template <class T>
  static void ParseNames(const Resources& resources, std::string_view file, Table<T>& out) {
    auto doc = Open(resources, file);
    if (!doc) return;
    json::In root = doc->Root();
    if (!root.IsArray()) return Error(file, "must be an array of paths");
    for (std::size_t i = 0; i < root.Size(); ++i) {
      if (!root.At(i).IsString()) {
        Error(file, "entry " + std::to_string(i) + " must be a text");
        continue;
      }
      std::string path(root.At(i).StringView());
      // The braces fill T by position, so a type used here must declare its name first and its
      // path second.
      out.emplace(path, std::make_shared<const T>(T{LastSegment(path), path}));
    }
  }
};

// Each load of a catalog asset passes through here, so a changed content root takes effect on the
// next one. Parsing again replaces the tables, but assets already handed out live on through their
// shared pointers.
Catalog& CurrentCatalog() {
  Engine& e = Engine::Get();
  Catalog& c = e.Service<Catalog>();
  if (!c.parsed || c.root != e.resources.Root()) c.Parse(e.resources);
  return c;
}

// Returns a copy of the shared pointer, not a reference into the table, so the result outlasts a
// later parse.
template <class T>
std::shared_ptr<const T> Find(const Table<T>& table, std::string_view path) {
  auto it = table.find(path);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace

namespace assets_detail {

std::shared_ptr<const SpriteAtlas> LoadSpriteAtlas(std::string_view path) { return Find(CurrentCatalog().atlases, path); }
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path) { return Find(CurrentCatalog().clips, path); }
std::shared_ptr<const SkeletonDataAsset> LoadSkeleton(std::string_view path) {
  return Find(CurrentCatalog().skeletons, path);
}
std::shared_ptr<const TileBase> LoadTile(std::string_view path) { return Find(CurrentCatalog().tiles, path); }
std::shared_ptr<const Material> LoadMaterial(std::string_view path) { return Find(CurrentCatalog().materials, path); }
std::shared_ptr<const TemplateAsset> LoadTemplate(std::string_view path) { return Engine::Get().templates.Load(path); }

// Asks the resources on each call; the catalog keeps no data assets.
std::optional<std::string> LoadDataText(std::string_view path) {
  return Engine::Get().resources.LoadText(Assets::DataFile(path));
}

// Names the content file and not the asset path, so the log points at the file to correct.
void ReportDataError(std::string_view path, std::string_view message) {
  Debug::LogError(Assets::DataFile(path) + ": " + std::string(message));
}

}  // namespace assets_detail

std::string Assets::DataFile(std::string_view path) {
  constexpr std::string_view kFolder = "ScriptableObject/";
  // Only one leading folder is removed: "ScriptableObject/Items/Sword" gives
  // "scriptable/Items/Sword.json". A path shorter than the prefix simply does not match, as substr
  // stops at its end.
  if (path.substr(0, kFolder.size()) == kFolder) path.remove_prefix(kFolder.size());
  return "scriptable/" + std::string(path) + ".json";
}

}  // namespace engine
