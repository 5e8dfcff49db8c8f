// The player area: what each call sends, what its reply changes, and the diamond calls' order of
// completion, refusal and repeat guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/net/MemoryTransport.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "server/http/HttpManager.h"
#include "state/Compression.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"

namespace {

using engine::net::FormFields;
using engine::net::MemoryTransport;

// Drives the player calls through an in-memory transport: a test sets the reply for a path, makes
// the call, checks the recorded request, then runs frames so that the reply is handled and its
// effects can be read. The player data, the audit lines and the transport are static state, so
// each test starts by resetting them. Mission reports and completion callbacks can write into one
// shared list, which shows their order. A derived fixture builds town replies for the visit tests,
// where one reply leads to the next request.
class PlayerLogicTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // These statics outlive a single test; balances, notices or audit lines of an earlier test
    // would otherwise leak into the counts below.
    PlayerLogic::ResetStatics();
    ServerManager::ClearAuditLines();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer is taken before the move, since t is null afterwards. The HTTP layer owns
    // the transport; mem just borrows it, for setting replies and reading requests.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("CheckError");
    // Stores each report as key:count, for example "Use_Dia:80". The fixture's address is the key
    // under which the handler is removed again.
    Managers::Mission().eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      steps.push_back(key + ":" + std::to_string(count));
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be gone before the fixture is destroyed.
    Managers::Mission().eMissionProgressReported.Remove(this);
    engine::net::Http::SetTransport(nullptr);
    GameTest::TearDown();
  }
  // Leaves the title screen, which decides whether a new balance raises diamond events. The ASSERT
  // returns from this helper only; the calling test would go on after a failed load.
  void GoToTown() {
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    RunFrames(1);
  }
  // Sets the reply for the player request, with the balance written as a plain JSON number: 420
  // gives 420 and 15.5 gives 15.5.
  void ReplyInfo(double cash) {
    mem->Reply("player/info", 200,
               R"({"response":{"player":{"id":"77","character_code":"ABCD1234EFGH5678"},"player_cash":{"cash":)" +
                   engine::text::FormatGeneral(cash) + "}}}");
  }
  // Tests that compare a sent body keep the returned dump in a local and serialise that same
  // object, instead of calling this twice.
  static Dump SomeDump() { return ServerManager::CreateDump("Furniture", Compression::CCompress("[]")); }
  int CountAudit(const std::string& type) {
    int n = 0;
    // The comparison adds 1 for a matching line and 0 for any other.
    for (const auto& a : ServerManager::AuditLines()) n += a.type == type;
    return n;
  }

  MemoryTransport* mem = nullptr;
  std::vector<std::string> steps;
};

// The same call is made twice, first on the title screen and then in the town scene. Both replies
// set the balance, but only the second raises events: one gain and one use, each for diamonds.
TEST_F(PlayerLogicTest, PlayerInfoSetsTheIdsAndTheBalanceAndOutsideTheTitleRedrawsTheDiamonds) {
  int gains = 0, uses = 0;
  Managers::Observer().eGainMoneyByType.Add(this, [&](MoneyType t) { gains += t == MoneyType::Diamond; });
  Managers::Observer().eUseMoneyByType.Add(this, [&](MoneyType t) { uses += t == MoneyType::Diamond; });
  ReplyInfo(420);
  PlayerLogic::GetPlayerInfo();
  ASSERT_EQ(mem->Requests().size(), 1u);
  EXPECT_EQ(mem->Requests()[0].url, "http://game.test/player/info");
  // The request is recorded as soon as the call is made; its reply takes effect when a frame runs,
  // so the ids are checked after that.
  EXPECT_TRUE(mem->Requests()[0].form.empty());
  RunFrames(1);
  EXPECT_EQ(PlayerLogic::PlayerID, "77");
  EXPECT_EQ(PlayerLogic::PlayerCode, "ABCD1234EFGH5678");
  EXPECT_EQ(Managers::Game().PlayerCash, 420);
  EXPECT_EQ(Managers::Game().Diamond(), 420);
  EXPECT_EQ(gains + uses, 0) << "on the title screen no diamond events";
  EXPECT_TRUE(LogContains("[Cash] Player Cash\t{\"cash\":420}"));

  GoToTown();
  ReplyInfo(15.5);
  PlayerLogic::GetPlayerInfo();
  RunFrames(1);
  EXPECT_EQ(Managers::Game().PlayerCash, 15.5);
  EXPECT_EQ(gains, 1);
  EXPECT_EQ(uses, 1);
}

TEST_F(PlayerLogicTest, AReplyWithoutTheCashMemberChangesNothing) {
  // A starting value other than zero shows the difference between a balance left alone and one
  // overwritten with a default.
  Managers::Game().PlayerCash = 9;
  mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"}}})");
  PlayerLogic::GetPlayerInfo();
  RunFrames(1);
  EXPECT_EQ(Managers::Game().PlayerCash, 9);
  EXPECT_TRUE(LogContains("player/info"));
  mem->Reply("player/info", 500, R"({"message":"DOWN"})");
  PlayerLogic::GetPlayerInfo();
  RunFrames(1);
  EXPECT_TRUE(LogContains("Fail\t{\"message\":\"DOWN\"}"));
  // The popup is registered in the set-up, so finding none means that nobody opened it, not that
  // it was unknown.
  EXPECT_EQ(StandInPopup::Find("CheckError"), nullptr) << "only the cash calls show the error popup";
}

// Fixes the order after a successful use: the completion runs while the balance is still 500, then
// Use_Dia:80 is reported and the player request goes out, and its reply a frame later brings 420.
TEST_F(PlayerLogicTest, ADiamondUseRunsTheCompletionThenReportsThenRefreshes) {
  mem->Reply("cash/use", 200, R"({"response":{}})");
  ReplyInfo(420);
  Managers::Game().PlayerCash = 500;
  const Dump dump = SomeDump();
  // The 80 is not part of the request address, which carries the type and the sub id; it shows up
  // in the log line and in the mission report.
  ASSERT_TRUE(Managers::Game().UseDiamond("Shop_Buy_Furniture", 1014, 80, "Purchase_Furniture", dump, [&] {
    steps.push_back("completion sees " + engine::text::FormatGeneral(Managers::Game().PlayerCash));
  }));
  const auto cash = mem->RequestsTo("cash/use");
  ASSERT_EQ(cash.size(), 1u);
  EXPECT_EQ(cash[0].url, "http://game.test/cash/use?type=Shop_Buy_Furniture&sub_id=1014");
  EXPECT_EQ(cash[0].body, engine::json::ToJson(dump));
  // Searching backwards from position 0 can match at the start only, so this is a test for a
  // prefix.
  EXPECT_EQ(cash[0].body.rfind(R"({"dump":[{"version":)", 0), 0u);
  EXPECT_EQ(cash[0].contentType, "application/json; charset=UTF-8");
  EXPECT_TRUE(LogContains("!!! Use Player Cash : Shop_Buy_Furniture, 1014, 80, Purchase_Furniture"));

  RunFrames(1);
  // The completion and the report share one list, so swapping them would fail here. Seeing 500
  // also proves that the client does not deduct the 80 itself before the completion.
  EXPECT_EQ(steps, (std::vector<std::string>{"completion sees 500", "Use_Dia:80"}));
  EXPECT_EQ(mem->CountTo("player/info"), 1);
  EXPECT_TRUE(LogContains("[Cash] Use Player Cash Json : " + engine::json::ToJson(dump)));
  RunFrames(1);
  EXPECT_EQ(Managers::Game().PlayerCash, 420);
}

// Both calls return true because they were sent; the refusal comes with the reply. Each then runs
// its own refusal callback, which gives 2, and neither runs the completion.
TEST_F(PlayerLogicTest, ARefusedCallShowsTheErrorPopupAndRunsOnlyTheNotDoneCallback) {
  mem->Reply("cash/use", 422, R"({"message":"NOT_ENOUGH_CASH"})");
  mem->Reply("cash/earn", 500, R"({"message":"INTERNAL_ERROR"})");
  bool ran = false;
  int notDone = 0;
  EXPECT_TRUE(Managers::Game().UseDiamond("Premium_Remodeling", 0, 500, "Premium_Remodeling", SomeDump(),
                                          [&] { ran = true; }, [&] { ++notDone; }));
  EXPECT_TRUE(Managers::Game().EarnDiamond({.type = "Review",
                                            .subId = 0,
                                            .value = 50,
                                            .cause = "Reward_Review",
                                            .dump = SomeDump(),
                                            .done = [&] { ran = true; },
                                            .isEffect = true,
                                            .refused = [&] { ++notDone; }}));
  RunFrames(4);
  EXPECT_FALSE(ran);
  EXPECT_EQ(notDone, 2) << "once per refused call";
  EXPECT_TRUE(steps.empty()) << "no Use_Dia";
  EXPECT_EQ(mem->CountTo("player/info"), 0) << "a refusal is the server's outcome: nothing to fetch";
  EXPECT_EQ(mem->CountTo("data/dump/load"), 0);
  StandInPopup* popup = StandInPopup::Find("CheckError");
  ASSERT_NE(popup, nullptr);
  ASSERT_FALSE(popup->initCalls.empty());
  // The first popup argument is 422 at each opening, although the earn call was answered with
  // status 500.
  for (std::size_t i = 0; i < popup->initCalls.size(); ++i) EXPECT_EQ(std::get<0>(popup->InitArgs<int>(i)), 422);
  EXPECT_TRUE(LogContains("Fail\t{\"message\":\"NOT_ENOUGH_CASH\"}"));
}

TEST_F(PlayerLogicTest, AGrantWithoutADiamondDisplayStillCompletesAndRefreshes) {
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  ReplyInfo(60);
  bool ran = false;
  const Dump dump = SomeDump();
  // The starting balance feeds the audit line below: 10 before, 50 granted, 60 after.
  Managers::Game().PlayerCash = 10;
  ASSERT_TRUE(Managers::Game().EarnDiamond({.type = "Reward_LevelUp",
                                            .subId = 0,
                                            .value = 50,
                                            .cause = "Reward_LevelUp",
                                            .dump = dump,
                                            .done = [&] { ran = true; },
                                            .isEffect = true}));
  EXPECT_EQ(mem->RequestsTo("cash/earn")[0].url, "http://game.test/cash/earn?type=Reward_LevelUp&sub_id=0");
  EXPECT_TRUE(LogContains("[Cash] Earn Player Cash Json : " + engine::json::ToJson(dump)));
  EXPECT_TRUE(LogContains("!!! Player Earn Cash : Reward_LevelUp, 0, 50, " + dump.dump[0].data + ", Reward_LevelUp"));
  // Read before any frame has run, so the line is written when the call is made and its new
  // balance is worked out by the client, not taken from the reply.
  const auto& audit = ServerManager::AuditLines();
  ASSERT_FALSE(audit.empty());
  EXPECT_EQ(audit.back().type, "item_earn");
  EXPECT_EQ(audit.back().data, R"({"prev_value":"10","change_value":"50","now_value":"60","cause":"Reward_LevelUp"})");
  // The first frame handles the grant's reply and sends the player request, the second handles
  // that reply and sets the balance.
  RunFrames(2);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(steps.empty()) << "grants report no Use_Dia";
  EXPECT_EQ(Managers::Game().PlayerCash, 60);
}

// Each list element adds its own sub_id, so 3 and 7 give two of them and an empty list leaves the
// parameter out. A single id is written as it is, even -1.
TEST_F(PlayerLogicTest, EarnPathsWithSeveralSubIds) {
  EXPECT_EQ(PlayerLogic::EarnPath("X", std::vector<int32_t>{3, 7}), "cash/earn?type=X&sub_id=3&sub_id=7");
  EXPECT_EQ(PlayerLogic::EarnPath("X", std::vector<int32_t>{}), "cash/earn?type=X");
  EXPECT_EQ(PlayerLogic::UsePath("Buy_Recipe_2", -1), "cash/use?type=Buy_Recipe_2&sub_id=-1");
  // A null completion is accepted here; the test checks just the address and runs no frame.
  EXPECT_TRUE(PlayerLogic::EarnPlayerCash("X", std::vector<int32_t>{3, 7}, 2, SomeDump(), nullptr));
  EXPECT_EQ(mem->RequestsTo("cash/earn").at(0).url, "http://game.test/cash/earn?type=X&sub_id=3&sub_id=7");
}

// A waiting call is known by its path, that is by use or earn, type and sub id. A second call with
// an equal path returns false, sends nothing and writes no audit line; a different sub id makes it
// another call.
TEST_F(PlayerLogicTest, ATapThatRepeatsAWaitingDiamondCallIsRefused) {
  mem->Reply("cash/use", 200, R"({"response":{}})");
  mem->Reply("cash/earn", 200, R"({"response":{}})");
  ReplyInfo(0);
  int completions = 0;
  auto completion = [&] { ++completions; };
  GameManager& game = Managers::Game();
  EXPECT_TRUE(game.UseDiamond("Shop_Buy_Furniture", 1014, 80, "Purchase_Furniture", SomeDump(), completion));
  EXPECT_FALSE(game.UseDiamond("Shop_Buy_Furniture", 1014, 80, "Purchase_Furniture", SomeDump(), completion))
      << "the second tap while the first waits";
  // The repeat is refused one layer lower too, so going round the game manager does not get past
  // the guard.
  EXPECT_FALSE(PlayerLogic::UsePlayerCash("Shop_Buy_Furniture", 1014, 80, SomeDump(), completion));
  EXPECT_TRUE(game.UseDiamond("Shop_Buy_Furniture", 1018, 40, "Purchase_Furniture", SomeDump(), completion))
      << "another furniture is another call";
  EXPECT_TRUE(game.EarnDiamond({.type = "Shop_AD_Diamond",
                                .subId = 0,
                                .value = 30,
                                .cause = "Shop_AD_Diamond",
                                .dump = SomeDump(),
                                .done = completion}));
  int notDone = 0;
  // Returning false is the only sign of a refused repeat. The caller must check it, because
  // neither the completion nor the refusal callback will run for this call.
  EXPECT_FALSE(game.EarnDiamond({.type = "Shop_AD_Diamond",
                                 .subId = 0,
                                 .value = 30,
                                 .cause = "Shop_AD_Diamond",
                                 .dump = SomeDump(),
                                 .done = completion,
                                 .refused = [&] { ++notDone; }}));
  EXPECT_TRUE(LogContains("[Cash] Still waiting for the same use: cash/use?type=Shop_Buy_Furniture&sub_id=1014"));
  EXPECT_TRUE(LogContains("[Cash] Still waiting for the same earn: cash/earn?type=Shop_AD_Diamond&sub_id=0"));
  // Two uses went out, for 1014 and 1018, and one earn. The refused repeats add nothing to these
  // counts.
  EXPECT_EQ(mem->CountTo("cash/use"), 2);
  EXPECT_EQ(mem->CountTo("cash/earn"), 1);
  EXPECT_EQ(CountAudit("item_use"), 2) << "a refused tap writes no audit line";
  EXPECT_EQ(CountAudit("item_earn"), 1);
  EXPECT_TRUE(PlayerLogic::IsCashCallWaiting(PlayerLogic::UsePath("Shop_Buy_Furniture", 1014)));

  RunFrames(1);
  // Three calls were accepted, so three completions run. One reply set for a path answers both use
  // requests; it stays in force until it is set again.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(notDone, 0) << "a refused repeat runs neither callback; the first call goes on";
  EXPECT_FALSE(PlayerLogic::IsCashCallWaiting(PlayerLogic::UsePath("Shop_Buy_Furniture", 1014)));
  EXPECT_TRUE(game.UseDiamond("Shop_Buy_Furniture", 1014, 80, "Purchase_Furniture", SomeDump(), completion))
      << "once answered, the same purchase can be made again";

  // A refused call frees its path too.
  RunFrames(1);
  // Replaces the earlier success reply, so the next use is refused by the server. The same
  // purchase must be accepted again afterwards, or a failed call would block its path for good.
  mem->Reply("cash/use", 422, R"({"message":"NOT_ENOUGH_CASH"})");
  EXPECT_TRUE(game.UseDiamond("Charge_MergeEnergy", 0, 30, "Charge_MergeEnergy", SomeDump(), completion));
  RunFrames(1);
  EXPECT_TRUE(game.UseDiamond("Charge_MergeEnergy", 0, 30, "Charge_MergeEnergy", SomeDump(), completion));
}

// The renamed player in the reply is written to the log, with each label and value as a separate
// argument and so parted by tabs.
TEST_F(PlayerLogicTest, RenamingSendsTheNameAndChangesNothing) {
  mem->Reply("player/change_name", 200, R"({"response":{"player":{"id":"5","name":"Mia"}}})");
  PlayerLogic::ChangePlayerName("Mia");
  EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"name", "Mia"}}));
  RunFrames(1);
  EXPECT_TRUE(LogContains("id\t5\tname\tMia"));
}

// The first notice has order 1 and the second order 0, yet they stay as sent: the list is not
// sorted by that member. The replies also mix numbers with numbers in quotes, and both forms must
// be read.
TEST_F(PlayerLogicTest, MainNoticesAreKeptInReplyOrder) {
  mem->Reply("notice/main_notice", 200,
             R"({"response":{"main_notice":[)"
             R"({"link":"a","expire_at":"1700000100","id":2,"title":"T2","start_at":1700000000,"type":"x","content":"c","order":"1"},)"
             R"({"link":"b","expire_at":1700000200,"id":"1","title":"T1","start_at":"1700000001","type":"y","content":"d","order":0}]}})");
  PlayerLogic::Main_Notice();
  EXPECT_EQ(mem->Requests()[0].form, (FormFields{{"language", "English"}}));
  RunFrames(1);
  ASSERT_TRUE(PlayerLogic::MainNoticeList);
  ASSERT_EQ(PlayerLogic::MainNoticeList->size(), 2u);
  EXPECT_EQ((*PlayerLogic::MainNoticeList)[0].id, 2);
  EXPECT_EQ((*PlayerLogic::MainNoticeList)[0].expire_at, 1700000100);
  EXPECT_EQ((*PlayerLogic::MainNoticeList)[1].title, "T1");
  EXPECT_EQ((*PlayerLogic::MainNoticeList)[1].start_at, 1700000001);

  // A successful reply without the member means that there are no notices: the list is emptied but
  // still exists, and this differs from the failed call below.
  mem->Reply("notice/main_notice", 200, R"({"response":{}})");
  PlayerLogic::Main_Notice();
  RunFrames(1);
  ASSERT_TRUE(PlayerLogic::MainNoticeList);
  EXPECT_TRUE(PlayerLogic::MainNoticeList->empty());
  EXPECT_TRUE(LogContains("[Notice] Not main notice"));

  mem->Reply("notice/main_notice", 500, R"({"message":"DOWN"})");
  // The list is empty at this point, so one entry is added by hand; without it a kept list and a
  // cleared one would look the same.
  PlayerLogic::MainNoticeList->push_back({});
  PlayerLogic::Main_Notice();
  RunFrames(1);
  EXPECT_EQ(PlayerLogic::MainNoticeList->size(), 1u) << "a failure keeps the old list";
}

// The notice is taken from inside the response object; the reply's outer "urgent" member is not
// what ends up as the message. A time in quotes and plain numbers are both read.
TEST_F(PlayerLogicTest, TheUrgentNoticeIsRead) {
  mem->Reply("notice/urgent_notice", 200,
             R"({"urgent":"u1","response":{"urgent_notice":{"message":"Hi","start_at":"10","change_at":20,"expire_at":30}}})");
  PlayerLogic::Urgent_Notice();
  RunFrames(1);
  ASSERT_TRUE(PlayerLogic::UrgentNotice);
  EXPECT_EQ(PlayerLogic::UrgentNotice->message, "Hi");
  EXPECT_EQ(PlayerLogic::UrgentNotice->start_at, 10);
  EXPECT_EQ(PlayerLogic::UrgentNotice->change_at, 20);
  EXPECT_EQ(PlayerLogic::UrgentNotice->expire_at, 30);
}

// ---- visits

class PlayerVisitTest : public PlayerLogicTest {
 protected:
  // A "player/data" reply with the twelve records (remodeling optional) and filler up to count.
  static std::string DataReply(int level, int count, bool withRemodeling, bool compressedPlacement = false,
                               const std::string& placement = R"([{"Index":3,"Name":"Sofa_01","Key":"X:2Y:1"}])") {
    // Eleven fixed records; the optional remodeling one makes twelve. Their data is itself JSON
    // text, so it is quoted as a string when the reply is put together below.
    std::vector<std::pair<std::string, std::string>> dumps = {
        {"Player", R"([{"Level":)" + std::to_string(level) + R"(,"Name_Player":"Visited"}])"},
        {"WearingCostume", "[]"},
        {"PlacementArea", "[]"},
        {"PlaceFurniture", compressedPlacement ? Compression::CCompress(placement) : placement},
        {"Cookware", R"([{"Index":10}])"},
        {"CookDecoMission", "[]"},
        {"Cookware_Skin", "[]"},
        {"Resident", "[]"},
        {"RHFurniture", "[]"},
        {"SpecialDeco", "[]"},
        {"ProfileImage", R"([{"Index":100,"Owned":true}])"},
    };
    if (withRemodeling) dumps.emplace_back("Remodeling", R"([{"Index":7,"Owned":true}])");
    while (static_cast<int>(dumps.size()) < count) dumps.emplace_back("Extra" + std::to_string(dumps.size()), "[]");
    // Also cuts the list when count is smaller. With 12 records and a count of 10, the last two,
    // ProfileImage and Remodeling, are dropped; with a count of 13, one filler record named
    // Extra12 has been added before.
    dumps.resize(static_cast<std::size_t>(count));
    std::string out = R"({"response":{"player":{"id":"9","character_code":"CODE"},"dump":[)";
    for (std::size_t i = 0; i < dumps.size(); ++i) {
      if (i) out += ",";
      // The version is sent as text, and the visit test expects the number 12 back.
      out += R"({"key":)" + engine::json::Quote(dumps[i].first) + R"(,"version":"12","data":)" +
             engine::json::Quote(dumps[i].second) + "}";
    }
    return out + "]}}";
  }
};

// A visit takes two replies: the recommended codes arrive in the first frame and cause the data
// request, and the town arrives in the second. The list comes here as one string, "[CODE]"; other
// tests send a real array.
TEST_F(PlayerVisitTest, ATownWithEnoughRecordsAndLevelIsFilledAndVisited) {
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":"[CODE]"}})");
  mem->Reply("player/data", 200, DataReply(12, 13, true, true));
  PlayerLogic::GetRandomPlayerList();
  RunFrames(1);
  ASSERT_EQ(mem->CountTo("player/data"), 1);
  EXPECT_EQ(mem->RequestsTo("player/data")[0].form, (FormFields{{"character_code", "CODE"}}));
  RunFrames(1);
  ASSERT_TRUE(PlayerLogic::OtherPlayerDump);
  EXPECT_EQ(PlayerLogic::OtherPlayerDump->dump.size(), 13u);
  EXPECT_EQ(PlayerLogic::OtherPlayerDump->dump[0].version, 12);
  ASSERT_TRUE(PlayerLogic::OtherPlayer_PlayerData);
  EXPECT_EQ(PlayerLogic::OtherPlayer_PlayerData->Level, 12);
  ASSERT_EQ(PlayerLogic::OtherPlayer_PlacementFurniture.size(), 1u) << "compressed placements are decompressed";
  EXPECT_EQ(PlayerLogic::OtherPlayer_PlacementFurniture[0]->Name, "Sofa_01");
  EXPECT_EQ(PlayerLogic::OtherPlayer_Cookware.size(), 1u);
  EXPECT_EQ(PlayerLogic::OtherPlayer_ProfileImage.size(), 1u);
  ASSERT_EQ(PlayerLogic::OtherPlayer_Remodeling.size(), 1u);
  EXPECT_EQ(PlayerLogic::OtherPlayer_Remodeling[0]->Index, 7);
  EXPECT_TRUE(Managers::Instance()->IsOtherPlayer);
  EXPECT_TRUE(LogContains("[OtherPlayer] DeCompression PlacementFurniture : "));
  // Still a single list request, so the town was accepted at the first draw.
  EXPECT_EQ(mem->CountTo("friend/recommend_list"), 1);
}

TEST_F(PlayerVisitTest, PlainPlacementsWithoutAnyRowAreReadAsTheyAre) {
  // A town with nothing placed: the plain "[]" holds no "Index" and is no compressed text.
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":"[CODE]"}})");
  mem->Reply("player/data", 200, DataReply(12, 12, true, false, "[]"));
  PlayerLogic::GetRandomPlayerList();
  RunFrames(2);
  ASSERT_TRUE(PlayerLogic::OtherPlayerDump);
  EXPECT_TRUE(PlayerLogic::OtherPlayer_PlacementFurniture.empty());
  EXPECT_FALSE(LogContains("[OtherPlayer] DeCompression PlacementFurniture : "));
  // These lists come after the placements, so they would stay empty if reading the placements
  // broke off the filling.
  ASSERT_EQ(PlayerLogic::OtherPlayer_Cookware.size(), 1u) << "the lists after the placements are filled";
  EXPECT_EQ(PlayerLogic::OtherPlayer_Remodeling.size(), 1u);
  EXPECT_TRUE(Managers::Instance()->IsOtherPlayer);
}

// Rejects one town for each reason. Ten records are too few, while eleven pass in the remodeling
// test; level 5 is too low and 12 is enough. The levels between are not tested.
TEST_F(PlayerVisitTest, TooFewRecordsOrALowLevelDrawAgain) {
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":["A","B"]}})");
  mem->Reply("player/data", 200, DataReply(12, 10, true));
  PlayerLogic::GetRandomPlayerList();
  RunFrames(2);
  // The second list request goes out in the same frame that rejects the first town.
  EXPECT_EQ(mem->CountTo("friend/recommend_list"), 2) << "10 dumps are too few";
  EXPECT_FALSE(PlayerLogic::OtherPlayerDump);

  // Set while the second draw is waiting for its codes, so that draw receives a complete town
  // whose level is too low.
  mem->Reply("player/data", 200, DataReply(5, 12, true));
  RunFrames(2);
  EXPECT_EQ(mem->CountTo("friend/recommend_list"), 3) << "a level-5 town is drawn again";
  EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  const std::string code = mem->RequestsTo("player/data").back().form.at(0).second;
  // The code is drawn at random from the list, so either one is right.
  EXPECT_TRUE(code == "A" || code == "B") << code;
}

// The limit counts draws, whatever the reason for the rejection: one town of low level and four
// with too few records make five. Without a limit, a server that offers only such towns would be
// asked again and again.
TEST_F(PlayerVisitTest, FiveTownsThatCannotBeShownEndTheSearchWithTheServerErrorPopup) {
  StandInPopup::Register("CheckError");
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":["A","B"]}})");
  // Too few records and low levels count alike.
  mem->Reply("player/data", 200, DataReply(5, 12, true));
  PlayerLogic::GetRandomPlayerList();
  RunFrames(2);
  mem->Reply("player/data", 200, DataReply(12, 10, true));
  // Far more frames than the four remaining draws need at two frames each, so a sixth request
  // would have time to show up.
  RunFrames(30);
  EXPECT_EQ(mem->InFlight(), 0u);
  EXPECT_EQ(mem->CountTo("friend/recommend_list"), 5);
  EXPECT_EQ(mem->CountTo("player/data"), 5);
  EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  StandInPopup* error = StandInPopup::Find("CheckError");
  ASSERT_NE(error, nullptr);
  // One popup for the whole search, not one for each rejected town.
  ASSERT_EQ(error->initCalls.size(), 1u);
  EXPECT_EQ(std::get<0>(error->InitArgs<int>(0)), 422);

  // A new request starts a new count.
  mem->Reply("player/data", 200, DataReply(12, 12, true));
  // The total rises from 5 to 6 and the visit succeeds, which shows that the used-up count does
  // not carry over to a new search.
  PlayerLogic::GetRandomPlayerList();
  RunFrames(3);
  EXPECT_EQ(mem->CountTo("friend/recommend_list"), 6);
  EXPECT_TRUE(Managers::Instance()->IsOtherPlayer);
}

// Eleven records without remodeling still pass the size check. The rows then come from the
// client's own data, so the list must not be empty.
TEST_F(PlayerVisitTest, AMissingRemodelingRecordTakesTheDefaultRows) {
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":"[CODE]"}})");
  mem->Reply("player/data", 200, DataReply(12, 11, false));
  PlayerLogic::GetRandomPlayerList();
  RunFrames(2);
  EXPECT_TRUE(LogContains("[OtherPlayer] Remodeling Not Dump"));
  EXPECT_TRUE(LogContains("[OtherPlayer] Remodeling Load from client"));
  EXPECT_FALSE(PlayerLogic::OtherPlayer_Remodeling.empty());
  EXPECT_TRUE(Managers::Instance()->IsOtherPlayer);
}

// The recommended codes A and B are ignored while the flag is set; the request must carry the
// fixed code instead.
TEST_F(PlayerVisitTest, DuringATutorialTheFixedCodeIsVisited) {
  Managers::Tutorial().IsTutorial = true;
  mem->Reply("friend/recommend_list", 200, R"({"response":{"recommend_list":"[A,B]"}})");
  PlayerLogic::GetRandomPlayerList();
  RunFrames(1);
  // Cleared before the assertions, because a failing ASSERT leaves the test at once and would skip
  // this line.
  Managers::Tutorial().IsTutorial = false;
  ASSERT_EQ(mem->CountTo("player/data"), 1);
  EXPECT_EQ(mem->RequestsTo("player/data")[0].form, (FormFields{{"character_code", PlayerLogic::kTutorialVisitCodeLive}}));
}

}  // namespace
