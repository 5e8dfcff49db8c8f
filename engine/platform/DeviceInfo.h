#pragma once
// Stand-in of the device's facts, with settable values: identifiers, model, operating system,
// the device language and culture.
#include <string>

namespace engine::platform {

struct DeviceFacts {
  std::string deviceUniqueIdentifier = "local-device-0001";
  std::string advertisingId;  // empty: the platform gives none
  std::string model = "Headless Phone";
  std::string operatingSystem = "Android OS 14";
  std::string systemLanguage = "English";  // the device language's name
  std::string cultureName = "en-US";
};

class DeviceInfo {
 public:
  static DeviceFacts& Facts();
  static const std::string& SystemLanguage() { return Facts().systemLanguage; }
};

}  // namespace engine::platform
