#pragma once
// The options page ("UI/Profile/01_Option"): volumes, switches (notifications, night
// notifications, vibration, main-screen auto-hide, 30 or 60 frames), the language, the version
// line and the account and service buttons. Init shows the stored values each time the tab opens;
// switches mirror the stored value after every handler. The volumes reach the player record through
// AudioManager and are saved with the next player save; the other switches save the player record
// locally at once. The night switch works on the preference "NightNotification" alone (a stored
// value other than 0 or 1 makes it do nothing).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class OptionSelect;
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class Profile_Option : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> _bgmSlider;
  engine::Handle<engine::ui::Slider> _sfxSlider;
  engine::Handle<OptionSelect> _notification;
  engine::Handle<OptionSelect> _nightNotification;
  engine::Handle<OptionSelect> _viberation;
  engine::Handle<OptionSelect> _uiAutohide;
  std::vector<engine::Handle<OptionSelect>> _framerate;
  engine::Handle<engine::ui::Text> _languageTMP;
  engine::Handle<engine::ui::Text> _versionTMP;
  engine::Handle<engine::GameObject> _btnCoupon;
  engine::Handle<engine::GameObject> _btnWebshop;

  void Init();

  void ChangeVolume_BGM();
  void ChangeVolume_SFX();
  void ChangeNotification();
  void ChangeNightNotification();
  void ChangeViberate();
  void ChangeUIAutohide();
  void ChangeFramerate(int frame);
  void OpenSelectLanguage();
  void ChangeLanguage();

  void OnSave();
  void AccountDelete();
  void OnContactUs();
  void OnGameNotice();
  void GoService();
  void GoPrivacyPolicy();
  void OnDiscord();
  void OnOxtelReward();
  void OnWebshop();
  void GoogleLogin();
  static void ProcessAuthentication(int status, const std::string& userId);

  // The language's own name for the label ("English" for a name outside the ten).
  static std::string LanguageLabel(std::string_view languageName);
};
