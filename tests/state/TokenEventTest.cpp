// Token events: counted and uncounted gains against the daily cap with their audit line, record
// row, hub event and save; the advert notice; whether an event's server window is open; and the
// wallet's mission-report gains.
#include "support/RecordFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "events/TokenEventManager.h"
#include "server/EventLogic.h"
#include "server/OxtelService.h"
#include "server/ServerRecords.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

using engine::DateTime;
using testing_support::RecordTest;

// Exercises the token event manager and the wallet's mission reports against loaded record rows,
// with the clock fixed at one moment so that server windows can be laid around it. The fixture
// counts hub events, and List gives a listed event and its record row the same starting numbers. A
// gain is then followed through both of these, the audit lines, the hub event and the upload list.
// The audit lines and the upload list are static, so they are cleared before a step that must
// leave no trace.
const DateTime kNow(2026, 1, 7, 9, 0, 0);

class TokenEventTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ASSERT_NE(Row(1), nullptr);
    ASSERT_NE(Row(2), nullptr);
    engine::Engine::Get().clock.SetNow(kNow);
    // Both stores outlive the fixture, so whatever loading or an earlier test left there goes
    // before a test begins to count.
    ServerManager::ClearAuditLines();
    OxtelService::DumpLists.clear();
    Managers::Observer().eGainToken.Add(this, [this] { ++gains; });
  }
  void TearDown() override {
    // The listener writes to this fixture's counter, so it has to leave the hub before the fixture
    // is destroyed; the key is the same pointer that was given to Add.
    Managers::Observer().eGainToken.Remove(this);
    RecordTest::TearDown();
  }

  TokenEventManager& tokens() { return Managers::TokenEvent(); }
  static std::shared_ptr<Json_Client_TokenEvent> Row(int32_t idx) {
    return DataFinder::Event().FindClientTokenEventBy(idx);
  }

  // Lists an event whose record row (index idx) holds balance and today's counted tokens.
  TokenEventData& List(int32_t idx, std::string code, double cap, double balance = 0, double today = 0,
                       std::vector<TokenEvent_Acquisition> ways = {}) {
    auto event = std::make_shared<TokenEventData>();
    event->TokenEventIndex = idx;
    event->TokenEventCode = std::move(code);
    event->TokenTodayMaxValue = cap;
    event->TokenValue = balance;
    event->TokenTodayValue = today;
    event->TokenEventAcquisitionList = std::move(ways);
    // An index without a row still gets listed, which is how the tests make an event that has no
    // record.
    if (auto row = Row(idx)) {
      row->EventToken = balance;
      row->TodayToken = today;
    }
    tokens().TokenEventList.push_back(event);
    // The list shares ownership of the object, so the reference survives further calls of List but
    // not TokenEventList.clear().
    return *event;
  }

  static std::string Change(std::string_view prev, std::string_view change, std::string_view now,
                            std::string_view cause) {
    return R"({"prev_value":")" + std::string(prev) + R"(","change_value":")" + std::string(change) +
           R"(","now_value":")" + std::string(now) + R"(","cause":")" + std::string(cause) + R"("})";
  }
  bool Saved() { return OxtelService::DumpLists.contains("TokenEvent"); }
  void ForgetChanges() {
    ServerManager::ClearAuditLines();
    OxtelService::DumpLists.clear();
    gains = 0;
  }

  static EventData ServerEvent(std::string payload, DateTime start, DateTime end) {
    EventData e;
    e.payload = std::move(payload);
    e.start_at = start.ToUnixSeconds();
    e.end_at = end.ToUnixSeconds();
    return e;
  }

  int gains = 0;
};

// ---- gains

TEST_F(TokenEventTest, GainsAgainstTheDailyCap) {
  struct Case {
    const char* what;
    double today;
    double value;
    bool isCount;
    double gained;    // 0: nothing happens at all
    double todayAfter;
    // Rounded to a whole number, with halves going up, while the balance takes the exact gain: 2.5
    // is written as "3". Null means that no line is expected.
    const char* change;  // the audit line's amount
  };
  // Counted rows fit one rule: the room is the cap less the whole part of today, the gain is cut
  // to that room, and today becomes its own whole part plus the gain's. With 99.5 today and 0.6
  // gained, the room is 100 - 99 = 1, so 0.6 passes uncut and today ends at 99 + 0 = 99. With 99
  // and 1.5 the room is also 1, so 0.5 is lost. Uncounted rows skip the rule and leave today
  // alone.
  const Case cases[] = {
      {"cut to what is left", 95, 20, true, 5, 100, "5"},
      {"exactly reaching the cap", 95, 5, true, 5, 100, "5"},
      {"under the cap", 10, 30, true, 30, 40, "30"},
      {"only the whole part counts", 0, 2.5, true, 2.5, 2, "3"},
      {"a fraction alone counts nothing", 99, 0.5, true, 0.5, 99, "1"},
      {"counted today keeps only its whole part", 95.5, 3, true, 3, 98, "3"},
      {"a fraction of a gain never reaches the cap", 99.5, 0.6, true, 0.6, 99, "1"},
      {"a gain beyond the cap keeps only what is left", 99, 1.5, true, 1, 100, "1"},
      {"cap reached", 100, 20, true, 0, 100, nullptr},
      {"cap passed", 120, 5, true, 0, 120, nullptr},
      {"uncounted at the cap", 100, 20, false, 20, 100, "20"},
      {"uncounted keeps today", 95, 20, false, 20, 95, "20"},
  };
  for (const Case& c : cases) {
    tokens().TokenEventList.clear();
    TokenEventData& event = List(1, "Event_Halloween25", 100, 40, c.today);
    // This comes after List and right before the gain, so the single line and the count of 1
    // expected below belong to this case.
    ForgetChanges();
    tokens().GainToken("Event_Halloween25", c.value, "Acquisition_Delivery", c.isCount);

    auto row = Row(1);
    EXPECT_DOUBLE_EQ(row->EventToken, 40 + c.gained) << c.what;
    EXPECT_DOUBLE_EQ(event.TokenValue, 40 + c.gained) << c.what;
    EXPECT_DOUBLE_EQ(event.TokenTodayValue, c.todayAfter) << c.what;
    EXPECT_DOUBLE_EQ(row->TodayToken, c.todayAfter) << c.what;
    if (!c.change) {
      EXPECT_TRUE(ServerManager::AuditLines().empty()) << c.what;
      EXPECT_EQ(gains, 0) << c.what;
      EXPECT_FALSE(Saved()) << c.what;
      continue;
    }
    ASSERT_EQ(ServerManager::AuditLines().size(), 1u) << c.what;
    const AuditLine& line = ServerManager::AuditLines().front();
    EXPECT_EQ(line.type, "eventtoken_earn");
    EXPECT_EQ(line.value, "Event_Halloween25_Token");
    // The new balance is rounded from the exact sum, not added up from rounded parts: 40 + 0.5
    // gives "41".
    EXPECT_EQ(line.data, Change("40", c.change, engine::text::FormatFixed(40 + c.gained, 0), "Acquisition_Delivery"))
        << c.what;
    EXPECT_FALSE(line.isDelay);
    EXPECT_EQ(gains, 1) << c.what;
    EXPECT_TRUE(Saved()) << c.what;
  }
}

// The day begins at 95 of 100, so the first counted 20 yields 5 and the second yields nothing, not
// even a hub event. The uncounted 20 then lifts the balance to 25, which makes two events from
// three calls.
TEST_F(TokenEventTest, CountedGainsStopOnceTheCapIsReachedButUncountedOnesGoOn) {
  TokenEventData& event = List(1, "Event_Halloween25", 100, 0, 95);
  tokens().GainToken("Event_Halloween25", 20, "Acquisition_Delivery", true);
  tokens().GainToken("Event_Halloween25", 20, "Acquisition_Delivery", true);
  EXPECT_DOUBLE_EQ(event.TokenValue, 5);
  EXPECT_EQ(AuditCount("eventtoken_earn"), 1);
  tokens().GainToken("Event_Halloween25", 20, "Cheat", false);
  EXPECT_DOUBLE_EQ(event.TokenValue, 25);
  EXPECT_DOUBLE_EQ(event.TokenTodayValue, 100);
  EXPECT_EQ(gains, 2);

  // The saved rows carry the new balance and today's tokens.
  const std::string rows = DumpRows("TokenEvent");
  EXPECT_NE(rows.find(R"("Index":1,"EventToken":25)"), std::string::npos) << rows;
  EXPECT_NE(rows.find(R"("TodayToken":100)"), std::string::npos) << rows;
}

TEST_F(TokenEventTest, GainsOnlyReachTheNamedListedEventWithARecordRow) {
  TokenEventData& halloween = List(1, "Event_Halloween25", 100, 10);
  TokenEventData& hopi = List(2, "Event_Hopi", 100, 20);
  tokens().GainToken("Event_Hopi", 7, "Test", true);
  EXPECT_DOUBLE_EQ(hopi.TokenValue, 27);
  EXPECT_DOUBLE_EQ(Row(2)->EventToken, 27);
  EXPECT_DOUBLE_EQ(halloween.TokenValue, 10);
  EXPECT_DOUBLE_EQ(Row(1)->EventToken, 10);

  ForgetChanges();
  tokens().GainToken("Event_Unknown", 7, "Test", false);
  // The second kind of miss: the code is listed, but index 9 has no record row, so the gain is
  // dropped whole and the value still reads 0.
  List(9, "Event_NoRecord", 100);
  tokens().GainToken("Event_NoRecord", 7, "Test", false);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_EQ(gains, 0);
  EXPECT_FALSE(Saved());
  EXPECT_DOUBLE_EQ(tokens().GetTokenEventValueBy("Event_NoRecord"), 0);
  EXPECT_DOUBLE_EQ(tokens().GetTokenEventValueBy("Event_Hopi"), 27);
  EXPECT_EQ(tokens().FindTokenEventBy("Event_Unknown"), nullptr);
}

// ---- the wallet's mission reports

TEST_F(TokenEventTest, MissionReportsPayTheFirstMatchingWayOfEveryListedEvent) {
  // Three reports at 15 give 45; the later Delivery way at 99 would have given 297, so the total
  // shows which one was taken.
  TokenEventData& halloween =
      List(1, "Event_Halloween25", 500, 0, 0, {{"Clear_DailyMission", 10}, {"Delivery", 15}, {"Delivery", 99}});
  TokenEventData& hopi = List(2, "Event_Hopi", 300, 0, 0, {{"Delivery", 4.5}, {"Resident_Gift", 10}});

  Managers::Game().GainTokenEvent("Delivery", 3);
  EXPECT_DOUBLE_EQ(halloween.TokenValue, 45) << "the first Delivery way, times the count";
  EXPECT_DOUBLE_EQ(hopi.TokenValue, 13.5);
  // The balance keeps 4.5 x 3 = 13.5, but only 13 goes against the cap, which leaves 287 for the
  // next gain.
  EXPECT_DOUBLE_EQ(hopi.TokenTodayValue, 13) << "the gains are counted";
  ASSERT_EQ(ServerManager::AuditLines().size(), 2u);
  EXPECT_EQ(ServerManager::AuditLines()[0].value, "Event_Halloween25_Token") << "in list order";
  EXPECT_EQ(ServerManager::AuditLines()[0].data, Change("0", "45", "45", "Acquisition_Delivery"));
  EXPECT_EQ(ServerManager::AuditLines()[1].value, "Event_Hopi_Token");
  EXPECT_EQ(gains, 2);

  // Only the event that knows the key gains; the daily cap cuts the counted gain.
  ForgetChanges();
  // The report asks for 10 x 100 = 1,000 and is cut to 300 - 13 = 287. The balance goes from 13.5
  // to 300.5, which the audit line shows rounded as 14 and 301.
  Managers::Game().GainTokenEvent("Resident_Gift", 100);
  EXPECT_DOUBLE_EQ(hopi.TokenValue, 13.5 + 287);
  EXPECT_DOUBLE_EQ(hopi.TokenTodayValue, 300);
  EXPECT_DOUBLE_EQ(halloween.TokenValue, 45);
  EXPECT_EQ(AuditCount("eventtoken_earn", "Event_Hopi_Token", Change("14", "287", "301", "Acquisition_Resident_Gift")),
            1);

  ForgetChanges();
  Managers::Game().GainTokenEvent("Watch_AD", 1);
  Managers::Game().GainTokenEvent("delivery", 1);
  EXPECT_TRUE(ServerManager::AuditLines().empty()) << "keys match exactly";
  EXPECT_FALSE(Saved());

  tokens().TokenEventList.clear();
  Managers::Game().GainTokenEvent("Delivery", 1);
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  EXPECT_EQ(gains, 0);
}

// ---- notices

TEST_F(TokenEventTest, AdvertNoticeOnlyOnTheDevelopmentServer) {
  List(1, "Event_Halloween25", 100);
  List(2, "Event_Hopi", 100);
  Row(1)->ADCount = 0;
  Row(2)->ADCount = 3;
  using Code = std::optional<std::string_view>;

  registry().IsDevServer = false;
  EXPECT_FALSE(tokens().CheckAdNotice("Event_Hopi"));
  EXPECT_FALSE(tokens().CheckAdNotice());

  registry().IsDevServer = true;
  EXPECT_TRUE(tokens().CheckAdNotice("Event_Hopi"));
  EXPECT_FALSE(tokens().CheckAdNotice("Event_Halloween25"));
  EXPECT_FALSE(tokens().CheckAdNotice("Event_Unknown"));
  // An empty code asks about all listed events together, the same as passing no argument.
  EXPECT_TRUE(tokens().CheckAdNotice(Code{}));
  Row(2)->ADCount = 0;
  EXPECT_FALSE(tokens().CheckAdNotice());
  // Now the first listed event alone has an advert, so the answer can't hang on the last one
  // looked at.
  Row(1)->ADCount = 1;
  EXPECT_TRUE(tokens().CheckAdNotice());

  // A listed event without its record row has no adverts.
  tokens().TokenEventList.clear();
  List(9, "Event_NoRecord", 100);
  EXPECT_FALSE(tokens().CheckAdNotice("Event_NoRecord"));
  EXPECT_FALSE(tokens().CheckAdNotice());
}

TEST_F(TokenEventTest, ActiveEventWhenSomeListedEventsServerWindowHoldsTheGameTime) {
  const DateTime before = kNow.AddHours(-1), longBefore = kNow.AddHours(-2);
  const DateTime after = kNow.AddHours(1), longAfter = kNow.AddHours(2);
  struct Case {
    const char* what;
    std::vector<EventData> server;
    bool listed;
    bool active;
  };
  // Both ends of a window belong to it, and the code only has to occur somewhere in the payload.
  // In the case with two entries the clock stands at 09:00, the first window ran from 07:00 to
  // 08:00 and the second is open from 08:00 to 10:00, yet the answer is false, because the first
  // entry naming the event settles it.
  const Case cases[] = {
      {"inside", {ServerEvent("Event_Halloween25", before, after)}, true, true},
      {"start included", {ServerEvent("Event_Halloween25", kNow, after)}, true, true},
      {"end included", {ServerEvent("Event_Halloween25", before, kNow)}, true, true},
      {"payload contains the code", {ServerEvent("{\"code\":\"Event_Halloween25\"}", before, after)}, true,
       true},
      {"ended", {ServerEvent("Event_Halloween25", longBefore, before)}, true, false},
      {"not started", {ServerEvent("Event_Halloween25", after, longAfter)}, true, false},
      {"another event's entry", {ServerEvent("Event_Hopi", before, after)}, true, false},
      {"the first entry naming the event decides",
       {ServerEvent("Event_Halloween25", longBefore, before),
        ServerEvent("Event_Halloween25", before, after)},
       true,
       false},
      {"no listed event", {ServerEvent("Event_Halloween25", before, after)}, false, false},
      {"empty server list", {}, true, false},
  };
  for (const Case& c : cases) {
    tokens().TokenEventList.clear();
    if (c.listed) List(1, "Event_Halloween25", 100);
    EventLogic::EventList = c.server;
    EXPECT_EQ(tokens().CheckActiveEvent(), c.active) << c.what;
  }

  // Without an answer from the server nothing is active.
  tokens().TokenEventList.clear();
  List(1, "Event_Halloween25", 100);
  // An unset list differs from the empty one in the cases above: no reply at all, against a reply
  // that names no event. Both must count as inactive.
  EventLogic::EventList.reset();
  EXPECT_FALSE(tokens().CheckActiveEvent());

  // Any listed event will do: the second one's window is open.
  List(2, "Event_Hopi", 100);
  EventLogic::EventList = std::vector<EventData>{ServerEvent("Event_Halloween25", after, longAfter),
                                                 ServerEvent("Event_Hopi", before, after)};
  EXPECT_TRUE(tokens().CheckActiveEvent());
}

}  // namespace
