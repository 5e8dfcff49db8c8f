#pragma once
// Scenes and templates as data. A file is a tree of objects:
//   {"name": "Main", "objects": [
//     {"name": "Grid", "active": true, "position": [0, 0, 0], "scale": [1, 1, 1], "layer": 0,
//      "tag": "Untagged",
//      "components": [{"type": "GridController", "enabled": true,
//                      "fields": {"_width": 40, "_camera": {"ref": "Main Camera"}}}],
//      "children": [...]},
//     {"template": "Prefabs/Guest/Purchaser_001", "name": "Guest", "position": [3, 1, 0]}]}
// A template file is one object of the same shape. {"ref": path} links an object (or, for a
// component field, that object's component of the field's type) by path inside the same file.
// Errors name the file and the member; the rest of the file still loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// A template: a layout file or a factory that builds a detached object tree.
class TemplateAsset {
 public:
  using Factory = std::function<std::unique_ptr<GameObject>()>;
  TemplateAsset(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
  TemplateAsset(std::string path, Factory f) : path_(std::move(path)), factory_(std::move(f)) {}
  const std::string& path() const { return path_; }
  // A new detached tree (no lifecycle calls yet); null when the layout cannot be built.
  std::unique_ptr<GameObject> Build() const;

 private:
  std::string path_;
  std::string text_;
  Factory factory_;
};

class Templates {
 public:
  // Registers a factory under a template path; it wins over a layout file.
  void Register(std::string path, TemplateAsset::Factory factory);
  // The template at path (factory, or content file "templates/" + path + ".json"), or none.
  std::shared_ptr<const TemplateAsset> Load(std::string_view path);
  bool Exists(std::string_view path);
  // The paths of the registered factories that start with prefix, in registration order.
  std::vector<std::string> FactoryPaths(std::string_view prefix = {}) const;
  void Clear();

 private:
  std::vector<std::shared_ptr<TemplateAsset>> cache_;
  std::vector<std::pair<std::string, TemplateAsset::Factory>> factories_;
};

// Instantiates a template under parent (or as a root of the active scene); null when missing.
GameObject* Instantiate(const TemplateAsset& asset, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
// Copies a live object tree: components through their registered field lists.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

namespace scenefile {
// Builds the objects of a scene file text into detached roots; errors are logged with label.
std::vector<std::unique_ptr<GameObject>> BuildScene(std::string_view text, std::string_view label);
// Builds one object tree from a template text.
std::unique_ptr<GameObject> BuildObject(std::string_view text, std::string_view label);
}  // namespace scenefile

}  // namespace engine
