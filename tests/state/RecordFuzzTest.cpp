// Seeded random dump files and record texts fed to every kind's loader: nothing crashes, and
// whatever a kind loads it saves as a dump that loads back as the same list.
#include <random>

#include "support/RecordFixture.h"

namespace {

using testing_support::RecordTest;

class Fuzzer {
 public:
  explicit Fuzzer(uint64_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }

  std::string Bytes() {
    std::string s(static_cast<std::size_t>(Int(0, 200)), '\0');
    for (char& c : s) c = static_cast<char>(Int(0, 255));
    return s;
  }

  std::string Text() {
    static const char* kWords[] = {"true", "false", "True", "-", "_0001", "12/31/2026 23:30:00", "Index", "CodeName",
                                   "[]", "1e999", "NaN", "", " 7 ", "\xec\x95\x88", "a\"b", "\\n"};
    std::string s = kWords[Int(0, 15)];
    if (Chance(30)) s += std::to_string(Int(-5, 99999));
    return s;
  }

  std::string Value(int depth = 0) {
    switch (Int(0, depth > 2 ? 6 : 8)) {
      case 0: return "null";
      case 1: return Chance(50) ? "true" : "false";
      case 2: return std::to_string(Int(-3, 3));
      case 3: return std::to_string(Int(INT32_MIN, INT32_MAX)) + (Chance(20) ? "000000000" : "");
      case 4: return Chance(50) ? "2.5" : "-1e308";
      case 5:
      case 6: return engine::json::Quote(Text());
      case 7: {
        std::string a = "[";
        for (int i = Int(0, 3); i > 0; --i) a += Value(depth + 1) + (i > 1 ? "," : "");
        return a + "]";
      }
      default: {
        std::string o = "{";
        for (int i = Int(0, 3); i > 0; --i) o += engine::json::Quote(Text()) + ":" + Value(depth + 1) + (i > 1 ? "," : "");
        return o + "}";
      }
    }
  }

  // The kind's own rows with members changed, dropped, added or rows repeated; sometimes cut short.
  std::string MutatedRows(const std::string& rowsText, const std::vector<std::string>& names) {
    auto doc = engine::json::Document::Parse(rowsText);
    std::vector<std::string> rows;
    if (doc && doc->Root().IsArray()) {
      engine::json::In root = doc->Root();
      for (std::size_t i = 0; i < root.Size(); ++i) rows.push_back(root.At(i).Serialize());
    }
    if (rows.empty() || Chance(30)) rows.push_back("{}");
    // Rows in their order, some dropped, some repeated (a duplicate key), a few replaced by
    // garbage; members sometimes dropped, changed or added.
    std::vector<std::string> picked;
    for (const std::string& row : rows) {
      if (Chance(10)) continue;
      picked.push_back(row);
      if (Chance(2)) picked.push_back(row);
    }
    if (Chance(10)) picked.push_back(rows.front());
    std::string out = "[";
    for (std::size_t r = 0; r < picked.size(); ++r) {
      std::string members;
      auto rowDoc = engine::json::Document::Parse(picked[r]);
      engine::json::In obj = rowDoc->Root();
      for (std::size_t m = 0; m < obj.Size(); ++m) {
        if (Chance(2)) continue;
        std::string value = Chance(3) ? Value() : obj.ValueAt(m).Serialize();
        members += (members.empty() ? "" : ",") + engine::json::Quote(obj.KeyAt(m)) + ":" + value;
      }
      if (!names.empty() && Chance(5))
        members += (members.empty() ? "" : ",") + engine::json::Quote(names[static_cast<std::size_t>(Int(0, static_cast<int>(names.size()) - 1))]) + ":" + Value();
      out += (r ? "," : "") + (Chance(1) ? Value() : "{" + members + "}");
    }
    out += "]";
    if (Chance(5)) out.resize(static_cast<std::size_t>(Int(0, static_cast<int>(out.size()))));
    return out;
  }

 private:
  std::mt19937_64 rng_;
};

// Member names of a rows text's first object.
std::vector<std::string> MemberNamesOf(const std::string& rowsText) {
  std::vector<std::string> names;
  auto doc = engine::json::Document::Parse(rowsText);
  if (!doc || !doc->Root().IsArray() || doc->Root().Size() == 0) return names;
  engine::json::In first = doc->Root().At(0);
  for (std::size_t i = 0; i < first.Size(); ++i) names.emplace_back(first.KeyAt(i));
  return names;
}

// The player's absent user id is written as null and read back as the empty id (with its audit
// line); both mean "no id yet".
std::string SameMeaning(std::string json) {
  const std::string absent = R"("CurrentUID":null)";
  for (std::size_t at = json.find(absent); at != std::string::npos; at = json.find(absent, at))
    json.replace(at, absent.size(), R"("CurrentUID":"")");
  return json;
}

bool EmptyListReadsBack(StorableDataType kind) {
  switch (kind) {
    case StorableDataType::MergeItemLog:
    case StorableDataType::ResidentHouseFurniture:
    case StorableDataType::ResidentHouseMission:
    case StorableDataType::Furniture:
    case StorableDataType::Customize:
    case StorableDataType::PlacementFurniture: return true;
    default: return false;
  }
}

class RecordFuzzTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    MarkAllTablesBound();
    data().FirstDumpLoad();
    MakeDumpFolder();
    for (const auto& info : RecordCatalog::Kinds()) defaults_[info.kind] = data().ListToJsonString(info.kind);
    // Kinds without default rows get rows of their own shape to mutate.
    defaults_[StorableDataType::Furniture] =
        R"([{"Index":1,"CodeName":"Sofa_01","HeldQty":1,"Notice":0,"Owned":true,"LibraryNotice":0,"TotalQty":1,"SelectedQty":0}])";
    defaults_[StorableDataType::PlacementFurniture] =
        R"([{"Index":1,"Name":"Sofa_01","Key":"X:2Y:3","X":2,"Y":3,"Layer":2,"Flip":false,"SavedTime":0,"PlacedAreaNum":12,"ResidentName":""}])";
    defaults_[StorableDataType::ResidentHouseFurniture] = R"([{"Index":0,"HouseName":"Resident_001_House","IsClear":false}])";
    defaults_[StorableDataType::ResidentHouseMission] = R"([{"Name":"Resident_001_House","Count":1,"IsCompleted":false}])";
    defaults_[StorableDataType::MergeItemLog] = R"([{"ItemName":"Brown_01","IsFound":true,"IsRewarded":false}])";
    defaults_[StorableDataType::Player] = data().ListToJsonString(StorableDataType::Player);
  }

  // Loads the kind from its dump file; then saves it and checks that the dump written loads back
  // as the same list.
  // Returns whether the random local copy was taken (the kind completed without the fallback).
  bool LoadSaveReload(const RecordKindInfo& info) {
    data().ClearRecordCompletionFlags();
    engine::Debug::ClearLines();
    try {
      info.load(data());
    } catch (const std::exception&) {
      // A loader failure keeps the previous list, as in the store.
    }
    const bool usedLocal = data().*(info.flag) && !LogContains("Not Exists") && !LogContains("Not Data Key") &&
                           !LogContains("Server Load Failed") && !LogContains("Not All Data");
    const std::string loaded = data().ListToJsonString(info.kind);
    data().Save(info.kind, false);
    info.load(data());
    EXPECT_EQ(SameMeaning(data().ListToJsonString(info.kind)), SameMeaning(loaded)) << info.name;
    return usedLocal;
  }

  std::map<StorableDataType, std::string> defaults_;
};

TEST_F(RecordFuzzTest, RandomDumpFilesNeverCrashALoaderNorBreakTheNextSave) {
  Fuzzer fuzz(20270301);
  ServerManager::ClearAuditLines();
  int usedLocal = 0, rounds = 0;
  for (const auto& info : RecordCatalog::Kinds()) {
    SCOPED_TRACE(std::string(info.name));
    const std::string key = ServerManager::GetKeyString(info.kind);
    for (int round = 0; round < 12; ++round) {
      switch (round % 4) {
        case 0: WriteDumpText(info.name, fuzz.Bytes()); break;
        case 1: WriteDumpText(info.name, fuzz.Value()); break;
        case 2: WriteDump(info.name, key, fuzz.MutatedRows(defaults_[info.kind], MemberNamesOf(defaults_[info.kind]))); break;
        default: {
          std::string rows = fuzz.MutatedRows(defaults_[info.kind], MemberNamesOf(defaults_[info.kind]));
          WriteDump(info.name, key, fuzz.Chance(50) ? Compression::CCompress(rows) : rows);
        }
      }
      usedLocal += LoadSaveReload(info) ? 1 : 0;
      ++rounds;
    }
  }
  // The mutated copies are often good enough to be taken: the merge paths are exercised.
  EXPECT_GT(usedLocal, rounds / 10);
}

TEST_F(RecordFuzzTest, RandomServerCopiesEitherBindOrLeaveTheListAlone) {
  Fuzzer fuzz(7);
  for (const auto& info : RecordCatalog::Kinds()) {
    SCOPED_TRACE(std::string(info.name));
    const std::string key = ServerManager::GetKeyString(info.kind);
    for (int round = 0; round < 10; ++round) {
      const std::string before = data().ListToJsonString(info.kind);
      std::string text = round % 3 == 0 ? fuzz.Bytes() : fuzz.MutatedRows(defaults_[info.kind], MemberNamesOf(defaults_[info.kind]));
      if (round % 5 == 4) text = Compression::CCompress(text);
      bool bound = true;
      try {
        info.successDumpLoad(data(), key, std::to_string(1700000000 + round), text);
      } catch (const std::exception&) {
        bound = false;
      }
      if (!bound) {
        EXPECT_EQ(data().ListToJsonString(info.kind), before);
      }
      // Whatever was bound saves and loads back unchanged. (An empty plain list is saved as "[]",
      // which a local load takes as missing and fetches from the server again; an empty player
      // copy stops the start-up.)
      const std::string now = data().ListToJsonString(info.kind);
      if (now == "[]" && !EmptyListReadsBack(info.kind)) continue;
      data().Save(info.kind, false);
      try {
        info.load(data());
      } catch (const std::exception&) {
        ADD_FAILURE() << "a saved dump failed to load";
      }
      EXPECT_EQ(SameMeaning(data().ListToJsonString(info.kind)), SameMeaning(now));
    }
  }
}

}  // namespace
