#pragma once
// The scene's walkable navigation: it registers as HousingManager::NavController when created.
// Build rebuilds the navigation surface on the same object ten frames later; BuildCount counts
// the rebuilds done.
#include "engine/core/Component.h"

class NavigationController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnDestroy() override;
  void Build();
  int BuildCount() const { return _builds; }

 private:
  int _builds = 0;
};
