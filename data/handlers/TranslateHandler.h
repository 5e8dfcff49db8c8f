#pragma once
// Texts by code in the current language, the language switch's mapping tables, the characters'
// one-line talk, and the display formats of amounts, prices, durations, levels and percentages.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/BigNumber.h"
#include "engine/time/DateTime.h"
#include "state/MoneyType.h"
#include "world/dialog/DialogData.h"

namespace engine::ui {
class Text;
}

enum class GreetingType : int { Hello = 0, Bye = 1 };

struct LanguageInfo {
  int option;
  std::string_view code;          // the player record's Language
  std::string_view deviceName;    // e.g. "ChineseSimplified"
  std::string_view fontLocale;    // lower-case device name
  std::string_view displayTitle;  // shown on the title screen
};

class TranslateHandler {
 public:
  static const std::vector<LanguageInfo>& Languages();
  // The language of a device language name (any case); none for a language outside the ten.
  static const LanguageInfo* FindLanguageByDeviceName(std::string_view name);

  // The display text of a code in the current language; a code without a text is shown as itself.
  // Given labels get the current language's font when the code is found.
  static std::string ReadText(std::string_view content, engine::ui::Text* ugui = nullptr, engine::ui::Text* tmp = nullptr);
  // The player's name for "player_name"; the empty text for anything else.
  static std::string GetText(std::string_view codeName);
  static std::string GetPlayerLanguageCode();
  // Switches the whole game to the language of a device language name.
  static void TranslateLanguage(std::string_view selectedLanguage);
  // The language options' entry: option number 0..9 to language, then every shown text reads again.
  static void Change_Translate(int id);
  static std::string GetLocaleTitle();

  static std::vector<DialogData> FindCharGreetingBy(std::string_view character, GreetingType greetingType);
  static std::vector<DialogData> FindCharTalkBy(std::string_view character);
  static std::vector<DialogData> FindCharGiftBy(std::string_view character);
  static std::vector<DialogData> FindCharGiftLevelUpBy(std::string_view character);
  static std::vector<DialogData> FindCharLevelUpBy(std::string_view character);

  // Display formats.
  static std::string ConvertValue(const engine::BigNumber& value);
  static std::string GetPriceText(MoneyType type, const engine::BigNumber& price);
  static std::string ConvertLvText(std::string_view code, int lv);
  static std::string ConvertTimeText(engine::TimeSpan time);
  static std::string ConvertTimeOneText(std::string_view type, double value);
  static std::string ConvertItemValue(std::string_view name, const engine::BigNumber& value);
  static std::string ConvertProgress(double value);
  // The text of an effect code with every "Replace" made the value ("Set_Effect_01", 3 -> "... 3 ...").
  static std::string ConvertEffectText(std::string_view code, double value);
  // The 702 unit names "a" .. "zz".
  static const std::vector<std::string>& _valueUnit();
};
