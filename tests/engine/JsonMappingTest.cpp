// JSON mapping through Visit field lists: reading leniently, writing in field order, round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/json/Json.h"

namespace json = engine::json;
using Strings = std::vector<std::string>;

namespace {

// The numbers are part of the JSON form: Dog is read from 2 and None is written as 0, so
// renumbering changes what documents mean.
enum class Kind { None = 0, Cat = 1, Dog = 2 };

// Visit is the one field list for both directions. The visitor gets each JSON name with a
// reference to the member; it is not const because a reader assigns through those references.
struct Point {
  int x = 0;
  int y = 0;
  template <class V>
  void Visit(V& v) {
    v("x", x);
    v("y", y);
  }
  bool operator==(const Point&) const = default;
};

// Holds one field for each kind of value the tests map. Index, CodeName and Rate have defaults
// other than zero or empty, so a field left alone can be told from one overwritten with zero.
struct Row {
  int Index = -1;
  std::string CodeName = "none";
  int64_t Big = 0;
  uint32_t Count = 0;
  float Rate = 0.5f;
  double Price = 0;
  bool Enabled = false;
  Kind Type = Kind::None;
  std::vector<int> Levels;
  std::vector<std::vector<int>> Grid;
  std::map<std::string, int> Stock;
  // Unset is written as null and null reads back as unset, which keeps it distinct from an
  // optional holding 0.
  std::optional<int> Bonus;
  std::optional<Point> Spot;
  Point Where;
  std::vector<Point> Path;
  std::map<std::string, std::vector<Point>> Routes;

  // The order of these calls is the order of members in the written text.
  // WriterEmitsEveryFieldInVisitOrder compares that text whole, so adding, moving or renaming a
  // field means changing its expectation too. Reading goes by name and does not depend on the
  // order.
  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Big", Big);
    v("Count", Count);
    v("Rate", Rate);
    v("Price", Price);
    v("Enabled", Enabled);
    v("Type", Type);
    v("Levels", Levels);
    v("Grid", Grid);
    v("Stock", Stock);
    v("Bonus", Bonus);
    v("Spot", Spot);
    v("Where", Where);
    v("Path", Path);
    v("Routes", Routes);
  }
  // Being defaulted, it takes in new fields by itself. NaN differs from itself, so a row whose
  // Price is NaN does not even equal its own copy.
  bool operator==(const Row&) const = default;
};

// Has no equality operator, so the test that uses it compares the members one by one.
struct Wide {
  int64_t lo = 0, hi = 0;
  uint64_t uhi = 0;
  int8_t small = 0;
  template <class V>
  void Visit(V& v) {
    v("lo", lo);
    v("hi", hi);
    v("uhi", uhi);
    v("small", small);
  }
};

// Checks that the text parsed as JSON, not that each member fitted: a mistyped member still gives
// true and is listed in ctx->errors. Without a context such errors go unseen here. It uses EXPECT
// because the ASSERT macros return without a value and so cannot stand in a function that returns
// a Row.
Row Read(std::string_view text, json::ReadContext* ctx = nullptr) {
  Row r;
  EXPECT_TRUE(json::FromJson(text, r, ctx)) << text;
  return r;
}

TEST(JsonMapping, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  json::ReadContext ctx;
  // Both "Extra" and "codename" are unknown to Row. reportUnknown keeps its default here, so
  // neither ends up in ctx.errors.
  Row r = Read(R"({"Index": 3, "Extra": {"deep": [1, 2]}, "codename": "wrong case"})", &ctx);
  EXPECT_EQ(r.Index, 3);
  EXPECT_EQ(r.CodeName, "none") << "names match exactly";
  EXPECT_FLOAT_EQ(r.Rate, 0.5f);
  EXPECT_FALSE(r.Bonus.has_value());
  EXPECT_TRUE(ctx.errors.empty()) << ::testing::PrintToString(ctx.errors);
}

TEST(JsonMapping, UnknownMembersAreReportedWhenAsked) {
  json::ReadContext ctx;
  ctx.reportUnknown = true;
  Row r = Read(R"({"Index": 3, "Extra": 1, "Where": {"x": 1, "z": 2}})", &ctx);
  EXPECT_EQ(r.Index, 3);
  EXPECT_EQ(r.Where.x, 1);
  // Extra stands before Where in the text but is reported after it: an object's unknown members
  // are listed once its known ones have been read. Errors from inside a member carry its name in
  // front.
  EXPECT_EQ(ctx.errors, (Strings{"Where: unknown member \"z\"", "unknown member \"Extra\""}));
}

// One member written in an unusual way: what the field becomes, and whether an error is reported.
struct LenientCase {
  const char* name;
  const char* json;
  // Runs for failing cases as well, so those also show what the field holds after the error,
  // usually its untouched default.
  std::function<void(const Row&)> check;
  const char* error;  // fragment of the reported error, or null for none
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const LenientCase& c, std::ostream* out) { *out << c.name; }

class Lenient : public ::testing::TestWithParam<LenientCase> {};

TEST_P(Lenient, ReadsOrReports) {
  json::ReadContext ctx;
  Row r = Read(GetParam().json, &ctx);
  GetParam().check(r);
  if (GetParam().error) {
    // Exactly one error is expected. ASSERT stops the test here, so errors[0] below is not read
    // from an empty list.
    ASSERT_EQ(ctx.errors.size(), 1u) << ::testing::PrintToString(ctx.errors);
    EXPECT_NE(ctx.errors[0].find(GetParam().error), std::string::npos) << ctx.errors[0];
  } else {
    EXPECT_TRUE(ctx.errors.empty()) << ::testing::PrintToString(ctx.errors);
  }
}

// Quoted numbers are taken, even with spaces around them, and so are whole doubles for integers;
// quoted booleans work as "true" or "True", but not "yes" or the number 1. The Big value is 2^53 +
// 1, which a double cannot hold, so reading it by way of a double would give a different number.
// 3000000000 lies above the int maximum of 2147483647. Case names become test names, so they must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Members, Lenient,
    ::testing::Values(
        LenientCase{"IntAsText", R"({"Index": "42"})", [](const Row& r) { EXPECT_EQ(r.Index, 42); }, nullptr},
        LenientCase{"IntAsSignedText", R"({"Index": " -7 "})", [](const Row& r) { EXPECT_EQ(r.Index, -7); }, nullptr},
        LenientCase{"IntAsWholeDouble", R"({"Index": 5.0})", [](const Row& r) { EXPECT_EQ(r.Index, 5); }, nullptr},
        LenientCase{"BigAsText", R"({"Big": "9007199254740993"})",
                    [](const Row& r) { EXPECT_EQ(r.Big, 9007199254740993LL); }, nullptr},
        LenientCase{"DoubleAsText", R"({"Price": "12.75"})", [](const Row& r) { EXPECT_EQ(r.Price, 12.75); }, nullptr},
        LenientCase{"FloatAsText", R"({"Rate": "0.25"})", [](const Row& r) { EXPECT_EQ(r.Rate, 0.25f); }, nullptr},
        LenientCase{"DoubleFromInteger", R"({"Price": 3})", [](const Row& r) { EXPECT_EQ(r.Price, 3.0); }, nullptr},
        LenientCase{"NaNAsText", R"({"Price": "NaN"})", [](const Row& r) { EXPECT_TRUE(std::isnan(r.Price)); },
                    nullptr},
        LenientCase{"BoolTrue", R"({"Enabled": true})", [](const Row& r) { EXPECT_TRUE(r.Enabled); }, nullptr},
        LenientCase{"BoolAsText", R"({"Enabled": "true"})", [](const Row& r) { EXPECT_TRUE(r.Enabled); }, nullptr},
        LenientCase{"BoolAsTitleText", R"({"Enabled": "True"})", [](const Row& r) { EXPECT_TRUE(r.Enabled); },
                    nullptr},
        LenientCase{"EnumAsNumber", R"({"Type": 2})", [](const Row& r) { EXPECT_EQ(r.Type, Kind::Dog); }, nullptr},
        LenientCase{"StringFromNumber", R"({"CodeName": 15})", [](const Row& r) { EXPECT_EQ(r.CodeName, "15"); },
                    nullptr},
        LenientCase{"NullString", R"({"CodeName": null})", [](const Row& r) { EXPECT_EQ(r.CodeName, "none"); },
                    nullptr},
        LenientCase{"NullVector", R"({"Levels": null})", [](const Row& r) { EXPECT_TRUE(r.Levels.empty()); }, nullptr},
        LenientCase{"NullOptional", R"({"Bonus": null})", [](const Row& r) { EXPECT_FALSE(r.Bonus); }, nullptr},
        // Mistyped: the default stays and the error names the member.
        LenientCase{"IntFromWords", R"({"Index": "many"})", [](const Row& r) { EXPECT_EQ(r.Index, -1); },
                    "Index: expected an integer"},
        LenientCase{"IntFromFraction", R"({"Index": 1.5})", [](const Row& r) { EXPECT_EQ(r.Index, -1); },
                    "Index: expected an integer"},
        LenientCase{"IntOutOfRange", R"({"Index": 3000000000})", [](const Row& r) { EXPECT_EQ(r.Index, -1); },
                    "Index: expected an integer"},
        LenientCase{"UnsignedFromNegative", R"({"Count": -1})", [](const Row& r) { EXPECT_EQ(r.Count, 0u); },
                    "Count: expected an unsigned integer"},
        LenientCase{"BoolFromWord", R"({"Enabled": "yes"})", [](const Row& r) { EXPECT_FALSE(r.Enabled); },
                    "Enabled: expected a boolean"},
        LenientCase{"BoolFromNumber", R"({"Enabled": 1})", [](const Row& r) { EXPECT_FALSE(r.Enabled); },
                    "Enabled: expected a boolean"},
        LenientCase{"DoubleFromObject", R"({"Price": {}})", [](const Row& r) { EXPECT_EQ(r.Price, 0.0); },
                    "Price: expected a number"},
        LenientCase{"StringFromArray", R"({"CodeName": ["a"]})", [](const Row& r) { EXPECT_EQ(r.CodeName, "none"); },
                    "CodeName: expected a text"},
        LenientCase{"VectorFromNumber", R"({"Levels": 3})", [](const Row& r) { EXPECT_TRUE(r.Levels.empty()); },
                    "Levels: expected an array"},
        LenientCase{"ObjectFromText", R"({"Where": "here"})", [](const Row& r) { EXPECT_EQ(r.Where, Point{}); },
                    "Where: expected an object"},
        LenientCase{"NestedMistype", R"({"Where": {"x": 4, "y": false}})",
                    [](const Row& r) { EXPECT_EQ(r.Where, (Point{4, 0})); }, "Where.y: expected an integer"},
        LenientCase{"MapFromArray", R"({"Stock": [1]})", [](const Row& r) { EXPECT_TRUE(r.Stock.empty()); },
                    "Stock: expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonMapping, MembersReadInAnyOrder) {
  Row r = Read(R"({"Where": {"y": 2, "x": 1}, "Price": 2.5, "CodeName": "b", "Index": 4, "Enabled": true})");
  EXPECT_EQ(r.Index, 4);
  EXPECT_EQ(r.CodeName, "b");
  EXPECT_EQ(r.Price, 2.5);
  EXPECT_TRUE(r.Enabled);
  EXPECT_EQ(r.Where, (Point{1, 2}));
  // Rows of one array in different orders.
  std::vector<Point> points;
  // A row that leaves members out gets the defaults of Point, not values left over from the row
  // before: {"y": 6} becomes {0, 6}, not {3, 6}.
  ASSERT_TRUE(json::FromJson(R"([{"x": 1, "y": 2}, {"y": 4, "x": 3}, {"y": 6}, {}])", points));
  EXPECT_EQ(points, (std::vector<Point>{{1, 2}, {3, 4}, {0, 6}, {0, 0}}));
}

TEST(JsonMapping, NestedContainersAndOptionalsRead) {
  Row r = Read(R"({"Levels": [1, 2, 3], "Grid": [[1], [], [2, 3]], "Stock": {"fish": 3, "milk": 0},
                   "Bonus": 9, "Spot": {"x": 1, "y": 2}, "Path": [{"x": 1}, {"y": 2}],
                   "Routes": {"home": [{"x": 5, "y": 6}], "empty": []}})");
  EXPECT_EQ(r.Levels, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.Grid, (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
  EXPECT_EQ(r.Stock, (std::map<std::string, int>{{"fish", 3}, {"milk", 0}}));
  EXPECT_EQ(r.Bonus, 9);
  EXPECT_EQ(r.Spot, (Point{1, 2}));
  EXPECT_EQ(r.Path, (std::vector<Point>{{1, 0}, {0, 2}}));
  // count is asked first because operator[] on a std::map inserts an empty value for a key it
  // lacks.
  ASSERT_EQ(r.Routes.count("home"), 1u);
  EXPECT_EQ(r.Routes["home"], (std::vector<Point>{{5, 6}}));
  EXPECT_TRUE(r.Routes["empty"].empty());
}

TEST(JsonMapping, ReadingReplacesContainersRatherThanAppending) {
  Row r;
  r.Levels = {9, 9};
  r.Stock = {{"old", 1}};
  // The row already holds data, so this fails if the reader fills a container without clearing it:
  // Levels would become 9, 9, 1 and Stock would keep "old".
  ASSERT_TRUE(json::FromJson(R"({"Levels": [1], "Stock": {"new": 2}})", r));
  EXPECT_EQ(r.Levels, (std::vector<int>{1}));
  EXPECT_EQ(r.Stock, (std::map<std::string, int>{{"new", 2}}));
}

TEST(JsonMapping, WriterEmitsEveryFieldInVisitOrder) {
  Row r;
  r.Index = 7;
  r.CodeName = "Tama";
  r.Rate = 1;
  r.Levels = {1, 2};
  r.Stock = {{"b", 2}, {"a", 1}};
  r.Spot = Point{3, 4};
  // Comparing the whole text pins the format as well: no spaces, a float of 1 written as 1.0, an
  // enum as its number, an unset optional as null. Stock comes out as a, b although b was given
  // first, because std::map iterates in key order.
  EXPECT_EQ(json::ToJson(r),
            R"({"Index":7,"CodeName":"Tama","Big":0,"Count":0,"Rate":1.0,"Price":0.0,"Enabled":false,"Type":0,)"
            R"("Levels":[1,2],"Grid":[],"Stock":{"a":1,"b":2},"Bonus":null,"Spot":{"x":3,"y":4},)"
            R"("Where":{"x":0,"y":0},"Path":[],"Routes":{}})");
}

TEST(JsonMapping, NotJsonLeavesTheValueAlone) {
  Row r;
  r.Index = 11;
  std::string error;
  // The text breaks off after a complete Index member, yet r keeps its 11: a failed parse must not
  // leave the target half read.
  EXPECT_FALSE(json::FromJson(R"({"Index": 3,)", r, nullptr, &error));
  EXPECT_EQ(r.Index, 11);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(json::FromJson("", r));
  // A document of another shape reads nothing and says so.
  json::ReadContext ctx;
  // The return value tells only whether the text was JSON. A shape that does not fit is reported
  // through the context, so a caller that passes none cannot notice it.
  EXPECT_TRUE(json::FromJson("[1, 2]", r, &ctx));
  EXPECT_EQ(r.Index, 11);
  ASSERT_EQ(ctx.errors.size(), 1u);
  EXPECT_NE(ctx.errors[0].find("expected an object"), std::string::npos);
}

TEST(JsonMapping, FloatsAndDoublesRoundTripExactly) {
  // 0.1 and 1/3 have no exact binary form, 5e-324 is the smallest positive double and max() the
  // largest finite one. Writing a fixed small number of digits would lose some of these.
  const std::vector<double> doubles = {0.1,   1.0 / 3.0, -2.5e-300, 1e300, 123456789.123456789,
                                       5e-324, -0.0,      1e21,      std::numeric_limits<double>::max()};
  for (double d : doubles) {
    Row r, back;
    r.Price = d;
    ASSERT_TRUE(json::FromJson(json::ToJson(r), back));
    EXPECT_EQ(back.Price, d) << json::ToJson(r);
    // -0.0 equals 0.0 in the comparison above, so a lost sign has to be checked separately.
    EXPECT_EQ(std::signbit(back.Price), std::signbit(d));
  }
  // 3.4028235e38 is the largest finite float and 1e-45 stands for the smallest positive one.
  // 16777217 is 2^24 + 1, which a float cannot hold: the literal itself is already rounded to
  // 16777216, and that is the value that must come back.
  const std::vector<float> floats = {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -7.25f, 16777217.0f, 0.3f};
  for (float f : floats) {
    Row r, back;
    r.Rate = f;
    ASSERT_TRUE(json::FromJson(json::ToJson(r), back));
    EXPECT_EQ(back.Rate, f) << json::ToJson(r);
  }
  // A float is written with its own shortest digits, not a double's.
  Row r;
  r.Rate = 0.1f;
  // Widened to a double, 0.1f would print as 0.10000000149011612. The comma in the searched text
  // rules out such extra digits.
  EXPECT_NE(json::ToJson(r).find("\"Rate\":0.1,"), std::string::npos) << json::ToJson(r);
}

TEST(JsonMapping, NonFiniteNumbersRoundTripAsText) {
  Row r, back;
  // JSON has no number literal for infinity or NaN, so these values need a text form that the
  // reader takes for number members, as in the NaNAsText case.
  r.Price = std::numeric_limits<double>::infinity();
  r.Rate = -std::numeric_limits<float>::infinity();
  ASSERT_TRUE(json::FromJson(json::ToJson(r), back));
  EXPECT_EQ(back.Price, r.Price);
  EXPECT_EQ(back.Rate, r.Rate);
  r.Price = std::nan("");
  ASSERT_TRUE(json::FromJson(json::ToJson(r), back));
  // NaN equals nothing, itself included, so EXPECT_EQ could not show this.
  EXPECT_TRUE(std::isnan(back.Price));
}

TEST(JsonMapping, IntegersKeepTheirFullRange) {
  // The values follow the member order lo, hi, uhi, small. The two maxima, 2^63 - 1 and 2^64 - 1,
  // are not representable as doubles, so a mapping that went through double would change them.
  Wide w{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
         std::numeric_limits<uint64_t>::max(), -128};
  Wide back;
  ASSERT_TRUE(json::FromJson(json::ToJson(w), back));
  EXPECT_EQ(back.lo, w.lo);
  EXPECT_EQ(back.hi, w.hi);
  EXPECT_EQ(back.uhi, w.uhi);
  EXPECT_EQ(back.small, -128);
}

TEST(JsonMapping, TextsWithEscapesAndNonAsciiRoundTrip) {
  const Strings texts = {
      "plain",
      "quote \" backslash \\ slash /",
      "tab\tnewline\ncarriage\rbell\x07 nul-free controls \x01\x1f",
      "\xe7\x8c\xab \xe3\x81\xad\xe3\x81\x93",  // cat, neko
      "emoji \xf0\x9f\x90\x88",
      "caf\xc3\xa9",
      "",
  };
  for (const auto& t : texts) {
    Row r, back;
    r.CodeName = t;
    r.Stock[t] = 1;  // keys too
    const std::string text = json::ToJson(r);
    ASSERT_TRUE(json::FromJson(text, back)) << text;
    EXPECT_EQ(back.CodeName, t);
    EXPECT_EQ(back.Stock.count(t), 1u);
  }
  EXPECT_EQ(json::Quote("a\"b\n\x01"), R"("a\"b\n\u0001")");
  // Escapes written by others read as the same text.
  Row r = Read(R"({"CodeName": "\u732b\ud83d\udc08\/\b\f"})");
  EXPECT_EQ(r.CodeName, "\xe7\x8c\xab\xf0\x9f\x90\x88/\b\f");
}

TEST(JsonMapping, DeepCopyIsIndependentAndEqual) {
  Row r;
  r.Index = 1;
  r.CodeName = "orig";
  r.Path = {{1, 2}, {3, 4}};
  r.Routes["a"] = {{7, 8}};
  // Zero in Bonus and a default Point in Spot would be lost by a copy that took such values for
  // unset. Price below becomes 0.30000000000000004, so equality also needs the full precision of a
  // double.
  r.Bonus = 0;
  r.Spot = Point{};
  r.Price = 0.1 + 0.2;
  Row copy = json::DeepCopy(r);
  EXPECT_EQ(copy, r);
  // The changes go inside a vector element and a map value, so a copy sharing its nested
  // containers with the original would show up in r.
  copy.Path[0].x = 99;
  copy.Routes["a"].clear();
  EXPECT_EQ(r.Path[0].x, 1);
  EXPECT_EQ(r.Routes["a"].size(), 1u);
  EXPECT_TRUE(copy.Bonus.has_value()) << "an optional holding zero stays set";
}

TEST(JsonMapping, CursorReadsDocumentsDirectly) {
  auto doc = json::Document::Parse(R"({"a": [1, "2", true], "b": {"c": null}})");
  // A failed parse gives an empty result, and doc is dereferenced from here on, so the test must
  // stop if there is none.
  ASSERT_TRUE(doc);
  json::In root = doc->Root();
  EXPECT_TRUE(root.IsObject());
  EXPECT_EQ(root.Size(), 2u);
  EXPECT_EQ(root.KeyAt(1), "b");
  // Present but null and absent are different answers. A lookup that leads nowhere gives a cursor
  // that reports Missing, also past the end of an array, so lookups can be chained without
  // checking each step.
  EXPECT_TRUE(root.Member("b").Member("c").IsNull());
  EXPECT_TRUE(root.Member("zzz").Missing());
  EXPECT_TRUE(root.Member("a").At(9).Missing());
  EXPECT_TRUE(root.Member("a").Member("x").Missing()) << "members of an array are missing";
  int64_t n = 0;
  // The cursor converts as leniently as the field mapping: quoted "2" reads as an integer, and
  // below the boolean true reads as text.
  EXPECT_TRUE(root.Member("a").At(1).GetInt64(n));
  EXPECT_EQ(n, 2);
  std::string s;
  EXPECT_TRUE(root.Member("a").At(2).GetString(s));
  EXPECT_EQ(s, "true");
  EXPECT_EQ(root.Member("b").Serialize(), R"({"c":null})");
  EXPECT_FALSE(json::Document::Parse("[1,]"));
  // The brackets balance, so this is well-formed JSON; it is refused for its 300 levels of nesting
  // alone.
  EXPECT_FALSE(json::Document::Parse(std::string(300, '[') + std::string(300, ']'))) << "nesting is bounded";
}

}  // namespace
