// The item log and the possible merges: the stages popup of a line with its found, unfound and
// claimable boxes, the one-time 5-diamond claim through the server, and the items the energy
// button can create at the board's level.
#include "merge/MergeBoardFixture.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/rewards/RewardData.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/MergeDataHandler.h"
#include "engine/net/MemoryTransport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "merge/popups/Box_MergeStages.h"
#include "merge/popups/Box_PossibleMerges.h"
#include "merge/popups/Popup_MergeStages.h"
#include "merge/popups/Popup_PossibleMerges.h"
#include "server/OxtelService.h"
#include "server/PlayerLogic.h"
#include "server/http/HttpManager.h"

namespace {

using engine::net::MemoryTransport;

class MergeItemLogTest : public testing_support::MergeBoardTest {
 protected:
  void SetUp() override {
    MergeBoardTest::SetUp();
    // Static player state outlives a single test in the same process, so each test starts by
    // clearing it.
    PlayerLogic::ResetStatics();
    auto t = std::make_unique<MemoryTransport>();
    // The raw pointer has to be taken before the move, because afterwards Http owns the transport
    // and t is empty.
    mem = t.get();
    engine::net::Http::SetTransport(std::move(t));
    HttpManager::SetSite(HttpManager::Type::Main, "http://game.test/");
    StandInPopup::Register("MailReward");
    StandInPopup::Register("CheckError");
    Managers::Resource().Load();  // the merge-item pictures
    RunFor(1);
  }
  void TearDown() override {
    // Ends the transport's ownership before the base fixture is torn down, and mem must not be
    // used from here on.
    engine::net::Http::SetTransport(nullptr);
    MergeBoardTest::TearDown();
  }

  // Popup instances carry the prefix "Popup_", while ShowPopup, HidePopup and the other helpers
  // here take the bare name.
  static engine::GameObject* Instance(const std::string& name) { return Managers::UI().Popups().Instance("Popup_" + name); }
  template <class P>
  P* WaitShown(const std::string& name) {
    // Waits for the Shown state and not just for the instance, so the opening is complete before
    // boxes are read. On a timeout the failure is recorded and the result may be null, which is
    // why many callers assert on it.
    EXPECT_TRUE(RunUntil([&] { return Managers::UI().Popups().StateOf(Instance(name)) == PopupFacility::State::Shown; }, 2))
        << name;
    return Instance(name) ? Instance(name)->template GetComponent<P>() : nullptr;
  }
  Popup_MergeStages* OpenStages(MergeItemCategory category) {
    // The callback hands the category to the new instance, since the popup has to know its line
    // before it can build the boxes.
    Managers::UI().ShowPopup("MergeStages", [category] { SendPopupInit(Instance("MergeStages"), category); });
    return WaitShown<Popup_MergeStages>("MergeStages");
  }
  Popup_PossibleMerges* OpenPossibleMerges() {
    Managers::UI().ShowPopup("PossibleMerges");
    return WaitShown<Popup_PossibleMerges>("PossibleMerges");
  }
  void Close(const std::string& name) {
    Managers::UI().HidePopup(name);
    EXPECT_TRUE(RunUntil([&] { return Managers::UI().Popups().StateOf(Instance(name)) == PopupFacility::State::Hidden; }, 2))
        << name;
  }
  // Returns null when the item has no row, which differs from a row with IsFound false: rows are
  // created only on demand.
  static std::shared_ptr<Json_Client_MergeItemLog> LogRow(std::string_view name) {
    for (const auto& row : Managers::Data().Client_MergeItemLog)
      if (row->ItemName == name) return row;
    return nullptr;
  }
  static std::vector<RewardData> ShownRewards(std::size_t i = 0) {
    StandInPopup* popup = StandInPopup::Find("MailReward");
    if (!popup || popup->initCalls.size() <= i) return {};
    return std::get<0>(popup->InitArgs<std::vector<RewardData>>(i));
  }
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
  void ReplyEarned() {
    // The earn reply is empty and the player reply says 9, so the five diamonds shown later cannot
    // have come from either of them.
    mem->Reply("cash/earn", 200, R"({"response":{}})");
    mem->Reply("player/info", 200, R"({"response":{"player":{"id":"1","character_code":"X"},"player_cash":{"cash":9}}})");
  }

  // Not owned: it points into the transport held by Http and is valid from SetUp until TearDown
  // removes that transport.
  MemoryTransport* mem = nullptr;
};

TEST_F(MergeItemLogTest, TheFirstGreen04MarksTheLogAndItsBoxPaysFiveDiamondsOnce) {
  SetNormalRows({{20, "Green_03"}, {21, "Green_03"}});
  Open();
  ASSERT_EQ(LogRow("Green_04"), nullptr) << "no row before the item was ever asked for";
  // Scripts the next random draw, since a bonus item would make the merge put more than Green_04
  // on the board.
  engine::Random::Script({1.0f});  // no bonus item
  Drag(20, 21);
  ASSERT_NE(LogRow("Green_04"), nullptr);
  EXPECT_TRUE(LogRow("Green_04")->IsFound);
  EXPECT_FALSE(LogRow("Green_04")->IsRewarded);

  Popup_MergeStages* popup = OpenStages(MergeItemCategory::Green);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Boxes().size(), 10u);
  struct Look {
    int level;
    bool found, claimable, tail;
  };
  // Level 3 is found because Green_03 was placed on the board, and level 4 because the merge made
  // it. Levels 1 and 2 were never held, so level 1 stays unfound although higher ones are known.
  // Only level 10 lacks the tail.
  const std::vector<Look> looks = {
      {1, false, false, true}, {3, true, true, true}, {4, true, true, true}, {5, false, false, true}, {10, false, false, false}};
  for (const Look& l : looks) {
    SCOPED_TRACE(l.level);
    // Levels count from 1 and boxes from 0, so level 4 is Boxes()[3].
    const Box_MergeStages* box = popup->Boxes()[static_cast<std::size_t>(l.level - 1)];
    EXPECT_EQ(box->ItemLevel(), l.level);
    EXPECT_EQ(box->_levelTMP->text(), std::to_string(l.level));
    EXPECT_EQ(Shown(box->_questionMark), !l.found);
    EXPECT_EQ(Shown(box->_mergeItemIcon->gameObject()), l.found);
    EXPECT_EQ(box->_panel->sprite, box->_panelSprites[l.found ? 0 : 1]);
    EXPECT_EQ(Shown(box->_tail->gameObject()), l.tail);
    EXPECT_EQ(Shown(box->_diamondIcon), l.claimable);
    EXPECT_EQ(box->_button->interactable, l.claimable);
    // A claimable box has its panel and icon tinted to half brightness behind the diamond. Unfound
    // and already rewarded boxes keep full colour.
    EXPECT_FLOAT_EQ(box->_panel->color.r, l.claimable ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(box->_mergeItemIcon->color.g, l.claimable ? 0.5f : 1.0f);
  }
  Box_MergeStages* box = popup->Boxes()[3];
  EXPECT_EQ(box->_mergeItemIcon->sprite, "Green_04");

  // A tap asks the server once, with the log copy that has the item rewarded; a second tap while
  // the request runs sends nothing.
  ReplyEarned();
  box->OnGainReward();
  box->OnGainReward();
  const auto calls = mem->RequestsTo("cash/earn");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, "http://game.test/cash/earn?type=MergeItem_Diamond&sub_id=0");
  EXPECT_NE(calls[0].body.find(R"("key":"MergeItemLog")"), std::string::npos) << calls[0].body;
  // The quotes are escaped because the log travels as a JSON text inside the JSON body.
  EXPECT_NE(calls[0].body.find(R"(\"ItemName\":\"Green_04\",\"IsFound\":true,\"IsRewarded\":true)"), std::string::npos)
      << calls[0].body;
  EXPECT_NE(calls[0].body.find(R"(\"ItemName\":\"Green_03\",\"IsFound\":true,\"IsRewarded\":false)"), std::string::npos)
      << "only the tapped item is rewarded in the copy";
  // The reward is marked only in the copy that was sent. Marking the live row now would lose the
  // diamonds if the server refused.
  EXPECT_FALSE(LogRow("Green_04")->IsRewarded) << "the live row waits for the server";
  EXPECT_TRUE(ShownRewards().empty());

  // Emptied so that an entry found further down can only come from saving the paid claim, not from
  // the earlier merge.
  OxtelService::DumpLists.clear();
  RunFrames(3);
  EXPECT_TRUE(LogRow("Green_04")->IsRewarded);
  EXPECT_FALSE(LogRow("Green_03")->IsRewarded);
  EXPECT_EQ(OxtelService::DumpLists.count("MergeItemLog"), 1u) << "saved on the device";
  EXPECT_EQ(ShownRewards(), (std::vector<RewardData>{{"Dia", "101", "5"}}));
  EXPECT_FALSE(Shown(box->_diamondIcon));
  EXPECT_FALSE(box->_button->interactable);
  EXPECT_FLOAT_EQ(box->_panel->color.r, 1.0f);

  box->OnGainReward();
  RunFrames(3);
  // The count is still 1 after a third tap, because a rewarded row is no longer claimable.
  EXPECT_EQ(mem->CountTo("cash/earn"), 1) << "paid once";
}

TEST_F(MergeItemLogTest, ARefusedClaimLeavesTheBoxClaimable) {
  SetNormalRows({{20, "Red_05"}});
  Open();
  Box_MergeStages* box = OpenStages(MergeItemCategory::Red)->Boxes()[4];
  ASSERT_TRUE(box->IsClaimable());
  // The error status makes the claim fail as a whole: no reward is shown and the row stays
  // unrewarded.
  mem->Reply("cash/earn", 422, R"({"message":"REFUSED"})");
  box->OnGainReward();
  RunFrames(5);
  EXPECT_FALSE(LogRow("Red_05")->IsRewarded);
  EXPECT_TRUE(box->IsClaimable());
  // The running flag has to fall after a failure too, or the box would ignore every later tap.
  EXPECT_FALSE(box->IsRequesting());
  EXPECT_TRUE(Shown(box->_diamondIcon));
  EXPECT_TRUE(ShownRewards().empty());

  // The next tap asks again.
  Close("CheckError");
  ReplyEarned();
  box->OnGainReward();
  // Two in total: the refused request and the new one, which leaves at the tap without any frame
  // being run.
  EXPECT_EQ(mem->CountTo("cash/earn"), 2);
}

TEST_F(MergeItemLogTest, APaidClaimMarksTheRowEvenWhenThePopupClosedMeanwhile) {
  SetNormalRows({{20, "Brown_03"}});
  Open();
  Box_MergeStages* box = OpenStages(MergeItemCategory::Brown)->Boxes()[2];
  ReplyEarned();
  // Thirty frames leave room to close and destroy the popup first, and the forty frames run below
  // go past the delay.
  mem->SetDelayFrames(30);  // the reply comes after the popup is gone
  box->OnGainReward();
  Close("MergeStages");
  // Proves that the reply has not arrived yet, so the row can only be marked after the popup is
  // gone.
  EXPECT_FALSE(LogRow("Brown_03")->IsRewarded);
  // From here box points to a destroyed object, so the reply's handler has to mark and save the
  // row without the box, and the checks below use the row only.
  engine::DestroyImmediate(Instance("MergeStages"));  // as a scene change does
  OxtelService::DumpLists.clear();
  RunFrames(40);
  EXPECT_TRUE(LogRow("Brown_03")->IsRewarded) << "the server has paid: the row may not be claimed again";
  EXPECT_EQ(OxtelService::DumpLists.count("MergeItemLog"), 1u);
}

TEST_F(MergeItemLogTest, EachLineShowsOneBoxPerLevelAndMakesTheMissingRows) {
  struct Case {
    MergeItemCategory category;
    std::size_t boxes;
    const char* last;
  };
  const std::vector<Case> cases = {
      {MergeItemCategory::Leaf, 10, "Leaf_10"},
      {MergeItemCategory::Diamond, 5, "Diamond_05"},
      {MergeItemCategory::None, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes);
    // Counted before the popup opens, since opening it is what adds the missing rows: ten for
    // Leaf, five for Diamond and none for None.
    const std::size_t rowsBefore = data().Client_MergeItemLog.size();
    Popup_MergeStages* popup = OpenStages(c.category);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Boxes().size(), c.boxes);
    EXPECT_EQ(data().Client_MergeItemLog.size(), rowsBefore + c.boxes) << "a line never played gets its rows";
    // A line without levels has no boxes, and back() or front() on an empty vector is undefined.
    if (c.boxes) {
      const Box_MergeStages* last = popup->Boxes().back();
      EXPECT_EQ(last->Data()->ItemName, c.last);
      EXPECT_FALSE(last->Data()->IsFound);
      EXPECT_FALSE(last->Data()->IsRewarded);
      EXPECT_FALSE(Shown(last->_tail->gameObject())) << "the top level has no arrow";
      EXPECT_TRUE(Shown(popup->Boxes().front()->_tail->gameObject()));
      EXPECT_FALSE(popup->Boxes().front()->_button->interactable);
    }
    Close("MergeStages");
  }
}

TEST_F(MergeItemLogTest, PossibleMergesShowWhatTheBoardsLevelCreates) {
  // Both lists follow the order of the boxes, with level 1 and level 2 of each line side by side.
  // The tail and level checks by even and odd i rest on this.
  const std::vector<std::string> normal = {"Brown_01", "Brown_02", "Green_01",  "Green_02",
                                           "Red_01",   "Red_02",   "Yellow_01", "Yellow_02"};
  const std::vector<std::string> event = {"Santa_01",  "Santa_02",  "Snow_01", "Snow_02",
                                          "Cookie_01", "Cookie_02", "Leaf_01", "Leaf_02"};
  struct Case {
    const char* board;  // "" : no board on screen
    int level;
    const std::vector<std::string>* names;
    std::vector<bool> creatable;
  };
  // Creatable items shift with the level: at 1 the normal board makes only the first item of Brown
  // and Green, at 12 only Yellow_02. With no board on screen the popup falls back to the normal
  // items.
  const std::vector<Case> cases = {
      {"Normal", 1, &normal, {true, false, true, false, false, false, false, false}},
      {"Normal", 12, &normal, {false, false, false, false, false, false, false, true}},
      // Level 20 reads the row below the table's last (13: every weight 0).
      {"Normal", 20, &normal, {false, false, false, false, false, false, false, false}},
      {"", 4, &normal, {true, true, true, true, true, false, false, false}},
      {"Event_Xmas25", 1, &event, {true, true, true, true, false, false, false, false}},
      // Level 10 reads the event's fifth row.
      {"Event_Xmas25", 10, &event, {true, true, true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.level));
    // Tests the first character, so the empty name takes the branch that removes the board.
    if (*c.board) {
      Open(c.board);
    } else {
      board.reset();
    }
    // Both levels get the same value, so the result shows which table the popup reads and not
    // which level happened to be set.
    player().MergeLevel = c.level;
    xmas().MergeEventLv = c.level;
    Popup_PossibleMerges* popup = OpenPossibleMerges();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Boxes().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
      const Box_PossibleMerges* box = popup->Boxes()[i];
      EXPECT_EQ(box->ItemName(), (*c.names)[i]);
      EXPECT_EQ(box->IsCreatable(), c.creatable[i]) << (*c.names)[i];
      EXPECT_EQ(Shown(box->_mergeItemIcon->gameObject()), c.creatable[i]);
      EXPECT_EQ(Shown(box->_questionMark), !c.creatable[i]);
      EXPECT_EQ(box->_panel->sprite, box->_panelSprites[c.creatable[i] ? 0 : 1]);
      EXPECT_EQ(box->_levelTMP->text(), i % 2 == 0 ? "1" : "2");
      EXPECT_EQ(Shown(box->_tail->gameObject()), i % 2 == 0) << "an arrow after the level-1 items";
    }
    EXPECT_EQ(popup->Boxes()[0]->_mergeItemIcon->sprite, (*c.names)[0]);
    Close("PossibleMerges");
  }
}

TEST_F(MergeItemLogTest, TheDiamondShotFollowsTheAmount) {
  Popup_MergeStages* popup = OpenStages(MergeItemCategory::Brown);
  ASSERT_NE(popup->_diamondEffect, nullptr);
  struct Case {
    int val;
    float rate;
  };
  // The rate is the amount divided by ten without the remainder, held between 1 and 10: 5 is
  // raised to 1, 25 gives 2, 99 gives 9, and 500 is cut to 10.
  const std::vector<Case> cases = {{5, 1}, {15, 1}, {25, 2}, {99, 9}, {500, 10}};
  for (const Case& c : cases) {
    popup->DiamondShot(c.val, popup->Boxes()[0]->gameObject());
    EXPECT_FLOAT_EQ(popup->_diamondEffect->rateOverTime, c.rate) << c.val;
    // The duration grows with the rate: 25 diamonds give 2 * 0.05 + 0.1 = 0.2, and at the upper
    // limit it stops at 0.6.
    EXPECT_FLOAT_EQ(popup->_diamondEffect->duration, c.rate * 0.05f + 0.1f) << c.val;
  }
}

}  // namespace
