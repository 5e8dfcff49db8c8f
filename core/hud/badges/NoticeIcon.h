#pragma once
// A red-dot badge that decides for itself whether to show. CheckCondition shows it (Enable) when
// the member's rule holds and hides it (Disable) otherwise; it runs on the badge's first frame and,
// while the badge is shown, on every eChackNotification. Disable also drops that subscription, so a
// badge that hid itself stays hidden on the event until its owner calls CheckCondition again.
#include "engine/core/Component.h"

class NoticeIcon : public engine::Component {
 public:
  virtual bool ShouldEnableNotice() const = 0;

  void OnEnable() override;
  void Start() override { CheckCondition(); }
  void OnDisable() override;
  void OnDestroy() override;

  void CheckCondition();
  void Enable();
  void Disable();

 private:
  void Subscribe();
  void Unsubscribe();
};
