// The names of the main characters: the check of a typed name and the stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/handlers/TranslateHandler.h"
#include "data/model/CompanionRecords.h"
#include "world/customize/CustomizeNames.h"

namespace {

using customize_names::IsAllowedName;
using customize_names::StoredName;

// Four bytes in UTF-8 but two units in UTF-16, and the name limit of eight counts the units.
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600

TEST(CustomizeNames, EveryForbiddenCharacterAndTheRefusedUnitsFail) {
  const std::vector<Json_ForbiddenWord> none;
  // "Cat" passes by itself, so each refusal comes from the one character added to it.
  for (char c : customize_names::kForbiddenCharacters)
    EXPECT_FALSE(IsAllowedName(std::string("Cat") + c, none)) << c;
  // Pins the size of the set, so adding or dropping a character has to be matched here.
  EXPECT_EQ(customize_names::kForbiddenCharacters.size(), 23u);
  struct Case {
    std::string name;
    bool allowed;
  };
  // The Greek rows stand on either side of both ends of a refused block that runs from U+1F30 to
  // U+1F5F.
  const Case cases[] = {
      {"Cat-_.,[]{}`", true},           // outside the class
      {"\xE1\xBC\xAF", true},           // U+1F2F
      {"\xE1\xBC\xB0", false},          // U+1F30
      {"\xE1\xBD\x9F", false},          // U+1F5F
      {"\xE1\xBD\xA0", true},           // U+1F60
      {"\xF0\x90\x80\x80", false},      // U+10000: its low half is refused
      {kEmoji, false},
      {"\xEA\xB0\x80\xEB\x82\x98", true},  // Hangul
  };
  for (const Case& c : cases) EXPECT_EQ(IsAllowedName(c.name, none), c.allowed) << c.name;
}

TEST(CustomizeNames, StoredNamesAreCutToEightWithoutSplittingAPair) {
  struct Case {
    std::string typed;
    bool trim;
    std::string stored;
  };
  // Read through the same handler, so the test holds whatever text the key gives.
  const std::string fallback = TranslateHandler::ReadText("Player");
  // "Biscuit" and the emoji make 7 + 2 = 9 units. Cutting at eight would leave half a pair, so the
  // whole emoji goes. "Bisc", the emoji and "ui" make exactly 8 and stay.
  const Case cases[] = {
      {"  Cat  ", true, "Cat"},
      {"  Cat  ", false, "  Cat  "},
      {"   ", true, fallback},
      {"", false, fallback},
      {"Biscuits!", true, "Biscuits"},
      {"Biscuit" + kEmoji, true, "Biscuit"},
      {"Bisc" + kEmoji + "ui", true, "Bisc" + kEmoji + "ui"},
  };
  for (const Case& c : cases) EXPECT_EQ(StoredName(c.typed, "Player", c.trim), c.stored) << c.typed;
}

}  // namespace
