#pragma once
// A game test for the player records: the store's folders set up, the version table empty, audit
// lines cleared; helpers to bind the sample tables, to write dump files and to replace a kind's
// default rows in a private copy of the content.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/GameFixture.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/ModelCatalog.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/Compression.h"
#include "state/records/RecordCatalog.h"

namespace testing_support {

class RecordTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    data().SetupPath();
    OxtelService::DumpLists.clear();
    ServerManager::ClearAuditLines();
    engine::Debug::ClearLines();
  }

  DataManager& data() { return Managers::Data(); }
  engine::FileSystem& files() { return engine::Engine::Get().files; }

  // Binds every static table from the content's "tables/<key>.json" and reports whether all bound.
  bool BindAllTables() {
    bool all = true;
    for (const auto& table : ModelCatalog::Tables()) {
      auto text = engine::Engine::Get().resources.LoadText("tables/" + std::string(table.key) + ".json");
      if (!text || !table.bind(data(), *text)) {
        all = false;
        continue;
      }
      data().*table.flag = true;
    }
    return all;
  }
  void MarkAllTablesBound() {
    for (const auto& table : ModelCatalog::Tables()) data().*table.flag = true;
  }

  // A private content root holding the project's default rows and tables, so single files can be
  // replaced.
  void UseContentCopy() {
    namespace fs = std::filesystem;
    const fs::path root = engine::DefaultContentRoot();
    for (const char* folder : {"defaults", "tables"}) {
      for (const auto& entry : fs::directory_iterator(root / folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        WriteContent(std::string(folder) + "/" + entry.path().filename().string(), ss.str());
      }
    }
  }
  void SetDefaults(std::string_view kind, std::string_view rows) {
    WriteContent("defaults/Json_Client_" + std::string(kind) + ".json", rows);
  }

  void MakeDumpFolder() { files().CreateDirectory(data().DumpPath); }
  std::string DumpFile(std::string_view kind) const {
    return Managers::Data().DumpPath + "/Json_Dump_" + std::string(kind) + ".json";
  }
  std::string DumpListFile() const { return Managers::Data().DumpPath + "/Json_DumpList.json"; }

  // Writes a kind's dump file: a one-element DumpData array.
  void WriteDump(std::string_view kind, std::string_view key, std::string_view rowsText, int64_t version = 100) {
    MakeDumpFolder();
    std::vector<DumpData> dump{DumpData(version, std::string(key), std::string(rowsText))};
    ASSERT_TRUE(files().WriteAllText(DumpFile(kind), engine::json::ToJson(dump)));
  }
  void WriteDumpText(std::string_view kind, std::string_view fileText) {
    MakeDumpFolder();
    ASSERT_TRUE(files().WriteAllText(DumpFile(kind), fileText));
  }

  // The first DumpData of a dump file as written.
  DumpData ReadDump(std::string_view kind) {
    std::vector<DumpData> dump;
    auto text = files().ReadAllText(DumpFile(kind));
    EXPECT_TRUE(text.has_value());
    if (text) {
      EXPECT_TRUE(engine::json::FromJson(*text, dump));
    }
    EXPECT_EQ(dump.size(), 1u);
    return dump.empty() ? DumpData{} : dump.front();
  }
  // The rows' JSON text of a dump file (decompressed when compressed).
  std::string DumpRows(std::string_view kind) {
    DumpData d = ReadDump(kind);
    return Compression::IsCompressedForm(d.data) ? Compression::DeCompression(d.data) : d.data;
  }

  bool Flag(StorableDataType kind) { return data().*(RecordCatalog::Get(kind).flag); }

  int AuditCount(std::string_view type, std::string_view value = {}, std::string_view line = {}) {
    int n = 0;
    for (const auto& a : ServerManager::AuditLines())
      if (a.type == type && (value.empty() || a.value == value) && (line.empty() || a.data == line)) ++n;
    return n;
  }
};

}  // namespace testing_support
