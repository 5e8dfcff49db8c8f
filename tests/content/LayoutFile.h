#pragma once
// A shipped scene or template file read as a plain tree, for checks on what the file says: each
// object's name, components (their type and the fields that Fields names) and children.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace content_check {

template <class Fields>
struct FileComponent {
  std::string type;
  Fields fields;
  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("fields", fields);
  }
};

template <class Fields>
struct FileObject {
  std::string name;
  std::vector<FileComponent<Fields>> components;
  std::vector<FileObject> children;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("components", components);
    v("children", children);
  }
};

// A scene's roots are its objects; a template is one object, its root.
template <class Fields>
struct LayoutFile : FileObject<Fields> {
  std::vector<FileObject<Fields>> objects;
  template <class V>
  void Visit(V& v) {
    FileObject<Fields>::Visit(v);
    v("objects", objects);
  }
};

template <class Fields>
bool ReadLayoutFile(const std::filesystem::path& path, LayoutFile<Fields>& file) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return engine::json::FromJson(text.str(), file);
}

}  // namespace content_check
