#pragma once
// A shop banner: a page of the banner pagers that shows from its player level on and, with an event
// name, only while that event runs (counting down to its end). A tap leads by _shopType: 0 the
// shop's costume tab, 1 and 2 the special packages' costume and furniture tabs, 3 the token event,
// 4 the full-moon attendance, 5 the Halloween guidance, 6 the Halloween quests, 7 the dessert cafe,
// -1 the notice board on the event's page. Nothing happens during a tutorial.
#include <optional>
#include <string>

#include "core/ICustomUpdate.h"
#include "core/widgets/scroll/BannerPage.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/Text.h"

class Box_CustomizeBanner : public engine::Component, public BannerPage, public ICustomUpdate {
 public:
  static constexpr const char* kNoEvent = "[Banner] No Event";

  int _shopType = 0;
  // None: the page has no event at all (an empty name is contained in every payload).
  std::optional<std::string> _eventName;
  engine::Handle<engine::GameObject> _timerPanel;
  engine::Handle<engine::ui::Text> _timerTMP;
  int _lvCondition = 0;

  template <class V>
  void Visit(V& v) {
    v("_shopType", _shopType);
    v("_eventName", _eventName);
    v("_timerPanel", _timerPanel);
    v("_timerTMP", _timerTMP);
    v("_lvCondition", _lvCondition);
  }

  void Start() override { CheckLevelCondition(); }
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  Kind PageKind() const override { return Kind::CustomizeBanner; }
  const std::string& PageName() const override { return EventName(); }
  const std::string& EventName() const;

  void CheckLevelCondition() override;
  void CheckEvent();
  void CustomUpdate() override;
  void OnSelect();
  void MoveShop();
  void MoveShop_SpecialPackage(const std::string& category);

  double CurTime() const { return _curTime; }

 private:
  double _curTime = 0;
};
