/*
 * Starts the analytics platform the first time the component is enabled and finishes in the reply
 * to an asynchronous dependency check. Only an Available status sets isInitialized and sends the
 * event; another status is logged, and enabling the component again does not repeat the check.
 */
#include "server/AnalyticsSDKObject.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/platform/Analytics.h"
#include "server/SDKManager.h"

namespace {

SDKManager* FindSdk(engine::GameObject* self) {
  if (SDKManager* sdk = self ? self->GetComponentInParent<SDKManager>() : nullptr) return sdk;
  return Managers::Sdk();
}

}  // namespace

void AnalyticsSDKObject::OnEnable() {
  if (started_) return;
  started_ = true;
  using engine::platform::Analytics;
  using engine::platform::DependencyStatus;
  // The reply may outlive this component, so it holds a handle instead of a raw pointer and stops
  // when that resolves to null.
  engine::Handle<AnalyticsSDKObject> self(this);
  Analytics::CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    AnalyticsSDKObject* me = self.Get();
    if (!me) return;
    if (status != DependencyStatus::Available) {
      engine::Debug::LogError(std::string("Could not resolve all analytics dependencies: ") +
                              engine::platform::DependencyStatusName(status));
      return;
    }
    me->app = Analytics::DefaultAppName();
    Analytics::SetReportUncaughtExceptionsAsFatal(true);
    me->isInitialized = true;
    if (SDKManager* sdk = FindSdk(me->gameObject())) sdk->SendEvent("start_plugin_init_end", true, true);
  });
}
