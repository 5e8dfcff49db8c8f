#pragma once
// The page dots under a paged snap view: one shown dot per shown page, in page order, the dot of
// the current page in _selectedColor and the others in _unselectedColor. Dots are made from
// _indicatorPrefab under _indicatorParent only when no hidden dot is left to reuse, so the list
// only grows. The dots follow the view's page changes from the component's start on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"

class ScrollSnapIndicator : public engine::Component {
 public:
  engine::Handle<engine::ui::PageSnapView> _scrollSnap;
  // Its first child holds the pages.
  engine::Handle<engine::GameObject> _bannerContent;
  engine::Handle<engine::ui::Image> _indicatorPrefab;
  engine::Handle<engine::GameObject> _indicatorParent;
  engine::Color _selectedColor = engine::Color::White();
  engine::Color _unselectedColor{1, 1, 1, 0.4f};

  template <class V>
  void Visit(V& v) {
    v("_scrollSnap", _scrollSnap);
    v("_bannerContent", _bannerContent);
    v("_indicatorPrefab", _indicatorPrefab);
    v("_indicatorParent", _indicatorParent);
    v("_selectedColor", _selectedColor);
    v("_unselectedColor", _unselectedColor);
  }

  void Start() override;
  void OnDestroy() override;

  void UpdateState();
  void UpdateIndicators(int index);

  // Every dot made so far, in making order.
  const std::vector<engine::Handle<engine::ui::Image>>& Indicators() const { return indicators; }
  int ShownCount() const;

 private:
  void SetIndicator();
  engine::ui::Image* CreateIndicator();
  int CurrentPage() const;

  std::vector<engine::Handle<engine::ui::Image>> indicators;
  bool _subscribed = false;
};
