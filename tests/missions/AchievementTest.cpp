// The achievement tab of the library in the town, against the local server: stamps by threshold,
// the claim with its stamping (touches blocked), the diamonds granted with the achievement records
// as they will be, rows sorted by state, the counts read from the player state, the local payment
// of other money kinds, the costume of a last stamp, and the librarian's bubble.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/rewards/RewardData.h"
#include "account/library/Popup_Library.h"
#include "account/library/Speech_Library.h"
#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/CustomizeDataHandler.h"
#include "engine/scene/FindInScenes.h"
#include "engine/text/Split.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/achievements/AchievementPanel.h"
#include "missions/achievements/Box_Achievement.h"
#include "missions/achievements/MissionStamp.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/RecordingTransport.h"
#include "support/ShippedTexts.h"
#include "support/SignedInServerFixture.h"

namespace {

// Builds one achievement table row. `counts` holds the step targets split by slashes, so
// "10/50/100" is three steps. Currency 1 is paid through the server's cash/earn call, while 2 is
// paid on the device.
Json_Model_Achievement Row(int index, std::string name, std::string counts, int currency = 1, int quantity = 10,
                           std::string reward = "") {
  Json_Model_Achievement row;
  row.Index = index;
  row.AchieveName = std::move(name);
  row.SuccessCount = std::move(counts);
  row.Currency = currency;
  row.Quantity = quantity;
  row.Reward = std::move(reward);
  return row;
}

// Builds the player's record for a row, matched to it by index. `complete` holds one "true/" or
// "false/" for each step, trailing slash included. The default fits three steps, so a row with two
// must pass its own flags.
std::shared_ptr<Json_Client_Achievement> Record(int index, int count, std::string complete = "false/false/false/",
                                                int state = 0) {
  auto r = std::make_shared<Json_Client_Achievement>();
  r->Index = index;
  r->CurrentCount = count;
  r->Complete = std::move(complete);
  r->State = state;
  return r;
}

class AchievementTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the town would be loaded with no signed-in server.
    if (HasFatalFailure()) return;
    LoadTownWithBalance();
    StandInPopup::Register("MailReward");
    ASSERT_TRUE(testing_support::LoadEnglishTexts());
    Managers::Resource().Load();
    RunFor(2);
    Managers::Tutorial().IsTutorial = false;
  }
  std::unique_ptr<engine::net::HttpTransport> WrapTransport(std::unique_ptr<engine::net::HttpTransport> curl) override {
    auto transport = std::make_unique<testing_support::RecordingTransport>(std::move(curl));
    // The raw pointer is taken before ownership passes to the caller. It stays usable only while
    // the caller keeps the transport alive.
    recorder = transport.get();
    return transport;
  }
  // The achievements shown, and their records as the game has uploaded them (the server pays a step
  // its stored records show reached, by the project's own table).
  void Use(std::vector<Json_Model_Achievement> rows, RecordList<Json_Client_Achievement> records) {
    Managers::Data().Model_AchievementList = std::move(rows);
    Managers::Data().Client_AchievementList = std::move(records);
    // The upload comes last, once the records are in place. Whatever a test changes after Use is
    // therefore known to the device but not yet to the server.
    UploadRecords();
  }
  // Returns null when the popup has no instance. The frames run after ShowPopup outlast the show
  // animation, and the two after the category is chosen let the tab draw its rows before a test
  // reads them.
  AchievementPanel* OpenTab() {
    // The town's own start-up (its timed touch blocks included) is over first.
    RunFor(3);
    Managers::UI().ShowPopup("Library");
    RunFrames(PopupFacility::kShowFrames + 2);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_Library");
    if (!go) return nullptr;
    auto* library = go->GetComponent<Popup_Library>();
    library->OnSelectCategory("Achievement");
    RunFrames(2);
    return library->_achievementPanel;
  }
  void CloseLibrary() {
    Managers::UI().ForcedHideAllPopup();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  // Finds a row by its achievement name, skipping handles whose object is gone. Hidden rows are
  // found too, so a caller who cares must check activeSelf. Null means no row has that name.
  static Box_Achievement* Box(AchievementPanel* panel, const std::string& name) {
    for (auto& h : panel->_boxList)
      if (Box_Achievement* b = h.Get(); b && b->ModelData().AchieveName == name) return b;
    return nullptr;
  }
  // Lists the stamps in step order, so element 0 is step 1.
  static std::vector<StampStatus> Statuses(Box_Achievement* box) {
    std::vector<StampStatus> out;
    for (auto& h : box->_stampList) out.push_back(h->Status());
    return out;
  }
  StandInPopup* Rewards() { return StandInPopup::Find("MailReward"); }

  testing_support::RecordingTransport* recorder = nullptr;
};

using S = StampStatus;

TEST_F(AchievementTest, AClaimStampsWithTouchesBlockedAndTheGrantRecordsTheStep) {
  // A count of 120 is past all three targets, yet only the first stamp is offered: a step opens
  // once the one before it is claimed.
  Use({Row(1, "SellFood", "10/50/100")}, {Record(1, 120)});
  AchievementPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  Box_Achievement* box = Box(panel, "SellFood");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Statuses(box), (std::vector<S>{S::StampAvailable, S::InProgress, S::InProgress}));
  // The bar caps the count at the target of the first open step, so 120 against 10 reads 10/10.
  EXPECT_EQ(box->_fillTMP->text(), "10/10");
  EXPECT_EQ(box->ClientData()->State, 1);

  box->_stampList[0]->OnGainReward();
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // One second falls just short of the stamping's end, so touches are still blocked and nothing
  // has been sent. The request must then arrive within the next 0.2 s.
  RunFor(1.0);
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "the stamping lasts about 1.1 s";
  EXPECT_TRUE(recorder->To("cash/earn").empty());
  ASSERT_TRUE(RunUntil([&] { return !recorder->To("cash/earn").empty(); }, 0.2));
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  const auto sent = recorder->To("cash/earn");
  ASSERT_EQ(sent.size(), 1u);
  // The reason sent is not the achievement's own name: SellFood goes out as Achieve_Sell_Food.
  // sub_id counts steps from 1, while _stampList counts from 0.
  EXPECT_NE(sent[0].url.find("type=Achieve_Sell_Food&sub_id=1"), std::string::npos) << sent[0].url;
  // The body already carries the flag of the step being claimed, so the stored record and the
  // payment arrive in the same request.
  EXPECT_NE(sent[0].body.find("true/false/false/"), std::string::npos) << sent[0].body;

  ASSERT_TRUE(RunUntil([&] { return box->ClientData()->Complete == "true/false/false/"; }, 5));
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 10);
  ASSERT_TRUE(RunUntil([&] { return Rewards() && !Rewards()->initCalls.empty(); }, 2));
  EXPECT_EQ(std::get<0>(Rewards()->InitArgs<std::vector<RewardData>>(0)),
            (std::vector<RewardData>{{"Dia", "101", "10"}}));
  // With step 1 claimed the bar moves on to step 2, and 120 is capped at 50.
  EXPECT_EQ(box->_fillTMP->text(), "50/50");
  EXPECT_EQ(Statuses(box), (std::vector<S>{S::Completed, S::StampAvailable, S::InProgress}));
  // State is 1 while a reached step waits to be claimed, 2 when every step is claimed and 0
  // otherwise. Step 2 is already reached here, so it stays 1.
  EXPECT_EQ(box->ClientData()->State, 1);

  // The two other steps; then every flag is "true" and the row is done.
  for (const auto& [step, flags] : {std::pair{2, "true/true/false/"}, std::pair{3, "true/true/true/"}}) {
    // The reward popup of the previous claim is closed and its hide animation run out before the
    // next stamp is pressed.
    Rewards()->Close();
    RunFrames(PopupFacility::kHideFrames + 2);
    box->_stampList[step - 1]->OnGainReward();
    // Covers the stamping of about 1.1 s. The wait that follows is for the server's answer, after
    // which the flags change.
    RunFor(1.2);
    ASSERT_TRUE(RunUntil([&] { return box->ClientData()->Complete == flags; }, 5)) << step;
  }
  EXPECT_EQ(box->ClientData()->Complete, "true/true/true/");
  EXPECT_EQ(box->ClientData()->State, 2);
  // No open step is left, so the bar rests on the last target.
  EXPECT_EQ(box->_fillTMP->text(), "100/100");
  EXPECT_EQ(box->_fill->color, box->_completedColor);
  EXPECT_NE(recorder->To("cash/earn")[2].url.find("sub_id=3"), std::string::npos);
}

// A step reached after the last upload is claimed at once: the claim carries the records the step
// is counted from (its own row; the player row for the main areas) and the server pays it by the
// project's table, the furniture kinds owned under their own reason.
TEST_F(AchievementTest, AStepReachedSinceTheLastUploadIsPaidAtOnce) {
  DataManager& data = Managers::Data();
  // Set before Use, so the uploaded player row shows no step of Expansion reached.
  data.PlayerData()->MainExpansionCount = 1;
  Use({Row(4, "Owned_Furniture", "10/20/30", 1, 20), Row(11, "Expansion", "1/3/5", 1, 20)}, {Record(4, 0), Record(11, 0)});
  // Since the upload: ten furniture kinds owned, a second main area.
  data.Client_AchievementList.at(0)->CurrentCount = 10;
  // Expansion counts one less than MainExpansionCount, so 2 gives 1 and just meets the first
  // target of "1/3/5".
  data.PlayerData()->MainExpansionCount = 2;
  AchievementPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  int64_t paid = 0;
  // Each achievement is paired with the reason its claim must send. Expansion goes out as
  // Achieve_Expansion_Main, so the reason can't be built from the name alone.
  for (const auto& [name, reason] : {std::pair{"Owned_Furniture", "Achieve_Owned_Furniture"},
                                     std::pair{"Expansion", "Achieve_Expansion_Main"}}) {
    SCOPED_TRACE(name);
    Box_Achievement* box = Box(panel, name);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(Statuses(box).at(0), S::StampAvailable);
    box->_stampList[0]->OnGainReward();
    ASSERT_TRUE(RunUntil([&] { return box->ClientData()->Complete == "true/false/false/"; }, 5));
    // The balance carries over between the two claims: 20 more after the first, 40 after the
    // second.
    paid += 20;
    EXPECT_EQ(Ledger().Balance(account), kStartBalance + paid);
    EXPECT_NE(recorder->To("cash/earn").back().url.find(std::string("type=") + reason + "&sub_id=1"), std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return Rewards() && !Rewards()->initCalls.empty(); }, 2));
    Rewards()->Close();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(AchievementTest, ClaimableRowsComeFirstInReverseTableOrderAndDoneRowsLast) {
  // SellFood (20 of 10) and Watch_AD (5 of 3) are claimable, Visit_Celeb (0 of 5) is in progress
  // and Catching_Fairy has every flag true. Resident_Talk gets no record. The claimable pair is
  // therefore shown as Watch_AD, then SellFood.
  Use({Row(1, "SellFood", "10/50/100"), Row(2, "Watch_AD", "3/30/300"), Row(3, "Catching_Fairy", "1/2/3"),
       Row(4, "Visit_Celeb", "5/50/500"), Row(5, "Resident_Talk", "5/50/500")},
      {Record(1, 20), Record(2, 5), Record(3, 9, "true/true/true/"), Record(4, 0)});
  AchievementPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  std::vector<std::string> shown;
  // The order of the children under _content is the order on screen. Inactive rows are left out of
  // the comparison.
  for (std::size_t i = 0; i < panel->_content->childCount(); ++i) {
    engine::GameObject* row = panel->_content->child(i);
    if (row->activeSelf()) shown.push_back(row->name());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Box_Achievement_Watch_AD", "Box_Achievement_SellFood",
                                             "Box_Achievement_Visit_Celeb", "Box_Achievement_Catching_Fairy"}));
  // The row without a player record is built but hidden.
  ASSERT_NE(Box(panel, "Resident_Talk"), nullptr);
  EXPECT_FALSE(Box(panel, "Resident_Talk")->gameObject()->activeSelf());
}

TEST_F(AchievementTest, ComputedKindsCountFromThePlayerState) {
  DataManager& data = Managers::Data();
  // Nine owned skins, two stations not yet open.
  for (std::size_t i = 0; i < data.Client_CookwareSkinList.size(); ++i) data.Client_CookwareSkinList[i]->State = i < 9 ? 1 : 0;
  // The first two stations are not found, and the expected skin count is nine less those two, 7.
  for (std::size_t i = 0; i < data.Client_CookwareList.size(); ++i) data.Client_CookwareList[i]->IsFound = i >= 2;
  data.PlayerData()->MainExpansionCount = 4;
  // Every resident is first set to level 1 so that loaded levels can't add to the count. Then 10
  // and 9 mark the edge: only the resident at 10 counts as being at the top level.
  for (const auto& r : data.Client_ResidentList) r->Level = 1;
  data.Client_ResidentList.at(0)->Level = 10;
  data.Client_ResidentList.at(1)->Level = 9;
  struct Case {
    const char* name;
    int expected;
  };
  // Only SellFood takes its count from the record. Every record holds 42, so a computed kind that
  // wrongly read its record would show 42 too.
  const Case cases[] = {{"Cookware_Skin", 7}, {"Expansion", 3}, {"Resident_MaxLevel", 1}, {"SellFood", 42}};
  std::vector<Json_Model_Achievement> rows;
  RecordList<Json_Client_Achievement> records;
  int index = 1;
  for (const Case& c : cases) {
    // The targets lie above every expected count, so no row becomes claimable.
    rows.push_back(Row(index, c.name, "100/200/300"));
    records.push_back(Record(index, 42));
    ++index;
  }
  Use(rows, records);
  AchievementPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    Box_Achievement* box = Box(panel, c.name);
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->CheckCounting(c.name), c.expected) << c.name;
  }
  EXPECT_EQ(Box_Achievement::GetType("Cookware_Skin"), "Achieve_Owned_CookwareSkin");
  EXPECT_EQ(Box_Achievement::GetType("No_Such_Key"), "");
}

TEST_F(AchievementTest, AnotherMoneyKindIsPaidOnTheDeviceAndRecordedSoItPaysOnce) {
  Use({Row(1, "Catching_Enemy", "10/50/200", 2, 30)}, {Record(1, 12)});
  AchievementPanel* panel = OpenTab();
  Box_Achievement* box = Box(panel, "Catching_Enemy");
  ASSERT_NE(box, nullptr);
  const double before = Managers::Game().FishCoin();
  box->_stampList[0]->OnGainReward();
  // The payment needs no answer from the server, so running past the stamping is enough.
  RunFor(1.3);
  EXPECT_EQ(Managers::Game().FishCoin() - before, 30);
  EXPECT_TRUE(recorder->To("cash/earn").empty());
  EXPECT_EQ(box->ClientData()->Complete, "true/false/false/");
  // The next target is 50 and the count is 12, so nothing more waits to be claimed.
  EXPECT_EQ(box->ClientData()->State, 0);
  // Drawn again, the claimed stamp is sealed and takes no second claim.
  CloseLibrary();
  panel = OpenTab();
  box = Box(panel, "Catching_Enemy");
  EXPECT_EQ(Statuses(box), (std::vector<S>{S::Completed, S::InProgress, S::InProgress}));
  box->_stampList[0]->OnGainReward();
  RunFor(1.3);
  // Still measured from the amount before the first claim, so a second payment would show as 60.
  EXPECT_EQ(Managers::Game().FishCoin() - before, 30);
}

TEST_F(AchievementTest, TheLastStampsCostumeIsGrantedAndListedBeforeTheDiamonds) {
  // The server counts the costumes its stored records hold owned against the project's table: the
  // second step of ten.
  int owned = 0;
  for (const auto& costume : Managers::Data().Client_CustomizeList)
    if (costume && owned < 10 && costume->CodeName != "Hat_0004") {
      costume->Owned = true;
      ++owned;
    }
  // The row writes the costume as Hat-0004, and the icon keeps the dash, while the granted costume
  // and its reward entry use Hat_0004. Step 1 is already claimed and the count of 5 passes the
  // target of 2, so the last stamp is open.
  Use({Row(1, "Owned_Custom", "1/2", 1, 15, "Hat-0004")}, {Record(1, 5, "true/false/")});
  AchievementPanel* panel = OpenTab();
  Box_Achievement* box = Box(panel, "Owned_Custom");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->_stampList.size(), 2u);
  // The costume belongs to the last stamp alone; the one before it pays only money.
  EXPECT_FALSE(box->_stampList[0]->IsNonCurrencyStampReward());
  EXPECT_TRUE(box->_stampList[1]->IsNonCurrencyStampReward());
  EXPECT_EQ(box->_stampList[1]->_rewardIcon->sprite, "Icon_Hat-0004");
  box->_stampList[1]->OnGainReward();
  RunFor(1.2);
  ASSERT_TRUE(RunUntil([&] { return Rewards() && !Rewards()->initCalls.empty(); }, 5));
  EXPECT_EQ(std::get<0>(Rewards()->InitArgs<std::vector<RewardData>>(0)),
            (std::vector<RewardData>{{"Customize", "Hat_0004", "1"}, {"Dia", "101", "15"}}));
  const auto costume = DataFinder::Customize().FindClientCustomizeBy("Hat_0004", false);
  ASSERT_NE(costume, nullptr);
  EXPECT_TRUE(costume->Owned);
  EXPECT_EQ(box->ClientData()->State, 2);
}

TEST_F(AchievementTest, TheBubbleMarksAReachedStepFromAReportAndShows) {
  // SellFood stands one short of its first target. Watch_AD has its targets in falling order on
  // purpose, so that 20 passes the second but not the first.
  Use({Row(1, "SellFood", "10/50/100"), Row(2, "Watch_AD", "50/10")},
      {Record(1, 9), Record(2, 20, "false/false/")});
  auto* speech = engine::FindInLoadedScenes<Speech_Library>();
  ASSERT_NE(speech, nullptr);
  engine::GameObject* bubble = speech->_speech.Get();
  ASSERT_NE(bubble, nullptr);
  speech->CheckCondition();
  EXPECT_FALSE(bubble->activeSelf());
  // Only the first open step is compared: 20 is below 50, so the reached second step is not seen.
  Managers::Mission().eMissionProgressReported.Invoke("Watch_AD", 0);
  EXPECT_EQ(Managers::Data().Client_AchievementList[1]->State, 0);
  // A key that is no achievement only rechecks the bubble.
  Managers::Mission().eMissionProgressReported.Invoke("No_Such_Key", 3);
  EXPECT_FALSE(bubble->activeSelf());
  // Unlike the bare event above, this call also counts: 9 + 1 = 10 meets the first target, so the
  // state turns 1 and the bubble shows without a direct CheckCondition.
  Managers::Mission().ReceiveReport("SellFood", 1);
  EXPECT_EQ(Managers::Data().Client_AchievementList[0]->CurrentCount, 10);
  EXPECT_EQ(Managers::Data().Client_AchievementList[0]->State, 1);
  EXPECT_TRUE(bubble->activeSelf());
}

TEST_F(AchievementTest, StepTargetsAreDecimalsAndOneThatCannotBeReadIsNeverReached) {
  struct Case {
    const char* name;
    const char* targets;
    // The last case uses the largest 32-bit int as its count and a target beyond that range, so a
    // target held as an int could not pass.
    int count;
    int stateAfterReport;  // what the librarian's bubble makes of the report
    std::size_t step;      // the stamp that shows the case
    S status;
    // The stamp shortens its target, 10.5 to "10" and 3000000000 to "3c", while the bar writes it
    // in full. An unreadable target appears as its raw text in both.
    const char* label;
    const char* bar;
  };
  const Case cases[] = {
      {"SellFood", "10.5", 10, 0, 0, S::InProgress, "10", "10/10.5"},
      {"Watch_AD", "10.5", 11, 1, 0, S::StampAvailable, "10", "10.5/10.5"},
      {"Delivery", "10", 10, 1, 0, S::StampAvailable, "10", "10/10"},
      {"Get_Chur", "/20", 25, 1, 1, S::StampAvailable, "20", "20/20"},  // an empty target is skipped
      {"Use_Coin", "abc", 50, 0, 0, S::InProgress, "abc", "50/abc"},
      // Claims go in step order, so a reached step after an unreadable one is not offered either.
      {"Use_Chur", "abc/10", 50, 0, 1, S::InProgress, "10", "50/abc"},
      {"Catching_Fairy", "3000000000", 2147483647, 0, 0, S::InProgress, "3c", "2147483647/3000000000"},
  };
  std::vector<Json_Model_Achievement> rows;
  RecordList<Json_Client_Achievement> records;
  int index = 1;
  for (const Case& c : cases) {
    rows.push_back(Row(index, c.name, c.targets));
    std::string flags;
    // Adds one flag for each piece of the target text, so the record's flags match the number of
    // steps in that case.
    for (std::size_t n = engine::text::Split(c.targets, '/').size(); n > 0; --n) flags += "false/";
    records.push_back(Record(index, c.count, flags));
    ++index;
  }
  Use(rows, records);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The reports run before the tab is opened, so the state checked here comes from the bubble's
    // listener and not from drawing the rows.
    Managers::Mission().eMissionProgressReported.Invoke(cases[i].name, 0);
    EXPECT_EQ(Managers::Data().Client_AchievementList[i]->State, cases[i].stateAfterReport) << cases[i].name;
  }

  AchievementPanel* panel = OpenTab();
  ASSERT_NE(panel, nullptr);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    Box_Achievement* box = Box(panel, c.name);
    ASSERT_NE(box, nullptr) << c.name;
    MissionStamp* stamp = box->Stamp(c.step);
    ASSERT_NE(stamp, nullptr) << c.name;
    EXPECT_EQ(stamp->Status(), c.status) << c.name;
    EXPECT_EQ(stamp->_successCountTMP->text(), c.label) << c.name;
    EXPECT_EQ(box->_fillTMP->text(), c.bar) << c.name;
    EXPECT_EQ(box->ClientData()->State, c.status == S::StampAvailable ? 1 : 0) << c.name;
    // The completed colour also marks a reached step that is still unclaimed, not just a finished
    // row.
    EXPECT_EQ(box->_fill->color, c.status == S::StampAvailable ? box->_completedColor : box->_proceedingColor) << c.name;
  }
  EXPECT_FLOAT_EQ(Box(panel, "SellFood")->_fill->fillAmount, 10.0f / 10.5f);
  // An unreadable target leaves the bar empty although the count is 50.
  EXPECT_FLOAT_EQ(Box(panel, "Use_Coin")->_fill->fillAmount, 0.0f);

  // Without the big-number form a stamp writes plain digits: whole targets as integers.
  engine::GameObject* shelf = engine::GameObject::Create("Shelf");
  const std::pair<std::optional<double>, const char*> plain[] = {
      {10.5, "10.5"}, {10.0, "10"}, {3000000000.0, "3000000000"}, {std::nullopt, ""}};
  for (const auto& [target, label] : plain) {
    MissionStamp* stamp = MissionStamp::Make(shelf, 1);
    stamp->Init(11, target, false, true, false);
    EXPECT_EQ(stamp->_successCountTMP->text(), label);
    // The count is 11, so 10.5 and 10 are reached and 3000000000 is not. The optional is tested
    // before it is read, and a stamp with no target stays in progress.
    EXPECT_EQ(stamp->Status(), target && *target <= 11 ? S::StampAvailable : S::InProgress) << label;
  }
}

}  // namespace
