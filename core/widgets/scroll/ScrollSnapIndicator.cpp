/*
 * Matches a row of dots to the shown pages by hiding all dots and showing again as many as are
 * needed. Start builds and colours the row before it subscribes to the view's page changes, which
 * from then on only recolour it. UpdateState rebuilds the row and has to be called when pages are
 * shown or hidden.
 */
#include "core/widgets/scroll/ScrollSnapIndicator.h"

#include "engine/scene/SceneFile.h"

void ScrollSnapIndicator::Start() {
  SetIndicator();
  UpdateIndicators(CurrentPage());
  if (engine::ui::PageSnapView* view = _scrollSnap.Get()) {
    view->onPageChange.Add(this, &ScrollSnapIndicator::UpdateIndicators);
    _subscribed = true;
  }
}

void ScrollSnapIndicator::OnDestroy() {
  // Start may not have run, or may have found no view; then there is nothing to remove.
  if (!_subscribed) return;
  if (engine::ui::PageSnapView* view = _scrollSnap.Get()) view->onPageChange.Remove(this, &ScrollSnapIndicator::UpdateIndicators);
}

int ScrollSnapIndicator::CurrentPage() const {
  const engine::ui::PageSnapView* view = _scrollSnap.Get();
  return view ? view->CurrentPage() : 0;
}

void ScrollSnapIndicator::UpdateState() {
  for (const auto& dot : indicators)
    if (engine::ui::Image* image = dot.Get()) image->gameObject()->SetActive(false);
  SetIndicator();
  UpdateIndicators(CurrentPage());
}

void ScrollSnapIndicator::UpdateIndicators(int index) {
  // Shown dots fill the front of the list, so dot i stands for shown page i. An index beyond the
  // list leaves all dots unselected.
  for (std::size_t i = 0; i < indicators.size(); ++i)
    if (engine::ui::Image* image = indicators[i].Get())
      image->color = static_cast<int>(i) == index ? _selectedColor : _unselectedColor;
}

void ScrollSnapIndicator::SetIndicator() {
  // With every dot hidden, CreateIndicator hands them out again from the front, which keeps page
  // order. With 4 dots made and 3 pages shown, dots 0 to 2 return and dot 3 stays hidden.
  for (const auto& dot : indicators)
    if (engine::ui::Image* image = dot.Get()) image->gameObject()->SetActive(false);
  engine::GameObject* content = _bannerContent.Get();
  engine::GameObject* list = content ? content->FirstChild() : nullptr;
  if (!list) return;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    if (!list->child(i)->activeInHierarchy()) continue;
    engine::ui::Image* dot = CreateIndicator();
    if (!dot) return;
    dot->color = _unselectedColor;
    // Must happen before the next round, or CreateIndicator would return this same dot again.
    dot->gameObject()->SetActive(true);
  }
}

engine::ui::Image* ScrollSnapIndicator::CreateIndicator() {
  // Tests the dot's own flag, so a dot under a hidden parent still counts as taken.
  for (const auto& dot : indicators)
    if (engine::ui::Image* image = dot.Get(); image && !image->gameObject()->activeSelf()) return image;
  engine::ui::Image* prefab = _indicatorPrefab.Get();
  if (!prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*prefab->gameObject(), _indicatorParent.Get());
  engine::ui::Image* image = copy ? copy->GetComponent<engine::ui::Image>() : nullptr;
  if (image) indicators.emplace_back(image);
  return image;
}

int ScrollSnapIndicator::ShownCount() const {
  int shown = 0;
  for (const auto& dot : indicators)
    if (engine::ui::Image* image = dot.Get(); image && image->gameObject()->activeSelf()) ++shown;
  return shown;
}
