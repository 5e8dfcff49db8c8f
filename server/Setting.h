#pragma once
// Device settings fixed at boot. This first form holds the current language name; the rest of the
// device settings come with the boot step.
#include <string>

class Setting {
 public:
  // The current language name, such as "English" or "ChineseSimplified"; compared in lower case.
  static std::string language;
};
