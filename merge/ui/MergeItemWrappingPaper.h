#pragma once
// Marks a slot's wrapping paper, the picture laid over a packed item; it has no behaviour of its
// own (the slot shows and hides the paper).
#include "engine/core/Component.h"

class MergeItemWrappingPaper : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}
};
