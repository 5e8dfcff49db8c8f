/*
 * Loads and shows rewarded adverts and pays their rewards, turning to a fallback network when the
 * primary has no advert ready. ShowRewardedAd stores the caller's reward, callback and owner and
 * starts a show; the network's reward event goes through HandleRewardGranted, and its close or
 * failure event ends the show, clears the stored context and arms a new load. The shared IsShow
 * flag keeps shows and loads from overlapping. Network and timer callbacks hold a handle to this
 * object and do nothing once it is gone. Init comes first, since loads wait for the networks'
 * start-up answers.
 */
#include "server/AdsSDKObject.h"

#include <algorithm>
#include <exception>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "core/rewards/OwedGrants.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LibraryDataHandler.h"
#include "data/handlers/ShopDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/platform/Analytics.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "missions/MissionManager.h"
#include "server/AdvertisingManager.h"
#include "server/SDKManager.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

using engine::platform::FallbackAdNetwork;
using engine::platform::PrimaryAdNetwork;

// Separate names let a load or time-out timer be cancelled while a pending reload stays armed.
constexpr const char* kLoadTimer = "LoadRewardedAd";
constexpr const char* kReloadTimer = "ReloadRewardedAds";
constexpr const char* kFallbackTimer = "LoadFallbackRewardedAd";
constexpr const char* kTimeoutTimer = "HandleRewardedAdLoadTimeout";
constexpr const char* kRemoveAdPreference = "OpanPackage_RemoveAD";
constexpr const char* kBalloonCurrency = "AdvertisngBallon";
constexpr int kRemoveAdPackage = 1002;
constexpr int kRemoveAdBundle = 1004;
constexpr int kAutoBalloonPackage = 1006;
constexpr int kAutoBalloonOfferCount = 5;

// The preference is written inside the popup's callback, so the offer is marked as made only when
// there is a popup to show it.
void OpenPackageOffer(int package, bool markRemoveAd) {
  Managers::UI().ShowPopupThen<engine::GameObject>("IAPOpen", [package, markRemoveAd](engine::GameObject& popup) {
    if (markRemoveAd) engine::PlayerPrefs::SetInt(kRemoveAdPreference, 1);
    SendPopupInit(&popup, package, std::function<void()>());
  });
}

}  // namespace

bool AdsSDKObject::IsRunning() const { return IsActiveAndEnabled(); }

// ---- start

void AdsSDKObject::Init() {
  engine::Handle<AdsSDKObject> self(this);
  // The handlers change game state, music and timers without locks, so their events are requested
  // on the main thread.
  PrimaryAdNetwork::SetRaiseAdEventsOnMainThread(true);
  PrimaryAdNetwork::Initialize([self] {
    if (!self) return;
    self->_isMobileAdsInitialized = true;
    self->_rewardedAdRetryAttempt = 0;
    self->LoadRewardedAd();
  });
  for (const AdConsentCall& c : _consentCalls) PrimaryAdNetwork::RecordConsent(c.adapter, c.call, c.value);

  FallbackAdNetwork::SetOnInitSuccess([self] {
    if (self) self->OnFallbackInitSuccess();
  });
  FallbackAdNetwork::SetOnInitFailed([self](const std::string& error) {
    if (!self) return;
    self->_fallbackInitFailed = true;
    self->SendAdDebugMessage("LP init fail", error);
  });
  FallbackAdNetwork::Init(_fallbackAppId);
  FallbackAdNetwork::ValidateIntegration();

  // Straight to the attribution service, as the advert client does itself.
  engine::platform::Analytics::Send({"start_plugin_init_start", false, true, {}});
}

void AdsSDKObject::OnFallbackInitSuccess() {
  // A second initialisation keeps the advert object it made first.
  if (!_fallbackRewardedAd) {
    _fallbackRewardedAd = FallbackAdNetwork::CreateRewardedAd(_fallbackUnitId);
    engine::Handle<AdsSDKObject> self(this);
    auto& ad = *_fallbackRewardedAd;
    // A failed fallback load is tried again after a fixed delay, unlike the primary's growing one.
    ad.OnAdLoadFailed = [self](const std::string&) {
      if (self) self->RequestFallbackRewardedAdReload(kFallbackReloadSeconds);
    };
    ad.OnAdDisplayFailed = [self](const std::string& error) {
      if (!self) return;
      self->EndRewardedAdShow(true);
      self->ResetRewardContext(true);
      self->RequestRewardedAdReload(0.5);
      self->SendAdDebugMessage("LP show fail", error);
      Managers::Game().SendMessage("Not prepared AD");
    };
    // Reads the stored context when the reward arrives, so nothing may reset it between the start
    // of the show and this event.
    ad.OnAdRewarded = [self] {
      if (!self) return;
      self->HandleRewardGranted(self->_callback, self->_currency, self->_revenue, self->_owner, self->_hasOwner,
                                self->_reward);
    };
    ad.OnAdClosed = [self] {
      if (!self) return;
      // Read before ResetRewardContext, which clears the flag. Without a reward the callback is
      // dropped as well.
      const bool rewarded = self->_didRewardCurrentAd;
      self->EndRewardedAdShow(!rewarded);
      self->ResetRewardContext(!rewarded);
      self->RequestRewardedAdReload(0.5);
      if (!rewarded) self->SendAdDebugMessage("LP close no reward");
    };
  }
  engine::Handle<AdsSDKObject> self(this);
  // Set on the network and not on the advert object, so it is renewed on each successful
  // initialisation and taken back in OnDestroy. Revenue of zero or less is not reported.
  FallbackAdNetwork::SetOnImpressionData([self](double revenue) {
    if (!self || revenue <= 0) return;
    engine::platform::Analytics::SendAdRevenue({self->_fallbackNetworkName, "USD", revenue});
  });
  LoadFallbackRewardedAd();
}

void AdsSDKObject::OnDestroy() {
  timers_.CancelAll();
  DestroyRewardedAd();
  _isRewardedAdLoading = false;
  // Raising the generation makes the answer to a load still in flight outdated.
  ++loadGeneration_;
  ResetRewardContext(true);
  FallbackAdNetwork::SetOnImpressionData(nullptr);
  // showing_ records a show begun by this object, so destroying it at another time leaves the
  // shared flag alone.
  if (showing_ && Managers::Instance()) Managers::Ads().IsShow = false;
  showing_ = false;
}

// ---- loads

void AdsSDKObject::LoadRewardedAd() {
  if (!_isMobileAdsInitialized) return;
  // The load below destroys the held advert, which could be the one on screen, so it is put off by
  // a second.
  if (Managers::Ads().IsShow) {
    RequestRewardedAdReload(1);
    return;
  }
  // One request runs at a time. The time-out also clears this flag, so a network that never
  // answers does not block later loads.
  if (_isRewardedAdLoading) return;
  timers_.Cancel(kLoadTimer);
  timers_.Cancel(kTimeoutTimer);
  _isRewardedAdLoading = true;
  engine::Handle<AdsSDKObject> self(this);
  timers_.Arm(kTimeoutTimer, RewardedAdLoadTimeoutSeconds, [self] {
    if (self) self->HandleRewardedAdLoadTimeout();
  });
  DestroyRewardedAd();
  // If request 1 times out, the generation stays 1 and its late answer is still accepted until
  // request 2 raises it to 2; from then on 1 no longer matches, and that advert is destroyed.
  const int generation = ++loadGeneration_;
  PrimaryAdNetwork::Load(_adUnitId, [self, generation](std::shared_ptr<engine::platform::PrimaryRewardedAd> ad,
                                                       const std::string& error) {
    if (!self) return;
    // Only the latest request's answer counts; a late one after a time-out is still taken.
    if (generation != self->loadGeneration_) {
      if (ad) ad->Destroy();
      return;
    }
    self->_isRewardedAdLoading = false;
    self->timers_.Cancel(kTimeoutTimer);
    if (!ad) {
      self->SendAdDebugMessage("AM load fail", error);
      self->ScheduleRewardedAdRetry();
      return;
    }
    self->_rewardedAdRetryAttempt = 0;
    self->_rewardedAd = std::move(ad);
    // The advert must be stored first, because the handlers are attached through _rewardedAd. Each
    // load brings a new object, so this runs after every successful one.
    self->RegisterPrimaryHandlers();
  });
}

void AdsSDKObject::HandleRewardedAdLoadTimeout() {
  // The flag is already clear when the answer came first, and then there is nothing to time out.
  if (!_isRewardedAdLoading) return;
  _isRewardedAdLoading = false;
  SendAdDebugMessage("AM timeout");
  RequestRewardedAdReload(1);
}

void AdsSDKObject::ScheduleRewardedAdRetry() {
  if (!_isMobileAdsInitialized || !IsRunning()) return;
  // The wait grows in a straight line: the third failure in a row waits three times
  // RewardedAdRetryDelaySeconds. Both the attempt count and the resulting delay are capped, and a
  // successful load sets the count back to 0.
  _rewardedAdRetryAttempt = std::min(_rewardedAdRetryAttempt + 1, kMaxRetryAttempt);
  const double delay = std::min(RewardedAdRetryDelaySeconds * _rewardedAdRetryAttempt, kMaxRetryDelaySeconds);
  engine::Handle<AdsSDKObject> self(this);
  timers_.Arm(kLoadTimer, delay, [self] {
    if (self) self->LoadRewardedAd();
  });
}

void AdsSDKObject::LoadFallbackRewardedAd() {
  // The advert object exists only after OnFallbackInitSuccess, so earlier requests fall through
  // here.
  if (!_fallbackRewardedAd || !IsRunning()) return;
  if (Managers::Ads().IsShow) {
    RequestFallbackRewardedAdReload(1);
    return;
  }
  _fallbackRewardedAd->LoadAd();
}

void AdsSDKObject::ReloadRewardedAds() {
  // A loaded primary advert is replaced by a new one (the load destroys it first).
  LoadRewardedAd();
  LoadFallbackRewardedAd();
}

void AdsSDKObject::RequestRewardedAdReload(double delay) {
  // A disabled or inactive object arms no reload.
  if (!IsRunning()) return;
  engine::Handle<AdsSDKObject> self(this);
  timers_.Arm(kReloadTimer, delay, [self] {
    if (self) self->ReloadRewardedAds();
  });
}

void AdsSDKObject::RequestFallbackRewardedAdReload(double delay) {
  if (!IsRunning()) return;
  engine::Handle<AdsSDKObject> self(this);
  timers_.Arm(kFallbackTimer, delay, [self] {
    if (self) self->LoadFallbackRewardedAd();
  });
}

void AdsSDKObject::DestroyRewardedAd() {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd.reset();
}

void AdsSDKObject::ResetRewardedAdLoadingState() {
  _isRewardedAdLoading = false;
  timers_.Cancel(kTimeoutTimer);
}

void AdsSDKObject::RegisterPrimaryHandlers() {
  engine::Handle<AdsSDKObject> self(this);
  auto& ad = *_rewardedAd;
  ad.OnAdClosed = [self] {
    if (self) self->OnPrimaryClosed();
  };
  ad.OnAdFailedToShow = [self](const std::string& message) {
    if (self) self->OnPrimaryFailedToShow(message);
  };
  ad.OnAdPaid = [self](long long valueMicros, const std::string&) {
    if (self) self->OnPrimaryPaid(valueMicros);
  };
}

// ---- shows

void AdsSDKObject::ShowRewardedAd(AdvertGrant reward, Callback callback, const std::string& currency,
                                  const engine::BigNumber& revenue, const engine::Object* owner) {
  // The advert on screen keeps its caller's reward: a second show is refused.
  if (Managers::Ads().IsShow) {
    engine::Debug::LogWarning("[AD] ShowAds refused while an advert is on screen: " + currency);
    SendAdDebugMessage("show refused", currency);
    return;
  }
  // The context is stored before either network starts, because the fallback's handlers read it
  // from these members.
  _callback = std::move(callback);
  _reward = std::move(reward);
  _currency = currency;
  _revenue = revenue;
  _owner = engine::Handle<const engine::Object>(owner);
  // An empty handle could mean that no owner was given or that the owner has been destroyed. This
  // flag tells the two apart, so that only a destroyed owner cancels the callback.
  _hasOwner = owner != nullptr;
  _didRewardCurrentAd = false;

  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    BeginRewardedAdShow();
    engine::Handle<AdsSDKObject> self(this);
    // The primary network's reward uses the context as it was when the show started.
    _rewardedAd->Show(
        [self, cb = _callback, cur = _currency, rev = _revenue, own = _owner, has = _hasOwner, reward = _reward] {
          if (self) self->HandleRewardGranted(cb, cur, rev, own, has, reward);
        });
    return;
  }
  if (_fallbackRewardedAd && _fallbackRewardedAd->IsAdReady()) {
    BeginRewardedAdShow();
    _fallbackRewardedAd->ShowAd(_fallbackPlacementName);
    return;
  }
  // Neither network has an advert. The callback is dropped with the rest of the context so that it
  // cannot run for a later show, and both networks are asked to load again.
  EndRewardedAdShow(true);
  ResetRewardContext(true);
  SendAdDebugMessage("no ad ready");
  Managers::Game().SendMessage("Not prepared AD");
  RequestRewardedAdReload(0.5);
}

// Stores no reward context of its own, unlike ShowRewardedAd, and returns silently when an advert
// is on screen or none is ready.
void AdsSDKObject::ShowFallbackAd() {
  if (Managers::Ads().IsShow || !_fallbackRewardedAd || !_fallbackRewardedAd->IsAdReady()) return;
  BeginRewardedAdShow();
  _fallbackRewardedAd->ShowAd(_fallbackPlacementName);
}

void AdsSDKObject::BeginRewardedAdShow() {
  Managers::Ads().IsShow = true;
  showing_ = true;
  if (AudioManager* audio = Managers::Audio()) audio->StopBGMRoutine();
}

void AdsSDKObject::EndRewardedAdShow(bool clearCallback) {
  Managers::Ads().IsShow = false;
  showing_ = false;
  if (clearCallback) _callback = nullptr;
  if (AudioManager* audio = Managers::Audio()) audio->StartBGMRoutine();
}

void AdsSDKObject::ResetRewardContext(bool clearCallback) {
  // A rewarded close passes false. By then HandleRewardGranted has emptied _callback and given the
  // delayed call its own copies of the callback and owner, so clearing the other fields does not
  // disturb the payment.
  if (clearCallback) {
    _callback = nullptr;
    _owner.Reset();
    _hasOwner = false;
  }
  _reward = {};
  _currency.clear();
  _revenue = engine::BigNumber(0);
  _didRewardCurrentAd = false;
}

void AdsSDKObject::OnPrimaryClosed() {
  // Kept in a local because the reset below clears the flag that decides both calls and the debug
  // message.
  const bool rewarded = _didRewardCurrentAd;
  EndRewardedAdShow(!rewarded);
  ResetRewardContext(!rewarded);
  DestroyRewardedAd();
  RequestRewardedAdReload(0.5);
  if (!rewarded) SendAdDebugMessage("AM close no reward");
}

void AdsSDKObject::OnPrimaryFailedToShow(const std::string& message) {
  EndRewardedAdShow(true);
  ResetRewardContext(true);
  DestroyRewardedAd();
  SendAdDebugMessage("AM show fail", message);
  Managers::Game().SendMessage("Not prepared AD");
  // Goes through the retry schedule and not the half-second reload. The successful load had set
  // the count to 0, so this waits one step.
  ScheduleRewardedAdRetry();
}

void AdsSDKObject::OnPrimaryPaid(long long valueMicros) {
  // The value arrives in millionths of the currency unit: 1250000 becomes 1.25.
  const float amount = static_cast<float>(valueMicros) / 1000000.0f;
  if (amount <= 0) return;
  engine::platform::Analytics::SendAdRevenue({_primaryNetworkName, "USD", amount});
}

// ---- reward

void AdsSDKObject::HandleRewardGranted(Callback rewardCallback, const std::string& rewardCurrency,
                                       const engine::BigNumber& rewardRevenue,
                                       const engine::Handle<const engine::Object>& owner, bool hasOwner,
                                       const AdvertGrant& reward) {
  // A reward after the close, or a second one, owes nothing and finds no completion.
  const bool current = Managers::Ads().IsShow && !_didRewardCurrentAd;
  // Dropping the callback withholds the payment alone; the event, the log and the mission report
  // below still run.
  if (!current) rewardCallback = nullptr;
  _didRewardCurrentAd = true;
  // rewardCallback is a copy taken by value, so clearing the member does not affect it, even when
  // the caller passed that same member.
  _callback = nullptr;
  SendAdDebugMessage("reward entered", rewardCurrency);
  // Owed in the reward's frame, with the counts below: the completion pays it.
  if (current) reward.Owe();
  // The key lets the delayed callback check that the grant is still owed. It stays empty for a
  // late or repeated reward and for a grant without a kind, and an empty key skips that check.
  const std::string owedKey = current && !reward.grant.kind.empty() ? reward.grant.key : std::string();
  InvokeRewardCallback(std::move(rewardCallback), owner, hasOwner, owedKey);
  // The callback is already scheduled here, so an exception in this bookkeeping is reported
  // without costing the player the reward.
  try {
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("fb_ad", true, false);
    if (ServerManager* server = Managers::Server())
      server->OnLog("RewardAD", rewardCurrency, AuditAmount(rewardRevenue), false);
    AfterReward(rewardCurrency);
  } catch (const std::exception& e) {
    SendAdDebugMessage("reward post fail", e.what());
  }
}

void AdsSDKObject::InvokeRewardCallback(Callback callback, const engine::Handle<const engine::Object>& owner,
                                        bool hasOwner, const std::string& owedKey) {
  if (!callback) return;
  engine::Handle<AdsSDKObject> self(this);
  // Two guards are needed: this one covers the scheduling, while the inner one covers the
  // callback, which runs later and outside this block.
  try {
    DeferredCallHelper::DelayCallBack(
        kRewardCallbackDelay,
        [self, owner, hasOwner, owedKey, callback = std::move(callback)] {
          // A reward that outlived its scene (the advert component or its caller gone) does nothing;
          // nor does one whose owed grant a town's start has made meanwhile.
          if (!self || (hasOwner && !owner)) return;
          if (!owedKey.empty() && !owed_grants::IsOwed(owedKey)) return;
          try {
            callback();
            self->SendAdDebugMessage("reward cb ok");
          } catch (const std::exception& e) {
            // The callback may have destroyed this object before throwing, so the handle is tested
            // again.
            if (self) self->SendAdDebugMessage("reward invoke fail", e.what());
          }
        },
        true);
  } catch (const std::exception& e) {
    SendAdDebugMessage("reward cb fail", e.what());
  }
}

std::string AdsSDKObject::AuditAmount(const engine::BigNumber& revenue) {
  // 999999 is written in full, while 1000000 and above take the converted form.
  if (revenue >= 1000000) return TranslateHandler::ConvertValue(revenue);
  return revenue.ToString();
}

void AdsSDKObject::AfterReward(const std::string& currency) {
  Managers::Mission().ReceiveReport("Watch_AD", 1, false);

  const auto watched = DataFinder::Library().FindClientAchievementBy("Watch_AD");
  const auto removeAd = DataFinder::Shop().FindClientShopPackageBy(kRemoveAdPackage);
  const auto bundle = DataFinder::Shop().FindClientShopPackageBy(kRemoveAdBundle);
  // The offer needs at least 3 watched adverts, both packages found with the states tested here,
  // and a preference still at 0. OpenPackageOffer sets that preference to 1, so the offer is not
  // repeated.
  if (watched && watched->CurrentCount >= 3 && removeAd && removeAd->Buy == 1 && bundle && bundle->State != 1 &&
      bundle->Buy != 0 && engine::PlayerPrefs::GetInt(kRemoveAdPreference, 0) == 0)
    OpenPackageOffer(kRemoveAdPackage, true);

  if (currency != kBalloonCurrency) return;
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  // The count is raised and saved before the offer is considered. The fifth balloon advert is the
  // first to open it, and later ones open it again while the package's State stays 0.
  player->IAP_Count_AdBalloon += 1;
  Managers::Data().Save(StorableDataType::Player, false);
  const auto balloon = DataFinder::Shop().FindClientShopPackageBy(kAutoBalloonPackage);
  if (player->IAP_Count_AdBalloon >= kAutoBalloonOfferCount && balloon && balloon->State == 0)
    OpenPackageOffer(kAutoBalloonPackage, false);
}

// ---- debug toasts

void AdsSDKObject::SendAdDebugMessage(const std::string& stage, const std::string& detail) {
  if (!_showDebugMessages || !Managers::Instance()) return;
  std::string text = "ADDBG " + stage;
  if (!detail.empty()) {
    // Keeps the toast to one short line: " no\nfill " first becomes " no fill " and then "no
    // fill". A detail of blanks alone ends up empty, and a long one is cut at kDebugDetailLength.
    std::string d = detail;
    std::replace(d.begin(), d.end(), '\r', ' ');
    std::replace(d.begin(), d.end(), '\n', ' ');
    const auto first = d.find_first_not_of(" \t");
    const auto last = d.find_last_not_of(" \t");
    d = first == std::string::npos ? std::string() : d.substr(first, last - first + 1);
    if (d.size() > kDebugDetailLength) d.resize(kDebugDetailLength);
    text += ": " + d;
  }
  const double now = engine::Time::realtimeSinceStartup();
  // Only the last text is remembered, so a repeat is held back within the throttle time unless a
  // different message came between.
  if (text == _lastAdDebugMessage && now - _lastAdDebugMessageTime < AdDebugMessageThrottleSeconds) return;
  _lastAdDebugMessage = text;
  _lastAdDebugMessageTime = now;
  Managers::Game().SendMessage(text);
}
