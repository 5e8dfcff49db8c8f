/*
 * Records analytics events and advert revenue in memory, and answers dependency checks with a
 * configured status. Senders append to one shared store and the readers scan it, so results come
 * in sending order. Dependency checks wait in a pending list that a single frame hook empties.
 */
#include "engine/platform/Analytics.h"

#include <memory>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

struct AnalyticsStore {
  std::vector<AnalyticsEvent> events;
  std::vector<AdRevenue> revenues;
  DependencyStatus status = DependencyStatus::Available;
  int checks = 0;
  bool fatal = false;
  std::vector<std::function<void(DependencyStatus)>> pending;
  int hook = 0;
};

AnalyticsStore& Store() { return Engine::Get().Service<AnalyticsStore>(); }
std::vector<AnalyticsEvent>& Events() { return Store().events; }

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  // There is no default case, so compilers can warn about a missing enumerator; the return below
  // covers values outside the enum.
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void Analytics::Send(AnalyticsEvent event) { Events().push_back(std::move(event)); }
// This is the live list: later sends appear in it, and iterators into it may not survive a Send.
const std::vector<AnalyticsEvent>& Analytics::Sent() { return Events(); }
std::vector<std::string> Analytics::SentNames() {
  std::vector<std::string> out;
  for (const auto& e : Events()) out.push_back(e.name);
  return out;
}
// The two flags are independent, so an event with both set appears in this list and in
// ReceivedByAttribution.
std::vector<std::string> Analytics::ReceivedByAnalytics() {
  std::vector<std::string> out;
  for (const auto& e : Events())
    if (e.primary) out.push_back(e.name);
  return out;
}
std::vector<std::string> Analytics::ReceivedByAttribution() {
  std::vector<std::string> out;
  for (const auto& e : Events())
    if (e.secondary) out.push_back(e.name);
  return out;
}
int Analytics::Count(const std::string& name) {
  int n = 0;
  // The comparison adds 1 or 0: after sending a, b, a, the count for a is 2.
  for (const auto& e : Events()) n += e.name == name;
  return n;
}
// Empties the events only; recorded revenue and the dependency check count stay.
void Analytics::Clear() { Events().clear(); }

void Analytics::SendAdRevenue(AdRevenue revenue) { Store().revenues.push_back(std::move(revenue)); }
const std::vector<AdRevenue>& Analytics::AdRevenues() { return Store().revenues; }

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  AnalyticsStore& s = Store();
  ++s.checks;
  s.pending.push_back(std::move(done));
  // The hook is added once and kept; later calls only join the pending list.
  if (s.hook) return;
  // Answers arrive in a later frame, on the main thread.
  AnalyticsStore* store = &s;
  s.hook = Engine::Get().AddFrameHook([store] {
    // Taken out before the calls, so a callback that asks again joins a fresh list for a later run
    // instead of growing the one being walked.
    auto answers = std::move(store->pending);
    store->pending.clear();
    for (auto& f : answers)
      if (f) f(store->status);
  });
}

void Analytics::SetDependencyStatus(DependencyStatus status) { Store().status = status; }
int Analytics::DependencyChecks() { return Store().checks; }
const std::string& Analytics::DefaultAppName() {
  // Static, so the returned reference stays valid after the call.
  static const std::string kName = "[DEFAULT]";
  return kName;
}

void Analytics::SetReportUncaughtExceptionsAsFatal(bool fatal) { Store().fatal = fatal; }
bool Analytics::ReportsUncaughtExceptionsAsFatal() { return Store().fatal; }

}  // namespace engine::platform
