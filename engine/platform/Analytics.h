#pragma once
// Stand-in of the analytics services: records every event sent, in order, with the services that
// were asked to receive it.
#include <string>
#include <vector>

namespace engine::platform {

struct AnalyticsEvent {
  std::string name;
  bool primary = true;    // the first analytics service
  bool secondary = true;  // the second analytics service
  std::vector<std::pair<std::string, std::string>> parameters;
};

class Analytics {
 public:
  static void Send(AnalyticsEvent event);
  static const std::vector<AnalyticsEvent>& Sent();
  static std::vector<std::string> SentNames();
  static int Count(const std::string& name);
  static void Clear();
};

}  // namespace engine::platform
