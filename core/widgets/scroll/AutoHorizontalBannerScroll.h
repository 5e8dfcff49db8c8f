#pragma once
// A banner carousel on a paged snap view: every scrollInterval seconds of game time it turns to the
// next shown page (back to the first after the last), rechecking its pages after each turn. A check
// lets every page decide whether it shows (BannerPage::CheckLevelCondition), rebuilds the page
// dots and counts the shown pages; a page that lacks one of the two page kinds logs
// "[Banner] Not Content" for it. The turning runs while the component is enabled and its object
// carries the snap view.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PageSnapView.h"

class ScrollSnapIndicator;

class AutoHorizontalBannerScroll : public engine::Component {
 public:
  static constexpr const char* kNotContent = "[Banner] Not Content";

  float scrollInterval = 5.0f;
  // Its first child holds the pages.
  engine::Handle<engine::GameObject> _bannerContent;
  engine::Handle<ScrollSnapIndicator> _indicator;
  bool _startActive = false;

  template <class V>
  void Visit(V& v) {
    v("scrollInterval", scrollInterval);
    v("_bannerContent", _bannerContent);
    v("_indicator", _indicator);
    v("_startActive", _startActive);
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartAutoScroll();
  void ResetAutoScroll();
  void StopAutoScroll();
  void CheckEvent();
  void GoPage(const std::string& name);
  // The page's place among the shown pages; 0 when no page has that name.
  int GetPageNum(std::string_view name) const;
  void OnClickNext();
  void OnClickPrev();

  int ActivePage() const { return activePage; }
  bool IsTurning() const { return scrollRoutine.IsRunning(); }
  engine::ui::PageSnapView* SnapView() const { return scrollSnap.Get(); }

 private:
  std::vector<engine::GameObject*> Pages() const;
  engine::Routine AutoScrollRoutine();

  engine::Handle<engine::ui::PageSnapView> scrollSnap;
  engine::RoutineHandle scrollRoutine;
  int activePage = 0;
};
