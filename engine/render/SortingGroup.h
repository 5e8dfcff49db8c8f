#pragma once
// Orders an object and everything under it as one block against the rest of the world (nothing is
// drawn; the order, the sorting layer and the enabled flag are state that the game and tests read).
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  template <class V>
  void Visit(V& v) {
    v("sortingOrder", sortingOrder);
    v("sortingLayerName", sortingLayerName);
  }
};

}  // namespace engine
