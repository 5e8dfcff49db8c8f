#pragma once
// The advert component of the outside-services object: drives the primary (mediation) network and
// the fallback network, keeps the reward context of the advert on screen and grants its reward.
// - Loads: at most one primary load at a time, abandoned after 15 s ("AM timeout", reload 1 s
//   later); failures back off 5, 10, ... 30 s; a failed fallback load is retried after 10 s.
// - Shows: the primary advert when ready, else the fallback one, else the toast "Not prepared AD"
//   (the completion never runs). A show asked for while an advert is on screen is refused.
// - Reward: the caller's grant owed (its right spent first) in the reward's frame, the completion
//   0.55 s later with touches blocked (dropped when its owner is gone: the grant stays owed for the
//   town's next start), "fb_ad" to the analytics service, the audit line "RewardAD", the
//   "Watch_AD" report and the remove-advert and auto-balloon offers. A reward after the close, or
//   a second one, owes nothing and finds no completion.
// Timers are named after what they run; arming one cancels a pending one of the same name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/BigNumber.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/NamedTimers.h"
#include "server/AdvertisingManager.h"

// One consent call of the primary network's mediation adapters (a setting).
struct AdConsentCall {
  std::string adapter;
  std::string call;
  std::string value;

  template <class V>
  void Visit(V& v) {
    v("adapter", adapter);
    v("call", call);
    v("value", value);
  }
};

class AdsSDKObject : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr double RewardedAdLoadTimeoutSeconds = 15;
  static constexpr double RewardedAdRetryDelaySeconds = 5;
  static constexpr double kMaxRetryDelaySeconds = 30;
  static constexpr int kMaxRetryAttempt = 6;
  static constexpr double kFallbackReloadSeconds = 10;
  static constexpr double AdDebugMessageThrottleSeconds = 2;
  static constexpr float kRewardCallbackDelay = 0.55f;
  static constexpr size_t kDebugDetailLength = 48;

  void OnDestroy() override;

  void Init();
  void ShowRewardedAd(AdvertGrant reward, Callback callback, const std::string& currency,
                      const engine::BigNumber& revenue, const engine::Object* owner = nullptr);
  void ShowFallbackAd();
  void LoadRewardedAd();
  void LoadFallbackRewardedAd();
  void ReloadRewardedAds();
  void RequestRewardedAdReload(double delay);
  void RequestFallbackRewardedAdReload(double delay);
  void ScheduleRewardedAdRetry();
  void HandleRewardedAdLoadTimeout();
  void HandleRewardGranted(Callback rewardCallback, const std::string& rewardCurrency,
                           const engine::BigNumber& rewardRevenue,
                           const engine::Handle<const engine::Object>& owner = {}, bool hasOwner = false,
                           const AdvertGrant& reward = {});
  // owedKey: the owed grant the completion makes (empty: none).
  void InvokeRewardCallback(Callback callback, const engine::Handle<const engine::Object>& owner = {},
                            bool hasOwner = false, const std::string& owedKey = {});
  void BeginRewardedAdShow();
  void EndRewardedAdShow(bool clearCallback);
  void ResetRewardContext(bool clearCallback);
  void ResetRewardedAdLoadingState();
  void DestroyRewardedAd();
  void SendAdDebugMessage(const std::string& stage, const std::string& detail = {});
  const std::string& GetRewardedAdUnitId() const { return _adUnitId; }

  // The part of a reward that a skipped advert shares: the "Watch_AD" report and the offers.
  static void AfterReward(const std::string& currency);
  // The audit amount: the display form from 1,000,000 on, else the plain number.
  static std::string AuditAmount(const engine::BigNumber& revenue);

  const engine::platform::NamedTimers& Timers() const { return timers_; }

  // ---- settings
  std::string _adUnitId;
  std::string _fallbackAppId;
  std::string _fallbackUnitId;
  std::string _fallbackPlacementName = "DefaultRewardedVideo";
  std::string _primaryNetworkName;   // the attribution service's name of each network
  std::string _fallbackNetworkName;
  std::vector<AdConsentCall> _consentCalls;
  bool _showDebugMessages = false;   // the debug toasts (a debug build's setting)

  // ---- state
  std::shared_ptr<engine::platform::PrimaryRewardedAd> _rewardedAd;
  bool _isMobileAdsInitialized = false;
  bool _isRewardedAdLoading = false;
  int _rewardedAdRetryAttempt = 0;
  std::shared_ptr<engine::platform::FallbackRewardedAd> _fallbackRewardedAd;
  Callback _callback;
  AdvertGrant _reward;
  std::string _currency;
  engine::BigNumber _revenue;
  engine::Handle<const engine::Object> _owner;
  bool _hasOwner = false;
  bool _didRewardCurrentAd = false;
  std::string _lastAdDebugMessage;
  double _lastAdDebugMessageTime = 0;
  bool _fallbackInitFailed = false;

  template <class V>
  void Visit(V& v) {
    v("_adUnitId", _adUnitId);
    v("_fallbackAppId", _fallbackAppId);
    v("_fallbackUnitId", _fallbackUnitId);
    v("_fallbackPlacementName", _fallbackPlacementName);
    v("_primaryNetworkName", _primaryNetworkName);
    v("_fallbackNetworkName", _fallbackNetworkName);
    v("_consentCalls", _consentCalls);
    v("_showDebugMessages", _showDebugMessages);
  }

 private:
  void OnFallbackInitSuccess();
  void RegisterPrimaryHandlers();
  void OnPrimaryClosed();
  void OnPrimaryFailedToShow(const std::string& message);
  void OnPrimaryPaid(long long valueMicros);
  bool IsRunning() const;

  engine::platform::NamedTimers timers_;
  int loadGeneration_ = 0;
  bool showing_ = false;  // this component's show holds AdvertisingManager::IsShow
};
