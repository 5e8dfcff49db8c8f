/*
 * Passes named events and advert revenue to the platform's analytics layer, first narrowing an
 * event's targets to those ready for it.
 */
#include "server/SDKManager.h"

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "server/AnalyticsSDKObject.h"

namespace {

// Returns the first match in scene and root order; on null, fb stays empty and the next SendEvent
// searches again.
AnalyticsSDKObject* FindAnalytics() {
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      if (auto* a = root->GetComponentInChildren<AnalyticsSDKObject>(true)) return a;
  }
  return nullptr;
}

}  // namespace

void SDKManager::SendEvent(const std::string& eventName, bool toAnalytics, bool toAttribution) {
  if (!fb) fb = engine::Handle<AnalyticsSDKObject>(FindAnalytics());
  engine::Debug::Log("Send Event : " + eventName);
  // An unready component clears only this flag: with both targets requested, the event still goes
  // out with false, true.
  const bool analytics = toAnalytics && fb && fb->isInitialized;
  if (!analytics && !toAttribution) return;  // lost: the analytics service has not started
  engine::platform::Analytics::Send({eventName, analytics, toAttribution, {}});
}

void SDKManager::SendAdRevenue(const engine::platform::AdRevenue& adData) {
  engine::platform::Analytics::SendAdRevenue(adData);
}
