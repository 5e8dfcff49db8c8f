#pragma once
// Analytics at start-up: sends named events to the two analytics services (stand-ins here).
#include <string>

#include "engine/core/Component.h"

class SDKManager : public engine::Component {
 public:
  // toPrimary / toSecondary choose which of the two services receive the event.
  void SendEvent(const std::string& eventName, bool toPrimary = true, bool toSecondary = true);
};
