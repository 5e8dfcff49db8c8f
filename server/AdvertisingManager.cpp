/*
 * Routes a rewarded advert request: straight to the reward with the remove-advert package, to the
 * advert component when its handle resolves, else to a toast. Init fills that handle, so it has to
 * run before adverts can be shown.
 */
#include "server/AdvertisingManager.h"

#include "core/Managers.h"
#include "engine/scene/FindInScenes.h"
#include "server/AdsSDKObject.h"
#include "server/IAPManager.h"
#include "state/GameManager.h"

void AdvertisingManager::Init() {
  _Ads = engine::Handle<AdsSDKObject>(engine::FindInLoadedScenes<AdsSDKObject>());
  if (AdsSDKObject* ads = _Ads.Get()) ads->Init();
}

void AdvertGrant::Owe() const {
  if (spend) spend();
  if (!grant.kind.empty()) owed_grants::Owe(grant);
}

void AdvertisingManager::ShowAds(AdvertGrant reward, std::function<void()> callback, const std::string& currency,
                                 const engine::BigNumber& revenue, const engine::Object* owner) {
  // The owner is not passed on here: the completion runs inside this call, not 0.55 s later.
  if (Managers::IAP().Apply_RemoveAD) {
    SkipAD(reward, callback, currency);
    return;
  }
  if (AdsSDKObject* ads = _Ads.Get())
    ads->ShowRewardedAd(std::move(reward), std::move(callback), currency, revenue, owner);
  else Managers::Game().SendMessage("Not prepared AD");  // no advert component: no advert can be ready
}

void AdvertisingManager::SkipAD(const AdvertGrant& reward, const std::function<void()>& callback,
                                const std::string& currency) {
  // Owed before the completion runs, because a completion that calls owed_grants::Pay looks for
  // the entry by its key.
  reward.Owe();
  if (callback) callback();
  AdsSDKObject::AfterReward(currency);
}

void AdvertisingManager::ShowAdsFallback() {
  if (AdsSDKObject* ads = _Ads.Get()) ads->ShowFallbackAd();
}
