/*
 * Shows or hides a badge by its rule and keeps its event subscription in step with that.
 */
#include "core/hud/badges/NoticeIcon.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"

void NoticeIcon::Subscribe() {
  if (!Managers::Instance()) return;
  ObserverManager& hub = Managers::Observer();
  // Removing first keeps a single subscription, because both OnEnable and Enable may subscribe the
  // same badge.
  hub.eChackNotification.Remove(this);
  hub.eChackNotification.Add(this, [this] { CheckCondition(); });
}

void NoticeIcon::Unsubscribe() {
  if (Managers::Instance()) Managers::Observer().eChackNotification.Remove(this);
}

void NoticeIcon::OnEnable() { Subscribe(); }
void NoticeIcon::OnDisable() { Unsubscribe(); }
void NoticeIcon::OnDestroy() { Unsubscribe(); }

void NoticeIcon::CheckCondition() {
  if (ShouldEnableNotice()) Enable();
  else Disable();
}

void NoticeIcon::Enable() {
  gameObject()->SetActive(true);
  // Under an inactive parent the badge is not in sight yet, so subscribing is left to OnEnable.
  if (gameObject()->activeInHierarchy()) Subscribe();
}

void NoticeIcon::Disable() {
  Unsubscribe();
  gameObject()->SetActive(false);
}
