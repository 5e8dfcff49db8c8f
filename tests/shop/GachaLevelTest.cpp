// The gacha level's popups: one level-up popup per gain showing the level finally reached, the
// diamond reward earned through the server on a normal close only, the review at level 3, the
// reward pictures, the list of every level, and a level-up owed across a quit until its popup closes.
#include "support/RecordFixture.h"

#include <cctype>
#include <memory>
#include <string>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/net/Http.h"
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "server/OxtelService.h"
#include "server/http/HttpManager.h"
#include "shop/gacha/Popup_GachaLevel.h"
#include "state/GameManager.h"
#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_Player.h"

namespace {

using testing_support::RecordTest;

// Runs the real tables, popups and level logic against an in-memory transport, so a test can count
// the claims a popup sends. A gain raises the level, marks it as owed in the player row and queues
// an opening; the test then runs the queue, closes the popup and looks at the requests and the
// mark. Frames have to be run between these steps, since showing, hiding and replies take some.
class GachaLevelTest : public RecordTest {
 protected:
  // The tables are bound before the first load. The transport and the site are set before any
  // popup can send a claim, and the player is reset last so that the load cannot overwrite the
  // starting values.
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    auto t = std::make_unique<engine::net::MemoryTransport>();
    // The raw pointer is taken before the move, because afterwards the unique_ptr is empty and
    // Http holds the transport.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    // A claim gets an empty success, and the player info that can follow it reports 30 diamonds. A
    // test that wants another answer replaces the reply for the same path.
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player_cash":{"cash":30}}})");
    for (const char* name : {"Review", "CheckError"}) StandInPopup::Register(name);
    Popup_GachaLevelUp::Register();
    Popup_GachaLevelInfo::Register();
    player().GachaLevel = 1;
    player().GachaExp = 0;
    player().IsReview = false;
    player().GachaLevelUp_Pending = 0;
  }
  void TearDown() override {
    // The transport is taken out before the base tears down, so no later test sends into this one.
    // From here on mem must not be used.
    engine::net::Http::SetTransport(nullptr);
    RecordTest::TearDown();
  }
  Json_Client_Player& player() { return *data().PlayerData(); }
  template <class P>
  P* Show(const std::string& name) {
    // The popup is shown under its short name while its object is looked up as "Popup_" plus that
    // name. The result is null if there is no such object or it lacks the component P, so callers
    // assert on it.
    Managers::UI().ShowPopup(name);
    RunFrames(3);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_" + name);
    return go ? go->GetComponent<P>() : nullptr;
  }
  // Runs the level-up opening that a gain queued for the next popup close.
  void RunQueuedOpenings() {
    // Each action is moved out and removed before it runs. An action that queues another one
    // therefore does not disturb the one running, and the loop picks the new one up as well.
    auto& queue = Managers::UI().HidePopupEventQueue;
    while (!queue.empty()) {
      auto action = std::move(queue.front());
      queue.pop_front();
      action();
    }
    RunFrames(3);
  }
  static bool Visible(const std::string& name) { return Managers::UI().IsPopupVisible(name); }

  // Borrowed from the transport handed to Http, and valid until TearDown replaces it.
  engine::net::MemoryTransport* mem = nullptr;
};

TEST_F(GachaLevelTest, AGainOverTwoLevelsOpensOnePopupAndItsDiamondsComeOnClose) {
  Managers::Game().GainGachaExp(35);  // 10 to level 2, 25 to level 3
  EXPECT_EQ(player().GachaLevel, 3);
  // Two levels were passed, but one opening is queued. A popup per level would ask the player to
  // close two in a row.
  ASSERT_EQ(Managers::UI().HidePopupEventQueue.size(), 1u);
  RunQueuedOpenings();
  auto* popup = Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>();
  ASSERT_TRUE(Visible("GachaLevelUp"));
  // The popup shows the level finally reached, 3, and the 30 diamonds that belong to it.
  EXPECT_EQ(popup->Data().Level, 3);
  EXPECT_EQ(popup->_levelTMP->text(), "3");
  EXPECT_EQ(popup->_rewardTMP->text(), "30");
  EXPECT_FALSE(popup->_contentTMP->gameObject()->activeSelf());

  // Calling OnHide directly takes the normal close path, the one that claims the reward. A forced
  // close goes another way and claims nothing.
  popup->OnHide();  // the back key
  RunFrames(3);
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, "http://game.test/cash/earn?type=GachaLevelUpReward&sub_id=0");
  // The claim carries the player's row, so the server receives the new level together with the
  // request for its reward.
  EXPECT_NE(calls[0].body.find("Player"), std::string::npos);
  EXPECT_TRUE(Visible("Review")) << "level 3 asks for a review";
}

TEST_F(GachaLevelTest, AForcedCloseEarnsNothingTheNextPopupShowsItsOwnLevelAndTheTopLevelGainsNothing) {
  // From level 6 with no experience, 140 is enough for one level, so the popup is for level 7.
  player().GachaLevel = 6;
  player().GachaExp = 0;
  Managers::Game().GainGachaExp(140);
  EXPECT_EQ(player().GachaLevel, 7);
  RunQueuedOpenings();
  ASSERT_TRUE(Visible("GachaLevelUp"));
  Managers::UI().ForcedHideAllPopup();
  // Waits one frame longer than hiding takes, so a claim or a review sent at the end of the hide
  // would already be visible to the checks below.
  RunFrames(PopupFacility::kHideFrames + 1);
  EXPECT_TRUE(mem->RequestsTo("cash/earn").empty());
  EXPECT_FALSE(Visible("Review"));

  // The next level-up shows its own level, and its close earns only its own reward (none here).
  Managers::Game().GainGachaExp(190);
  EXPECT_EQ(player().GachaLevel, 8);
  RunQueuedOpenings();
  ASSERT_TRUE(Visible("GachaLevelUp"));
  auto* popup = Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>();
  EXPECT_EQ(popup->Data().Level, 8);
  EXPECT_EQ(popup->_levelTMP->text(), "8");
  // Level 8 gives an effect set instead of diamonds, so a normal close has nothing to claim from
  // the server. A request here would mean the reward of level 7 had been carried over.
  EXPECT_EQ(popup->Data().Reward, "Set_Effect_13");
  popup->OnHide();
  RunFrames(3);
  EXPECT_TRUE(mem->RequestsTo("cash/earn").empty());

  // The table has one row per level to be reached, starting with level 2, so the highest level is
  // the number of rows plus one.
  const int32_t top = static_cast<int32_t>(data().Model_GachaLevelList.size()) + 1;
  player().GachaLevel = top;
  player().GachaExp = 5;
  Managers::Game().GainGachaExp(1000);
  EXPECT_EQ(player().GachaLevel, top);
  // At the top the gain is dropped altogether: the experience stays at 5 instead of growing with
  // no level to spend it on.
  EXPECT_EQ(player().GachaExp, 5);
  EXPECT_TRUE(Managers::UI().HidePopupEventQueue.empty());
}

// The owed level the body's player row holds ("" without one).
std::string PendingInBody(const std::string& body) {
  // Looks for the key, then for the next colon, so any quotes between them, escaped or not, do not
  // matter. The digits must follow the colon at once: a colon followed by 3 and a comma gives "3",
  // while a space or a quote there gives an empty text.
  const std::string key = "GachaLevelUp_Pending";
  const auto at = body.find(key);
  if (at == std::string::npos) return "";
  std::size_t from = body.find(':', at);
  if (from == std::string::npos) return "";
  std::string digits;
  // The cast is needed because isdigit is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (std::size_t i = from + 1; i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])); ++i) digits += body[i];
  return digits;
}

TEST_F(GachaLevelTest, ALevelUpIsOwedUntilItsPopupClosesOnACopyAsOnTheLiveRow) {
  struct Case {
    int32_t level, exp, gain, wantLevel, wantPending;
  };
  // A gain of 5 stays below the 10 needed and owes nothing. A gain of 10 just reaches level 2. A
  // gain of 35 passes level 2 and owes 3 alone, so the mark holds the last level and not a list.
  // In the last case 20 held plus 5 gained makes the 25 that level 2 needs.
  for (const Case c : {Case{1, 0, 5, 1, 0}, Case{1, 0, 10, 2, 2}, Case{1, 0, 35, 3, 3}, Case{2, 20, 5, 3, 3}}) {
    Json_Client_Player copy;
    copy.GachaLevel = c.level;
    copy.GachaExp = c.exp;
    // AddGachaExp works on the row it is given and returns whether a level was gained, which has
    // to agree with the mark it leaves.
    EXPECT_EQ(GameManager::AddGachaExp(copy, c.gain), c.wantPending != 0) << c.gain;
    EXPECT_EQ(copy.GachaLevel, c.wantLevel) << c.gain;
    EXPECT_EQ(copy.GachaLevelUp_Pending, c.wantPending) << c.gain;
  }
  EXPECT_EQ(player().GachaLevelUp_Pending, 0) << "a copy leaves the live row alone";
  // A row saved before the field existed owes nothing.
  const auto old = ParseRecordRows<Json_Client_Player>(R"([{"Index":1,"GachaLevel":3,"GachaExp":4}])");
  // The saved text has no mark, so the field keeps its default of 0. Any other default would open
  // a popup at the next start for a level-up long since shown.
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(old.front()->GachaLevelUp_Pending, 0);
}

TEST_F(GachaLevelTest, TheUninterruptedLevelUpShowsOnceAndPaysOnce) {
  Managers::Game().GainGachaExp(35);
  // The mark is set with the gain, before the popup has opened, so a quit between the two does not
  // lose the level-up.
  EXPECT_EQ(player().GachaLevelUp_Pending, 3);
  RunQueuedOpenings();
  auto* popup = Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>();
  ASSERT_TRUE(Visible("GachaLevelUp"));
  popup->OnHide();
  RunFrames(3);
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u);
  // The row sent with the claim already has the mark cleared. If it still held 3, the server would
  // store a level-up as owed that this same request pays.
  EXPECT_EQ(PendingInBody(calls[0].body), "0") << "the claim's row owes nothing more";
  // The live row may clear its mark later than the request goes out, so the test waits for it
  // before acting out the next start.
  ASSERT_TRUE(RunUntil([this] { return player().GachaLevelUp_Pending == 0; }, 5));
  // A later start has nothing to reopen.
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 1);
  // With the mark at 0 this call has to do nothing: no popup, and still a single claim.
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  EXPECT_FALSE(Visible("GachaLevelUp"));
  EXPECT_EQ(mem->RequestsTo("cash/earn").size(), 1u);
}

TEST_F(GachaLevelTest, AStartAfterACutLevelUpReopensItsPopupAndPaysOnce) {
  // The row as the server kept it from a purchase whose reply never came: level 3 reached, owed.
  player().GachaLevel = 3;
  // Sets the state directly instead of gaining experience, so nothing is queued and the popup can
  // come only from ResumePending.
  player().GachaLevelUp_Pending = 3;
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  ASSERT_TRUE(Visible("GachaLevelUp"));
  auto* popup = Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>();
  EXPECT_EQ(popup->_levelTMP->text(), "3");
  EXPECT_EQ(popup->_rewardTMP->text(), "30");
  EXPECT_TRUE(mem->RequestsTo("cash/earn").empty()) << "nothing is paid before the close";
  popup->OnHide();
  RunFrames(3);
  ASSERT_EQ(mem->RequestsTo("cash/earn").size(), 1u);
  // A reopened popup sends the same claim as one that was never interrupted, so the server cannot
  // tell them apart.
  EXPECT_EQ(mem->RequestsTo("cash/earn")[0].url, "http://game.test/cash/earn?type=GachaLevelUpReward&sub_id=0");
  ASSERT_TRUE(RunUntil([this] { return player().GachaLevelUp_Pending == 0; }, 5));
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 1);
  // Acts out one more start after the payment. The cleared mark keeps the popup shut and the
  // number of claims at one.
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  EXPECT_FALSE(Visible("GachaLevelUp"));
  EXPECT_EQ(mem->RequestsTo("cash/earn").size(), 1u);
}

TEST_F(GachaLevelTest, AnOwedLevelUpIsClearedWhenPaidAlreadyPassedOrWithoutDiamonds) {
  // The server has paid this level already: its refusal clears the mark, the popup stays closed after.
  player().GachaLevel = 3;
  player().GachaLevelUp_Pending = 3;
  // This reply replaces the success from SetUp for the same path.
  mem->Reply("cash/earn", 409, R"({"error":"ALREADY_CLAIMED"})");
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  ASSERT_TRUE(Visible("GachaLevelUp"));
  Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>()->OnHide();
  // A refusal as already claimed has to clear the mark just as a success does. Otherwise the popup
  // would come back at each start and be refused each time.
  ASSERT_TRUE(RunUntil([this] { return player().GachaLevelUp_Pending == 0; }, 5));
  Managers::UI().ForcedHideAllPopup();
  RunFrames(PopupFacility::kHideFrames + 1);

  // A mark a later level has passed opens nothing.
  player().GachaLevel = 5;
  // The mark names level 3 while the player stands at 5. The two differ, so the mark is dropped
  // without a popup or a claim.
  player().GachaLevelUp_Pending = 3;
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  EXPECT_FALSE(Visible("GachaLevelUp"));
  EXPECT_EQ(player().GachaLevelUp_Pending, 0);

  // A level without diamonds is taken by the close itself, with no call.
  const std::size_t calls = mem->RequestsTo("cash/earn").size();
  player().GachaLevel = 8;
  player().GachaLevelUp_Pending = 8;
  Popup_GachaLevelUp::ResumePending();
  RunFrames(PopupFacility::kShowFrames + 1);
  ASSERT_TRUE(Visible("GachaLevelUp"));
  Managers::UI().Popups().Instance("Popup_GachaLevelUp")->GetComponent<Popup_GachaLevelUp>()->OnHide();
  RunFrames(3);
  // Without a reply to wait for, the mark is already gone a few frames after the close.
  EXPECT_EQ(player().GachaLevelUp_Pending, 0);
  EXPECT_EQ(mem->RequestsTo("cash/earn").size(), calls);
}

TEST_F(GachaLevelTest, PortraitRewardsChangeAtLevelTenAndTheListShowsEveryLevel) {
  struct Case {
    int32_t level;
    const char* icon;
  };
  // Levels 9 and 10 share one reward code, so the picture cannot come from the code alone. The two
  // cases sit on either side of the level at which the portrait changes.
  for (const Case c : {Case{9, "ProfileImage_Salesman_002"}, Case{10, "ProfileImage_Salesman_004"}}) {
    player().GachaLevel = c.level;
    auto* popup = Show<Popup_GachaLevelUp>("GachaLevelUp");
    ASSERT_NE(popup, nullptr);
    popup->Init();
    EXPECT_EQ(popup->Data().Reward, "GachaLevel_Reward03");
    EXPECT_EQ(popup->IconName(), c.icon) << c.level;
    // Closes the popup before the next case, so that the second level is shown by a fresh opening.
    popup->ForcedHide();
    RunFrames(3);
  }

  auto* list = Show<Popup_GachaLevelInfo>("GachaLevelInfo");
  ASSERT_NE(list, nullptr);
  const auto& boxes = list->Boxes();
  // One line per table row. The first row is for reaching level 2, so a line's level is its
  // position plus two.
  ASSERT_EQ(boxes.size(), data().Model_GachaLevelList.size());
  EXPECT_EQ(boxes[0]->_levelTMP->text(), "Lv 2");
  // "Replace" is the placeholder in the reward text, and finding it would mean that the amount was
  // not filled in.
  EXPECT_EQ(boxes[0]->_rewardTMP->text().find("Replace"), std::string::npos);
  // The second line is level 3, whose 30 diamonds are written after an inline sprite tag.
  EXPECT_EQ(boxes[1]->_rewardTMP->text(), "<sprite=1>30");
  // One line under another from the list's top, none over another, the first inside the view.
  const engine::Rect view = engine::ui::ScreenRectOf(*list->_scroll->gameObject());
  const engine::Rect first = engine::ui::ScreenRectOf(*boxes[0]->gameObject());
  // Screen y grows upwards, so y plus height is the top edge. The first line's top may lie at most
  // one line height from the top of the view.
  EXPECT_NEAR(first.y + first.height, view.y + view.height, Popup_GachaLevelInfo::kLineHeight);
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    const engine::Rect above = engine::ui::ScreenRectOf(*boxes[i - 1]->gameObject());
    const engine::Rect below = engine::ui::ScreenRectOf(*boxes[i]->gameObject());
    // The top of each line may touch the bottom of the line above it but not pass it, so
    // overlapping lines fail.
    EXPECT_LE(below.y + below.height, above.y) << "line " << i + 1;
  }
}

}  // namespace
