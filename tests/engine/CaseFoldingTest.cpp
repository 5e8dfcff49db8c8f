// ASCII case folding: letters fold, every other byte (digits, signs, UTF-8) stays.
#include <gtest/gtest.h>

#include "engine/text/CaseFolding.h"

namespace {

using engine::text::EqualsIgnoreCaseAscii;
using engine::text::ToLowerAscii;

TEST(CaseFolding, OnlyAsciiLettersFold) {
  EXPECT_EQ(ToLowerAscii("Korean"), "korean");
  EXPECT_EQ(ToLowerAscii("AZaz@[`{09_-"), "azaz@[`{09_-");
  EXPECT_EQ(ToLowerAscii("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");  // "ÉTÉ": only the T folds
  EXPECT_EQ(ToLowerAscii(""), "");
}

TEST(CaseFolding, EqualityIgnoresOnlyTheCaseOfLetters) {
  EXPECT_TRUE(EqualsIgnoreCaseAscii("TRUE", "true"));
  EXPECT_TRUE(EqualsIgnoreCaseAscii("NaN", "nan"));
  EXPECT_FALSE(EqualsIgnoreCaseAscii("true", "true "));
  EXPECT_FALSE(EqualsIgnoreCaseAscii("@", "`"));  // one apart from 'A' and 'a', but not letters
  EXPECT_FALSE(EqualsIgnoreCaseAscii("[", "{"));
  EXPECT_TRUE(EqualsIgnoreCaseAscii("", ""));
}

}  // namespace
