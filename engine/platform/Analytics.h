#pragma once
// Stand-ins of the analytics services: records every event in order with the services that
// received it (primary: the analytics service, secondary: the attribution service), the advert
// revenue handed to the attribution service, the analytics platform's dependency check (its
// answer is configurable and arrives in a later frame) and the crash reporter's setting.
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

struct AnalyticsEvent {
  std::string name;
  bool primary = true;    // the analytics service received it
  bool secondary = true;  // the attribution service received it
  std::vector<std::pair<std::string, std::string>> parameters;
};

struct AdRevenue {
  std::string network;
  std::string currency;
  double amount = 0;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class Analytics {
 public:
  static void Send(AnalyticsEvent event);
  static const std::vector<AnalyticsEvent>& Sent();
  static std::vector<std::string> SentNames();
  // Names that reached the analytics service (primary) or the attribution service.
  static std::vector<std::string> ReceivedByAnalytics();
  static std::vector<std::string> ReceivedByAttribution();
  static int Count(const std::string& name);
  static void Clear();

  static void SendAdRevenue(AdRevenue revenue);
  static const std::vector<AdRevenue>& AdRevenues();

  // The analytics platform checks (and where it can, repairs) its dependencies; the answer is
  // delivered in the next frame. The answer given is configurable (Available by default).
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  static void SetDependencyStatus(DependencyStatus status);
  static int DependencyChecks();
  // The platform's default application instance's name.
  static const std::string& DefaultAppName();

  // The crash reporter: whether uncaught exceptions are reported as fatal.
  static void SetReportUncaughtExceptionsAsFatal(bool fatal);
  static bool ReportsUncaughtExceptionsAsFatal();
};

}  // namespace engine::platform
