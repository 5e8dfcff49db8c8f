// UTF-8 text measured and cut as UTF-16, and its white space.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/ThaiShaping.h"
#include "engine/text/Unicode.h"

namespace {

using namespace engine::text;

// "😀" is U+1F600 (a surrogate pair), "가" U+AC00, "é" U+00E9.
const std::string kEmoji = "\xF0\x9F\x98\x80";
const std::string kHangul = "\xEA\xB0\x80";
const std::string kAcute = "\xC3\xA9";

TEST(Unicode, LengthsCountUtf16Units) {
  struct Case {
    std::string text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0}, {"abc", 3}, {kAcute, 1}, {kHangul + kHangul, 2}, {kEmoji, 2}, {"a" + kEmoji + "b", 4},
      {"\xFF", 1},          // a stray byte
      {"\xF0\x9F\x98", 3},  // a sequence cut short: one unit per byte
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
}

TEST(Unicode, CutsNeverSplitACharacter) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string cut;
  };
  const Case cases[] = {
      {"abcdefghij", 8, "abcdefgh"},
      {"abcdefg" + kEmoji, 8, "abcdefg"},           // the pair would straddle the limit: left out
      {"abcdef" + kEmoji + "x", 8, "abcdef" + kEmoji},  // the pair ends on the limit
      {kEmoji + kEmoji + kEmoji + kEmoji + kEmoji, 8, kEmoji + kEmoji + kEmoji + kEmoji},
      {std::string(9, 'a').replace(0, 0, kHangul), 8, kHangul + std::string(7, 'a')},
      {"short", 8, "short"},
      {kEmoji, 1, ""},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutToUtf16Units(c.text, c.max), c.cut) << c.text;
}

TEST(Unicode, Utf16UnitsOfPairsAndStrayBytes) {
  EXPECT_EQ(ToUtf16("a" + kEmoji), (std::u16string{u'a', 0xD83D, 0xDE00}));
  EXPECT_EQ(ToUtf16(kHangul + "\xFF"), (std::u16string{0xAC00, 0xFFFD}));
}

TEST(Unicode, WhiteSpaceIsFoundAndTrimmed) {
  const std::string ideographic = "\xE3\x80\x80";  // U+3000
  const std::string noBreak = "\xC2\xA0";          // U+00A0
  struct Case {
    std::string text;
    bool contains;
    std::string trimmed;
  };
  const Case cases[] = {
      {"Cat", false, "Cat"},
      {"  Cat\t\n", true, "Cat"},
      {"C a t", true, "C a t"},
      {ideographic + "Cat" + noBreak, true, "Cat"},
      {"   ", true, ""},
      {"", false, ""},
      {kHangul + kEmoji, false, kHangul + kEmoji},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsWhiteSpace(c.text), c.contains) << c.text;
    EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << c.text;
  }
}

TEST(Unicode, ThaiShapingOfTheHeadlessPlatformKeepsTheText) {
  const std::string thai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5";
  EXPECT_EQ(ShapeThai(thai), thai);
}

}  // namespace
