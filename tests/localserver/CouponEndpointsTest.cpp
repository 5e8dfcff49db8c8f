// The local server's one-time tokens and product checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "localserver/LocalServerFixture.h"

namespace {

using engine::net::FormFields;

// Runs the endpoints against a local server whose content directory offers exactly two products,
// pack.one and pack.two.
class CouponEndpointsTest : public testing_support::LocalServerTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content.path() + "/server");
    std::ofstream(content.path() + "/server/products.json", std::ios::binary)
        << R"({"available": ["pack.one", "pack.two"]})";
    // Comes last because the tests post without starting a server themselves, so the list has to
    // be on disk before the base fixture sets one up.
    LocalServerTest::SetUp();
  }
  // The complete set of nine fields. singular_user_id stands last, and the test below removes it
  // with pop_back.
  static FormFields TokenForm() {
    return {{"device_uid", "dev-1"}, {"build_type", "1"}, {"network_uid", "g-1"},     {"device_type", "Android"},
            {"version", "1.0.0"},    {"lang_user", "English"}, {"aid_type", "aifa"}, {"aid", "ad-1"},
            {"singular_user_id", "cattown-client"}};
  }
};

TEST_F(CouponEndpointsTest, TokenIsFreshHexForEachCallWithTheNineFields) {
  // Equal tokens would collapse into one entry, so a size of 3 after three calls proves them all
  // different.
  std::set<std::string> tokens;
  for (int i = 0; i < 3; ++i) {
    auto r = Post("coupon/token", TokenForm());
    ASSERT_EQ(r.status, 200) << r.body;
    const std::string token = Member(r);
    auto doc = engine::json::Document::Parse(r.body);
    ASSERT_TRUE(doc);
    std::string text;
    ASSERT_TRUE(doc->Root().Member("response").Member("token").GetString(text)) << token;
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef"), std::string::npos) << text;
    tokens.insert(text);
  }
  EXPECT_EQ(tokens.size(), 3u);

  FormFields missing = TokenForm();
  // Leaves eight fields, while the other form has ten: the endpoint wants the exact set and
  // answers 400 to both.
  missing.pop_back();
  FormFields extra = TokenForm();
  extra.emplace_back("x", "y");
  EXPECT_EQ(Post("coupon/token", missing).status, 400);
  EXPECT_EQ(Post("coupon/token", extra).status, 400);
  // The form is complete here, so the 401 can only come from the absent session.
  EXPECT_EQ(PostAs(std::nullopt, "coupon/token", TokenForm()).status, 401);
}

TEST_F(CouponEndpointsTest, ProductCheckAnswersFromTheList) {
  const struct {
    const char* code;
    // The quotes belong to the expected value: the answer is the text "True" or "False", not a
    // JSON boolean.
    const char* available;
  } cases[] = {{"pack.one", "\"True\""}, {"pack.two", "\"True\""}, {"pack.three", "\"False\""}, {"", "\"False\""}};
  for (const auto& c : cases) {
    auto r = Post("shop/product_check", {{"code", c.code}});
    ASSERT_EQ(r.status, 200) << c.code;
    EXPECT_EQ(Member(r), std::string(R"({"available":)") + c.available + "}") << c.code;
  }
  // A missing code is a bad request, whereas the empty code above is a valid question answered
  // with "False".
  EXPECT_EQ(Post("shop/product_check", {}).status, 400);
  EXPECT_EQ(PostAs(std::nullopt, "shop/product_check", {{"code", "pack.one"}}).status, 401);

  // Without the list nothing is on sale; a broken list stops the server's start.
  std::filesystem::remove(content.path() + "/server/products.json");
  // The list was removed just before, and a new server is started to take up the change.
  StartServer();
  // The new server needs a session of its own before Post is let in.
  cookie = server->CreateSession("Tester");
  EXPECT_EQ(Member(Post("shop/product_check", {{"code", "pack.one"}})), R"({"available":"False"})");
  std::ofstream(content.path() + "/server/products.json", std::ios::binary) << R"({"available": [1]})";
  localserver::LocalServerOptions options;
  options.contentRoot = content.path();
  // A separate server on the same content directory, so that the failed start can be observed
  // directly. The list is valid JSON, but holds a number where a product code belongs.
  localserver::LocalServer broken(options);
  std::string error;
  EXPECT_FALSE(broken.Start(&error));
  // The error has to name the file, so whoever starts the server knows which one to mend.
  EXPECT_NE(error.find("products.json"), std::string::npos) << error;
}

}  // namespace
