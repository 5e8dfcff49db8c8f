// The player record: its defaults, the member-by-member rebuild with logged fallbacks, and its
// local and server loads.
#include "support/RecordFixture.h"

#include "core/UIManager.h"
#include "engine/log/Debug.h"

namespace {

using testing_support::RecordTest;

// One saved player row as the game writes it.
std::string SavedPlayerText(const std::function<void(Json_Client_Player&)>& change = {}) {
  // The names and the level differ from both the defaults and the load fallbacks (level 1, names
  // Pipi and Popo), so a test can tell a value that was read from one that was filled in.
  Json_Client_Player row;
  row.CurrentUID = "uid-7";
  row.Name_Player = "Mimi";
  row.Name_Partner = "Momo";
  row.Level = 12;
  // The change runs last and can override the values above. An empty std::function tests false
  // here; calling it would throw.
  if (change) change(row);
  // The row is wrapped in a list because the loader takes an array of rows and throws on a bare
  // object.
  return engine::json::ToJson(std::vector<Json_Client_Player>{row});
}

// The same text with one member's JSON replaced (or removed when value is empty).
std::string WithMember(const std::string& rowsText, const std::string& name, const std::string& valueJson) {
  // The opening quote belongs to the key, so a search for Level does not stop at MergeLevel.
  const std::string key = "\"" + name + "\":";
  std::size_t at = rowsText.find(key);
  // EXPECT, because ASSERT cannot be used in a function that returns a value. The member has to be
  // present in the text.
  EXPECT_NE(at, std::string::npos) << name;
  std::size_t valueStart = at + key.size();
  std::size_t valueEnd = valueStart;
  // A text value ends at the next quote, so it must not contain an escaped one. Any other value
  // runs to the next comma or brace, which suits numbers, booleans and null but not nested arrays
  // or objects.
  if (rowsText[valueStart] == '"') {
    valueEnd = rowsText.find('"', valueStart + 1) + 1;
  } else {
    while (rowsText[valueEnd] != ',' && rowsText[valueEnd] != '}') ++valueEnd;
  }
  // The replacement is raw JSON: a text value must bring its own quotes, and an empty text is
  // passed as two quote characters, since a truly empty argument means removal.
  if (!valueJson.empty()) return rowsText.substr(0, valueStart) + valueJson + rowsText.substr(valueEnd);
  // Drop the member with its comma.
  std::size_t from = at, to = valueEnd;
  // Takes one comma along so the JSON stays valid. From {"a":1,"b":2}, dropping a removes the
  // comma after it and leaves {"b":2}; dropping b removes the comma before it and leaves {"a":1}.
  if (rowsText[to] == ',') ++to;
  else if (rowsText[from - 1] == ',') --from;
  return rowsText.substr(0, from) + rowsText.substr(to);
}

// A visitor that keeps the member names in the order Visit passes them and ignores the values. The
// call operator is a template because the members have different types.
struct MemberNames {
  std::vector<std::string> names;
  template <class F>
  void operator()(const char* n, F&) {
    names.push_back(n);
  }
};

TEST(PlayerRecordDefaults, ANewRowHasTheDefaults) {
  Json_Client_Player row;
  EXPECT_EQ(row.Index, 1);
  EXPECT_EQ(row.Level, 1);
  // No value is distinct from an empty text here: a new row has none, while a loaded row that
  // lacks the member gets "".
  EXPECT_FALSE(row.CurrentUID.has_value());
  EXPECT_EQ(row.MainExpansionCount, 1);
  EXPECT_TRUE(row.IsFirstStart);
  EXPECT_EQ(row.House, "House_BrokenHouse_01");
  EXPECT_EQ(row.RoomWallPaper_04, "Myhome_Wall_001");
  EXPECT_EQ(row.BGM_Volume, 1.0);
  EXPECT_EQ(row.Language, "EN");
  EXPECT_EQ(row.Framerate, 60);
  EXPECT_EQ(row.ShopRoulletCount, 8);
  EXPECT_EQ(row.MergeEnergy, 50);
  // Defaults and load fallbacks are separate sets: a new row has false here, but a loaded row
  // without the member gets true.
  EXPECT_FALSE(row.DailyFirstLogin);
  EXPECT_EQ(row.CampfireADCount, 10);
  EXPECT_EQ(row.MergeMissionADCount, 5);
  EXPECT_EQ(row.EventPlay_TrickorTreat25, 3);
  EXPECT_EQ(row.SavedRemodelingRewardValue, "0");
  EXPECT_EQ(row.Count_DailyRemodelingable, 5);

  // 98 members, written in declaration order, then the level-up bonus still open (none), the
  // gacha level-up owed (none) and the grants owed (none).
  EXPECT_EQ(row.LevelUpBonus_Level, 0);
  EXPECT_EQ(row.LevelUpBonus_Step, 0);
  EXPECT_EQ(row.GachaLevelUp_Pending, 0);
  EXPECT_EQ(row.OwedGrants, "");
  MemberNames counter;
  row.Visit(counter);
  // ASSERT, because fixed positions are read next. The 98 members take positions 0 to 97, the two
  // of the level-up bonus 98 and 99, the gacha level-up 100 and the grants 101.
  ASSERT_EQ(counter.names.size(), 102u);
  EXPECT_EQ(counter.names.front(), "Index");
  EXPECT_EQ(counter.names[4], "CurrentUID");
  EXPECT_EQ(counter.names[97], "Count_DailyRemodelingable");
  EXPECT_EQ(counter.names[99], "LevelUpBonus_Step");
  EXPECT_EQ(counter.names[100], "GachaLevelUp_Pending");
  EXPECT_EQ(counter.names.back(), "OwedGrants");
  const std::string json = engine::json::ToJson(row);
  // The JSON follows the visiting order, and a member without a value is written as null rather
  // than left out.
  EXPECT_TRUE(json.starts_with(R"({"Index":1,"Name_Player":"","Name_Partner":"","Level":1,"CurrentUID":null,)"));
  EXPECT_NE(json.find(R"("CurrentUID":null)"), std::string::npos);
  EXPECT_NE(json.find(R"("BGM_Volume":1.0)"), std::string::npos);
}

// A member counts as bad when it is missing, null, of the wrong type, a fraction where a whole
// number is needed (2.5), or too large for the member (4294967296 is 2^32). Only that member falls
// back; the row is kept.
TEST_F(RecordTest, BadMembersFallBackOneByOneWithAnAuditLineEach) {
  struct Case {
    const char* member;
    const char* json;  // "" removes the member
    std::function<void(const Json_Client_Player&)> check;
    // The name used in the audit line, which is not always the member's own: CurrentUID is
    // reported as UID.
    const char* auditValue;
  } cases[] = {
      {"MergeLevel", R"("abc")", [](const auto& p) { EXPECT_EQ(p.MergeLevel, 1); }, "MergeLevel"},
      {"Name_Player", "", [](const auto& p) { EXPECT_EQ(p.Name_Player, "Pipi"); }, "Name_Player"},
      {"Name_Partner", "null", [](const auto& p) { EXPECT_EQ(p.Name_Partner, "Popo"); }, "Name_Partner"},
      {"DailyFirstLogin", "", [](const auto& p) { EXPECT_TRUE(p.DailyFirstLogin); }, "DailyFirstLogin"},
      {"CurrentUID", "", [](const auto& p) { EXPECT_EQ(p.CurrentUID, std::optional<std::string>("")); }, "UID"},
      {"MergeMissionADCount", "", [](const auto& p) { EXPECT_EQ(p.MergeMissionADCount, 5); }, "MergeMissionADCount"},
      {"Language", "", [](const auto& p) { EXPECT_EQ(p.Language, "EN"); }, "Language"},
      {"BGM_Volume", R"("loud")", [](const auto& p) { EXPECT_EQ(p.BGM_Volume, 1.0); }, "BGM_Volume"},
      {"Level", "2.5", [](const auto& p) { EXPECT_EQ(p.Level, 1); }, "Level"},
      {"Level", "4294967296", [](const auto& p) { EXPECT_EQ(p.Level, 1); }, "Level"},
      {"IsFirstStart", "1", [](const auto& p) { EXPECT_TRUE(p.IsFirstStart); }, "IsFirstStart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.json);
    // Cleared for each case, so that the count of one below belongs to this case alone.
    ServerManager::ClearAuditLines();
    auto list = PlayerLoader::SetPlayerDataList(WithMember(SavedPlayerText(), c.member, c.json));
    ASSERT_EQ(list.size(), 1u);
    c.check(*list[0]);
    // Together with the next check this proves that the single line written is the right one.
    EXPECT_EQ(ServerManager::AuditLines().size(), 1u);
    EXPECT_EQ(AuditCount("PlayerData_Failed", c.auditValue, "Fail"), 1);
    // The other members load normally.
    if (std::string(c.member) != "Name_Player") {
      EXPECT_EQ(list[0]->Name_Player, "Mimi");
    }
    if (std::string(c.member) != "Level") {
      EXPECT_EQ(list[0]->Level, 12);
    }
  }
}

// Values in another form that still convert exactly are taken as they are: "True" and "true" as
// booleans, "30" and "0.25" as numbers, 3.0 as the whole number 3.
TEST_F(RecordTest, PlayerMembersAcceptTheirTextForms) {
  std::string text = SavedPlayerText([](Json_Client_Player& p) { p.MergeMissionADCount = 2; });
  text = WithMember(text, "Notification", R"("True")");
  text = WithMember(text, "UIAutohide", R"("true")");
  text = WithMember(text, "Framerate", R"("30")");
  text = WithMember(text, "SFX_Volume", R"("0.25")");
  text = WithMember(text, "GachaLevel", "3.0");
  auto list = PlayerLoader::SetPlayerDataList(text);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0]->Notification);
  EXPECT_TRUE(list[0]->UIAutohide);
  EXPECT_EQ(list[0]->Framerate, 30);
  EXPECT_EQ(list[0]->SFX_Volume, 0.25);
  EXPECT_EQ(list[0]->GachaLevel, 3);
  EXPECT_EQ(list[0]->MergeMissionADCount, 2);
  EXPECT_EQ(list[0]->CurrentUID, std::optional<std::string>("uid-7"));
  // A converted value is not a fallback, so nothing is audited.
  EXPECT_TRUE(ServerManager::AuditLines().empty());
  // What the game writes reads back as itself.
  EXPECT_EQ(engine::json::ToJson(*list[0]), engine::json::ToJson(*PlayerLoader::SetPlayerDataList(SavedPlayerText(
      [](Json_Client_Player& p) {
        // The same values set directly in their own types; the two rows must give identical JSON.
        p.MergeMissionADCount = 2;
        p.Notification = true;
        p.UIAutohide = true;
        p.Framerate = 30;
        p.SFX_Volume = 0.25;
        p.GachaLevel = 3;
      }))[0]));
  // A wrong outer shape is not repaired member by member: an object in place of the list, or a
  // list entry that is no object, throws. An empty list is valid and gives no rows.
  EXPECT_THROW(PlayerLoader::SetPlayerDataList(R"({"Index":1})"), RecordLoadError);
  EXPECT_THROW(PlayerLoader::SetPlayerDataList("[1]"), RecordLoadError);
  EXPECT_TRUE(PlayerLoader::SetPlayerDataList("[]").empty());
}

TEST_F(RecordTest, APlayerRowWithABadMemberLoadsItsFallbackFromTheDump) {
  WriteDump("Player", "Player", WithMember(SavedPlayerText(), "MergeLevel", R"("abc")"));
  data().FirstDumpLoadSingle(StorableDataType::Player);
  // ASSERT, because the record is dereferenced in the lines that follow.
  ASSERT_NE(data().PlayerData(), nullptr);
  EXPECT_EQ(data().PlayerData()->MergeLevel, 1);
  EXPECT_EQ(data().PlayerData()->Level, 12);
  EXPECT_EQ(AuditCount("PlayerData_Failed"), 1);
  EXPECT_EQ(AuditCount("PlayerData_Failed", "MergeLevel", "Fail"), 1);
  // The load as a whole still counts as a success although one member fell back.
  EXPECT_EQ(AuditCount("PlayerData_Load", "Client", "Success"), 1);
  EXPECT_EQ(AuditCount("PlayerData_Load", "ClientPath", DumpFile("Player")), 1);
  EXPECT_TRUE(LogContains("[PlayerData] Client Load Start"));
}

TEST_F(RecordTest, ALocalPlayerRowCountsOnlyWithTheServersUserId) {
  // The word missing is only a marker for this loop: it removes the member, while the other pass
  // writes an empty text. Both are treated as a local copy without a user id.
  for (const char* uid : {"", "missing"}) {
    SCOPED_TRACE(uid);
    std::string text = SavedPlayerText();
    text = std::string(uid) == "missing" ? WithMember(text, "CurrentUID", "") : WithMember(text, "CurrentUID", "\"\"");
    WriteDump("Player", "Player", text);
    ServerManager::ClearAuditLines();
    // Clears the flags for each pass, so that the check below speaks of this load only.
    data().ClearRecordCompletionFlags();
    auto list = PlayerLoader().Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Level, 12);  // the rebuilt row stays until the server's copy arrives
    EXPECT_FALSE(data().LoadComplete_Player);
    EXPECT_EQ(AuditCount("DataLoad", "EmptyLocalData", "Player"), 1);
  }
}

// The parts run in order on one fixture and build on each other: files, flags and the server's
// list stay as the previous part left them unless they are reset.
TEST_F(RecordTest, PlayerLoadWithoutAUsableLocalCopy) {
  // No dump folder: the default row, nothing marked.
  auto list = PlayerLoader().Load();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_FALSE(data().LoadComplete_Player);

  // Empty local data: the server's copy is asked for.
  WriteDump("Player", "Player", "[]");
  // The log is emptied so that the line found below comes from this load.
  engine::Debug::ClearLines();
  list = PlayerLoader().Load();
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(LogContains("[DumpData] Empty Local Data Key : Player"));
  EXPECT_EQ(AuditCount("DataLoad", "EmptyLocalData", "Player"), 1);

  // An unreadable file, the server list lacks the record: a new player's first data.
  WriteDumpText("Player", "{broken");
  list = PlayerLoader().Load();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Level, 1);
  EXPECT_TRUE(data().LoadComplete_Player);
  EXPECT_TRUE(LogContains("[PlayerData] Server Load Failed => FirstData"));
  EXPECT_EQ(AuditCount("PlayerData_Failed", "ServerLoad", "Fail"), 1);

  // Listed with version 0: no request, not marked.
  data().ClearRecordCompletionFlags();
  // The unreadable file is still in place, so both loads below turn to the server's list. The
  // previous part had set the completion flag, which is why the flags are cleared first.
  OxtelService::DumpLists["Player"] = "0";
  ServerManager::ClearAuditLines();
  PlayerLoader().Load();
  EXPECT_FALSE(data().LoadComplete_Player);
  EXPECT_EQ(AuditCount("PlayerData_Load", "Server", "Start"), 0);
  // The audit lines are not cleared between the two loads: the count goes from 0 to 1, so the
  // start belongs to the load with a version other than 0.
  OxtelService::DumpLists["Player"] = "1700000000";
  PlayerLoader().Load();
  EXPECT_EQ(AuditCount("PlayerData_Load", "Server", "Start"), 1);
}

TEST_F(RecordTest, PlayerServerCopy) {
  auto list = PlayerLoader().SuccessDumpLoad("Player", "1700000001", SavedPlayerText());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Name_Player, "Mimi");
  // The version arrives as text and is kept as a number.
  EXPECT_EQ(PlayerLoader::ServerData().version, 1700000001);
  EXPECT_TRUE(LogContains("[PlayerData] Success Server Load : Player\nData : "));

  // An empty server copy cannot be recovered: the start-up stops.
  for (const char* empty : {"", "[]"}) {
    ServerManager::ClearAuditLines();
    engine::Debug::ClearLines();
    // Unlike a list of the wrong shape, an empty copy does not throw: it returns no rows, and the
    // failure shows in the audit line, the log and the popup.
    EXPECT_TRUE(PlayerLoader().SuccessDumpLoad("Player", "1", empty).empty());
    EXPECT_EQ(AuditCount("PlayerData_Failed", "EmptyServerData", "Fail"), 1);
    EXPECT_TRUE(LogContains("[DumpLoad] Stop!"));
    EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError_Data"));  // the data error popup opens
  }
  auto reset = PlayerLoader().DumpReset();
  ASSERT_EQ(reset.size(), 1u);
  // Comparing the JSON covers every visited member at once, including the user id that has no
  // value.
  EXPECT_EQ(engine::json::ToJson(*reset[0]), engine::json::ToJson(Json_Client_Player{}));
}

}  // namespace
