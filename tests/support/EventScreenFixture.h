#pragma once
// An event screen's test: every table bound, the shipped English texts, the server reached through
// a memory transport that knows the player, the rewards and error popups as stand-ins, and the
// running events as the test announces them.
#include <initializer_list>
#include <memory>
#include <vector>

#include "support/RecordFixture.h"
#include "support/ShippedTexts.h"

#include "core/popups/StandInPopup.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "server/EventLogic.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"

namespace testing_support {

class EventScreenTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    ASSERT_TRUE(LoadEnglishTexts());
    data().FirstDumpLoad();
    PlayerLogic::ResetStatics();
    auto transport = std::make_unique<engine::net::MemoryTransport>();
    mem = transport.get();
    engine::net::Http::SetTransport(std::move(transport));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
  }
  void TearDown() override {
    engine::net::Http::SetTransport(nullptr);
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  // The server announces these payloads, each running until far ahead.
  static void AnnounceEvents(std::initializer_list<const char*> payloads) {
    std::vector<EventData> events;
    for (const char* payload : payloads) {
      EventData e;
      e.payload = payload;
      e.end_at = 4000000000;
      events.push_back(e);
    }
    EventLogic::EventList = std::move(events);
  }

  engine::net::MemoryTransport* mem = nullptr;
};

}  // namespace testing_support
