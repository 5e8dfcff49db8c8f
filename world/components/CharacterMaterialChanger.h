#pragma once
// Gives the character's mesh renderer another material when it first becomes active.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class CharacterMaterialChanger : public engine::Component {
 public:
  // Path of the material ("Materials/Grayscale"); editor-set.
  std::string _material;

  template <class V>
  void Visit(V& v) {
    v("_material", _material);
  }

  void Start() override;

 private:
  engine::Handle<engine::MeshRenderer> _mesh;
};
