#pragma once
// An event banner: a page of the banner pagers (the town's banner holder, the notice board's event
// tab) that shows from its player level on and, with an event code, only while that event runs.
// A tap leads to the event's screen and closes the notice board when it is open; the banner's close
// button closes the board.
#include <string>

#include "core/widgets/scroll/BannerPage.h"
#include "engine/core/Component.h"

class Box_EventNotice : public engine::Component, public BannerPage {
 public:
  static constexpr const char* kNoEvent = "[Banner] No Event";
  static constexpr float kMentorDelay = 0.55f;

  std::string _eventCode;
  int _lvCondition = 0;

  template <class V>
  void Visit(V& v) {
    v("_eventCode", _eventCode);
    v("_lvCondition", _lvCondition);
  }

  void Start() override { CheckLevelCondition(); }

  Kind PageKind() const override { return Kind::EventNotice; }
  const std::string& PageName() const override { return _eventCode; }
  const std::string& EventName() const { return _eventCode; }

  void CheckLevelCondition() override;
  bool IsEnableBanner() const;
  void CheckEvent();
  void OnMove();
  void OnHide();
};
