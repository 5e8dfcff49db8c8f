#pragma once
// A station's waiting line. It holds no guests: SortingLine has no one to bring forward.
#include "engine/core/Component.h"

class CookwareWaitingHandler : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void SortingLine();
};
