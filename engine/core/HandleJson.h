#pragma once
// Handles as scene-file fields: {"ref": "Path/To/Object"} inside the same file. For a component
// handle the referenced object's component of that type is taken.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"

namespace engine::json {

template <class T>
struct Traits<Handle<T>> {
  static void Read(In in, Handle<T>& h) {
    if (in.IsNull()) {
      h.Reset();
      return;
    }
    std::string path;
    In ref = in.Member("ref");
    if (!ref.GetString(path)) {
      detail::ReportType(in, "a reference {\"ref\": path}");
      return;
    }
    ReadContext* ctx = in.Context();
    GameObject* go = ctx ? ctx->ResolveObject(path) : nullptr;
    if (!go) {
      if (ctx) ctx->Error("reference to a missing object \"" + path + "\"");
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      h = Handle<T>(go);
    } else {
      T* c = go->GetComponent<T>();
      if (!c && ctx) ctx->Error("object \"" + path + "\" has no component of the referenced type");
      h = Handle<T>(c);
    }
  }
  static void Write(Out& out, const Handle<T>& h) {
    T* p = h.Get();
    if (!p) {
      out.Null();
      return;
    }
    out.BeginObject();
    out.Key("ref");
    if constexpr (std::is_same_v<T, GameObject>) out.String(p->Path());
    else out.String(p->gameObject()->Path());
    out.EndObject();
  }
};

}  // namespace engine::json
