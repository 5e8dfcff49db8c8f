/*
 * Turns text codes into display text and switches the game's language. Nearly all text here passes
 * through ReadText, which looks a code up in OxtelService's dictionary and then adjusts the
 * result; the talk finders and the time, level and item formats build on it. TranslateLanguage
 * carries one choice to the fonts, the player record, the preferences, Setting::language and
 * OxtelService, and then does what the current scene needs. The state is shared and static, so a
 * switch affects later calls from anywhere. Languages() is the single table behind the language
 * mappings.
 */
#include "data/handlers/TranslateHandler.h"

#include <algorithm>

#include "core/FontManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/utils/StringUtility.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/platform/DeviceInfo.h"
#include "server/ServerManager.h"
#include "server/TitleController.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/math/BigNumberFormat.h"
#include "engine/platform/ThaiText.h"
#include "engine/text/Format.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "state/records/Json_Client_Player.h"
#include "engine/text/CaseFolding.h"

namespace {

using Murkhollow::Utils::StringUtility;

// Gives null when there is no Managers instance, which is tested before the data manager is asked
// for. Callers test the result, so texts can be read before a player exists.
Json_Client_Player* Player() {
  if (!Managers::Instance()) return nullptr;
  return Managers::Data().PlayerData();
}

DialogData Line(std::string name, std::string character, std::string dialogue, int speaker) {
  DialogData d;
  d.Name = std::move(name);
  d.Character = std::move(character);
  d.Dialogue = std::move(dialogue);
  d.SpeakerIndex = speaker;
  return d;
}

// An empty string counts as blank, because all_of over no characters is true; the greeting
// fallback relies on this. The unsigned char parameter matters for UTF-8 text: isspace is
// undefined for negative values.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Position matters: Change_Translate uses the option number as the index, so each entry must stand
// at its own option number. The fourth column must stay in lower case, because names are lowered
// before they are compared with it. The second column is what the player record stores, and checks
// elsewhere compare with it literally, as with "Thai" and "German".
const std::vector<LanguageInfo>& TranslateHandler::Languages() {
  static const std::vector<LanguageInfo> kLanguages = {
      {0, "KR", "Korean", "korean", "한국어"},
      {1, "EN", "English", "english", "English"},
      {2, "JP", "Japanese", "japanese", "日本語"},
      {3, "CN", "ChineseSimplified", "chinesesimplified", "简体"},
      {4, "TW", "ChineseTraditional", "chinesetraditional", "簡體"},
      {5, "German", "German", "german", "Deutsch"},
      {6, "French", "French", "french", "Français"},
      {7, "Portuguese", "Portuguese", "portuguese", "Português"},
      {8, "Spanish", "Spanish", "spanish", "Española"},
      {9, "Thai", "Thai", "thai", "แบบไทย"},
  };
  return kLanguages;
}

// Lowers the name and compares it with fontLocale, so "ChineseSimplified" finds entry 3, while a
// short code such as "CN" finds nothing. The pointer leads into the static table and stays valid;
// callers must not delete it.
const LanguageInfo* TranslateHandler::FindLanguageByDeviceName(std::string_view name) {
  const std::string lower = engine::text::ToLowerAscii(name);
  for (const auto& l : Languages())
    if (l.fontLocale == lower) return &l;
  return nullptr;
}

std::string TranslateHandler::ReadText(std::string_view content, engine::ui::Text* ugui, engine::ui::Text* tmp) {
  // U+2000 (en quad) is removed wherever it stands.
  std::string code(content);
  StringUtility::ReplaceAll(code, "\xE2\x80\x80", "");
  const auto& dict = OxtelService::codeDict;
  auto it = dict.find(code);
  // An unknown code leaves early, so the labels keep their font and no placeholder is filled. What
  // comes back is the code after the en quads were removed.
  if (it == dict.end()) {
    engine::Debug::LogWarning(code + " is not found");
    return code;
  }
  // A copy, so the replacements below never alter the shared dictionary.
  std::string text = it->second;
  if (ugui && Managers::Instance()) Managers::Font().SetupFont(*ugui);
  if (tmp && Managers::Instance()) Managers::Font().SetupFont(*tmp);
  Json_Client_Player* player = Player();
  if (!player) {
    engine::Debug::Log("Not Player Data");
  } else if (player->Language == "Thai") {
    text = engine::platform::ThaiText::Adjust(text);
  }
  // A "<player_name>" placeholder (the first "<" ... ">") takes the player's name; other uses of
  // angle brackets, such as sprite tags, stay as they are.
  const std::size_t open = text.find('<');
  // For "Hi <player_name>!" open is 3 and close is 15, so the 11 characters from 4 are compared
  // and the 13 from 3 are replaced. Testing open < close keeps the unsigned length from wrapping
  // when a ">" comes first.
  const std::size_t close = text.find('>');
  if (open != std::string::npos && close != std::string::npos && open < close &&
      std::string_view(text).substr(open + 1, close - open - 1) == "player_name")
    text.replace(open, close - open + 1, GetText("player_name"));
  // The dictionary text may spell a line break as a backslash followed by "n"; the two characters
  // become one real newline.
  StringUtility::ReplaceAll(text, "\\n", "\n");
  return text;
}

// Without a player the result is empty, so ReadText then removes the placeholder and puts nothing
// in its place.
std::string TranslateHandler::GetText(std::string_view codeName) {
  if (codeName != "player_name") return {};
  Json_Client_Player* player = Player();
  return player ? player->Name_Player : std::string();
}

// Reads Setting::language, not the player record. A language outside the table gives "EN", the
// same fallback that TranslateLanguage stores.
std::string TranslateHandler::GetPlayerLanguageCode() {
  const LanguageInfo* l = FindLanguageByDeviceName(Setting::language);
  return l ? std::string(l->code) : "EN";
}

std::string TranslateHandler::GetLocaleTitle() {
  const LanguageInfo* l = FindLanguageByDeviceName(Setting::language);
  return l ? std::string(l->displayTitle) : std::string();
}

void TranslateHandler::TranslateLanguage(std::string_view selectedLanguage) {
  engine::Debug::Log("Translate Change");
  Json_Client_Player* player = Player();
  std::string device(selectedLanguage);
  // A player still marked "Unknown" gets the system language, whatever was selected. The record
  // receives a real code below, so later calls follow the selection.
  if (player && player->Language == "Unknown") device = engine::platform::DeviceInfo::SystemLanguage();
  const LanguageInfo* lang = FindLanguageByDeviceName(device);
  // A language outside the table falls back to English for the font and the stored code, while
  // device keeps its own name for the preferences, Setting::language and OxtelService.
  const std::string locale = lang ? std::string(lang->fontLocale) : "english";
  const std::string code = lang ? std::string(lang->code) : "EN";
  Managers::Font().ChangeLanguage(locale);
  if (player) {
    player->Language = code;
    Managers::Data().Save(StorableDataType::Player, false);
  }
  engine::PlayerPrefs::SetString("titleLanguage", engine::text::ToLowerAscii(device));

  // Stays null when the scene has no such object; the title branch at the end tests it again.
  TitleController* title = nullptr;
  if (engine::GameObject* go = engine::GameObject::FindGlobal("TitleController")) title = go->GetComponent<TitleController>();
  if (title) title->SetTitleLogo();
  // A profile popup is switched off at once, without its closing effects.
  if (engine::GameObject* profile = engine::GameObject::FindGlobal("Popup_Profile")) profile->SetActive(false);

  // Set ahead of the service calls and the scene work, so code that asks for the language code or
  // title from here on sees the new language.
  Setting::language = device;
  engine::Debug::Log("Get Locale Code : " + device);
  OxtelService::SetLanguage(device);
  engine::PlayerPrefs::SetInt("ChangeLocale", 1);
  Managers::Instance()->ChangeLanguage = true;

  // Only these two scenes need more work: Main has the server compare the save, while Title boots
  // again and fetches the locale. In other scenes the switch ends here.
  const SceneType scene = Managers::Scene().CurrentSceneType;
  if (scene == SceneType::Main) {
    if (ServerManager* server = Managers::Server()) server->CompareSave(true);
    OxtelService::Check_Urgent();
  } else if (scene == SceneType::Title) {
    if (title) title->Boot(false);
    OxtelService::GetOXLocale();
    OxtelService::Check_Urgent();
  }
}

// The id is a position in Languages(), so 3 selects "ChineseSimplified". An id out of range
// changes no language, but the read-text event is still raised.
void TranslateHandler::Change_Translate(int id) {
  if (id >= 0 && id < static_cast<int>(Languages().size())) TranslateLanguage(Languages()[id].deviceName);
  ObserverManager::Raise(Managers::Observer().eReadText);
}

// ---- Character lines

std::vector<DialogData> TranslateHandler::FindCharGreetingBy(std::string_view character, GreetingType greetingType) {
  const auto& rows = Managers::Data().Model_CharGreetingtList;
  auto find = [&](std::string_view ch) -> Json_Model_CharGreeting {
    for (const auto& r : rows)
      if (r.Char == ch) return r;
    return {};
  };
  Json_Model_CharGreeting row = find(character);
  // A character without a greeting row borrows that of "Resident_001". The line below is built
  // from the row found, so the speaker shown is then that resident and not the character asked
  // for.
  if (IsBlank(row.Char)) row = find("Resident_001");
  std::string code;
  if (greetingType == GreetingType::Hello) code = row.Char_Hello01;
  else if (greetingType == GreetingType::Bye) code = row.Char_Bye01;
  return {Line(ReadText(row.Char), row.Char, ReadText(code), 1)};
}

// Collects every matching row in table order, so a character may have several lines or none. Char
// selects the row, but the speaker's name and position come from Talk_Char and Talk_Pos.
std::vector<DialogData> TranslateHandler::FindCharTalkBy(std::string_view character) {
  std::vector<DialogData> out;
  for (const auto& r : Managers::Data().Model_CharTalkList)
    if (r.Char == character) out.push_back(Line(ReadText(r.Talk_Char), r.Talk_Char, ReadText(r.Talk), r.Talk_Pos));
  return out;
}

// Uses the first matching row. Without a match there is no substitute character: one line still
// comes back, built from an empty row.
std::vector<DialogData> TranslateHandler::FindCharGiftBy(std::string_view character) {
  Json_Model_CharGiftGet row;
  for (const auto& r : Managers::Data().Model_CharGiftGetList)
    if (r.Char == character) {
      row = r;
      break;
    }
  return {Line(ReadText(row.Char), row.Char, ReadText(row.Char_Gift), 1)};
}

std::vector<DialogData> TranslateHandler::FindCharGiftLevelUpBy(std::string_view character) {
  return FindCharGiftBy(character);
}

std::vector<DialogData> TranslateHandler::FindCharLevelUpBy(std::string_view character) {
  Json_Model_CharLevelup row;
  for (const auto& r : Managers::Data().Model_CharLevelUpList)
    if (r.Char == character) {
      row = r;
      break;
    }
  return {Line(ReadText(row.Char), row.Char, ReadText(row.Char_Levelup), 1)};
}

// ---- Display formats

const std::vector<std::string>& TranslateHandler::_valueUnit() {
  // Built once, on the first call. The 26 single letters come before the 26 x 26 pairs, 702 in
  // all: index 0 is "a", 25 is "z", 26 is "aa" and 701 is "zz". The order is the scale of the
  // units, so it must not change.
  static const std::vector<std::string> kUnits = [] {
    std::vector<std::string> u;
    u.reserve(702);
    for (char c = 'a'; c <= 'z'; ++c) u.emplace_back(1, c);
    for (char a = 'a'; a <= 'z'; ++a)
      for (char b = 'a'; b <= 'z'; ++b) u.push_back(std::string{a, b});
    return u;
  }();
  return kUnits;
}

std::string TranslateHandler::ConvertValue(const engine::BigNumber& value) {
  using engine::BigNumberFormat;
  // Zero and negative amounts both show as "0". Below 1000 the digit count matches the size of the
  // number: 5 asks for 1 digit, 42 for 2 and 420 for 3. From 1000 on the unit names take over.
  if (value <= 0) return "0";
  if (value < 10) return BigNumberFormat::Digits(value, 1);
  if (value < 100) return BigNumberFormat::Digits(value, 2);
  if (value < 1000) return BigNumberFormat::Digits(value, 3);
  return BigNumberFormat::WithUnits(value, 4, _valueUnit());
}

std::string TranslateHandler::GetPriceText(MoneyType type, const engine::BigNumber& price) {
  const auto whole = engine::BigNumberFormat::Fixed0(price);
  switch (type) {
    // Coins alone are shortened with units, and their tag has no space after it; the other listed
    // currencies show the whole amount. A type not listed gets the amount without an icon.
    case MoneyType::Coin: return "<sprite=0>" + ConvertValue(price);
    case MoneyType::Diamond: return "<sprite=1> " + whole;
    case MoneyType::FishCoin: return "<sprite=2> " + whole;
    case MoneyType::GoldScoop: return "<sprite=3> " + whole;
    case MoneyType::Chur: return "<sprite=4> " + whole;
    case MoneyType::Catnip: return "<sprite=5> " + whole;
    case MoneyType::CoffeeBeans: return "<sprite=12> " + whole;
    case MoneyType::RandomGift: return "<sprite=15> " + whole;
    case MoneyType::Energy: return "<sprite=17> " + whole;
    default: return whole;
  }
}

std::string TranslateHandler::ConvertLvText(std::string_view code, int lv) {
  std::string text = ReadText(code);
  StringUtility::ReplaceAll(text, "{L}", engine::text::FormatInt(lv));
  return text;
}

// The largest unit above zero picks the text, and only the next smaller unit is shown with it: 1
// day, 2 hours and 30 minutes gives D = 1 and H = 2, and the minutes are dropped. A zero or
// negative span ends in the seconds text.
std::string TranslateHandler::ConvertTimeText(engine::TimeSpan time) {
  const auto days = time.Days();
  const int hours = time.Hours(), minutes = time.Minutes(), seconds = time.Seconds();
  std::string text;
  if (days > 0) {
    text = ReadText("Time_DayHour");
    StringUtility::ReplaceAll(text, "{D}", engine::text::FormatInt(days));
    StringUtility::ReplaceAll(text, "{H}", engine::text::FormatInt(hours));
  } else if (hours > 0) {
    text = ReadText("Time_HourMinute");
    StringUtility::ReplaceAll(text, "{H}", engine::text::FormatInt(hours));
    StringUtility::ReplaceAll(text, "{M}", engine::text::FormatInt(minutes));
  } else if (minutes > 0) {
    text = ReadText("Time_MinuteSecond");
    StringUtility::ReplaceAll(text, "{M}", engine::text::FormatInt(minutes));
    StringUtility::ReplaceAll(text, "{S}", engine::text::FormatInt(seconds));
  } else {
    text = ReadText("Time_Second");
    StringUtility::ReplaceAll(text, "{S}", engine::text::FormatInt(seconds));
  }
  return text;
}

// The type names are not the text codes: "Minutes" reads "Minute" and "Seconds" reads
// "Time_Second". An unknown type gives an empty text.
std::string TranslateHandler::ConvertTimeOneText(std::string_view type, double value) {
  const std::string v = engine::text::FormatGeneral(value);
  std::string text;
  if (type == "Day") {
    text = ReadText("Day");
    StringUtility::ReplaceAll(text, "{D}", v);
  } else if (type == "Hour") {
    text = ReadText("Hour");
    StringUtility::ReplaceAll(text, "{H}", v);
  } else if (type == "Minutes") {
    text = ReadText("Minute");
    StringUtility::ReplaceAll(text, "{M}", v);
  } else if (type == "Seconds") {
    text = ReadText("Time_Second");
    StringUtility::ReplaceAll(text, "{S}", v);
  }
  return text;
}

std::string TranslateHandler::ConvertItemValue(std::string_view name, const engine::BigNumber& value) {
  std::string text = ReadText("Value_Item");
  // The name is itself a text code and is translated before it is inserted.
  StringUtility::ReplaceAll(text, "{N}", ReadText(name));
  StringUtility::ReplaceAll(text, "{V}", ConvertValue(value));
  return text;
}

std::string TranslateHandler::ConvertEffectText(std::string_view code, double value) {
  std::string text = ReadText(code);
  StringUtility::ReplaceAll(text, "Replace", engine::text::FormatGeneral(value));
  return text;
}

// Expects a value already in percent, since nothing is multiplied by 100. German sets a space
// before the sign: 50 becomes "50 %" there and "50%" elsewhere.
std::string TranslateHandler::ConvertProgress(double value) {
  Json_Client_Player* player = Player();
  const bool german = player && player->Language == "German";
  return engine::text::FormatGeneral(value) + (german ? " %" : "%");
}
