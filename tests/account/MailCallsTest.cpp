// The mail calls: the list kept from the last reply (asked in the current language), the sends
// (one trailing "/" cut; the mailbox's test button acts only against the development server) and
// the support mail link.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/MailLogic.h"
#include "account/MailManager.h"
#include "core/PopupFixture.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/random/Random.h"
#include "engine/ui/UITree.h"
#include "server/AuthLogic.h"
#include "server/BootSettings.h"
#include "server/Setting.h"
#include "server/http/HttpManager.h"
#include "world/characters/CharacterController.h"

namespace {

using engine::net::FormFields;
using engine::net::MemoryTransport;

// Requests go to an in-memory transport that records them and gives back prepared replies, so no
// test here needs a network. The development server flag starts on, and a test that needs it off
// clears it itself.
class MailCallsTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before ownership moves into Http. It is only borrowed, and is good
    // for as long as that transport stays installed.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::Init();
    // The site ends in "/", and call paths such as "mail/list" are added to it to give the full
    // address.
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    registry().IsDevServer = true;
  }
  // Only the id is filled in. That is enough to tell whether a mail put in the list beforehand was
  // kept or replaced.
  static Mail MailWithId(int64_t id) {
    Mail m;
    m.Id = id;
    return m;
  }
  MemoryTransport* mem = nullptr;
};

TEST_F(MailCallsTest, ListReplyReplacesTheMailsInOrderAndAReplyWithoutMailsEmptiesThem) {
  // The list is asked in the current language, not the one the player record names.
  EnterTown().Language = "korean";
  // The language is global, so it is saved here and put back before the first assertion. An ASSERT
  // that fails leaves the test at once and would otherwise leave the changed language to later
  // tests.
  const std::string language = Setting::language;
  Setting::language = "chinesetraditional";
  // The reply is prepared before the call. Its ids run 7, then 3, so a list sorted by id would be
  // noticed, and the expiry values -1 and 0 must come through unchanged.
  mem->Reply("mail/list", 200,
             R"({"response":{"mail":[)"
             R"({"id":7,"title":"Gift","content":"c","text_param":"Resident@x","reward_type":3,"reward_code":"",)"
             R"("reward_value":"Dia/101/100/","send_at":1700000000,"expire_at":-1},)"
             R"({"id":3,"title":"Coins","content":"","text_param":"","reward_type":0,"reward_code":"",)"
             R"("reward_value":"","send_at":1700000001,"expire_at":0}]}})");
  // Mail 99 is not in the reply, so it must be gone afterwards: the reply replaces the list and is
  // not added to it.
  Managers::Mail().MailList = {MailWithId(99)};
  MailLogic::MailList();
  // The reply is handled in a later frame, so the list is read only after one has run.
  RunFrames(1);
  Setting::language = language;
  ASSERT_EQ(mem->Requests().size(), 1u);
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/mail/list");
  EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"language", "ChineseTraditional"}}));
  const std::vector<Mail>& list = Managers::Mail().MailList;
  // Stops the test if the size is wrong, since the lines below index into the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Id, 7);
  EXPECT_EQ(list[0].RewardType, 3);
  EXPECT_EQ(list[0].ExpireAt, -1);
  EXPECT_EQ(list[1].Id, 3);
  EXPECT_TRUE(LogContains("id = 7, title = Gift, SendAt = 1700000000, ExpireAt = -1"));
  EXPECT_TRUE(LogContains("id = 3, title = Coins, SendAt = 1700000001, ExpireAt = 0"));

  // A successful reply with no "mail" field counts as an empty mailbox, unlike a failed call,
  // which leaves the list alone.
  mem->Reply("mail/list", 200, R"({"response":{}})");
  MailLogic::MailList();
  RunFrames(1);
  EXPECT_TRUE(Managers::Mail().MailList.empty());
}

TEST_F(MailCallsTest, AFailedListKeepsTheMailsAndReportsTheStatus) {
  EnterTown();
  // One known mail is put in first, so that a list kept after the 500 can be told from one that
  // was emptied.
  Managers::Mail().MailList = {MailWithId(5)};
  mem->Reply("mail/list", 500, R"({"message":"INTERNAL_ERROR"})");
  MailLogic::MailList();
  RunFrames(1);
  ASSERT_EQ(Managers::Mail().MailList.size(), 1u);
  EXPECT_EQ(Managers::Mail().MailList[0].Id, 5);
  EXPECT_TRUE(LogContains("[Error] Checkerror 500"));
}

TEST_F(MailCallsTest, SendMailCutsOneTrailingSlash) {
  struct Case {
    const char* value;
    const char* sent;
  };
  // Just one slash is cut: "Dia/101/1//" becomes "Dia/101/1/", not "Dia/101/1". A value without a
  // trailing slash, the empty one included, goes out as it is.
  const Case cases[] = {{"Currency/100/5/", "Currency/100/5"},
                        {"Currency/100/5", "Currency/100/5"},
                        {"Dia/101/1//", "Dia/101/1/"},
                        {"", ""}};
  for (const Case& c : cases) {
    // Cleared for each case, so that request 0 is the one this case sent. No frame is run before
    // the check because the request is recorded as soon as it is sent.
    mem->ClearRequests();
    Managers::Mail().SendMail(12, "Mailman@1", "1", "code", c.value);
    ASSERT_EQ(mem->Requests().size(), 1u) << c.value;
    EXPECT_EQ(mem->Requests()[0].url, "http://game.test/mail/send");
    EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"text_id", "12"},
                                                   {"text_param", "Mailman@1"},
                                                   {"reward_type", "1"},
                                                   {"reward_code", "code"},
                                                   {"reward_value", c.sent}}))
        << c.value;
  }
}

TEST_F(MailCallsTest, CustomSendNamesThePlayerAndLogsItsReply) {
  mem->Reply("mail/send/custom", 200, R"({"response":{"ok":1}})");
  MailLogic::MailSendCustom(4021, 7, "p", "", "", "Dia/101/5");
  RunFrames(1);
  ASSERT_EQ(mem->Requests().size(), 1u);
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/mail/send/custom");
  // Empty arguments are still sent, as fields with empty values, and are not dropped from the
  // form.
  EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"player_id", "4021"},
                                                 {"text_id", "7"},
                                                 {"text_param", "p"},
                                                 {"reward_type", ""},
                                                 {"reward_code", ""},
                                                 {"reward_value", "Dia/101/5"}}));
  // The log has the word, a tab and then the content of "response", not the whole reply.
  EXPECT_TRUE(LogContains("Success\t{\"ok\":1}"));
}

TEST_F(MailCallsTest, SendsGoOutWheneverAskedAndTheMailboxTestButtonOnlyOnTheDevelopmentServer) {
  // With the flag off both calls must still go out, which shows that the limit lies in the mailbox
  // button and not in the sending.
  registry().IsDevServer = false;
  Managers::Mail().SendMail(1, "", "", "", "Dia/101/5/");
  MailLogic::MailSendCustom(2, 1, "", "", "", "Dia/101/5");
  RunFrames(1);
  // The custom send's path begins with "mail/send" too, yet it is not counted here, so the path is
  // matched whole.
  EXPECT_EQ(mem->RequestsTo("mail/send").size(), 1u);
  EXPECT_EQ(mem->RequestsTo("mail/send/custom").size(), 1u);

  EnterTown();
  Managers::UI().ShowPopup("Mailbox");
  RunFrames(UIManager::kShowCallbackFrames + 2);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("Mailbox"));
  // Drops the two sends made above, so what is found later can only come from the open mailbox.
  mem->ClearRequests();
  const std::string button = "Popup_Mailbox/Container/Panel_Mail/Btn_TestMail";
  // Pressable once the popup's opening has finished.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(engine::ui::Press(button)); }, 5));
  RunFrames(1);
  EXPECT_TRUE(mem->RequestsTo("mail/send").empty()) << "not the development server";
  // The flag is changed while the popup stays open and the same button now sends, so it is read at
  // each press and not when the mailbox opens.
  registry().IsDevServer = true;
  ASSERT_TRUE(engine::ui::Press(button));
  RunFrames(1);
  const auto sent = mem->RequestsTo("mail/send");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form, (FormFields{{"text_id", "123"},
                                      {"text_param", "ProfileImage_NPC_002@Mail_Resident_003"},
                                      {"reward_type", ""},
                                      {"reward_code", ""},
                                      {"reward_value", "Celeb/106/1"}}));
}

TEST_F(MailCallsTest, ResidentGiftDrawsAnIndexFrom200To399) {
  auto& table = Managers::Data().Model_PlayerInventoryList;
  table.clear();
  // 100 and 400 lie outside the range, 400 just past its end. The rows left to draw from are 201,
  // 250 and 399.
  for (int index : {100, 201, 250, 399, 400}) {
    auto row = std::make_shared<Json_Model_PlayerInventory>();
    row->Index = index;
    table.push_back(row);
  }
  auto* resident = engine::GameObject::Create("Resident")->AddComponent<CharacterController>();
  resident->CharacterName = "Mimi";
  struct Case {
    float draw;
    const char* sent;
  };
  // The draw is scaled by the three rows and cut to a whole position: 0.5 * 3 = 1.5 gives position
  // 1, index 250, and 0.99 * 3 = 2.97 gives position 2, index 399.
  const Case cases[] = {{0.0f, "Currency/201/1"}, {0.5f, "Currency/250/1"}, {0.99f, "Currency/399/1"}};
  for (const Case& c : cases) {
    mem->ClearRequests();
    // Fixes the next random value, so each case knows which row will be drawn.
    engine::Random::Script({c.draw});
    Managers::Mail().SendResidentDailyGiftMail(*resident);
    ASSERT_EQ(mem->Requests().size(), 1u);
    EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"text_id", "123"},
                                                   {"text_param", "ProfileImage_Mimi/Mail_Mimi"},
                                                   {"reward_type", ""},
                                                   {"reward_code", ""},
                                                   {"reward_value", c.sent}}))
        << c.draw;
  }
}

TEST(MailEscape, SpacesBecomePercentTwentyNeverPlus) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // A space becomes "%20" because a mail link does not read "+" as a space. A real plus is escaped
  // as well, and a line break becomes "%0A".
  const Case cases[] = {{"Bug Report", "Bug%20Report"},
                        {"a+b", "a%2Bb"},
                        {"line\nnext", "line%0Anext"},
                        {"plain", "plain"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(MailLogic::EscapeURLForMail(c.text), c.escaped) << c.text;
}

TEST(MailSupportAddress, IsABuildSetting) {
  BootSettingsData settings;
  std::string error;
  // The settings object is filled from the JSON text, and the error text is printed if reading
  // fails.
  ASSERT_TRUE(BootSettings::ReadOver(R"({"supportAddress":"help@town.test"})", settings, &error)) << error;
  EXPECT_EQ(settings.supportAddress, "help@town.test");
}

// The body of an opened support link, unescaped.
std::string OpenedBody(const std::string& url) {
  const std::size_t at = url.find("&body=");
  std::string body;
  EXPECT_NE(at, std::string::npos);
  EXPECT_TRUE(engine::net::DecodeComponent(url.substr(at + 6), body));
  return body;
}

// Puts back the device facts and ids the support-mail test changes.
struct SupportFactsGuard {
  engine::platform::DeviceFacts device = engine::platform::DeviceInfo::Facts();
  std::string uid = Setting::uid;
  std::string csId = AuthLogic::CS_ID;
  ~SupportFactsGuard() {
    engine::platform::DeviceInfo::Facts() = device;
    Setting::uid = uid;
    AuthLogic::CS_ID = csId;
  }
};

TEST_F(MailCallsTest, SupportMailCarriesTheDeviceBlock) {
  // Has to come before the changes below, or it would save the changed values.
  const SupportFactsGuard guard;
  EnterTown().Name_Player = "Kit Ty";
  Setting::uid = "uid-42";
  AuthLogic::CS_ID = "CS 9";
  // A reference, so the two writes change the shared facts that the mail reads.
  auto& device = engine::platform::DeviceInfo::Facts();
  device.model = "Phone X";
  device.operatingSystem = "Android OS 14";

  MailLogic::SendCSMail("Bug Report");
  ASSERT_FALSE(engine::Application::OpenedURLs().empty());
  const std::string url = engine::Application::OpenedURLs().back();
  const std::string head = "mailto:" + BootSettings::Get().supportAddress + "?subject=Bug%20Report&body=";
  // Searching backwards from position 0 can match only at the start, so this tests that the link
  // begins with the head.
  EXPECT_EQ(url.rfind(head, 0), 0u) << url;
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  const std::string body = OpenedBody(url);
  // The first device line follows the 66 dashes directly, with no line break between them.
  const std::string block = "\n" + std::string(66, '-') +
                            "Device Model : Phone X\nDevice OS : Android OS 14\nDevice UID : uid-42\n"
                            "User Info : CS 9\nUser Nickname : Kit Ty\nGame title : Morvantle";
  EXPECT_EQ(body.rfind("\n\n\n(\u2191\u2191\u2191 ", 0), 0u) << body;
  // Keeps the subtraction below from wrapping round: the sizes are unsigned, and substr throws
  // when its start lies past the end.
  ASSERT_GE(body.size(), block.size());
  // Compares the tail of the body, so nothing may follow the block.
  EXPECT_EQ(body.substr(body.size() - block.size()), block);

  // With no player record the mail must still open, with a fixed text as the nickname. The line
  // breaks in the search text make sure that it fills the whole line.
  Managers::Data().Client_PlayerList.clear();
  MailLogic::SendCSMail("x");
  EXPECT_NE(OpenedBody(engine::Application::OpenedURLs().back()).find("\nUser Nickname : PlayerData Failed\n"),
            std::string::npos);
}

}  // namespace
