#pragma once
// The analytics and crash-reporter component of the outside-services object. When it first becomes
// active it asks the analytics platform to check its dependencies; once they are available the
// analytics service counts as started and the crash reporter reports uncaught exceptions as fatal.
#include <string>

#include "engine/core/Component.h"

class AnalyticsSDKObject : public engine::Component {
 public:
  void OnEnable() override;

  bool isInitialized = false;
  std::string app;  // the analytics platform's default application instance

 private:
  bool started_ = false;
};
