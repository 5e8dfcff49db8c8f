#pragma once
// Orders an object and everything under it as one block against the rest of the world (nothing is
// drawn; the order is state that the game and tests read).
#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  int sortingOrder = 0;

  template <class V>
  void Visit(V& v) {
    v("sortingOrder", sortingOrder);
  }
};

}  // namespace engine
