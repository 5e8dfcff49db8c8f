/*
 * Plays two rewarded-advert networks from scripts held in memory. Calls are counted in a shared
 * store, take their scripted answer at once and queue the callback through Later, whose single
 * frame hook runs it in a later frame. A show queues its script's events one a frame, and Raise
 * turns each into a handler call. Advert handlers are read when the event fires, so they can still
 * be set after the call that queued it.
 */
#include "engine/platform/Adverts.h"

#include <deque>
#include <utility>

#include "engine/host/Engine.h"
#include "engine/time/Time.h"

namespace engine::platform {
namespace {

std::vector<AdShowEvent> DefaultScript(double revenue) {
  using K = AdShowEvent::Kind;
  return {{K::Opened, 0, {}}, {K::Impression, 0, {}}, {K::Reward, 0, {}}, {K::Revenue, revenue, {}}, {K::Closed, 0, {}}};
}

struct NetworkScript {
  std::deque<AdLoadAnswer> loads;
  AdLoadAnswer defaultAnswer;
  std::vector<AdShowEvent> show;
  int loadCount = 0;
  int showCount = 0;

  // Scripted answers are used up from the front. The default is copied and never used up, so it
  // serves any number of loads.
  AdLoadAnswer NextAnswer() {
    if (loads.empty()) return defaultAnswer;
    AdLoadAnswer a = std::move(loads.front());
    loads.pop_front();
    return a;
  }
};

// Both networks share one instance, so actions due in the same frame run in the order they were
// queued, whichever network queued them.
struct AdvertStore {
  // Actions due at a frame number, run by one frame hook in their order.
  std::vector<std::pair<int64_t, std::function<void()>>> due;
  // Result of AddFrameHook; while it is 0, Later still has to add the hook.
  int hook = 0;

  // In micro-units, 15000 is 0.015 of the currency; the fallback's 0.012 below is already in whole
  // units.
  NetworkScript primary{{}, {}, DefaultScript(15000), 0, 0};
  bool primaryOnMainThread = false;
  bool primaryInitSucceeds = true;
  int primaryInits = 0;
  std::vector<std::string> consents;
  // Stays set after the advert closes, so the last one shown lives on until another show replaces
  // it.
  std::shared_ptr<PrimaryRewardedAd> primaryShowing;

  NetworkScript fallback{{}, {}, DefaultScript(0.012), 0, 0};
  std::string fallbackInitError;
  std::vector<std::string> fallbackKeys;
  int validations = 0;
  std::function<void()> onInitSuccess;
  std::function<void(const std::string&)> onInitFailed;
  std::function<void(double)> onImpression;
  std::shared_ptr<FallbackRewardedAd> fallbackShowing;
};

AdvertStore& Store() { return Engine::Get().Service<AdvertStore>(); }

// Runs action in the frame `frames` frames after this one.
void Later(int frames, std::function<void()> action) {
  AdvertStore& s = Store();
  s.due.emplace_back(Time::frameCount() + frames, std::move(action));
  if (s.hook) return;
  AdvertStore* store = &s;
  // The hook keeps a plain pointer, so the store must outlive it.
  s.hook = Engine::Get().AddFrameHook([store] {
    const int64_t now = Time::frameCount();
    std::vector<std::function<void()>> run;
    std::vector<std::pair<int64_t, std::function<void()>>> keep;
    for (auto& [frame, fn] : store->due) {
      // Using <= also catches actions whose exact frame was passed over.
      if (frame <= now) run.push_back(std::move(fn));
      else keep.emplace_back(frame, std::move(fn));
    }
    // The queue is rebuilt before anything runs because an action may call Later, which appends to
    // due. Running actions inside the loop above would change the vector while it is being walked.
    store->due = std::move(keep);
    for (auto& fn : run) fn();
  });
}

template <class Ad>
void PlayScript(const std::shared_ptr<Ad>& ad, const std::vector<AdShowEvent>& script) {
  // Starting at 1 keeps Show from raising anything before it returns. With the default script, a
  // show in frame 100 raises Opened in 101, Impression in 102, Reward in 103, Revenue in 104 and
  // Closed in 105.
  int frame = 1;
  // Each action owns the advert and a copy of its event, so the advert survives its show and a
  // script set meanwhile affects only later shows.
  for (const AdShowEvent& e : script) Later(frame++, [ad, e] { ad->Raise(e); });
}

}  // namespace

// ---- primary

void PrimaryRewardedAd::Show(std::function<void()> onReward) {
  // Set at once and never reset, so CanShowAd turns false before the Opened event arrives.
  shown_ = true;
  onReward_ = std::move(onReward);
  AdvertStore& s = Store();
  ++s.primary.showCount;
  // shared_from_this needs an advert already owned by a shared_ptr, as Load creates it; otherwise
  // it throws.
  s.primaryShowing = shared_from_this();
  PlayScript(s.primaryShowing, s.primary.show);
}

// Keeps no record of earlier events: a Reward after Closed still calls onReward_, and two Reward
// events call it twice. Events without a handler are dropped.
void PrimaryRewardedAd::Raise(const AdShowEvent& e) {
  using K = AdShowEvent::Kind;
  switch (e.kind) {
    case K::Opened: if (OnAdOpened) OnAdOpened(); break;
    case K::Impression: if (OnAdImpression) OnAdImpression(); break;
    case K::Clicked: if (OnAdClicked) OnAdClicked(); break;
    case K::Reward: if (onReward_) onReward_(); break;
    // The cast drops any fraction: 15000.7 is reported as 15000.
    case K::Revenue: if (OnAdPaid) OnAdPaid(static_cast<long long>(e.value), "USD"); break;
    case K::Closed: if (OnAdClosed) OnAdClosed(); break;
    case K::ShowFailed: if (OnAdFailedToShow) OnAdFailedToShow(e.message); break;
  }
}

void PrimaryAdNetwork::SetRaiseAdEventsOnMainThread(bool onMainThread) { Store().primaryOnMainThread = onMainThread; }
bool PrimaryAdNetwork::RaisesAdEventsOnMainThread() { return Store().primaryOnMainThread; }

void PrimaryAdNetwork::Initialize(std::function<void()> done) {
  AdvertStore& s = Store();
  ++s.primaryInits;
  // A failing start is still counted, but done is discarded and the caller hears nothing.
  if (!s.primaryInitSucceeds) return;
  Later(1, std::move(done));
}

void PrimaryAdNetwork::Load(const std::string& unitId, LoadDone done) {
  AdvertStore& s = Store();
  ++s.primary.loadCount;
  // The answer is fixed here, not in the later frame, so answers go out in the order of the Load
  // calls. NoAnswer also uses up its script entry and counts as a load.
  const AdLoadAnswer answer = s.primary.NextAnswer();
  if (answer.kind == AdLoadAnswer::Kind::NoAnswer) return;
  Later(1, [answer, unitId, done = std::move(done)] {
    if (!done) return;
    if (answer.kind == AdLoadAnswer::Kind::Error) {
      // An error comes with a null advert; a success comes with an advert and an empty error text.
      done(nullptr, answer.error);
      return;
    }
    auto ad = std::make_shared<PrimaryRewardedAd>();
    ad->unitId = unitId;
    done(ad, {});
  });
}

void PrimaryAdNetwork::RecordConsent(const std::string& adapter, const std::string& call, const std::string& value) {
  Store().consents.push_back(adapter + "." + call + "=" + value);
}

void PrimaryAdNetwork::SetInitSucceeds(bool succeeds) { Store().primaryInitSucceeds = succeeds; }
void PrimaryAdNetwork::ScriptLoads(std::vector<AdLoadAnswer> answers) {
  // Replaces answers left over from an earlier script instead of adding to them.
  Store().primary.loads.assign(answers.begin(), answers.end());
}
void PrimaryAdNetwork::SetDefaultLoadAnswer(AdLoadAnswer answer) { Store().primary.defaultAnswer = std::move(answer); }
void PrimaryAdNetwork::SetShowScript(std::vector<AdShowEvent> events) { Store().primary.show = std::move(events); }
// Refers to the stored script itself, so a later SetShowScript changes what the caller sees.
const std::vector<AdShowEvent>& PrimaryAdNetwork::ShowScript() { return Store().primary.show; }
int PrimaryAdNetwork::Initializations() { return Store().primaryInits; }
int PrimaryAdNetwork::Loads() { return Store().primary.loadCount; }
int PrimaryAdNetwork::Shows() { return Store().primary.showCount; }
const std::vector<std::string>& PrimaryAdNetwork::ConsentCalls() { return Store().consents; }
std::shared_ptr<PrimaryRewardedAd> PrimaryAdNetwork::Showing() { return Store().primaryShowing; }

// ---- fallback

void FallbackRewardedAd::LoadAd() {
  AdvertStore& s = Store();
  ++s.fallback.loadCount;
  // Cleared before the answer is known, so a failed or unanswered load leaves the advert not ready
  // even if an earlier load had succeeded.
  ready_ = false;
  const AdLoadAnswer answer = s.fallback.NextAnswer();
  if (answer.kind == AdLoadAnswer::Kind::NoAnswer) return;
  // Holding self keeps the advert alive until its answer arrives, even if the caller lets go of
  // it.
  Later(1, [self = shared_from_this(), answer] {
    if (answer.kind == AdLoadAnswer::Kind::Error) {
      if (self->OnAdLoadFailed) self->OnAdLoadFailed(answer.error);
      return;
    }
    // Set before the handler runs, so the handler sees a ready advert and may call ShowAd at once;
    // setting it afterwards would undo the false that ShowAd writes.
    self->ready_ = true;
    if (self->OnAdLoaded) self->OnAdLoaded();
  });
}

void FallbackRewardedAd::ShowAd(const std::string& placement) {
  placements_.push_back(placement);
  // A show uses up the load, but the same object can become ready again through another LoadAd.
  ready_ = false;
  AdvertStore& s = Store();
  ++s.fallback.showCount;
  s.fallbackShowing = shared_from_this();
  PlayScript(s.fallbackShowing, s.fallback.show);
}

void FallbackRewardedAd::Raise(const AdShowEvent& e) {
  using K = AdShowEvent::Kind;
  switch (e.kind) {
    case K::Opened: if (OnAdDisplayed) OnAdDisplayed(); break;
    // This network's adverts have no impression handler; the revenue event reports to the
    // network-level handler instead.
    case K::Impression: break;
    case K::Clicked: if (OnAdClicked) OnAdClicked(); break;
    case K::Reward: if (OnAdRewarded) OnAdRewarded(); break;
    case K::Revenue: {
      // Called through a copy, so a handler that replaces itself with SetOnImpressionData does not
      // destroy the function being run.
      auto handler = Store().onImpression;
      if (handler) handler(e.value);
      break;
    }
    case K::Closed: if (OnAdClosed) OnAdClosed(); break;
    case K::ShowFailed: if (OnAdDisplayFailed) OnAdDisplayFailed(e.message); break;
  }
}

void FallbackAdNetwork::SetOnInitSuccess(std::function<void()> handler) { Store().onInitSuccess = std::move(handler); }
void FallbackAdNetwork::SetOnInitFailed(std::function<void(const std::string&)> handler) {
  Store().onInitFailed = std::move(handler);
}
void FallbackAdNetwork::SetOnImpressionData(std::function<void(double)> handler) {
  Store().onImpression = std::move(handler);
}

void FallbackAdNetwork::Init(const std::string& appKey) {
  AdvertStore& s = Store();
  s.fallbackKeys.push_back(appKey);
  // The outcome is fixed at the call, while the handlers are read in the later frame. SetInitError
  // after Init affects only the next Init, but a handler set after Init is still called.
  const std::string error = s.fallbackInitError;
  Later(1, [error] {
    AdvertStore& store = Store();
    if (error.empty()) {
      if (auto h = store.onInitSuccess) h();
    } else if (auto h = store.onInitFailed) {
      h(error);
    }
  });
}

void FallbackAdNetwork::ValidateIntegration() { ++Store().validations; }

std::shared_ptr<FallbackRewardedAd> FallbackAdNetwork::CreateRewardedAd(const std::string& unitId) {
  // LoadAd and ShowAd call shared_from_this, so adverts must be created under a shared_ptr.
  return std::make_shared<FallbackRewardedAd>(unitId);
}

void FallbackAdNetwork::SetInitError(std::string error) { Store().fallbackInitError = std::move(error); }
void FallbackAdNetwork::ScriptLoads(std::vector<AdLoadAnswer> answers) {
  Store().fallback.loads.assign(answers.begin(), answers.end());
}
void FallbackAdNetwork::SetDefaultLoadAnswer(AdLoadAnswer answer) { Store().fallback.defaultAnswer = std::move(answer); }
void FallbackAdNetwork::SetShowScript(std::vector<AdShowEvent> events) { Store().fallback.show = std::move(events); }
const std::vector<std::string>& FallbackAdNetwork::InitKeys() { return Store().fallbackKeys; }
int FallbackAdNetwork::Validations() { return Store().validations; }
int FallbackAdNetwork::Loads() { return Store().fallback.loadCount; }
int FallbackAdNetwork::Shows() { return Store().fallback.showCount; }
// Setting an empty function counts as having no handler.
bool FallbackAdNetwork::HasImpressionHandler() { return static_cast<bool>(Store().onImpression); }
std::shared_ptr<FallbackRewardedAd> FallbackAdNetwork::Showing() { return Store().fallbackShowing; }

}  // namespace engine::platform
