/*
 * Turns JSON text into detached object trees and copies live ones. Both jobs take two passes:
 * objects and components are made first while field data is set aside, then the fields are read
 * once the tree stands, so a reference may point to an object that comes later. A ReadContext
 * decides what a path means: FileContext for scenes and templates, CloneContext for live copies.
 * Templates hands out cached assets whose Build runs a factory or parses a layout, and BuildNode
 * goes back to it for nested templates. The Instantiate overloads attach the finished tree last.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/HandleJson.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Field data of one built component, held back until the objects it may refer to exist. BuildScene
// and BuildObject keep the parsed document in scope until ApplyFields has gone through the list.
struct PendingFields {
  Component* component;
  const ComponentRegistry::Entry* entry;
  json::In fields;
  std::string where;  // object path and component type, for errors
};

// Resolves references inside one file: scene paths start at a root name; template paths are
// relative to the template's root ("" or "." is the root itself).
class FileContext : public json::ReadContext {
 public:
  // Not owned. The list is complete only when ApplyFields runs, so paths must not be resolved
  // while nodes are still being built.
  std::vector<GameObject*> roots;
  bool relativeToRoot = false;

  GameObject* ResolveObject(std::string_view path) override {
    if (relativeToRoot) {
      if (roots.empty()) return nullptr;
      if (path.empty() || path == ".") return roots.front();
      // The path below the root is tried first. With a root "Guest", the path "Guest/Body" means a
      // child "Guest" holding "Body" if there is one; otherwise the first segment is taken as the
      // root's own name and "Body" is looked up.
      if (GameObject* g = roots.front()->Find(path)) return g;
      // A path that names the root first works too.
      const std::size_t slash = path.find('/');
      if (path.substr(0, slash) == roots.front()->name())
        return slash == std::string_view::npos ? roots.front() : roots.front()->Find(path.substr(slash + 1));
      return nullptr;
    }
    const std::size_t slash = path.find('/');
    // Root names may repeat. A bare name gives the first such root, but a longer path goes on to
    // the next root of that name when the rest is not found below this one.
    for (GameObject* r : roots) {
      if (r->name() != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return r;
      if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
  }
};

class Builder {
 public:
  explicit Builder(std::string_view label) : label_(label) {}

  void Error(const std::string& where, const std::string& message) {
    Debug::LogError(label_ + ": " + (where.empty() ? "" : where + ": ") + message);
  }

  // Leaves v untouched unless the whole array reads well. The third number is optional: [3, 1]
  // becomes (3, 1, 0).
  static bool ReadVector(json::In in, Vector3& v) {
    if (!in.IsArray() || in.Size() < 2 || in.Size() > 3) return false;
    double x, y, z = 0;
    if (!in.At(0).GetDouble(x) || !in.At(1).GetDouble(y)) return false;
    if (in.Size() == 3 && !in.At(2).GetDouble(z)) return false;
    v = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    return true;
  }

  // Common object members; returns false for an unknown member name.
  void ApplyObjectMembers(json::In node, GameObject& go, const std::string& where, bool isTemplateUse) {
    // Must also list the members handled in BuildNode ("components", "children", "template"), or
    // they would be reported as unknown here. A new member needs an entry here as well as a branch
    // below.
    static const char* kKnown[] = {"name", "active", "position", "scale", "rotation", "layer",
                                   "tag", "components", "children", "template"};
    for (std::size_t i = 0; i < node.Size(); ++i) {
      std::string_view key = node.KeyAt(i);
      json::In v = node.ValueAt(i);
      bool known = false;
      for (const char* k : kKnown)
        if (key == k) known = true;
      if (!known) {
        Error(where, "unknown member \"" + std::string(key) + "\"");
        continue;
      }
      if (key == "name") {
        std::string n;
        if (v.GetString(n)) go.SetName(n);
        else Error(where, "\"name\" must be a text");
      } else if (key == "active") {
        bool b;
        if (v.GetBool(b)) go.SetActive(b);
        else Error(where, "\"active\" must be a boolean");
      } else if (key == "position" || key == "scale" || key == "rotation") {
        Vector3 vec;
        if (!ReadVector(v, vec)) {
          Error(where, "\"" + std::string(key) + "\" must be [x, y] or [x, y, z]");
          // A bad value costs just that member; the object keeps what it had and the loop goes on.
          continue;
        }
        if (key == "position") go.transform().SetLocalPosition(vec);
        else if (key == "scale") go.transform().SetLocalScale(vec);
        else go.transform().SetLocalEulerAngles(vec);
      } else if (key == "layer") {
        int64_t l;
        if (v.GetInt64(l)) go.SetLayer(static_cast<int>(l));
        else Error(where, "\"layer\" must be an integer");
      } else if (key == "tag") {
        std::string t;
        if (v.GetString(t)) go.SetTag(t);
        else Error(where, "\"tag\" must be a text");
      } else if (key == "components" && isTemplateUse) {
        Error(where, "a template use cannot list components");
      }
    }
  }

  // Builds one node and, by recursion, its children; null means the node was dropped along with
  // the children listed in it. Component fields are not read here but added to pending, which the
  // whole recursion shares.
  std::unique_ptr<GameObject> BuildNode(json::In node, const std::string& parentPath, FileContext& ctx,
                                        std::vector<PendingFields>& pending, std::vector<json::Document>& keep) {
    if (!node.IsObject()) {
      Error(parentPath, "an object entry must be a JSON object");
      return nullptr;
    }
    std::string name = "GameObject";
    // For a template use this name serves the error path alone: the built tree keeps the
    // template's own name unless the node has a "name" member.
    node.Member("name").GetString(name);
    const std::string where = parentPath.empty() ? name : parentPath + "/" + name;

    std::unique_ptr<GameObject> go;
    json::In tmpl = node.Member("template");
    if (!tmpl.Missing()) {
      std::string path;
      if (!tmpl.GetString(path)) {
        Error(where, "\"template\" must be a text");
        return nullptr;
      }
      auto asset = Engine::Get().templates.Load(path);
      if (!asset) {
        Error(where, "missing template \"" + path + "\"");
        return nullptr;
      }
      // A layout template reads its own fields inside Build, against its own root. Its references
      // therefore never see this file's objects, and nothing of it enters pending.
      go = asset->Build();
      if (!go) return nullptr;
      // Comes after the build so that the members given here override the template's values; those
      // left out keep them.
      ApplyObjectMembers(node, *go, where, true);
      (void)keep;
    } else {
      go = GameObject::CreateDetached(name);
      ApplyObjectMembers(node, *go, where, false);
      json::In comps = node.Member("components");
      if (!comps.Missing() && !comps.IsArray()) Error(where, "\"components\" must be an array");
      for (std::size_t i = 0; i < comps.Size(); ++i) {
        json::In c = comps.At(i);
        std::string type;
        if (!c.Member("type").GetString(type)) {
          Error(where, "component " + std::to_string(i) + " has no \"type\"");
          // A faulty component entry is skipped alone; the rest of the list is still added.
          continue;
        }
        const auto* entry = ComponentRegistry::Find(type);
        if (!entry) {
          Error(where, "unknown component type \"" + type + "\"");
          continue;
        }
        for (std::size_t k = 0; k < c.Size(); ++k) {
          auto key = c.KeyAt(k);
          if (key != "type" && key != "fields" && key != "enabled")
            Error(where + ": " + type, "unknown member \"" + std::string(key) + "\"");
        }
        Component* comp = go->AddComponent(entry->make());
        bool enabled = true;
        if (c.Member("enabled").GetBool(enabled)) comp->SetEnabled(enabled);
        json::In fields = c.Member("fields");
        if (!fields.Missing()) {
          // An empty "fields" object is accepted even for a component type that has no field
          // reader.
          if (!entry->readFields && fields.Size() > 0) Error(where + ": " + type, "this component has no fields");
          else if (entry->readFields) pending.push_back({comp, entry, fields, where + ": " + type});
        }
      }
    }
    json::In children = node.Member("children");
    if (!children.Missing() && !children.IsArray()) Error(where, "\"children\" must be an array");
    for (std::size_t i = 0; i < children.Size(); ++i) {
      auto child = BuildNode(children.At(i), where, ctx, pending, keep);
      // A child that could not be built is left out and its siblings still load. In a template
      // use, these children are attached to the root the template has built, in addition to its
      // own.
      if (child) GameObject::Attach(std::move(child), go.get());
    }
    return go;
  }

  // The second pass, to be run once ctx.roots is filled.
  void ApplyFields(FileContext& ctx, std::vector<PendingFields>& pending) {
    ctx.reportUnknown = true;
    for (auto& p : pending) {
      // The context is shared by the components, so its errors are emptied before each one;
      // otherwise an earlier component's errors would be logged again under this one's path.
      ctx.errors.clear();
      // The nodes were taken from a document root without a context, so each is wrapped again with
      // ctx to let references resolve.
      p.entry->readFields(*p.component, json::In(p.fields.Raw(), &ctx));
      for (auto& e : ctx.errors) Error(p.where, e);
    }
  }

 private:
  std::string label_;
};

}  // namespace

namespace scenefile {

// Returns an empty list when the text is not valid JSON or has no "objects" array. An entry that
// fails on its own is left out and the others are returned.
std::vector<std::unique_ptr<GameObject>> BuildScene(std::string_view text, std::string_view label) {
  Builder b(label);
  std::string err;
  auto doc = json::Document::Parse(text, &err);
  std::vector<std::unique_ptr<GameObject>> roots;
  if (!doc) {
    b.Error("", "not valid JSON (" + err + ")");
    return roots;
  }
  json::In root = doc->Root();
  json::In objects = root.Member("objects");
  if (!objects.IsArray()) {
    b.Error("", "\"objects\" must be an array");
    return roots;
  }
  FileContext ctx;
  std::vector<PendingFields> pending;
  std::vector<json::Document> keep;
  for (std::size_t i = 0; i < objects.Size(); ++i) {
    auto go = b.BuildNode(objects.At(i), "", ctx, pending, keep);
    if (!go) continue;
    // Moving the unique_ptr does not move the object, so the pointer noted here stays good.
    ctx.roots.push_back(go.get());
    roots.push_back(std::move(go));
  }
  // Waits for the last root, since a field of the first object may refer to the last one.
  b.ApplyFields(ctx, pending);
  return roots;
}

// The same two passes for a single tree, with paths taken relative to its root.
std::unique_ptr<GameObject> BuildObject(std::string_view text, std::string_view label) {
  Builder b(label);
  std::string err;
  auto doc = json::Document::Parse(text, &err);
  if (!doc) {
    b.Error("", "not valid JSON (" + err + ")");
    return nullptr;
  }
  FileContext ctx;
  ctx.relativeToRoot = true;
  std::vector<PendingFields> pending;
  std::vector<json::Document> keep;
  auto go = b.BuildNode(doc->Root(), "", ctx, pending, keep);
  if (!go) return nullptr;
  ctx.roots.push_back(go.get());
  b.ApplyFields(ctx, pending);
  return go;
}

}  // namespace scenefile

// ---- Templates

std::unique_ptr<GameObject> TemplateAsset::Build() const {
  // A template that uses itself, directly or through others, would never end.
  static std::vector<const TemplateAsset*> building;
  if (std::find(building.begin(), building.end(), this) != building.end()) {
    Debug::LogError("templates/" + path_ + ".json: template \"" + path_ + "\" uses itself");
    return nullptr;
  }
  building.push_back(this);
  // Takes the entry off on every way out, exceptions included. An entry left behind would make the
  // next build of this template look like a use of itself.
  struct Done {
    ~Done() { building.pop_back(); }
  } done;
  if (factory_) return factory_();
  return scenefile::BuildObject(text_, "templates/" + path_ + ".json");
}

// Drops the cached asset too, so the next Load sees the new factory; holders of the old asset keep
// it alive. path is moved last because both erase steps still compare with it.
void Templates::Register(std::string path, TemplateAsset::Factory factory) {
  std::erase_if(cache_, [&](const auto& a) { return a->path() == path; });
  std::erase_if(factories_, [&](const auto& f) { return f.first == path; });
  factories_.emplace_back(std::move(path), std::move(factory));
}

// Looks in the cache, then the factories, then the content files; this order lets a factory win
// over a file. Misses are not cached, so a failed path is looked up again on the next call.
std::shared_ptr<const TemplateAsset> Templates::Load(std::string_view path) {
  for (auto& a : cache_)
    if (a->path() == path) return a;
  for (auto& [p, f] : factories_) {
    if (p == path) {
      cache_.push_back(std::make_shared<TemplateAsset>(p, f));
      return cache_.back();
    }
  }
  // Checked before the path becomes part of a file name. Factory paths were matched above and do
  // not have to pass it.
  if (!Resources::IsSafeRelativePath(path)) return nullptr;
  auto text = Engine::Get().resources.LoadText("templates/" + std::string(path) + ".json");
  if (!text) return nullptr;
  cache_.push_back(std::make_shared<TemplateAsset>(std::string(path), std::move(*text)));
  return cache_.back();
}

// Does a full Load, so a template that is found is also cached.
bool Templates::Exists(std::string_view path) { return Load(path) != nullptr; }

std::vector<std::string> Templates::FactoryPaths(std::string_view prefix) const {
  std::vector<std::string> paths;
  for (const auto& [path, factory] : factories_)
    if (path.starts_with(prefix)) paths.push_back(path);
  return paths;
}

void Templates::Clear() {
  cache_.clear();
  factories_.clear();
}

GameObject* Instantiate(const TemplateAsset& asset, GameObject* parent) {
  // Each call builds a new tree; the asset itself is shared and stays unchanged.
  auto go = asset.Build();
  if (!go) return nullptr;
  // Copies made at run time are named after the template with "(Clone)", as the engine does.
  go->SetName(go->name() + "(Clone)");
  return GameObject::Attach(std::move(go), parent);
}

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
  auto asset = Engine::Get().templates.Load(templatePath);
  return asset ? Instantiate(*asset, parent) : nullptr;
}

namespace {

// Copies the tree without its field values. Those are written out as JSON text and paired with the
// new component in fields, one list for the whole recursion, because a reference may point to an
// object not copied yet.
std::unique_ptr<GameObject> CloneTree(const GameObject& src, std::vector<std::pair<Component*, std::string>>& fields) {
  auto go = GameObject::CreateDetached(src.name());
  go->SetLayer(src.layer());
  go->SetTag(src.tag());
  go->transform().SetLocalPosition(src.transform().localPosition());
  go->transform().SetLocalScale(src.transform().localScale());
  go->transform().SetLocalEulerAngles(src.transform().localEulerAngles());
  if (!src.activeSelf()) go->SetActive(false);
  for (const auto& c : src.components()) {
    // typeid on the object gives its dynamic type, so a component held through a base pointer
    // finds its own entry.
    const auto* entry = ComponentRegistry::Find(std::type_index(typeid(*c)));
    if (!entry) continue;  // unregistered types are not copied
    Component* copy = go->AddComponent(entry->make());
    copy->SetEnabled(c->enabled());
    if (entry->writeFields) {
      json::Out out;
      entry->writeFields(*c, out);
      fields.emplace_back(copy, out.Take());
    }
  }
  for (std::size_t i = 0; i < src.childCount(); ++i)
    GameObject::Attach(CloneTree(*src.child(i), fields), go.get());
  return go;
}

// References inside the original point into the copy; others resolve globally.
class CloneContext : public json::ReadContext {
 public:
  std::string originalRootPath;
  GameObject* copyRoot = nullptr;
  // The '/' check keeps a mere name prefix from matching. With the original at "Main/Grid",
  // "Main/Grid/Cell" resolves to "Cell" in the copy, while "Main/Grid2" is looked up globally.
  GameObject* ResolveObject(std::string_view path) override {
    if (path == originalRootPath) return copyRoot;
    if (path.size() > originalRootPath.size() && path.substr(0, originalRootPath.size()) == originalRootPath &&
        path[originalRootPath.size()] == '/')
      return copyRoot->Find(path.substr(originalRootPath.size() + 1));
    return GameObject::FindGlobal(path);
  }
};

}  // namespace

// Reads the fields back only when the copy is whole, and before it is attached. Unlike a template
// instance, the copy keeps the original's name.
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  std::vector<std::pair<Component*, std::string>> fields;
  auto go = CloneTree(original, fields);
  CloneContext ctx;
  ctx.originalRootPath = original.Path();
  ctx.copyRoot = go.get();
  for (auto& [comp, text] : fields) {
    const auto* entry = ComponentRegistry::Find(std::type_index(typeid(*comp)));
    auto doc = json::Document::Parse(text);
    if (doc && entry && entry->readFields) entry->readFields(*comp, doc->Root(&ctx));
  }
  return GameObject::Attach(std::move(go), parent);
}

}  // namespace engine
