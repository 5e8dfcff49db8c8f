#pragma once
// The entry of the outside services: named events to the analytics service and the attribution
// service, and advert revenue to the attribution service. Analytics events are dropped until the
// analytics component has finished its start (no queue); attribution events always go out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"

class AnalyticsSDKObject;

class SDKManager : public engine::Component {
 public:
  // toAnalytics / toAttribution choose which of the two services receive the event.
  void SendEvent(const std::string& eventName, bool toAnalytics = true, bool toAttribution = true);
  void SendAdRevenue(const engine::platform::AdRevenue& adData);

  // The analytics component, looked up in the loaded scenes on first use when missing.
  engine::Handle<AnalyticsSDKObject> fb;
  // The attribution service's custom user id, set by the template.
  std::string attributionCustomUserId;

  template <class V>
  void Visit(V& v) {
    v("attributionCustomUserId", attributionCustomUserId);
  }
};
