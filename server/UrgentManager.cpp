/*
 * Keeps one notice and turns its times into banner calls. SetUrgent stores the notice, and
 * Check_Urgnet compares it with ServerTime::Now() and hides at once, shows at once or schedules
 * the show; unless the notice has expired, it also schedules the hide. In the title scene
 * SetUrgent stores without checking, so the notice waits for Init or another call of Check_Urgnet.
 * ShowUrgent and HideUrgent look the banner up by name each time, so one in a newly opened scene
 * is found.
 */
#include "server/UrgentManager.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/hud/panels/UI_UrgentMessage.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "server/OxtelService.h"
#include "server/ServerTime.h"

namespace {

engine::GameObject* Banner() { return engine::GameObject::FindGlobal(UrgentManager::kBannerName); }

std::string Stamp(engine::DateTime t) { return engine::text::FormatDateTime(t); }

}  // namespace

// With an offset of 9, second 0 becomes 1970-01-01 09:00.
engine::DateTime UrgentManager::ToGameTime(int64_t unixSeconds) {
  return engine::DateTime::FromUnixSeconds(unixSeconds).AddHours(static_cast<double>(OxtelService::ServiceData.offset));
}

void UrgentManager::SetUrgent(const std::string& message, int64_t start, int64_t change, int64_t expire) {
  _message = message;
  _startAt = start;
  _changeAt = change;
  _expireAt = expire;
  engine::Debug::Log("!!! Urgent StartAt : " + Stamp(ToGameTime(_startAt)));
  engine::Debug::Log("!!! Urgent ExpireAt : " + Stamp(ToGameTime(_expireAt)));
  // The scene is asked only once the managers exist; without them the notice is just stored.
  if (Managers::Instance() && !Managers::Scene().IsActiveScene(SceneType::Title)) Check_Urgnet();
}

void UrgentManager::Check_Urgnet() {
  // With no text nothing is scheduled, and a banner already showing stays up.
  if (!_message || _message->empty()) return;
  _hideTime = 0;
  const engine::DateTime start = ToGameTime(_startAt);
  const engine::DateTime expire = ToGameTime(_expireAt);
  const engine::DateTime now = ServerTime::Now();
  if (now > expire) {
    engine::Debug::Log("!!! Expire Urgent");
    HideUrgent();
    return;
  }
  // Both delays count from now: 30 s before the start and 90 s before the expiry they are 30 and
  // 90.
  _invokeTime = static_cast<float>((start - now).TotalSeconds());
  if (_invokeTime < 0) _invokeTime = 0.1f;
  _hideTime = static_cast<float>((expire - now).TotalSeconds());
  if (_hideTime < 0) _hideTime = 0.1f;
  if (now > start) {
    engine::Debug::Log("!!! Start Urgent");
    ShowUrgent(*_message);
  } else {
    engine::Debug::Log("!!! Start Urgent after " + engine::text::FormatGeneral(_invokeTime));
    // The message held when the call runs is shown.
    DeferredCallHelper::DelayCallBack(_invokeTime, [this] {
      if (_message) ShowUrgent(*_message);
    });
  }
  engine::Debug::Log("!!! Hide Urgent after " + engine::text::FormatGeneral(_hideTime));
  DeferredCallHelper::DelayCallBack(_hideTime, [this] { HideUrgent(); });
}

void UrgentManager::ShowUrgent(const std::string& message) {
  if (engine::GameObject* banner = Banner()) {
    _messageUI = banner->GetComponent<UI_UrgentMessage>();
    banner->SendMessage("ShowUrgent", message);
  }
}

void UrgentManager::HideUrgent() {
  if (engine::GameObject* banner = Banner()) {
    _messageUI = banner->GetComponent<UI_UrgentMessage>();
    banner->SendMessage("HideUrgent");
  }
}

void UrgentManager::SendUrgent() {
  // Shows the held message without looking at its times.
  if (_message) ShowUrgent(*_message);
}

void UrgentManager::Init() {
  engine::Debug::Log("!!! UrgentManager Init");
  Check_Urgnet();
}
