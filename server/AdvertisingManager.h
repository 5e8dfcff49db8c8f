#pragma once
// Rewarded adverts: every reward earned by watching a video goes through ShowAds. With the
// remove-advert package owned the reward is granted at once (SkipAD); otherwise the scene's advert
// component plays an advert and runs the completion 0.55 s after the network's reward, touches
// blocked. What the advert grants is owed in the player row from the reward on, so a quit or a
// kill before the completion leaves it to the town's next start:
//   Managers::Ads().ShowAds({owed_grants::MoneyGrant("Advert_Gold", MoneyType::Coin, amount, "ADReward_Gold")},
//                           [] { owed_grants::Pay("Advert_Gold"); ... }, "Main_GoldAD", amount, this);
// An owner given with the call must still exist when the completion runs, or the completion is
// dropped (the grant stays owed until the next start).
#include <functional>
#include <string>
#include <utility>

#include "core/rewards/OwedGrants.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"

class AdsSDKObject;

// What a rewarded advert grants. At the reward, spend (when set) runs and then the grant is owed,
// in that frame: spend is what the advert uses up with the grant where a later payment could not
// (a day's advert count or flag a diamond claim must carry, a count the grant's payer does not
// make). The completion makes the grant (owed_grants::Pay with its key, or its own grant followed
// by owed_grants::Settle in the same frame); a grant whose completion never runs is made by the
// town's next start. An empty kind owes nothing (an advert whose reward lasts only as long as its
// screen).
struct AdvertGrant {
  AdvertGrant() = default;
  AdvertGrant(owed_grants::Grant owed, std::function<void()> right = {})  // NOLINT(google-explicit-constructor)
      : grant(std::move(owed)), spend(std::move(right)) {}

  owed_grants::Grant grant;
  std::function<void()> spend;

  // Spends the right and owes the grant.
  void Owe() const;
};

class AdvertisingManager {
 public:
  // Finds the advert component in the loaded scenes and initialises its networks.
  void Init();
  void ShowAds(AdvertGrant reward, std::function<void()> callback, const std::string& currency,
               const engine::BigNumber& revenue, const engine::Object* owner = nullptr);
  // The reward without an advert: the grant owed and the completion run at once, the mission
  // report and the offers.
  void SkipAD(const AdvertGrant& reward, const std::function<void()>& callback, const std::string& currency);
  // Shows the fallback network's advert with the component's current reward context.
  void ShowAdsFallback();

  engine::Handle<AdsSDKObject> _Ads;
  bool IsShow = false;
  bool IsSkipAds = false;
};
