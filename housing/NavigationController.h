#pragma once
// The scene's walkable navigation: it registers as HousingManager::NavController when created.
// Build rebuilds the navigation surface on the same object ten frames later; DelayBuild 0.55 s
// later with every touch blocked meanwhile (the scene starts). BuildCount counts the rebuilds done.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class NavigationSurface;
}

class NavigationController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void OnDestroy() override;
  void Build();
  void DelayBuild();
  int BuildCount() const { return _builds; }

 private:
  void Rebuild();
  // The navigation surface on the same object, taken when created.
  engine::Handle<engine::NavigationSurface> _surface2D;
  int _builds = 0;
};
