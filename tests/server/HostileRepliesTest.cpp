// Replies that are broken or hostile, request by request: each must end in the call's failure
// step (a logged skip or the error popup) without a crash, without touching the device's data and
// without building a path from the reply's text.
#include "SyncFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Application.h"
#include "engine/io/Preferences.h"
#include "server/AuthLogic.h"
#include "server/DataSingleLogic.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/RankingLogic.h"
#include "server/ServerTime.h"
#include "server/Setting.h"
#include "server/UrgentManager.h"
#include "state/GameManager.h"

namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// One broken reply: the name labels failures through SCOPED_TRACE, the body is sent as it stands
// with status 200.
struct Case {
  const char* name;
  std::string body;
};

class HostileRepliesTest : public testing_support::MemorySyncTest {
 protected:
  void SetUp() override {
    MemorySyncTest::SetUp();
    HttpManager::SetSite(HttpManager::Type::Service, "http://gate.test/ox/");
    StandInPopup::Register("CheckError");
    StandInPopup::Register("UserBan");
    PlayerLogic::ResetStatics();
    EventLogic::ResetStatics();
  }
  // The statuses the error popup was opened with since the last call; the popup is closed again.
  std::vector<int> TakeErrors() {
    // A popup asked for opens over a few frames; one that is up is closed again for the next case.
    auto shown = [] {
      StandInPopup* p = StandInPopup::Find("CheckError");
      return p && Managers::UI().Popups().StateOf(p->gameObject()) == PopupFacility::State::Shown;
    };
    // The result does not matter: when no popup comes, the wait runs out and the list below stays
    // empty. A caller that expects no error therefore spends the full wait here.
    RunUntil(shown, 1);
    std::vector<int> out;
    StandInPopup* p = StandInPopup::Find("CheckError");
    if (!p) return out;
    // initCalls grows over the whole test, and errorsSeen marks where the last call stopped. After
    // three earlier popups it is 3, so reading starts at index 3 and gives only the new statuses.
    for (std::size_t i = errorsSeen; i < p->initCalls.size(); ++i) out.push_back(std::get<0>(p->InitArgs<int>(i)));
    errorsSeen = p->initCalls.size();
    if (shown()) p->Close();
    EXPECT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("CheckError"); }, 5));
    return out;
  }
  // Every file under the data folder whose path holds text.
  static std::vector<std::string> FilesNamed(const std::string& text) {
    std::vector<std::string> out;
    namespace fs = std::filesystem;
    // The search starts one level above the data folder, so that a file written through a key with
    // ".." in it can be found too. The text is looked for in the whole path, so a folder of that
    // name counts as well.
    const fs::path root = fs::path(engine::Application::persistentDataPath()).parent_path();
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.path().string().find(text) != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  std::size_t errorsSeen = 0;
};

// Bodies that no handler can read: shared by every table below.
std::vector<Case> Unreadable() {
  // Three sorts are mixed here: text that is no JSON, JSON whose top level is not an object, and
  // an object whose response cannot be used. The deep nesting is balanced, so it tries the
  // parser's depth rather than its syntax. The list is returned by value, and the tests append
  // their own cases to it.
  return {{"not JSON", "<html>502 Bad Gateway</html>"},
          {"empty body", ""},
          {"array for object", "[1,2,3]"},
          {"bare string", "\"response\""},
          {"null", "null"},
          {"truncated", R"({"response":{"player":)"},
          {"response is an array", R"({"response":[{}]})"},
          {"response is null", R"({"response":null})"},
          {"deep nesting", std::string(300, '[') + std::string(300, ']')}};
}

// ---- the envelope

TEST_F(HostileRepliesTest, TheEnvelopeReadsBrokenBodiesAsParseErrors) {
  int refetches = 0;
  Response::SetRefetch([&] { ++refetches; }, [&] { ++refetches; });
  Response::RememberedEventChecksum() = "e0";
  Response::RememberedUrgentChecksum() = "u0";
  std::vector<Case> cases = Unreadable();
  // The event checksum beside the broken number is readable and differs from the remembered e0. It
  // must still not be taken: one unreadable member makes the whole envelope a parse error, so e0
  // stays and no refetch starts.
  cases.push_back({"event_check not a number", R"({"event_check":"soon","event":"e1","response":{}})"});
  cases.push_back({"event_check too big", R"({"event_check":1e30,"event":"e1","response":{}})"});
  cases.push_back({"event checksum an object", R"({"event":{"a":1},"response":{}})"});
  cases.push_back({"urgent checksum an array", R"({"urgent":["u9"],"response":{}})"});
  cases.push_back({"message an object", R"({"message":{"text":"x"},"response":{}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem->Reply("probe", 200, c.body);
    std::optional<Response> got;
    HttpManager::Request("probe", true, [&](const Response& r) { got = r; });
    RunFrames(1);
    ASSERT_TRUE(got);
    // Success only says that the status was 200; the unreadable body shows in ServerErrorMessage.
    // A handler that looks at Success alone would go on with a reply that has nothing to read.
    EXPECT_TRUE(got->Success) << "the status decides success";
    EXPECT_EQ(got->ServerErrorMessage, "DATA_PARSE_ERROR");
    EXPECT_EQ(got->Text, std::optional<std::string>(c.body));
  }
  EXPECT_EQ(refetches, 0) << "a checksum that cannot be read starts nothing";
  EXPECT_EQ(Response::RememberedEventChecksum(), "e0");
  EXPECT_EQ(Response::RememberedUrgentChecksum(), "u0");
}

// ---- player info

TEST_F(HostileRepliesTest, PlayerInfoTakesNothingFromABrokenReply) {
  std::vector<Case> cases = Unreadable();
  // This fragment is readable and carries new values, so the cash cases show that the reply is
  // taken as a whole or not at all: an id stored before the cash is read would leave "new" beside
  // the old cash.
  const std::string player = R"("player":{"id":"new","character_code":"NEWCODE"})";
  cases.push_back({"no player_cash", R"({"response":{)" + player + "}}"});
  cases.push_back({"cash is text", R"({"response":{)" + player + R"(,"player_cash":{"cash":"lots"}}})"});
  // Text is accepted for a number, as the 12.5 at the end shows, so words that a number parser may
  // know, such as NaN and Infinity, have to be refused on their own.
  cases.push_back({"cash is NaN", R"({"response":{)" + player + R"(,"player_cash":{"cash":"NaN"}}})"});
  cases.push_back({"cash is infinite", R"({"response":{)" + player + R"(,"player_cash":{"cash":"-Infinity"}}})"});
  // 1e999 is well-formed JSON but far above the largest double, about 1.8e308, so it must be
  // refused rather than become infinity.
  cases.push_back({"cash beyond double", R"({"response":{)" + player + R"(,"player_cash":{"cash":1e999}}})"});
  cases.push_back({"cash is null", R"({"response":{)" + player + R"(,"player_cash":{"cash":null}}})"});
  cases.push_back({"player_cash an array", R"({"response":{)" + player + R"(,"player_cash":[5]}})"});
  cases.push_back({"player an array", R"({"response":{"player":["new"],"player_cash":{"cash":5}}})"});
  cases.push_back({"id is null", R"({"response":{"player":{"id":null,"character_code":"C"},"player_cash":{"cash":5}}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerLogic::PlayerID = "old";
    PlayerLogic::PlayerCode = "OLDCODE";
    Managers::Game().PlayerCash = 9;
    mem->Reply("player/info", 200, c.body);
    PlayerLogic::GetPlayerInfo();
    RunFrames(1);
    EXPECT_EQ(PlayerLogic::PlayerID, "old");
    EXPECT_EQ(PlayerLogic::PlayerCode, "OLDCODE");
    EXPECT_EQ(Managers::Game().PlayerCash, 9);
    EXPECT_TRUE(TakeErrors().empty()) << "player/info shows no popup";
  }
  // Numbers may come as text.
  mem->Reply("player/info", 200, R"({"response":{)" + player + R"(,"player_cash":{"cash":"12.5"}}})");
  PlayerLogic::GetPlayerInfo();
  RunFrames(1);
  EXPECT_EQ(PlayerLogic::PlayerID, "new");
  EXPECT_EQ(Managers::Game().PlayerCash, 12.5);
}

// ---- visits

std::string VisitReply(const std::string& playerRows) {
  const char* keys[] = {"WearingCostume", "PlacementArea", "PlaceFurniture", "Cookware", "CookDecoMission",
                        "Cookware_Skin", "Resident", "RHFurniture", "SpecialDeco", "ProfileImage"};
  // The data of a record is JSON text inside JSON, so the rows are quoted and escaped. With Player
  // first and the ten keys after it, the reply holds eleven records, enough to get past the check
  // for too few.
  std::string dump = R"({"key":"Player","version":1,"data":)" + engine::json::Quote(playerRows) + "}";
  for (const char* k : keys) dump += R"(,{"key":")" + std::string(k) + R"(","version":1,"data":"[]"})";
  return R"({"response":{"player":{"id":"9","character_code":"C"},"dump":[)" + dump + "]}}";
}

TEST_F(HostileRepliesTest, AVisitNeverOpensOnABrokenTownAndStopsDrawingAfterFivePicks) {
  struct VisitCase {
    const char* name;
    std::string list;  // "friend/recommend_list" body
    std::string data;  // "player/data" body
    int lists;         // "friend/recommend_list" requests
    int datas;         // "player/data" requests
  };
  // The codes come as one string, not as a JSON array, and are not quoted inside it: "[A,B]" holds
  // A and B. A string such as ",," splits into nothing but empty codes, which must not be asked
  // for.
  const std::string list = R"({"response":{"recommend_list":"[A,B]"}})";
  // The two numbers tell the ways a search ends. 1, 0: the list gives no code, so no town is asked
  // for. 5, 5: the town has too few records or no player row, so a new list is drawn for each pick
  // until the fifth. 1, 1: the town's records cannot be read, which ends the search without
  // another pick. The two cases with broken elements hold eleven of them, so they are not turned
  // away for their count.
  const std::vector<VisitCase> cases = {
      {"list not JSON", "<html>", "", 1, 0},
      {"no list", R"({"response":{}})", "", 1, 0},
      {"empty list", R"({"response":{"recommend_list":"[]"}})", "", 1, 0},
      {"only commas", R"({"response":{"recommend_list":",,"}})", "", 1, 0},
      {"list of nulls", R"({"response":{"recommend_list":[null,null]}})", "", 1, 0},
      {"towns keep having too few records", list, R"({"response":{"dump":[]}})", 5, 5},
      {"dump not an array", list, R"({"response":{"dump":"many"}})", 5, 5},
      {"towns without a player row", list, VisitReply("[]"), 5, 5},
      {"player rows unreadable", list, VisitReply("{{{"), 1, 1},
      {"dump elements unreadable", list,
       R"({"response":{"dump":["a","b","c","d","e","f","g","h","i","j","k"]}})", 1, 1},
      {"version not a number", list,
       R"({"response":{"dump":[)" + std::string(R"({"key":"Player","version":"v1","data":"[]"},)") +
           R"({"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},)"
           R"({"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},)"
           R"({"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},{"key":"x","version":1,"data":"[]"},)"
           R"({"key":"x","version":1,"data":"[]"}]}})",
       1, 1},
  };
  for (const VisitCase& c : cases) {
    SCOPED_TRACE(c.name);
    mem->ClearRequests();
    mem->Reply("friend/recommend_list", 200, c.list);
    mem->Reply("player/data", 200, c.data);
    PlayerLogic::GetRandomPlayerList();
    RunFrames(60);
    EXPECT_EQ(mem->InFlight(), 0u) << "the search has ended";
    EXPECT_EQ(mem->CountTo("friend/recommend_list"), c.lists);
    EXPECT_EQ(mem->CountTo("player/data"), c.datas);
    for (const auto& r : mem->RequestsTo("player/data")) EXPECT_FALSE(r.form.at(0).second.empty());
    EXPECT_FALSE(Managers::Instance()->IsOtherPlayer);
  }
  EXPECT_TRUE(LogContains("[OtherPlayer] No town to visit"));
  EXPECT_TRUE(LogContains("[OtherPlayer] No player code in the list"));
}

// ---- notices

TEST_F(HostileRepliesTest, MainNoticesOfTheWrongShapeAreNotTakenIn) {
  const std::string good = R"({"link":"","expire_at":20,"id":3,"title":"T","start_at":10,"type":"x","content":"c","order":1})";
  std::vector<Case> cases = Unreadable();
  cases.push_back({"main_notice an object", R"({"response":{"main_notice":{"a":)" + good + "}}}"});
  cases.push_back({"element a string", R"({"response":{"main_notice":["notice"]}})"});
  // 1099511627779 is 2^40 + 3. Cut to 32 bits it would become 3, a perfectly normal id, so the
  // range has to be checked before the value is narrowed.
  cases.push_back({"id beyond 32 bits",
                   R"({"response":{"main_notice":[{"link":"","expire_at":20,"id":1099511627779,"title":"T","start_at":10,"type":"x","content":"c","order":1}]}})"});
  cases.push_back({"order below 32 bits",
                   R"({"response":{"main_notice":[{"link":"","expire_at":20,"id":3,"title":"T","start_at":10,"type":"x","content":"c","order":-4294967296}]}})"});
  cases.push_back({"start_at junk",
                   R"({"response":{"main_notice":[{"link":"","expire_at":20,"id":3,"title":"T","start_at":"soon","type":"x","content":"c","order":1}]}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerLogic::MainNoticeList.reset();
    mem->Reply("notice/main_notice", 200, c.body);
    PlayerLogic::Main_Notice();
    RunFrames(1);
    // Both outcomes are allowed: a reply that fails as a whole may leave the list unset, one whose
    // notices are dropped may leave it empty.
    if (PlayerLogic::MainNoticeList) {
      EXPECT_TRUE(PlayerLogic::MainNoticeList->empty());
    }
  }
  mem->Reply("notice/main_notice", 200, R"({"response":{"main_notice":[)" + good + "]}}");
  PlayerLogic::Main_Notice();
  RunFrames(1);
  ASSERT_TRUE(PlayerLogic::MainNoticeList);
  ASSERT_EQ(PlayerLogic::MainNoticeList->size(), 1u);
  EXPECT_EQ((*PlayerLogic::MainNoticeList)[0].id, 3);
}

TEST_F(HostileRepliesTest, AnUrgentNoticeWithMomentsOffTheCalendarIsNotSet) {
  auto notice = [](const std::string& start, const std::string& expire) {
    return R"({"response":{"urgent_notice":{"message":"M","start_at":)" + start + R"(,"change_at":0,"expire_at":)" +
           expire + "}}}";
  };
  std::vector<Case> cases = Unreadable();
  cases.push_back({"no urgent_notice", R"({"response":{}})"});
  cases.push_back({"urgent_notice a string", R"({"response":{"urgent_notice":"M"}})"});
  cases.push_back({"message null", R"({"response":{"urgent_notice":{"message":null,"start_at":0,"change_at":0,"expire_at":1}}})"});
  // 9000000000000000000 still fits in a signed 64-bit number, whose limit is about 9.22e18. The
  // number itself can be read, and it is the step from seconds to a date that has to refuse it.
  cases.push_back({"start far in the future", notice("9000000000000000000", "9100000000000000000")});
  cases.push_back({"start far in the past", notice("-9000000000000000000", "10")});
  // 253402300800 is the first second of the year 10000 in UTC. The good notice at the end expires
  // one second earlier, at 9999-12-31 23:59:59, so the two lie on either side of the limit.
  cases.push_back({"expiry past year 9999", notice("0", "253402300800")});
  cases.push_back({"start not a number", notice("\"now\"", "10")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem->Reply("notice/urgent_notice", 200, c.body);
    PlayerLogic::Urgent_Notice();
    RunFrames(1);
    EXPECT_FALSE(PlayerLogic::UrgentNotice);
    EXPECT_FALSE(Managers::Urgent().Message());
  }
  mem->Reply("notice/urgent_notice", 200, notice("0", "253402300799"));
  PlayerLogic::Urgent_Notice();
  RunFrames(1);
  EXPECT_EQ(Managers::Urgent().Message(), std::optional<std::string>("M"));
}

// ---- the gate's time offset

TEST_F(HostileRepliesTest, AnOffsetBeyondADayOrUnreadableKeepsTheOldOne) {
  // Each row gives a reply and the offset after it, in hours. The offset is 0 before each reply,
  // so 0 means the reply was refused. Whole numbers within a day pass, also as text such as "-12";
  // 25 is beyond a day, 2.5 is not whole.
  const std::vector<std::pair<std::string, int64_t>> cases = {
      {"<html>", 0},                                      {R"({"response":{}})", 0},
      {R"({"response":{"offset":null}})", 0},             {R"({"response":{"offset":"nine"}})", 0},
      {R"({"response":{"offset":2.5}})", 0},              {R"({"response":{"offset":1e12}})", 0},
      {R"({"response":{"offset":-9223372036854775807}})", 0}, {R"({"response":{"offset":25}})", 0},
      {R"({"response":{"offset":"-12"}})", -12},          {R"({"response":{"offset":9}})", 9}};
  for (const auto& [body, offset] : cases) {
    SCOPED_TRACE(body);
    OxtelService::ServiceData.offset = 0;
    mem->Reply("util/time", 200, body);
    OxtelService::GetOffsetTime();
    RunFrames(1);
    EXPECT_EQ(OxtelService::ServiceData.offset, offset);
    // The offset is applied as hours on top of the Unix time: for second 0, an offset of 9 gives
    // 1970-01-01 09:00 and -12 gives 1969-12-31 12:00.
    EXPECT_EQ(UrgentManager::ToGameTime(0), engine::DateTime(1970, 1, 1).AddHours(static_cast<double>(offset)));
  }
  EXPECT_TRUE(TakeErrors().empty());
}

// ---- events

TEST_F(HostileRepliesTest, UnreadableOrOffCalendarEventsAreLeftOut) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  auto event = [](const std::string& id, const std::string& start, const std::string& end) {
    return R"({"id":)" + id + R"(,"action_type":"attendance","reward_type":"","reward_id":0,"start_at":)" + start +
           R"(,"end_at":)" + end + R"(,"payload":"p"})";
  };
  // The event runs from ten seconds ago to ten seconds ahead, so it is open while the test runs. A
  // broken event wrongly taken in would then be applied and show in the count of event/apply.
  const std::string s = std::to_string(now - 10), e = std::to_string(now + 10);
  std::vector<Case> cases = Unreadable();
  cases.push_back({"event an object", R"({"response":{"event":{"a":)" + event("1", s, e) + "}}}"});
  cases.push_back({"event a string", R"({"response":{"event":"all"}})"});
  cases.push_back({"elements not objects", R"({"response":{"event":[1,"two",null,[]]}})"});
  cases.push_back({"id beyond 32 bits", R"({"response":{"event":[)" + event("4294967297", s, e) + "]}}"});
  cases.push_back({"start before year 1", R"({"response":{"event":[)" + event("2", "-9000000000000000000", e) + "]}}"});
  cases.push_back({"end after year 9999", R"({"response":{"event":[)" + event("3", s, "9000000000000000000") + "]}}"});
  cases.push_back({"start null", R"({"response":{"event":[)" + event("4", "null", e) + "]}}"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem->ClearRequests();
    mem->Reply("event/page", 200, c.body);
    EventLogic::EventPage();
    RunFrames(2);
    EXPECT_EQ(mem->CountTo("event/apply"), 0);
    if (EventLogic::EventList) {
      EXPECT_TRUE(EventLogic::EventList->empty());
    }
  }
  // A readable event beside broken ones is still applied.
  mem->ClearRequests();
  mem->Reply("event/page", 200,
             R"({"response":{"event":["x",)" + event("3", s, "9000000000000000000") + "," + event("7", s, e) + "]}}");
  EventLogic::EventPage();
  RunFrames(2);
  ASSERT_EQ(mem->CountTo("event/apply"), 1);
  EXPECT_EQ(mem->RequestsTo("event/apply")[0].url, "http://game.test/event/apply?id=7");
}

// ---- sign-in

TEST_F(HostileRepliesTest, ASignInReplyWithoutThePlayersIdDeletesNothing) {
  // A single file in the client's data folder stands for all of the local data: if sign-in clears
  // the folder, the file goes too.
  const std::string marker = AuthLogic::ClientDataPath() + "/keep.json";
  std::vector<Case> cases = Unreadable();
  cases.push_back({"no user", R"({"response":{}})"});
  cases.push_back({"user null", R"({"response":{"user":null}})"});
  cases.push_back({"user a string", R"({"response":{"user":"P1"}})"});
  cases.push_back({"player_id null", R"({"response":{"user":{"player_id":null,"cs_id":"CS"}}})"});
  // An empty id would differ from the stored P1, and could pass for the sign-in of another player
  // if it were not refused first.
  cases.push_back({"player_id empty", R"({"response":{"user":{"player_id":"","cs_id":"CS"}}})"});
  cases.push_back({"player_id an object", R"({"response":{"user":{"player_id":{"id":"P2"}}}})"});
  cases.push_back({"ban of another shape and no id", R"({"response":{"user_ban":"yes"}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(files().WriteAllText(marker, "x"));
    // Sets the stored sign-in state anew for each case, with P1 as the known player, so that a
    // change made by the reply shows in the checks below.
    engine::PlayerPrefs::SetInt("FirstLogin", 0);
    engine::PlayerPrefs::SetString("player_id", "P1");
    OxtelService::newID = false;
    mem->ClearRequests();
    mem->Reply("auth/login", 200, c.body);
    AuthLogic::ServerLogin();
    RunFrames(3);
    EXPECT_TRUE(files().Exists(marker)) << "the local data stays";
    EXPECT_EQ(engine::PlayerPrefs::GetString("player_id"), "P1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLogin"), 0);
    EXPECT_FALSE(OxtelService::newID);
    EXPECT_EQ(mem->CountTo("user/check"), 0);
    // The popup carries the status of the reply, which is 200 here: the transfer went well and
    // only the body was of no use.
    EXPECT_EQ(TakeErrors(), std::vector<int>{200});
    EXPECT_FALSE(AuthLogic::_isServerLogin);
  }
  // A stopping ban whose members are missing still opens the ban popup, with empty texts.
  mem->Reply("auth/login", 200, R"({"response":{"user_ban":{"type":0}}})");
  AuthLogic::ServerLogin();
  RunFrames(3);
  StandInPopup* ban = StandInPopup::Find("UserBan");
  ASSERT_NE(ban, nullptr);
  EXPECT_EQ((ban->InitArgs<std::string, std::string>(0)), std::make_tuple(std::string(), std::string()));
  EXPECT_TRUE(files().Exists(marker));
}

// ---- the device check

TEST_F(HostileRepliesTest, AnUnreadableDeviceCheckKeepsTheDumpsAndStopsWithThePopup) {
  // This is the id that two of the cases hold in a wrong shape. Such a reply proves neither that
  // the device is the registered one nor that it is another, so the dumps stay and the boot does
  // not go on.
  Setting::device_uid = "dev-A";
  MakeDumpFolder();
  const std::string marker = data().DumpPath + "/keep.json";
  std::vector<Case> cases = Unreadable();
  cases.push_back({"data_single a string", R"({"response":{"data_single":"device_uid=dev-A"}})"});
  cases.push_back({"data_single an object", R"({"response":{"data_single":{"device_uid":"dev-A"}}})"});
  // A missing data_single is not the same as an empty list. Taken as one, it could look as if no
  // device had been registered yet, so the test also checks that nothing is sent to
  // data/single/set.
  cases.push_back({"members but no data_single", R"({"response":{"singles":[]}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(files().WriteAllText(marker, "x"));
    mem->ClearRequests();
    mem->Reply("data/single/get/all", 200, c.body);
    DataSingleLogic::SingleGet_DeviceUID();
    RunFrames(2);
    EXPECT_TRUE(files().Exists(marker));
    EXPECT_EQ(mem->CountTo("data/single/set"), 0);
    EXPECT_EQ(mem->CountTo("data/dump/list"), 0) << "the boot stops here";
    EXPECT_EQ(TakeErrors().size(), 1u);
  }
  // Elements of the wrong shape are skipped; the device's own id still matches.
  mem->ClearRequests();
  // A matching device goes on to data/dump/list, so that path needs a reply; an empty version list
  // names nothing to download.
  mem->Reply("data/dump/list", 200, R"({"response":{"dump_version":{}}})");
  mem->Reply("data/single/get/all", 200,
             R"({"response":{"data_single":[null,"x",{"key":{"a":1},"value":2},{"key":"device_uid","value":"dev-A"}]}})");
  DataSingleLogic::SingleGet_DeviceUID();
  RunFrames(2);
  OxtelService::StopDumpLoad();
  EXPECT_TRUE(files().Exists(marker));
  EXPECT_EQ(mem->CountTo("data/dump/list"), 1);
}

// ---- the gate

TEST_F(HostileRepliesTest, TheGateAnswerOfTheWrongShapeEndsTheBootWithThePopup) {
  OxtelService::_isInit = true;
  std::vector<Case> cases = Unreadable();
  cases.push_back({"server an object", R"({"response":{"is_master":"true","server":{"game_url":"http://g/"}}})"});
  cases.push_back({"server element a string", R"({"response":{"is_master":"true","server":["http://g/"],"locale":"x"}})"});
  cases.push_back({"no game address", R"({"response":{"is_master":"true","server":[{"state":"1"}],"locale":[],"value":7}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets the sites up from the start. A Main address left from an earlier step would
    // make the last check fail even though the gate gave none.
    HttpManager::Init();
    HttpManager::SetSite(HttpManager::Type::Service, "http://gate.test/ox/");
    OxtelService::serverChecksum = 0;
    mem->ClearRequests();
    mem->Reply("gate/info", 200, c.body);
    mem->Reply("gate/locale/get", 200, "Error_Sever||Server error\n");
    OxtelService::GetOXData();
    RunFrames(3);
    // The texts step may run; the sign-in never starts without a game server address.
    if (mem->CountTo("gate/locale/get") > 0) OxtelService::CheckGameVersion();
    RunFrames(2);
    // Here 404 is not the reply's status, since both replies came with 200; it is the number that
    // this failure step passes to the popup. Exactly one popup is allowed.
    EXPECT_EQ(TakeErrors(), std::vector<int>{404});
    EXPECT_FALSE(HttpManager::Site(HttpManager::Type::Main));
  }
  // A huge state still means the server is open (it is no maintenance).
  OxtelService::ServiceData.server.state = 0;
  mem->Reply("gate/info", 200,
             R"({"response":{"is_master":"false","server":[{"idx":1e15,"game_url":"","state":4294967296}],"locale":[]}})");
  mem->Reply("gate/locale/get", 200, "A||a\n");
  OxtelService::GetOXData();
  RunFrames(3);
  EXPECT_GT(OxtelService::ServiceData.server.state, 0);
  EXPECT_GT(OxtelService::ServiceData.server.idx, 0);
}

TEST_F(HostileRepliesTest, TextRepliesWithoutAnyLineLeaveTheCacheToAskAgain) {
  OxtelService::_isInit = true;
  OxtelService::codeDict = {{"Keep", "kept"}};
  const std::vector<Case> cases = {{"empty", ""},
                                   {"html", "<html><body>Gateway Time-out</body></html>"},
                                   {"no separators", "Keep|x\nKeep | y\r\n"},
                                   {"blank lines", "\r\n\r\n\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files().DeleteFile(OxtelService::LocaleCachePath());
    // The client's 0 against the server's 55 marks the texts as out of date. The client's value
    // may follow only once texts were read; with 55 stored after an empty reply, the two would
    // match and the texts would not be asked for again.
    OxtelService::clientChecksum = 0;
    OxtelService::serverChecksum = 55;
    mem->Reply("gate/locale/get", 200, c.body);
    OxtelService::GetOXLocale();
    RunFrames(2);
    EXPECT_EQ(OxtelService::clientChecksum, 0);
    EXPECT_FALSE(files().Exists(OxtelService::LocaleCachePath())) << "no checksum is stored for texts that never came";
    EXPECT_EQ(OxtelService::codeDict, (std::map<std::string, std::string>{{"Keep", "kept"}}));
  }
  // Extra "||" stay in the text; a line without one is skipped; a very long text is kept whole.
  const std::string longText(100000, 'z');
  mem->Reply("gate/locale/get", 200, "A||b||c\nno separator\n../B||" + longText + "\n");
  OxtelService::GetOXLocale();
  RunFrames(2);
  EXPECT_EQ(OxtelService::clientChecksum, 55);
  // A line is split at its first "||" only: "A||b||c" gives the key A and the text "b||c".
  EXPECT_EQ(OxtelService::codeDict["A"], "b||c");
  EXPECT_EQ(OxtelService::codeDict["../B"], longText);
  EXPECT_TRUE(FilesNamed("/B").empty());
  EXPECT_TRUE(files().Exists(OxtelService::LocaleCachePath()));
}

// ---- records and tables

TEST_F(HostileRepliesTest, RecordListsOfTheWrongShapeAreSkippedAndKeysNeverBecomePaths) {
  MarkAllTablesBound();
  OxtelService::DumpLists = {{"Player", "5"}};
  std::vector<Case> cases = Unreadable();
  cases.push_back({"dump_version an array", R"({"response":{"dump_version":["Player"]}})"});
  cases.push_back({"dump_version a string", R"({"response":{"dump_version":"Player=5"}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem->ClearRequests();
    mem->Reply("data/dump/list", 200, c.body);
    DumpLogic::DumpList();
    RunFrames(2);
    EXPECT_EQ(mem->CountTo("data/dump/load"), 0);
    EXPECT_EQ(OxtelService::DumpLists, (std::map<std::string, std::string>{{"Player", "5"}}));
  }
  // Keys that look like paths, odd versions and duplicates: asked for like any key, never a file.
  mem->On("data/dump/load", [](const HttpRequest& r) {
    // Answers with an empty record for each key the request asks for, so the odd keys also come
    // back in the reply and are tried on the way in as well as on the way out.
    std::string dump;
    for (const auto& key : testing_support::FormKeys(r))
      dump += std::string(dump.empty() ? "" : ",") + R"({"key":)" + engine::json::Quote(key) +
              R"(,"version":1,"data":"[]"})";
    return HttpResponse::Reply(200, R"({"response":{"dump":[)" + dump + "]}}");
  });
  mem->Reply("data/dump/list", 200,
             R"({"response":{"dump_version":{"../../evil":1,"/evil_abs":"x","Player":99999999999999999999999,)"
             R"("Cookware":-5,"Fairy":null,"Fairy":3}}})");
  OxtelService::newID = true;
  DumpLogic::DumpList();
  RunFrames(4);
  ASSERT_EQ(mem->CountTo("data/dump/load"), 1);
  EXPECT_TRUE(FilesNamed("evil").empty());
  // Six members become five keys, as Fairy is there twice. The order is by character code: "."
  // comes before "/", and both before the letters.
  EXPECT_EQ(testing_support::FormKeys(mem->RequestsTo("data/dump/load")[0]),
            (std::vector<std::string>{"../../evil", "/evil_abs", "Cookware", "Fairy", "Player"}));
  EXPECT_TRUE(Flag(StorableDataType::Fairy));
}

TEST_F(HostileRepliesTest, RecordDownloadsOfTheWrongShapeHoldTheirKinds) {
  MarkAllTablesBound();
  // The one good record, kept for the end. Its data is JSON text within JSON, hence the escaped
  // quotes; Level 3 shows later that the rows were taken in.
  const std::string player = R"({"key":"Player","version":7,"data":"[{\"Level\":3}]"})";
  std::vector<Case> cases = Unreadable();
  cases.push_back({"dump an object", R"({"response":{"dump":{"Player":"[]"}}})"});
  cases.push_back({"element a string", R"({"response":{"dump":["Player"]}})"});
  cases.push_back({"key missing", R"({"response":{"dump":[{"version":7,"data":"[]"}]}})"});
  cases.push_back({"version junk", R"({"response":{"dump":[{"key":"Player","version":"seven","data":"[]"}]}})"});
  cases.push_back({"version too big", R"({"response":{"dump":[{"key":"Player","version":1e30,"data":"[]"}]}})"});
  cases.push_back({"data not rows", R"({"response":{"dump":[{"key":"Player","version":7,"data":"{{"}]}})"});
  cases.push_back({"data an object", R"({"response":{"dump":[{"key":"Player","version":7,"data":{"Level":3}}]}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data().ClearRecordCompletionFlags();
    mem->Reply("data/dump/load", 200, c.body);
    server().OnDumpLoad("Player");
    RunFrames(2);
    // A reply that cannot be read is a failed request (the kind waits, the error popup); a copy
    // that cannot be read leaves the default row without a local copy. Either way it is held,
    // so it never goes over the server's copy.
    EXPECT_TRUE(DumpLogic::IsServerCopyHeld("Player"));
    EXPECT_FALSE(files().Exists(DumpFile("Player"))) << "nothing is written in place of the server's copy";
  }
  // Keys of other shapes in the reply are taken in as no kind; the asked kind comes in.
  mem->Reply("data/dump/load", 200,
             R"({"response":{"dump":[{"key":"../../evil","version":1,"data":"[]"},{"key":"/evil","version":1,"data":"[]"},)" +
                 player + "]}}");
  server().OnDumpLoad("Player");
  RunFrames(2);
  EXPECT_TRUE(Flag(StorableDataType::Player));
  // The cases above left Player held; one readable copy lifts the hold, and the kind may be sent
  // to the server again.
  EXPECT_FALSE(DumpLogic::IsServerCopyHeld("Player"));
  EXPECT_EQ(data().PlayerData()->Level, 3);
  EXPECT_TRUE(FilesNamed("evil").empty());
}

TEST_F(HostileRepliesTest, TableListsAndDownloadsOfTheWrongShapeWriteNoFile) {
  std::vector<Case> cases = Unreadable();
  cases.push_back({"model an object", R"({"response":{"model":{"Furniture":1}}})"});
  cases.push_back({"checksum text", R"({"response":{"model":[{"key":"Furniture","checksum":"abc"}]}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mem->ClearRequests();
    mem->Reply("model/list", 200, c.body);
    DumpLogic::ModelList();
    RunFrames(2);
    EXPECT_EQ(mem->CountTo("model/detail"), 0);
  }
  // Unknown keys, path-like keys and broken tables: only known tables are asked for and written.
  mem->ClearRequests();
  mem->Reply("model/list", 200,
             R"({"response":{"model":[{"key":"../../evil","checksum":1},{"key":"/evil","checksum":2},)"
             R"({"key":"Furniture","checksum":3},{"key":"Furniture","checksum":4}]}})");
  // The reply names a table that was not asked for beside the one that was. File names must come
  // from the known tables, not from the member names in the reply.
  mem->Reply("model/detail", 200, R"({"response":{"Furniture":{"value":"not rows"},"../../evil":{"value":[]}}})");
  DumpLogic::ModelList();
  RunFrames(4);
  // Furniture is listed twice with different checksums, so the number of requests is left open and
  // only their keys are fixed.
  ASSERT_GE(mem->CountTo("model/detail"), 1);
  for (const auto& r : mem->RequestsTo("model/detail"))
    for (const auto& key : testing_support::FormKeys(r)) EXPECT_EQ(key, "Furniture");
  EXPECT_TRUE(FilesNamed("evil").empty());
  EXPECT_FALSE(data().CompleteModel_FurnitureList) << "rows that cannot be read are not bound";
}

// ---- replies only logged

TEST_F(HostileRepliesTest, RepliesThatAreOnlyLoggedSurviveAnyBody) {
  std::vector<Case> cases = Unreadable();
  cases.push_back({"very long", R"({"response":{"x":")" + std::string(1 << 20, 'a') + R"("}})"});
  cases.push_back({"duplicate keys", R"({"response":{"link":"a","link":"b","player":{"id":1,"id":{}}}})"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One body answers all of these paths, so a call that leads to a further request among them
    // also meets the broken reply.
    for (const char* path : {"ranking/list", "ranking/put", "ranking/self", "friend/invite_link", "event/apply",
                             "player/change_name", "data/single/set", "data/dump/save"})
      mem->Reply(path, 200, c.body);
    RankingLogic::RankingList("stage", 0);
    RankingLogic::RankingPut("stage", 1);
    RankingLogic::RankingSelf("stage");
    EventLogic::FriendInvite();
    PlayerLogic::ChangePlayerName("N");
    DataSingleLogic::DataSingleSet("k", "v");
    RunFrames(3);
    EXPECT_EQ(mem->InFlight(), 0u);
  }
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
