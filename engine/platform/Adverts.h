#pragma once
// Stand-ins of the two rewarded-video advert networks: a primary (mediation) network and a
// fallback network. Both answer in a later frame, as the real clients do:
// - initialisation succeeds or fails as configured (the primary network's completion only comes
//   on success; the fallback network raises its success or failure handler);
// - each load takes the next scripted answer (an advert, an error or no answer at all), or the
//   default answer once the script is used up (an advert unless set otherwise);
// - a show plays the show script's events in order, one a frame from the next frame on
//   (default: opened, impression, reward, revenue, closed); tests may also raise events on the
//   advert on screen by hand;
// - the primary network's consent calls are recorded as "adapter.call=value" texts.
//   PrimaryAdNetwork::ScriptLoads({{AdLoadAnswer::Kind::Error, "No fill"}});
//   PrimaryAdNetwork::SetShowScript({{AdShowEvent::Kind::Closed}, {AdShowEvent::Kind::Reward}});
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

struct AdLoadAnswer {
  enum class Kind { Advert, Error, NoAnswer };
  Kind kind = Kind::Advert;
  std::string error;  // Error
};

struct AdShowEvent {
  enum class Kind { Opened, Impression, Clicked, Reward, Revenue, Closed, ShowFailed };
  Kind kind = Kind::Closed;
  // Revenue: micro-units for the primary network, currency units for the fallback network.
  double value = 0;
  std::string message;  // ShowFailed
};

// ---- primary network

class PrimaryRewardedAd : public std::enable_shared_from_this<PrimaryRewardedAd> {
 public:
  std::string unitId;
  std::function<void()> OnAdOpened, OnAdImpression, OnAdClicked, OnAdClosed;
  std::function<void(long long valueMicros, const std::string& currency)> OnAdPaid;
  std::function<void(const std::string& message)> OnAdFailedToShow;

  // Loaded, not shown yet and not destroyed.
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  // Starts the show script; onReward runs at the script's Reward event.
  void Show(std::function<void()> onReward);
  void Destroy() { destroyed_ = true; }
  bool IsDestroyed() const { return destroyed_; }
  // Raises one event on this advert as the network would.
  void Raise(const AdShowEvent& e);

 private:
  bool shown_ = false;
  bool destroyed_ = false;
  std::function<void()> onReward_;
};

class PrimaryAdNetwork {
 public:
  using LoadDone = std::function<void(std::shared_ptr<PrimaryRewardedAd> ad, const std::string& error)>;

  static void SetRaiseAdEventsOnMainThread(bool onMainThread);
  static bool RaisesAdEventsOnMainThread();
  // done runs in the next frame when initialisation succeeds; never when it fails.
  static void Initialize(std::function<void()> done);
  // done runs in a later frame with an advert or an error, or never (no answer).
  static void Load(const std::string& unitId, LoadDone done);
  static void RecordConsent(const std::string& adapter, const std::string& call, const std::string& value);

  // ---- configuration and record
  static void SetInitSucceeds(bool succeeds);
  static void ScriptLoads(std::vector<AdLoadAnswer> answers);
  static void SetDefaultLoadAnswer(AdLoadAnswer answer);
  static void SetShowScript(std::vector<AdShowEvent> events);
  static const std::vector<AdShowEvent>& ShowScript();
  static int Initializations();
  static int Loads();
  static int Shows();
  static const std::vector<std::string>& ConsentCalls();
  // The advert whose show started last (null before any show).
  static std::shared_ptr<PrimaryRewardedAd> Showing();
};

// ---- fallback network

class FallbackRewardedAd : public std::enable_shared_from_this<FallbackRewardedAd> {
 public:
  explicit FallbackRewardedAd(std::string unit) : unitId(std::move(unit)) {}
  std::string unitId;
  std::function<void()> OnAdLoaded, OnAdDisplayed, OnAdRewarded, OnAdClosed, OnAdClicked;
  std::function<void(const std::string& error)> OnAdLoadFailed, OnAdDisplayFailed;

  // Answered in a later frame by the next scripted answer.
  void LoadAd();
  bool IsAdReady() const { return ready_; }
  // Plays the show script; the placement is recorded.
  void ShowAd(const std::string& placement);
  void Raise(const AdShowEvent& e);
  const std::vector<std::string>& Placements() const { return placements_; }

 private:
  friend class FallbackAdNetwork;
  bool ready_ = false;
  std::vector<std::string> placements_;
};

class FallbackAdNetwork {
 public:
  static void SetOnInitSuccess(std::function<void()> handler);
  static void SetOnInitFailed(std::function<void(const std::string& error)> handler);
  // The network-level impression data: the revenue of one shown advert (0 when unknown).
  static void SetOnImpressionData(std::function<void(double revenue)> handler);
  // Answers in the next frame through the success or failure handler.
  static void Init(const std::string& appKey);
  static void ValidateIntegration();
  static std::shared_ptr<FallbackRewardedAd> CreateRewardedAd(const std::string& unitId);

  // ---- configuration and record
  static void SetInitError(std::string error);  // empty: succeeds
  static void ScriptLoads(std::vector<AdLoadAnswer> answers);
  static void SetDefaultLoadAnswer(AdLoadAnswer answer);
  static void SetShowScript(std::vector<AdShowEvent> events);
  static const std::vector<std::string>& InitKeys();
  static int Validations();
  static int Loads();
  static int Shows();
  static bool HasImpressionHandler();
  static std::shared_ptr<FallbackRewardedAd> Showing();
};

}  // namespace engine::platform
