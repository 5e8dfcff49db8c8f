#pragma once
// A mesh's renderer: the material it is drawn with (nothing is drawn).
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Material> material;

  const std::string& materialName() const {
    static const std::string kNone;
    return material ? material->name : kNone;
  }
  template <class V>
  void Visit(V&) {}
};

}  // namespace engine
