#pragma once
// Rewarded adverts: every reward earned by watching a video goes through ShowAds. With the
// remove-advert package owned the reward is granted at once (SkipAD); otherwise the scene's advert
// component plays an advert and grants it 0.55 s after the network's reward, touches blocked.
//   Managers::Ads().ShowAds([] { ... }, "Main_GoldAD", amount, this);
// An owner given with the call must still exist when the reward runs, or the reward is dropped.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"

class AdsSDKObject;

class AdvertisingManager {
 public:
  // Finds the advert component in the loaded scenes and initialises its networks.
  void Init();
  void ShowAds(std::function<void()> callback, const std::string& currency, const engine::BigNumber& revenue,
               const engine::Object* owner = nullptr);
  // The reward without an advert: the completion at once, the mission report and the offers.
  void SkipAD(const std::function<void()>& callback, const std::string& currency);
  // Shows the fallback network's advert with the component's current reward context.
  void ShowAdsFallback();

  engine::Handle<AdsSDKObject> _Ads;
  bool IsShow = false;
  bool IsSkipAds = false;
};
