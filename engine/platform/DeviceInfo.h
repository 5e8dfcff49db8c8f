#pragma once
// Stand-in of the device's facts, with settable values: identifiers, model, operating system,
// memory and graphics, the device language and culture.
#include <string>

namespace engine::platform {

struct DeviceFacts {
  std::string deviceUniqueIdentifier = "local-device-0001";
  std::string advertisingId;  // empty: the platform's advertising-id service gives none
  std::string androidId = "5f3c9a1be27d4c60";  // the system's own id ("android_id")
  std::string model = "Headless Phone";
  std::string operatingSystem = "Android OS 14";
  int systemMemorySize = 4096;    // megabytes
  std::string graphicsDeviceType = "Vulkan";
  int graphicsMemorySize = 1024;  // megabytes
  std::string systemLanguage = "English";  // the device language's name
  std::string cultureName = "en-US";
};

class DeviceInfo {
 public:
  static DeviceFacts& Facts();
  static const std::string& SystemLanguage() { return Facts().systemLanguage; }
};

}  // namespace engine::platform
