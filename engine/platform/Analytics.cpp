#include "engine/platform/Analytics.h"

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {
struct AnalyticsStore {
  std::vector<AnalyticsEvent> events;
};
std::vector<AnalyticsEvent>& Events() { return Engine::Get().Service<AnalyticsStore>().events; }
}  // namespace

void Analytics::Send(AnalyticsEvent event) { Events().push_back(std::move(event)); }
const std::vector<AnalyticsEvent>& Analytics::Sent() { return Events(); }
std::vector<std::string> Analytics::SentNames() {
  std::vector<std::string> out;
  for (const auto& e : Events()) out.push_back(e.name);
  return out;
}
int Analytics::Count(const std::string& name) {
  int n = 0;
  for (const auto& e : Events()) n += e.name == name;
  return n;
}
void Analytics::Clear() { Events().clear(); }

}  // namespace engine::platform
