#pragma once
// The banner carousel's holder: it shows while no popup is open (the popup manager's CheckBanner)
// and hides itself when none of its entries applies. Each entry is an object under the first child
// of _bannerContent and decides itself whether it shows (the operation "CheckLevelCondition");
// the page dots (_indicator) are rebuilt after every check (the operation "UpdateState").
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_Banner : public engine::Component {
 public:
  static constexpr const char* kTutorialLine = "Tutorial_06_Content_01";

  engine::Handle<engine::GameObject> _bannerContent;
  engine::Handle<engine::GameObject> _indicator;

  template <class V>
  void Visit(V& v) {
    v("_bannerContent", _bannerContent);
    v("_indicator", _indicator);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckBanner();
  void Enable();
  void Disable();

  bool HasBanner() const { return _hasBanner; }

 private:
  bool _hasBanner = false;
  bool _checkBanner = false;
};
