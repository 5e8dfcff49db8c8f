// Texts by code and the display formats of amounts, prices, durations, levels and progress.
#include <gtest/gtest.h>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/math/BigNumber.h"
#include "server/OxtelService.h"
#include "server/Setting.h"
#include "state/records/Json_Client_Player.h"
#include "support/GameFixture.h"

namespace {

using engine::BigNumber;
using engine::TimeSpan;
using testing_support::GameTest;

// Compares complete display strings built by TranslateHandler from codes, amounts, durations and
// languages. SetUp runs the base fixture first and then puts one small dictionary into the shared
// OxtelService::codeDict, so an expected text is one of those templates with its placeholders
// filled in. Other inputs are shared state too: the player list in Managers::Data() and
// Setting::language. Some tests change these halfway through, so the order of their statements is
// part of what they check.
class DisplayFormatsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The assignment replaces the whole dictionary, so a code that is not listed here counts as
    // missing. "Two_Lines" holds a backslash followed by the letter n, two characters, which
    // ReadText has to turn into a real line break.
    OxtelService::codeDict = {
        {"Time_DayHour", "{D}d {H}h"},   {"Time_HourMinute", "{H}h {M}m"}, {"Time_MinuteSecond", "{M}m {S}s"},
        {"Time_Second", "{S}s"},         {"Day", "{D} days"},              {"Hour", "{H} hours"},
        {"Minute", "{M} min"},           {"Value_Item", "{N} x{V}"},       {"Item_Fish", "Fish"},
        {"Level_Text", "Lv.{L} ({L})"},  {"Two_Lines", "one\\ntwo"},       {"Greeting", "Hi <player_name>!"},
        {"Sprite_Text", "<sprite=1> gems"},
    };
  }
};

TEST_F(DisplayFormatsTest, ConvertValue) {
  struct Case {
    BigNumber value;
    const char* text;
  };
  // Four digits are kept and the rest is cut, not rounded: 12345 is 12.345 thousands and gives
  // "12.34a", 999999 gives "999.9a". Trailing zeros go as well, so 10009 becomes 10.00 and then
  // "10a". A negative amount is shown as "0".
  const Case cases[] = {
      {0, "0"},          {-5, "0"},         {7, "7"},          {42, "42"},          {999, "999"},
      {1000, "1a"},      {1009, "1.009a"},  {10009, "10a"},    {12345, "12.34a"},   {999999, "999.9a"},
      {1000000, "1b"},   {1234567, "1.234b"}, {BigNumber::Pow(10, 81), "1aa"},
      {BigNumber::Pow(10, 2106), "1zz"},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateHandler::ConvertValue(c.value), c.text) << c.value;
  // 26 single letters plus 26 * 26 pairs make 702 units. Position n stands for 1000 to the power n
  // + 1, so "aa" at position 26 is 10^81 and "zz" at position 701 is 10^2106, the two powers used
  // in the cases above.
  EXPECT_EQ(TranslateHandler::_valueUnit().size(), 702u);
  EXPECT_EQ(TranslateHandler::_valueUnit()[26], "aa");
  EXPECT_EQ(TranslateHandler::_valueUnit().back(), "zz");
}

TEST_F(DisplayFormatsTest, PricesLevelsItemsAndProgress) {
  // Coin has no space between its sprite tag and the amount, while Diamond and CoffeeBeans have
  // one. CatJelly and EventCurrency get the bare number.
  EXPECT_EQ(TranslateHandler::GetPriceText(MoneyType::Coin, 1500), "<sprite=0>1.5a");
  EXPECT_EQ(TranslateHandler::GetPriceText(MoneyType::Diamond, 300), "<sprite=1> 300");
  EXPECT_EQ(TranslateHandler::GetPriceText(MoneyType::CoffeeBeans, 12), "<sprite=12> 12");
  EXPECT_EQ(TranslateHandler::GetPriceText(MoneyType::CatJelly, 5), "5");
  EXPECT_EQ(TranslateHandler::GetPriceText(MoneyType::EventCurrency, 5), "5");
  EXPECT_EQ(TranslateHandler::ConvertLvText("Level_Text", 12), "Lv.12 (12)");
  EXPECT_EQ(TranslateHandler::ConvertItemValue("Item_Fish", 1234), "Fish x1.234a");

  EXPECT_EQ(TranslateHandler::ConvertProgress(57), "57%");
  // The first check ran without a player record and gave no space before the percent sign. The
  // record has to be in the list before PlayerData() is used to set its Language; German then puts
  // a space there.
  Managers::Data().Client_PlayerList.push_back(std::make_shared<Json_Client_Player>());
  Managers::Data().PlayerData()->Language = "German";
  EXPECT_EQ(TranslateHandler::ConvertProgress(57), "57 %");
  EXPECT_EQ(TranslateHandler::ConvertProgress(12.5), "12.5 %");
}

TEST_F(DisplayFormatsTest, Durations) {
  // The two largest units are shown: 1 day, 3 hours and 20 minutes lose the minutes.
  EXPECT_EQ(TranslateHandler::ConvertTimeText(TimeSpan::FromWholeSeconds(86400 + 3 * 3600 + 20 * 60)), "1d 3h");
  EXPECT_EQ(TranslateHandler::ConvertTimeText(TimeSpan::FromWholeSeconds(59)), "59s");
  EXPECT_EQ(TranslateHandler::ConvertTimeText(TimeSpan::FromWholeSeconds(0)), "0s");
  // A zero in the second unit stays visible, so exactly two hours read "2h 0m".
  EXPECT_EQ(TranslateHandler::ConvertTimeText(TimeSpan::FromWholeSeconds(7200)), "2h 0m");
  // Fractions of a second are cut: 61.9 seconds are 1 minute and 1 second, not 2.
  EXPECT_EQ(TranslateHandler::ConvertTimeText(TimeSpan::FromSeconds(61.9)), "1m 1s");
  EXPECT_EQ(TranslateHandler::ConvertTimeOneText("Minutes", 5), "5 min");
  // The first argument is a unit name, not a dictionary code. "Minute" exists as a code in the
  // dictionary, yet as a unit name it gives an empty text, while "Minutes" works.
  EXPECT_EQ(TranslateHandler::ConvertTimeOneText("Minute", 5), "");
  EXPECT_EQ(TranslateHandler::ConvertTimeOneText("Day", 1.5), "1.5 days");
  EXPECT_EQ(TranslateHandler::ConvertTimeOneText("Seconds", 30), "30s");
}

TEST_F(DisplayFormatsTest, ReadTextRules) {
  // A code without a text is shown as itself (U+2000 removed), with a warning.
  EXPECT_EQ(TranslateHandler::ReadText("Missing\xE2\x80\x80_Code"), "Missing_Code");
  // The warning carries the code after the U+2000 character was taken out; in the literal above,
  // that character is the three UTF-8 bytes E2 80 80.
  EXPECT_TRUE(LogContains("Missing_Code is not found"));
  EXPECT_EQ(TranslateHandler::ReadText("Two_Lines"), "one\ntwo");
  // Without a player record the Thai step is skipped with its log line.
  EXPECT_TRUE(LogContains("Not Player Data"));
  // The player's name fills its placeholder; sprite tags stay.
  auto player = std::make_shared<Json_Client_Player>();
  player->Name_Player = "Mochi";
  Managers::Data().Client_PlayerList.push_back(player);
  EXPECT_EQ(TranslateHandler::ReadText("Greeting"), "Hi Mochi!");
  EXPECT_EQ(TranslateHandler::ReadText("Sprite_Text"), "<sprite=1> gems");
  // GetText takes the placeholder's name without its angle brackets and returns the value to put
  // there; an unknown name gives an empty text.
  EXPECT_EQ(TranslateHandler::GetText("player_name"), "Mochi");
  EXPECT_EQ(TranslateHandler::GetText("other"), "");
}

TEST_F(DisplayFormatsTest, LanguageCodesAndTitles) {
  struct Case {
    const char* language;
    const char* code;
    const char* title;
  };
  // "english" in lower case still gives "EN" and its title. German and Thai have no short code
  // here and come back as their own names, and the unlisted Italian falls back to "EN" with an
  // empty title.
  const Case cases[] = {{"Korean", "KR", "한국어"},  {"english", "EN", "English"}, {"ChineseSimplified", "CN", "简体"},
                        {"German", "German", "Deutsch"}, {"Thai", "Thai", "แบบไทย"},   {"Italian", "EN", ""}};
  for (const Case& c : cases) {
    Setting::language = c.language;
    EXPECT_EQ(TranslateHandler::GetPlayerLanguageCode(), c.code) << c.language;
    EXPECT_EQ(TranslateHandler::GetLocaleTitle(), c.title) << c.language;
  }
  // The loop leaves "Italian" in the static setting, which outlives this test object. A failed
  // EXPECT does not end the test, so this reset is still reached.
  Setting::language = "English";
}

}  // namespace
