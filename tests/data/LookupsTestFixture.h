#pragma once
// A game test for the lookup handlers: the record store's folders set up (so saves can be seen in
// the version table), the visited player's lists empty, helpers to build rows and records.
#include <functional>
#include <memory>

#include "support/RecordFixture.h"

#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"

namespace testing_support {

class LookupsTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    PlayerLogic::ResetStatics();
  }
  void TearDown() override {
    PlayerLogic::ResetStatics();
    RecordTest::TearDown();
  }

  // A row or record filled by fill.
  template <class T>
  static std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
    auto item = std::make_shared<T>();
    fill(*item);
    return item;
  }
  template <class T>
  static T Row(const std::function<void(T&)>& fill) {
    T row{};
    fill(row);
    return row;
  }

  // A local save of the kind has happened since the test began.
  static bool Saved(StorableDataType kind) {
    return OxtelService::DumpLists.count(ServerManager::GetKeyString(kind)) != 0;
  }
  static void ForgetSaves() { OxtelService::DumpLists.clear(); }

  void SetVisiting(bool visiting) { registry().IsOtherPlayer = visiting; }
};

}  // namespace testing_support
