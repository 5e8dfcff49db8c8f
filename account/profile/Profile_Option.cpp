/*
 * Connects the option page's controls to the settings behind them. Init loads the stored values
 * into the controls; the Change methods then apply a click or a slide, and the switches are
 * redrawn from the new value. The settings live in different places: volumes in AudioManager, the
 * night notification in PlayerPrefs, and the other switches and the frame rate in the player
 * record, which SavePlayer stores. The remaining methods open popups or web pages, or pass the
 * request on to the server, shop and sign-in code.
 */
#include "account/profile/Profile_Option.h"

#include <array>
#include <utility>

#include "account/profile/OptionSelect.h"
#include "core/AudioManager.h"
#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/Sound.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/platform/SignIn.h"
#include "engine/text/CaseFolding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "server/BootSettings.h"
#include "server/InAppLogic.h"
#include "server/OxtelReward.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "server/Setting.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"

namespace {

// PlayerPrefs key with 1 for on and 0 for off; a missing entry reads as 0.
constexpr const char* kNightPreference = "NightNotification";

void ShowSwitch(const engine::Handle<OptionSelect>& option, bool on) {
  OptionSelect* select = option.Get();
  if (!select) return;
  if (on)
    select->Selected();
  else
    select->Deselected();
}

void SavePlayer() { Managers::Data().Save(StorableDataType::Player, false); }

// False also when there is no player record, so the callers then fall back to the English page.
bool PlayerIsKorean() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  return player && player->Language == "KR";
}

}  // namespace

// Brings every control in line with the stored settings. Without a player record the switches that
// depend on it keep the state they had.
void Profile_Option::Init() {
  if (AudioManager* audio = Managers::Audio()) {
    // Set without notification, because a normal change would fire onValueChanged and write the
    // value straight back through ChangeVolume_BGM.
    if (auto* s = _bgmSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(audio->BGM_Volume()));
    if (auto* s = _sfxSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(audio->SFX_Volume()));
  }
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (player) {
    ShowSwitch(_notification, player->Notification);
    ShowSwitch(_viberation, player->Viberation);
    ShowSwitch(_uiAutohide, player->UIAutohide);
    // Only 60 lights the second switch; any other stored rate, 0 included, shows as 30.
    const bool sixty = player->Framerate == 60;
    if (_framerate.size() >= 2) {
      ShowSwitch(_framerate[0], !sixty);
      ShowSwitch(_framerate[1], sixty);
    }
  }
  // Stands outside the player block because this setting does not come from the record.
  ShowSwitch(_nightNotification, engine::PlayerPrefs::GetInt(kNightPreference, 0) == 1);
  ChangeLanguage();
  const bool dev = Managers::Instance() && Managers::Instance()->IsDevServer;
  if (engine::ui::Text* version = _versionTMP.Get()) {
    version->SetText((dev ? "dev version " : "version ") + engine::Application::version());
    Managers::Font().SetupFont(*version);
  }
  // One check governs both the coupon and the webshop button, so they appear and vanish together.
  const bool couponable = OxtelService::Check_Couponable();
  if (engine::GameObject* b = _btnCoupon.Get()) b->SetActive(couponable);
  if (engine::GameObject* b = _btnWebshop.Get()) b->SetActive(couponable);
}

void Profile_Option::ChangeVolume_BGM() {
  AudioManager* audio = Managers::Audio();
  if (auto* s = _bgmSlider.Get(); s && audio) audio->SetBGM_Volume(s->value());
}

void Profile_Option::ChangeVolume_SFX() {
  AudioManager* audio = Managers::Audio();
  if (auto* s = _sfxSlider.Get(); s && audio) audio->SetSFX_Volume(s->value());
}

// Flips the record first and draws the switch from it, so the display cannot disagree with what is
// saved. Without a player record only the sound plays. ChangeViberate and ChangeUIAutohide work
// the same way.
void Profile_Option::ChangeNotification() {
  PlayButtonSound();
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->Notification = !player->Notification;
  ShowSwitch(_notification, player->Notification);
  SavePlayer();
}

void Profile_Option::ChangeNightNotification() {
  PlayButtonSound();
  const int stored = engine::PlayerPrefs::GetInt(kNightPreference, 0);
  // A stored value other than 0 or 1 changes neither the preference nor the switch.
  if (stored == 0) {
    engine::PlayerPrefs::SetInt(kNightPreference, 1);
    ShowSwitch(_nightNotification, true);
  } else if (stored == 1) {
    engine::PlayerPrefs::SetInt(kNightPreference, 0);
    ShowSwitch(_nightNotification, false);
  }
}

void Profile_Option::ChangeViberate() {
  PlayButtonSound();
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->Viberation = !player->Viberation;
  ShowSwitch(_viberation, player->Viberation);
  SavePlayer();
}

void Profile_Option::ChangeUIAutohide() {
  PlayButtonSound();
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->UIAutohide = !player->UIAutohide;
  ShowSwitch(_uiAutohide, player->UIAutohide);
  SavePlayer();
}

void Profile_Option::ChangeFramerate(int frame) {
  PlayButtonSound();
  // Entry 0 is the switch for 30 and entry 1 the one for 60. Another rate leaves both as they are
  // but is still applied below.
  if (_framerate.size() >= 2 && (frame == 60 || frame == 30)) {
    ShowSwitch(_framerate[0], frame == 30);
    ShowSwitch(_framerate[1], frame == 60);
  }
  engine::Application::SetTargetFrameRate(frame);
  if (Json_Client_Player* player = Managers::Data().PlayerData()) {
    // Stores the rate that the application reports after the call, not the one requested, so the
    // order of the two steps matters.
    player->Framerate = engine::Application::targetFrameRate();
    SavePlayer();
  }
}

void Profile_Option::OpenSelectLanguage() {
  PlayButtonSound();
  Managers::UI().ShowPopup("OptionLanguage", nullptr);
}

// Gives a language's name in its own script. The input is lowered first, so "KOREAN" finds
// "korean"; keys in the table must therefore be lower case. A name that is not listed gives
// "English".
std::string Profile_Option::LanguageLabel(std::string_view languageName) {
  static const std::array<std::pair<const char*, const char*>, 10> kLabels{{
      {"korean", "한국어"},
      {"english", "English"},
      {"japanese", "日本語"},
      {"chinesesimplified", "简体"},
      {"chinesetraditional", "繁體"},
      {"german", "Deutsch"},
      {"french", "Français"},
      {"portuguese", "Português"},
      {"spanish", "Español"},
      {"thai", "ไทย"},
  }};
  const std::string lower = engine::text::ToLowerAscii(languageName);
  for (const auto& [name, label] : kLabels)
    if (lower == name) return label;
  return "English";
}

// Redraws the page for the language in Setting::language; it does not choose a language itself.
void Profile_Option::ChangeLanguage() {
  const std::string name = Setting::GetLanguageToUpper(Setting::language);
  engine::Debug::Log("language code : " + name);
  if (engine::ui::Text* label = _languageTMP.Get()) {
    label->SetText(LanguageLabel(name));
    Managers::Font().SetupFont(*label);
  }
  // Both names must match the panels created in MakeOptionPage, since the fonts are set up panel
  // by panel.
  Managers::Font().InitFontsInPopup(transform(), "RightPanel");
  Managers::Font().InitFontsInPopup(transform(), "LeftPanel");
}

void Profile_Option::OnSave() {
  if (ServerManager* server = Managers::Server()) server->AllSave();
  Managers::Game().SendMessage(TranslateHandler::ReadText("Save_Complete"));
}

void Profile_Option::AccountDelete() { Managers::UI().ShowPopup("DeleteAccount", nullptr); }

void Profile_Option::OnContactUs() {
  PlayButtonSound();
  Managers::UI().ShowPopup("Contact", nullptr);
}

void Profile_Option::OnGameNotice() {
  PlayButtonSound();
  Managers::UI().ShowPopup("GameNotice", nullptr);
}

void Profile_Option::GoService() {
  PlayButtonSound();
  const BootPage& page = BootSettings::Get().pages.terms;
  // The Korean page opens only if the player record says "KR"; every other language gets the
  // English one.
  engine::Application::OpenURL(PlayerIsKorean() ? page.korean : page.english);
}

void Profile_Option::GoPrivacyPolicy() {
  PlayButtonSound();
  const BootPage& page = BootSettings::Get().pages.privacy;
  engine::Application::OpenURL(PlayerIsKorean() ? page.korean : page.english);
}

void Profile_Option::OnDiscord() {
  PlayButtonSound();
  engine::Application::OpenURL(BootSettings::Get().communityLink);
}

void Profile_Option::OnOxtelReward() {
  PlayButtonSound();
  OxtelReward::GetToken();
}

void Profile_Option::OnWebshop() {
  PlayButtonSound();
  InAppLogic::GetTokenToWebShop();
}

void Profile_Option::GoogleLogin() {
  // The lambda captures nothing and calls ProcessAuthentication without an object, which works
  // only because that method is static. The answer may thus arrive after the page is gone.
  engine::platform::SignIn::Authenticate([](engine::platform::SignInStatus status, const std::string& userId) {
    ProcessAuthentication(static_cast<int>(status), userId);
  });
}

// Only writes the outcome to the log and changes no state. The status arrives as a plain int and
// is cast back to the enum to get its name.
void Profile_Option::ProcessAuthentication(int status, const std::string& userId) {
  if (status == static_cast<int>(engine::platform::SignInStatus::Success))
    engine::Debug::Log("local user ID : " + userId);
  else
    engine::Debug::Log(fmt::format("Failed GPGS Login : {0}",
                                   engine::platform::SignInStatusName(static_cast<engine::platform::SignInStatus>(status))));
}
