#pragma once
// A station's waiting line. SortingLine brings the next guest forward; the line holds no guests yet.
#include "engine/core/Component.h"

class CookwareWaitingHandler : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void SortingLine();
};
