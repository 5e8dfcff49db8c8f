#include "server/AdvertisingManager.h"

#include "core/Managers.h"
#include "engine/host/Engine.h"
#include "engine/scene/SceneManager.h"
#include "server/AdsSDKObject.h"
#include "server/IAPManager.h"

namespace {

AdsSDKObject* FindAdsComponent() {
  for (engine::Scene* s : engine::Engine::Get().scenes.LoadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots())
      for (AdsSDKObject* ads : root->GetComponentsInChildren<AdsSDKObject>(true)) return ads;
  }
  return nullptr;
}

}  // namespace

void AdvertisingManager::Init() {
  _Ads = engine::Handle<AdsSDKObject>(FindAdsComponent());
  if (AdsSDKObject* ads = _Ads.Get()) ads->Init();
}

void AdvertisingManager::ShowAds(std::function<void()> callback, const std::string& currency,
                                 const engine::BigNumber& revenue, const engine::Object* owner) {
  if (Managers::IAP().Apply_RemoveAD) {
    SkipAD(callback, currency);
    return;
  }
  if (AdsSDKObject* ads = _Ads.Get()) ads->ShowRewardedAd(std::move(callback), currency, revenue, owner);
}

void AdvertisingManager::SkipAD(const std::function<void()>& callback, const std::string& currency) {
  if (callback) callback();
  AdsSDKObject::AfterReward(currency);
}

void AdvertisingManager::ShowAdsFallback() {
  if (AdsSDKObject* ads = _Ads.Get()) ads->ShowFallbackAd();
}
