// The merge events: which static rows open, their texts read and written, tokens, experience,
// the inventory's take-out order and open flags, the shop's buys and the dump copy.
#include "merge/MergeBoardFixture.h"

#include "data/DataFinder.h"
#include "server/ServerManager.h"

namespace {

using testing_support::MergeBoardTest;

// Follows a merge event from its static row and stored record row into live lists, and back into
// the record's texts. Announce replaces the server event list and runs Init, which builds the live
// events anew, so a changed record text takes effect after the next Announce. xmas() is the live
// side and record() the stored side of the same event. The manager's calls are checked on both
// sides, along with the audit lines and observer events they leave behind.
class MergeEventTest : public MergeBoardTest {
 protected:
  MergeEventManager& events() { return Managers::MergeEvent(); }
  // The row is looked up on every call, so the result follows a table reload. It is dereferenced
  // unchecked: row 1 must exist.
  Json_Client_EventMergeData& record() { return *DataFinder::Event().FindClientMergeEventBy(1); }
  // A second event row (Index 2) with its record row.
  void AddSecondEvent(const std::string& code, const std::string& board) {
    // A copy by value, so apart from its index and code the new row carries the same static texts
    // as the first.
    Json_Model_EventMergeData row = data().Model_EventMergeDataList.at(0);
    row.Index = 2;
    row.EventCode = code;
    data().Model_EventMergeDataList.push_back(row);
    // A separate object, so that edits to the second record never reach the first. Level 4 against
    // the first event's 1 shows which record a built event was read from.
    auto rec = std::make_shared<Json_Client_EventMergeData>(record());
    rec->Index = 2;
    rec->EventCode = code;
    rec->EventLv = 4;
    rec->EventBoardState = board;
    data().Client_EventMergeDataList.push_back(rec);
  }
  void Announce(std::vector<std::string> payloads) {
    std::vector<EventData> list;
    for (auto& p : payloads) {
      EventData e;
      e.payload = p;
      list.push_back(e);
    }
    EventLogic::EventList = list;
    events().Init();
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const auto& e : events().MergeEventList()) codes.push_back(e->MergeEventCode);
    return codes;
  }
  std::string LastAuditData(std::string_view type) {
    // Searched from the newest line backwards. An empty result means no line of that type, which
    // the experience cases use to expect none.
    for (auto it = ServerManager::AuditLines().rbegin(); it != ServerManager::AuditLines().rend(); ++it)
      if (it->type == type) return it->data;
    return {};
  }
};

TEST_F(MergeEventTest, StaticRowsOpenWhenAServerEventsPayloadContainsTheirCode) {
  AddSecondEvent("Event_Spring26", "0/Empty/None");
  struct Case {
    std::vector<std::string> payloads;
    std::vector<std::string> codes;
  };
  // A code may sit anywhere inside a payload. In the last case the payloads name Spring first, yet
  // the events come out in the order of the static rows.
  const std::vector<Case> cases = {
      {{}, {}},
      {{"Event_Fullmoon25"}, {}},
      {{"x-Event_Xmas25-y"}, {"Event_Xmas25"}},
      {{"Event_Spring26", "Event_Xmas25"}, {"Event_Xmas25", "Event_Spring26"}},
  };
  for (const Case& c : cases) {
    Announce(c.payloads);
    EXPECT_EQ(Codes(), c.codes) << testing::PrintToString(c.payloads);
  }
  // The differing levels prove that each event was joined to its own record and not to its
  // neighbour's.
  EXPECT_EQ(events().FindMergeEvent("Event_Spring26")->MergeEventLv, 4);
  EXPECT_EQ(events().FindMergeEvent("Event_Xmas25")->MergeEventLv, 1);
}

TEST_F(MergeEventTest, TheDefaultRowReadsIntoLiveLists) {
  MergeEventData& e = xmas();
  EXPECT_EQ(e.MergeEventIndex, 1);
  EXPECT_EQ(e.Client_MergeBoardList.size(), 35u);
  EXPECT_EQ(e.Client_MergeBoardList[3]->State, "Packed");
  EXPECT_EQ(e.Client_MergeBoardList[3]->OwnedItem, "Snow_02");
  EXPECT_EQ(e.MergeItemTypes, (std::vector<std::string>{"Santa", "Snow", "Cookie", "Leaf"}));
  ASSERT_FALSE(e.Model_MergeCreateItemList.empty());
  EXPECT_EQ(e.Model_MergeCreateItemList[0].Brown_01, 40);
  ASSERT_EQ(e.Client_MergeMissionList.size(), 3u);
  EXPECT_EQ(e.Client_MergeMissionList[2]->Item_02, "Snow_01");
  // An empty inventory slot holds the word null as text, not an empty string.
  EXPECT_EQ(e.Client_MergeInventoryList[0]->ItemName, "null");
  // The reward contains slashes itself and still has to arrive in one piece.
  EXPECT_EQ(e.Model_MergeShopList[0].Reward, "Currency/101/10");
  EXPECT_EQ(e.Model_MergeShopList[0].Price, 30);
  EXPECT_EQ(e.Client_MergeShopList[1]->BuyCount, 3);
}

TEST_F(MergeEventTest, ARowWhoseTextsDoNotParseIsSkippedWithALogLineAndTheOthersAreBuilt) {
  AddSecondEvent("Event_Spring26", "0/Empty/None");
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  // The lambdas call record() when they run, not when the list is built, so they spoil the rows
  // loaded for their own round.
  const std::vector<Case> cases = {
      {"a board entry lacks a field", [&] { record().EventBoardState = "0/Empty@1/Empty/None"; }},
      {"a level is no number", [&] { record().EventMission = "0//Santa_02//False/False@x//Snow_02//False/False"; }},
      {"a flag is no flag", [&] { record().EventInventory = "1/null/yes"; }},
      {"an empty text", [&] { record().ShopBuyCount = ""; }},
      {"a static text", [&] { data().Model_EventMergeDataList[0].EventCreateItem = "1/2/3"; }},
      {"no record row", [&] { data().Client_EventMergeDataList.erase(data().Client_EventMergeDataList.begin()); }},
  };
  for (const Case& c : cases) {
    // Reloading the tables undoes the previous round's damage, including the erased record row;
    // the second event is lost with it and must be added again.
    data().FirstDumpLoad();
    ASSERT_TRUE(BindAllTables());
    AddSecondEvent("Event_Spring26", "0/Empty/None");
    // This must come after AddSecondEvent, which copies the first event's rows. Spoiling earlier
    // would break both events, and none would be left to prove that the others are still built.
    c.spoil();
    engine::Debug::ClearLines();
    Announce({"Event_Xmas25 Event_Spring26"});
    EXPECT_EQ(Codes(), std::vector<std::string>{"Event_Spring26"}) << c.what;
    EXPECT_EQ(LogCount("[MergeEvent] Skip Event_Xmas25"), 1) << c.what;
  }
}

TEST_F(MergeEventTest, TokensAreAuditedFromTheRecordsBalanceAndSaved) {
  // The live value and the record start out equal, so the balances in the audit lines follow from
  // 120: 120 + 50 = 170, then 170 - 30 = 140.
  xmas().MergeEventTokenValue = 120;
  record().EventTokenValue = 120;
  std::vector<MoneyType> raised;
  Managers::Observer().eGainMoneyByType.Add(this, [&](MoneyType t) { raised.push_back(t); });
  Managers::Observer().eUseMoneyByType.Add(this, [&](MoneyType t) { raised.push_back(t); });
  events().GainToken("Event_Xmas25", 50, "Enemy_Dead");
  EXPECT_EQ(LastAuditData("eventtoken_earn"), R"({"prev_value":"120","change_value":"50","now_value":"170","cause":"Enemy_Dead"})");
  EXPECT_EQ(ServerManager::AuditLines().back().value, "Event_Xmas25_Token");
  events().UseToken("Event_Xmas25", 30, "Event_Xmas25_MergeShop");
  EXPECT_EQ(LastAuditData("eventtoken_use"),
            R"({"prev_value":"170","change_value":"30","now_value":"140","cause":"Event_Xmas25_MergeShop"})");
  EXPECT_EQ(record().EventTokenValue, 140);
  EXPECT_EQ(xmas().MergeEventTokenValue, 140);
  // One entry comes from the gain and one from the use; both carry the general event currency
  // type, not the event's code.
  EXPECT_EQ(raised, (std::vector<MoneyType>{MoneyType::EventCurrency, MoneyType::EventCurrency}));
  EXPECT_TRUE(OxtelService::DumpLists.contains("EventMergeData"));
  // The callbacks hold a reference to a local list, so they must be removed before the test
  // returns.
  Managers::Observer().eGainMoneyByType.Remove(this);
  Managers::Observer().eUseMoneyByType.Remove(this);
}

TEST_F(MergeEventTest, ExperienceLevelsUpToTwentyWithOneAuditLine) {
  auto need = [](int32_t level) { return DataFinder::Merge().GetMergeMaxExp(level); };
  struct Case {
    int32_t level;
    int64_t gain;
    int32_t level_after;
    int64_t exp_after;
    const char* audit;  // empty: none
  };
  // The first gain covers levels 3 and 4 and leaves 5 points at level 5. Its audit line describes
  // the last step alone, 4 to 5. Reaching 20 keeps the 7 points left over, but a gain made at 20
  // adds nothing.
  const std::vector<Case> cases = {
      {3, need(3) + need(4) + 5, 5, 5, R"({"prev_value":"4","change_value":"1","now_value":"5","cause":"Event_MergeLevelUp"})"},
      {19, need(19) + 7, 20, 7, R"({"prev_value":"19","change_value":"1","now_value":"20","cause":"Event_MergeLevelUp"})"},
      {20, 500, 20, 0, ""},
      {2, 1, 2, 1, ""},
  };
  for (const Case& c : cases) {
    xmas().MergeEventLv = c.level;
    xmas().MergeEventExp = 0;
    // Without this, the cases that expect no audit line would find the one from an earlier round.
    ServerManager::ClearAuditLines();
    int gains = 0, ups = 0;
    Managers::Observer().eGainMergeExp.Add(this, [&] { ++gains; });
    Managers::Observer().eMergeLevelUp.Add(this, [&] { ++ups; });
    events().GainExp("Event_Xmas25", static_cast<int32_t>(c.gain));
    Managers::Observer().eGainMergeExp.Remove(this);
    Managers::Observer().eMergeLevelUp.Remove(this);
    EXPECT_EQ(xmas().MergeEventLv, c.level_after) << c.level;
    EXPECT_EQ(xmas().MergeEventExp, c.exp_after) << c.level;
    // The gain event fires once per call, even at the top level where nothing is added. The
    // level-up event also fires once, though the first case climbs two levels.
    EXPECT_EQ(gains, 1) << c.level;
    EXPECT_EQ(ups, std::string(c.audit).empty() ? 0 : 1) << c.level;
    EXPECT_EQ(LastAuditData("Event_Xmas25_MergeLvUp"), c.audit) << c.level;
    if (c.level < 20) {
      EXPECT_EQ(record().EventLv, c.level_after) << c.level;
    }
  }
  // The loop left the event at level 2 with 1 point, so an unchanged 1 shows that the 1000 points
  // were dropped.
  Managers::Tutorial().IsTutorial = true;
  events().GainExp("Event_Xmas25", 1000);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(xmas().MergeEventExp, 1) << "lost during a tutorial";
}

TEST_F(MergeEventTest, TakingAnItemBackMovesTheEmptySlotsBehindAndOpenFlagsFollowTheNormalInventory) {
  xmas().Client_MergeInventoryList.clear();
  for (auto [index, name, open] : std::vector<std::tuple<int, const char*, bool>>{
           {1, "Snow_01", true}, {2, "Leaf_03", true}, {3, "Santa_01", true}, {4, "null", false}}) {
    auto e = std::make_shared<Json_Client_MergeInventory>();
    e->Index = index;
    e->ItemName = name;
    e->Open = open;
    xmas().Client_MergeInventoryList.push_back(e);
  }
  Json_Client_MergeInventory taken;
  // The index alone identifies the entry to take; the item name is left unset.
  taken.Index = 2;
  events().PullMergeItem("Event_Xmas25", taken);
  // The emptied entry keeps its index 2 and its open flag, but moves behind the last item and
  // ahead of the slot that was already empty. List position and index therefore differ from here
  // on.
  EXPECT_EQ(record().EventInventory, "1/Snow_01/True@3/Santa_01/True@2/null/True@4/null/False");
  EXPECT_EQ(events().FindClientMergeInventoryEmpty("Event_Xmas25")->Index, 2);
  EXPECT_EQ(events().FindClientMergeInventoryEmpty("Event_None"), nullptr);

  // The flag is changed on the normal board's row 4, matched to the event's entry by index and not
  // by position.
  DataFinder::Merge().FindClientMergeInventoryBy(4)->Open = true;  // bought on the normal board
  events().UpdateInventoryData();
  EXPECT_EQ(record().EventInventory, "1/Snow_01/True@3/Santa_01/True@2/null/True@4/null/False") << "not written yet";
  events().Save_MergeInventory("Event_Xmas25");
  // The flags are copied in both directions: entry 4 opens, and entry 3 closes although it holds
  // an item.
  EXPECT_EQ(record().EventInventory, "1/Snow_01/True@3/Santa_01/False@2/null/True@4/null/True")
      << "every entry takes the normal row's flag (row 3 is not bought)";
}

TEST_F(MergeEventTest, OrdersShopBuysAndTheDumpCopy) {
  xmas().Client_MergeMissionList[1]->IsSpecial = true;
  events().Save_MergeMission("Event_Xmas25", *xmas().Client_MergeMissionList[1]);
  // A missing second item is written as an empty field, so the separators stay in place and the
  // two flags remain the last fields.
  EXPECT_EQ(record().EventMission, "0//Santa_02//False/False@1//Snow_02//True/False@2//Santa_01/Snow_01/False/False");
  record().EventMission = "0//Santa_02//false/TRUE";
  // The edited text reaches the live missions through this rebuild.
  Announce({"Event_Xmas25"});
  EXPECT_FALSE(xmas().Client_MergeMissionList[0]->IsSpecial);
  EXPECT_TRUE(xmas().Client_MergeMissionList[0]->IsReroll) << "flags read without regard to case";

  // Takes one purchase off product 2 in the copy, 3 to 2. The copy holds every record row as a
  // separate object, so the live row still reads 3 until the real purchase.
  const auto copy = events().GetUpdateDumpData("Event_Xmas25", 2, 1);
  ASSERT_EQ(copy.size(), data().Client_EventMergeDataList.size());
  EXPECT_EQ(copy[0]->ShopBuyCount, "1/1@2/2@3/1@4/1");
  EXPECT_NE(copy[0], data().Client_EventMergeDataList[0]);
  EXPECT_EQ(record().ShopBuyCount, "1/1@2/3@3/1@4/1") << "nothing live changes";
  events().Purchase_MergeShop("Event_Xmas25", 2, 1);
  // There is no product 9, so this call must leave the text as the purchase before it did.
  events().Purchase_MergeShop("Event_Xmas25", 9, 1);
  EXPECT_EQ(record().ShopBuyCount, "1/1@2/2@3/1@4/1");
}

}  // namespace
