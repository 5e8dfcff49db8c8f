// Mail claims against the in-process local server: rewards granted on record copies and sent with
// the claim, put in place once the server accepts (with whatever changed while it was asked), and
// nothing changed when it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/MailLogic.h"
#include "account/MailManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/json/Json.h"
#include "localserver/MailEndpoints.h"
#include "missions/OfflineRewardManager.h"
#include "state/Compression.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"
#include "support/LosingTransport.h"
#include "support/SignedInServerFixture.h"

namespace {

// Every request the game sends: its path (without the site) and body.
class RecordingTransport : public engine::net::HttpTransport {
 public:
  // Path and body are copied when the request goes out, so an entry stays readable after the
  // request itself has been moved on.
  struct Sent {
    std::string path;
    std::string body;
  };
  // Takes over the inner transport. The site is the prefix cut from each URL, so tests can compare
  // short paths such as "mail/list".
  RecordingTransport(std::unique_ptr<engine::net::HttpTransport> inner, std::string site)
      : inner_(std::move(inner)), site_(std::move(site)) {}
  // The request is noted before it is passed on, so it is listed even while its reply is held
  // back. The body is copied here because the request is moved into the inner transport on the
  // last line, and the callback goes through unchanged.
  void Send(engine::net::HttpRequest request, engine::net::HttpCallback done) override {
    // A URL under another site keeps its full text, so it can't be mistaken for a path of the
    // local server.
    std::string path = request.url.starts_with(site_) ? request.url.substr(site_.size()) : request.url;
    sent.push_back({std::move(path), request.body});
    inner_->Send(std::move(request), std::move(done));
  }
  std::size_t InFlight() const override { return inner_->InFlight(); }

  // Pass the size of sent taken before an action to get just the paths that went out after it; the
  // default of 0 lists them from the start.
  std::vector<std::string> Paths(std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < sent.size(); ++i) out.push_back(sent[i].path);
    return out;
  }
  // In sending order and not cleared between steps, so it also holds the sign-in and town loading
  // requests. Tests that care about one action note its size first.
  std::vector<Sent> sent;

 private:
  std::unique_ptr<engine::net::HttpTransport> inner_;
  std::string site_;
};

// Signs in against the local server, with the game's traffic passing through a recorder and a
// transport that can hold replies. Tests start a claim through MailLogic, then compare three
// places: the requests in sent, the records in DataManager and the server's own store.
class MailClaimRoadTest : public testing_support::SignedInServerTest {
 protected:
  // The mailbox is filled by a reply that comes after the town has loaded, and the tests find
  // their mails by reward text, so setup waits until the list has something in it.
  void SetUp() override {
    SignedInServerTest::SetUp();
    LoadTownWithBalance();
    ASSERT_TRUE(RunUntil([] { return !Managers::Mail().MailList.empty(); }, 5)) << "the sample mails";
  }
  // The recorder sits outermost, around the holding transport, around the real one. Both raw
  // pointers are taken before ownership moves into the next wrapper, and they are good only as
  // long as the returned transport lives.
  std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) override {
    auto losing = std::make_unique<testing_support::LosingTransport>(std::move(curl));
    holding = losing.get();
    auto recording = std::make_unique<RecordingTransport>(std::move(losing), server->BaseUrl());
    sent = recording.get();
    return recording;
  }

  // The mail of the mailbox with that reward text (after one trailing "/" is cut).
  static const Mail* MailWith(const std::string& rewards) {
    // The wanted text must come without a trailing slash, since the mail's own is cut before
    // comparing. The result points into MailList, so copy the Id before a claim or a fetch changes
    // that list.
    for (const Mail& m : Managers::Mail().MailList) {
      std::string value = m.RewardValue;
      if (!value.empty() && value.back() == '/') value.pop_back();
      if (value == rewards) return &m;
    }
    return nullptr;
  }
  // A mail of the account's box on the server, fetched into the mailbox.
  int64_t ServerMail(const std::string& rewards) {
    // The mail goes straight into the server's store, past the game, and reaches the device by an
    // ordinary list request. So the server knows its id and can accept a claim on it.
    localserver::MailRecord mail;
    mail.title = "Test";
    mail.rewardValue = rewards;
    const int64_t id = localserver::MailStore(server->store()).Add(account, mail);
    MailLogic::MailList();
    // An EXPECT, because a function that returns a value can't use ASSERT; a mail that fails to
    // arrive is reported and the test goes on.
    EXPECT_TRUE(RunUntil([&] { return MailWith(rewards) != nullptr; }, 5));
    return id;
  }
  // True means the claim has ended and no request is left open, not that the server accepted it: a
  // refused claim returns true as well. Callers check the mailbox and the records for the outcome.
  bool Claim(int64_t id) {
    MailLogic::MailRead(id);
    return RunUntil([] { return !Managers::Mail().IsClaiming; }, 5) && Settle();
  }
  // Every request started so far answered.
  bool Settle() { return RunUntil([] { return engine::net::Http::Transport().InFlight() == 0; }, 5); }
  // Looks at the device's list alone; a mail taken on the server stays in it until the list is
  // updated.
  static bool InMailbox(int64_t id) {
    for (const Mail& m : Managers::Mail().MailList)
      if (m.Id == id) return true;
    return false;
  }
  static std::shared_ptr<Json_Client_Furniture> Furniture(const std::string& code) {
    for (const auto& r : Managers::Data().Client_FurnitureList)
      if (r && r->CodeName == code) return r;
    return nullptr;
  }
  // Gives -1 for a missing row or a value that isn't a number. A missing row therefore fails a
  // check such as before + 50, as -1 is not 49.
  static engine::BigNumber Inventory(int32_t index) {
    for (const auto& r : Managers::Data().Client_PlayerInventoryList)
      if (r && r->Index == index) return engine::BigNumber::Parse(r->value).value_or(engine::BigNumber(-1));
    return engine::BigNumber(-1);
  }
  // The amount is stored as text, the form Inventory parses back. Without a row of that index
  // nothing changes.
  static void SetInventory(int32_t index, int64_t value) {
    for (const auto& r : Managers::Data().Client_PlayerInventoryList)
      if (r && r->Index == index) r->value = std::to_string(value);
  }
  // The claim request's records: key and plain data.
  std::vector<std::pair<std::string, std::string>> ClaimRecords(int64_t id) {
    // The path is matched with its id, so claims of other mails are left out. A body that doesn't
    // parse is skipped, so an empty result can mean no records, an unreadable body or no claim at
    // all.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& s : sent->sent) {
      if (s.path != "mail/reward?id=" + std::to_string(id)) continue;
      auto doc = engine::json::Document::Parse(s.body);
      if (!doc) continue;
      engine::json::In list = doc->Root().Member("dump");
      for (std::size_t i = 0; i < list.Size(); ++i) {
        std::string key, data;
        list.At(i).Member("key").GetString(key);
        list.At(i).Member("data").GetString(data);
        // Just these two keys are unpacked. Other records are returned as they were sent, which
        // lets the currency test see that its record was plain JSON.
        if (key == "Furniture" || key == "Customize") data = Compression::DeCompression(data);
        out.emplace_back(key, data);
      }
    }
    return out;
  }

  // Owned by the transport chain built in WrapTransport, like sent below; neither may be deleted
  // here.
  testing_support::LosingTransport* holding = nullptr;
  RecordingTransport* sent = nullptr;
};

// Follows one accepted claim all the way: the request, the follow-up requests, the record in the
// body, the server's stored copy, and last the device's records and popups.
TEST_F(MailClaimRoadTest, AFurnitureAndSetMailSendsOneCompressedRecordAndAppliesItInOrder) {
  const Mail* mail = MailWith("Furniture/Sofa_01/1/SetFurniture/5/1");
  ASSERT_NE(mail, nullptr);
  ASSERT_EQ(mail->RewardType, 3);
  const int64_t id = mail->Id;
  // The town may hold no Sofa_01 yet. Counting from 0 then lets the same check, held + 1, cover
  // both a new row and an existing one.
  const auto sofa = Furniture("Sofa_01");
  const int32_t sofaHeld = sofa ? sofa->HeldQty : 0;
  ASSERT_EQ(Furniture("Landmark_Lighthouse"), nullptr) << "never owned";
  ASSERT_EQ(Furniture("Sunflower_01"), nullptr) << "never owned";
  // Marks where the claim begins, so that an earlier mail/list or player/info from loading isn't
  // taken for a follow-up.
  const std::size_t from = sent->sent.size();

  ASSERT_TRUE(Claim(id));
  const auto paths = sent->Paths(from);
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), "mail/reward?id=" + std::to_string(id));
  // The first of each follow-up, in the order they went out.
  std::vector<std::string> after;
  // Repeats and other paths are dropped, leaving the first of each. For example save, list, save,
  // info becomes save, list, info. This checks order without fixing how often each request is
  // sent.
  for (const std::string& p : paths)
    if ((p == "data/dump/save" || p == "mail/list" || p == "player/info") &&
        std::find(after.begin(), after.end(), p) == after.end())
      after.push_back(p);
  EXPECT_EQ(after, (std::vector<std::string>{"data/dump/save", "mail/list", "player/info"}));

  // One record under "Furniture", compressed on the wire, holding both rewards.
  const auto records = ClaimRecords(id);
  // The mail names one sofa and one set, yet the two rewards share a single record; a second
  // record under the same key would fail here.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].first, "Furniture");
  const auto sentRows = ParseRecordRows<Json_Client_Furniture>(records[0].second);
  int found = 0;
  for (const auto& row : sentRows) {
    if (row->CodeName == "Sofa_01") {
      EXPECT_EQ(row->HeldQty, sofaHeld + 1);
      ++found;
    }
    // Set 5 brings two pieces the player never had, so their rows start from nothing: one held,
    // one in total, owned, and flagged as new in both places.
    if (row->CodeName == "Landmark_Lighthouse" || row->CodeName == "Sunflower_01") {
      ++found;
      EXPECT_EQ(row->HeldQty, 1);
      EXPECT_EQ(row->TotalQty, 1);
      EXPECT_TRUE(row->Owned);
      EXPECT_EQ(row->Notice, 1);
      EXPECT_EQ(row->LibraryNotice, 1);
    }
  }
  // One sofa plus two set pieces. Without the count, the loop would pass on a record that lacks
  // those rows, and a row listed twice would make it 4.
  EXPECT_EQ(found, 3);
  // Reads the store directly, to show that the server keeps the compressed text and not an
  // unpacked one.
  const auto stored = server->store().LoadDumps(account, {"Furniture"});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_TRUE(Compression::IsCompressedForm(stored[0].data));

  // In place on the device, the mail gone, the rewards shown.
  ASSERT_NE(Furniture("Sunflower_01"), nullptr);
  EXPECT_EQ(Furniture("Sunflower_01")->TotalQty, 1);
  EXPECT_EQ(Furniture("Sofa_01")->HeldQty, sofaHeld + 1);
  EXPECT_FALSE(InMailbox(id));
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MailReward"));
}

// Neither mail touches a record on the device: diamonds are counted by the server and the empty
// mail gives nothing.
TEST_F(MailClaimRoadTest, DiamondsAndEmptyMailsSendNoBody) {
  const Mail* dia = MailWith("Dia/101/100");
  const Mail* empty = MailWith("");
  ASSERT_NE(dia, nullptr);
  ASSERT_NE(empty, nullptr);
  // Both ids are copied up front, since the first claim changes the mailbox and the two pointers
  // may not outlive it.
  const int64_t diaId = dia->Id;
  const int64_t emptyId = empty->Id;

  // The empty mail goes first because the diamond claim opens the rewards popup, after which its
  // absence couldn't be checked.
  ASSERT_TRUE(Claim(emptyId));
  EXPECT_TRUE(ClaimRecords(emptyId).empty());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MailReward")) << "nothing to show";
  EXPECT_FALSE(InMailbox(emptyId));

  ASSERT_TRUE(Claim(diaId));
  EXPECT_TRUE(ClaimRecords(diaId).empty());
  // ClaimRecords skips a body it can't parse, so the raw text is compared too: it must be truly
  // empty.
  for (const auto& s : sent->sent)
    if (s.path == "mail/reward?id=" + std::to_string(diaId)) {
      EXPECT_EQ(s.body, "");
    }
  EXPECT_EQ(Managers::Game().PlayerCash, kStartBalance + 100) << "the balance comes back from the server";
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MailReward"));
  EXPECT_FALSE(InMailbox(diaId));
}

TEST_F(MailClaimRoadTest, CurrenciesGiveOnePlainInventoryRecord) {
  // Taken before any claim, as the expected coins depend on it: "2h" is 120 minutes, so the row
  // must grow by 120 times this figure.
  const engine::BigNumber perMinute = OfflineRewardManager::GetOfflineRewardValuePerMin();
  struct Case {
    const char* rewards;
    std::vector<std::pair<int32_t, engine::BigNumber>> added;
  };
  const Case cases[] = {
      {"Currency/102/50/Currency/103/5/Currency/104/20",
       {{102, engine::BigNumber(50)}, {103, engine::BigNumber(5)}, {104, engine::BigNumber(20)}}},
      {"Currency/100/2h", {{100, perMinute * engine::BigNumber(120)}}},
  };
  // Both mails are claimed in one run, so balances are read anew before each claim. Three
  // currencies in one mail still have to give a single record.
  for (const Case& c : cases) {
    const Mail* mail = MailWith(c.rewards);
    ASSERT_NE(mail, nullptr) << c.rewards;
    const int64_t id = mail->Id;
    std::vector<engine::BigNumber> before;
    for (const auto& [index, amount] : c.added) before.push_back(Inventory(index));
    ASSERT_TRUE(Claim(id)) << c.rewards;
    const auto records = ClaimRecords(id);
    ASSERT_EQ(records.size(), 1u) << c.rewards;
    EXPECT_EQ(records[0].first, "PlayerInventory");
    EXPECT_EQ(records[0].second.front(), '[') << "plain JSON";
    for (std::size_t i = 0; i < c.added.size(); ++i)
      EXPECT_EQ(Inventory(c.added[i].first), before[i] + c.added[i].second) << c.rewards << " " << c.added[i].first;
  }
}

// The mail exists on the device alone. The server has no such id and refuses it, so whatever
// changed before its answer would show up in the comparisons below.
TEST_F(MailClaimRoadTest, ARefusedClaimChangesNoRecordAndKeepsTheMail) {
  // A simple popup under this name lets the test see that the error was shown.
  StandInPopup::Register("CheckError");
  Mail unknown;
  unknown.Id = 987654;
  // Three kinds with different homes: 102 is an inventory row, 107 a counter on the player record
  // and the sofa a furniture row. Each is compared on its own below.
  unknown.RewardValue = "Currency/102/50/Currency/107/3/Furniture/Sofa_01/1/";
  Managers::Mail().MailList.push_back(unknown);
  DataManager& data = Managers::Data();
  // The whole list is compared as text, so a change to any written field or an added row is
  // noticed, not just the amounts in the mail.
  const std::string inventory = RecordRowsToJson(data.Client_PlayerInventoryList);
  const std::string furniture = RecordRowsToJson(data.Client_FurnitureList);
  const int32_t jelly = data.PlayerData()->EventRelease_TotalCount;

  ASSERT_TRUE(Claim(unknown.Id));
  EXPECT_EQ(RecordRowsToJson(data.Client_PlayerInventoryList), inventory);
  EXPECT_EQ(RecordRowsToJson(data.Client_FurnitureList), furniture);
  EXPECT_EQ(data.PlayerData()->EventRelease_TotalCount, jelly) << "raised on success only";
  EXPECT_TRUE(InMailbox(unknown.Id));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MailReward"));
  EXPECT_TRUE(Managers::UI().IsPopupVisible("CheckError"));

  // Accepted, the cat jelly counter takes the mail's amount.
  const int64_t id = ServerMail("Currency/107/3");
  ASSERT_TRUE(Claim(id));
  EXPECT_EQ(data.PlayerData()->EventRelease_TotalCount, jelly + 3);
}

// The records can change between sending the claim and its answer. The reward must then be added
// to what the device holds at that moment, and not replace it with the copies that were sent.
TEST_F(MailClaimRoadTest, ChangesMadeWhileTheClaimWaitsAreKeptAndASecondClaimWaitsItsTurn) {
  const Mail* coins = MailWith("Currency/102/50/Currency/103/5/Currency/104/20");
  const Mail* set = MailWith("Furniture/Sofa_01/1/SetFurniture/5/1");
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(set, nullptr);
  const int64_t coinsId = coins->Id;
  const int64_t setId = set->Id;
  // Replies to this path are kept back until released, while other requests are answered as usual.
  // It stays set, so the second claim further down is held as well.
  holding->held = {"mail/reward"};

  MailLogic::MailRead(coinsId);
  MailLogic::MailRead(setId);  // ignored: one claim at a time
  // From here the claim has been sent with its record copies, so edits made now come too late to
  // be part of them.
  ASSERT_TRUE(RunUntil([&] { return holding->HeldReplies() == 1; }, 5));
  // Fish coins earned and catnip spent while the server answers.
  SetInventory(102, 1000);
  SetInventory(103, 0);
  holding->ReleaseHeld();
  ASSERT_TRUE(RunUntil([] { return !Managers::Mail().IsClaiming; }, 5) && Settle());
  // 1000 set during the wait plus 50 from the mail, and below it 0 plus 5. Putting the sent copies
  // in place would bring back the balances from before the wait.
  EXPECT_EQ(Inventory(102), engine::BigNumber(1050));
  EXPECT_EQ(Inventory(103), engine::BigNumber(5));
  // The second MailRead was dropped and not queued: one claim request in all, and the set mail is
  // still there to be claimed below.
  int claims = 0;
  for (const auto& s : sent->sent) claims += s.path.starts_with("mail/reward") ? 1 : 0;
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(InMailbox(setId));

  // A furniture placed while the set claim waits stays placed.
  MailLogic::MailRead(setId);
  ASSERT_TRUE(RunUntil([&] { return holding->HeldReplies() == 1; }, 5));
  auto sofa = Furniture("Sofa_01");
  // If the town has no sofa, a row is added during the wait. The claim then meets a row that
  // wasn't there when its copies were made and has to add to it.
  if (!sofa) {
    sofa = std::make_shared<Json_Client_Furniture>();
    sofa->Index = 1009;
    sofa->CodeName = "Sofa_01";
    sofa->Owned = true;
    Managers::Data().Client_FurnitureList.push_back(sofa);
  }
  sofa->HeldQty = 4;
  sofa->SelectedQty = 2;
  holding->ReleaseHeld();
  ASSERT_TRUE(RunUntil([] { return !Managers::Mail().IsClaiming; }, 5) && Settle());
  ASSERT_NE(Furniture("Sofa_01"), nullptr);
  // 4 held plus 1 from the mail, while the 2 placed stay as set during the wait.
  EXPECT_EQ(Furniture("Sofa_01")->HeldQty, 5);
  EXPECT_EQ(Furniture("Sofa_01")->SelectedQty, 2);
  EXPECT_FALSE(InMailbox(setId));
}

}  // namespace

namespace {

// The whole list is worked out before a request is made, so one bad reward stops the good ones
// beside it as well.
TEST_F(MailClaimRoadTest, ABrokenRewardStopsTheClaimBeforeAnythingIsSent) {
  // The faults are a missing amount, an amount that isn't a number, and unknown ids or names. The
  // first and last begin with a good "Currency/102/50", to show that it isn't granted on its own.
  // The short "Dia/101" is an error here, although rewards::ParseFlat simply drops such a rest.
  const char* cases[] = {"Currency/102/50/Dia/101",        "Currency/102/lots",  "Currency/999/5",
                         "Furniture/No_Such_Furniture/1",  "Furniture/Sofa_01/x", "TokenEvent/Event_None/5",
                         "Celeb/99999/1",                  "Customize/No_Such_Costume/1",
                         "Currency/102/50/Remodeling/No_Such_Deco/1"};
  DataManager& data = Managers::Data();
  int64_t id = 500000;
  for (const char* rewards : cases) {
    Mail mail;
    // Each case has its own id, counting from 500001, because the earlier mails stay in the
    // mailbox and InMailbox must find the right one.
    mail.Id = ++id;
    mail.RewardValue = rewards;
    Managers::Mail().MailList.push_back(mail);
    const std::string inventory = RecordRowsToJson(data.Client_PlayerInventoryList);
    const std::string furniture = RecordRowsToJson(data.Client_FurnitureList);
    const std::size_t from = sent->sent.size();
    MailLogic::MailRead(id);
    // Nothing is expected to happen, so there is no event to wait for. A few frames give a late
    // request the chance to show up.
    RunFrames(3);
    EXPECT_EQ(sent->sent.size(), from) << rewards;
    EXPECT_FALSE(Managers::Mail().IsClaiming) << rewards;
    EXPECT_EQ(RecordRowsToJson(data.Client_PlayerInventoryList), inventory) << rewards;
    EXPECT_EQ(RecordRowsToJson(data.Client_FurnitureList), furniture) << rewards;
    EXPECT_TRUE(InMailbox(id)) << rewards;
  }
}

// Two rewards of one kind, named in two ways: by code name and by index. One costume is already
// owned, the other is new.
TEST_F(MailClaimRoadTest, AnOwnedCostumeKeepsItsNoticesAndANewOneIsFlagged) {
  DataManager& data = Managers::Data();
  // Searches the live list on each call, so after the claim it finds the row then in place, even
  // if the claim swapped the object.
  auto costume = [&data](const std::string& code) -> std::shared_ptr<Json_Client_Customize> {
    for (const auto& r : data.Client_CustomizeList)
      if (r && r->CodeName == code) return r;
    return nullptr;
  };
  // The town may or may not hold this costume; either way the claim starts from an owned row.
  auto owned = costume("Hair_0001");
  if (!owned) {
    owned = std::make_shared<Json_Client_Customize>();
    owned->Index = 1;
    owned->CodeName = "Hair_0001";
    data.Client_CustomizeList.push_back(owned);
  }
  owned->Owned = true;
  // 2 differs from both a cleared notice and the 1 a new costume gets, so either kind of
  // overwriting would be noticed.
  owned->Notice = 2;
  owned->LibraryNotice = 2;
  // Only an existing row needs resetting; if there is none, the claim has to add it.
  if (auto fresh = costume("Hair_0003")) {
    fresh->Owned = false;
    fresh->Notice = 0;
    fresh->LibraryNotice = 0;
  }
  const int64_t id = ServerMail("Customize/Hair_0001/1/Customize/3/1");
  ASSERT_TRUE(Claim(id));
  const auto records = ClaimRecords(id);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].first, "Customize");
  ASSERT_NE(costume("Hair_0001"), nullptr);
  EXPECT_TRUE(costume("Hair_0001")->Owned);
  EXPECT_EQ(costume("Hair_0001")->Notice, 2);
  EXPECT_EQ(costume("Hair_0001")->LibraryNotice, 2);
  ASSERT_NE(costume("Hair_0003"), nullptr) << "by its index";
  EXPECT_TRUE(costume("Hair_0003")->Owned);
  EXPECT_EQ(costume("Hair_0003")->Notice, 1);
  EXPECT_EQ(costume("Hair_0003")->LibraryNotice, 1);
}

}  // namespace
