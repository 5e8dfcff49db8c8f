// Splitting texts at a separator and joining parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Split.h"

namespace {

using engine::text::Join;
using engine::text::Split;
using Parts = std::vector<std::string>;

TEST(SplitJoin, EveryPartIsKeptEmptyOnesIncluded) {
  EXPECT_EQ(Split("a/b/c", '/'), (Parts{"a", "b", "c"}));
  // Three separators make four parts: nothing before the first slash, then "a", then an empty part
  // for each of the two closing slashes.
  EXPECT_EQ(Split("/a//", '/'), (Parts{"", "a", "", ""}));
  // Empty text still gives one part, which is itself empty.
  EXPECT_EQ(Split("", '/'), (Parts{""}));
  EXPECT_EQ(Split("a@b/c", '@'), (Parts{"a", "b/c"}));
}

TEST(SplitJoin, JoinUndoesSplit) {
  for (const char* text : {"a/b/c", "/a//", "", "x"}) EXPECT_EQ(Join(Split(text, '/'), "/"), text);
  // An empty list joins to the same text as a list holding one empty part.
  EXPECT_EQ(Join({}, "/"), "");
  EXPECT_EQ(Join({"1", "2"}, ", "), "1, 2");
}

}  // namespace
