#pragma once
// The base of every shop tab's panel: Enable shows the panel's object, Disable hides it. A panel
// is created from its tab's template by the shop popup; the panel's own operations (its first
// call on every showing, such as "SelectCategory" or "Init") are reached by name on its object, so
// a tab whose panel is not built keeps an empty panel of this type.
#include "engine/core/Component.h"

class ShopPanel : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  virtual void Enable();
  virtual void Disable();
};
