// The start-up queues of a scene, the toast, the review prompt and the package window.
#include "support/RecordFixture.h"

#include <string>
#include <vector>

#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "support/StandInObject.h"

namespace {

using testing_support::RecordTest;

class MessageProbe : public engine::Component {
 public:
  void ShowMessage(std::string message) { messages.push_back(std::move(message)); }
  std::vector<std::string> messages;
};

class WalletStartupTest : public RecordTest {
 protected:
  GameManager& game() { return Managers::Game(); }
  int64_t Frame() { return engine::Time::frameCount(); }
};

TEST_F(WalletStartupTest, TheFourQueuesRunTwoFramesApartThenLoadingEnds) {
  std::vector<std::pair<int, int64_t>> ran;  // queue, frame
  auto mark = [&](int queue) { return [&ran, this, queue] { ran.emplace_back(queue, Frame()); }; };
  // The queues are filled out of order, and the first one twice, so the order seen comes from the
  // queues and not from the pushes.
  game().AfterStartQueue_04.push_back(mark(4));
  game().AfterStartQueue_02.push_back(mark(2));
  game().AfterStartQueue_01.push_back(mark(1));
  game().AfterStartQueue_03.push_back(mark(3));
  game().AfterStartQueue_01.push_back(mark(1));
  data().IsDataLoading = true;

  game().AfterStart();
  const int64_t start = Frame();
  // Seven frames in, the queues due at 2, 4 and 6 have run and the fourth, due at 8, has not; two
  // more frames carry the run past it.
  RunFrames(7);
  EXPECT_TRUE(data().IsDataLoading) << "cleared only after the fourth queue";
  RunFrames(2);
  EXPECT_FALSE(data().IsDataLoading);
  ASSERT_EQ(ran.size(), 5u);
  EXPECT_EQ(ran[0], std::make_pair(1, start + 2));
  EXPECT_EQ(ran[1], std::make_pair(1, start + 2));
  EXPECT_EQ(ran[2], std::make_pair(2, start + 4));
  EXPECT_EQ(ran[3], std::make_pair(3, start + 6));
  EXPECT_EQ(ran[4], std::make_pair(4, start + 8));
  EXPECT_TRUE(game().AfterStartQueue_01.empty() && game().AfterStartQueue_04.empty());
}

TEST_F(WalletStartupTest, EnqueuingDuringAPassLandsInTheRightPass) {
  std::vector<std::string> ran;
  GameManager& g = game();
  // The action appends to the queue that is being run, so that pass has to notice entries added
  // while it runs, or 1b would wait for the next start.
  g.AfterStartQueue_01.push_back([&] {
    ran.push_back("1a");
    g.AfterStartQueue_01.push_back([&] { ran.push_back("1b (same pass)"); });
    g.AfterStartQueue_03.push_back([&] { ran.push_back("3 (later queue)"); });
  });
  g.AfterStartQueue_02.push_back([&] {
    ran.push_back("2");
    g.AfterStartQueue_01.push_back([&] { ran.push_back("1c (next scene)"); });
  });
  g.AfterStart();
  RunFrames(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"1a", "1b (same pass)", "2", "3 (later queue)"}));
  ASSERT_EQ(g.AfterStartQueue_01.size(), 1u) << "a queue already passed waits for the next start";

  g.AfterStart();
  RunFrames(10);
  EXPECT_EQ(ran.back(), "1c (next scene)");
}

TEST_F(WalletStartupTest, TheToastGoesToTheScenesMessageWidget) {
  game().SendMessage("nobody listens");  // no "UI_GameMessage" in the scene: nothing happens
  // The message is delivered by operation name, so the method has to be registered before the
  // first send that is to arrive.
  engine::ComponentRegistry::RegisterOperation<MessageProbe, std::string>("ShowMessage", &MessageProbe::ShowMessage);
  auto* probe = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<MessageProbe>();
  game().SendMessage("Hello");
  game().SendMessage("Again");
  EXPECT_EQ(probe->messages, (std::vector<std::string>{"Hello", "Again"}));
}

TEST_F(WalletStartupTest, TheFlagsStartAsDocumented) {
  GameManager fresh;
  EXPECT_EQ(fresh.PlayerCash, 0);
  EXPECT_FALSE(fresh.IsNight || fresh.IsPossibleZoom || fresh.IsTravel || fresh.ShowObstacle ||
               fresh.IsMainCheckComplete || fresh.IsTouchBlock());
  EXPECT_EQ(fresh.CurrentGuestNum, 0);
  EXPECT_FLOAT_EQ(fresh.CursorPosition, 2.0f);
}

TEST_F(WalletStartupTest, FindAllChildTakesActiveDescendantsDepthFirst) {
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A");
  auto* a1 = engine::GameObject::Create("A1");
  auto* b = engine::GameObject::Create("B");
  auto* hidden = engine::GameObject::Create("Hidden");
  a->SetParent(root);
  a1->SetParent(a);
  hidden->SetParent(root);
  b->SetParent(root);
  hidden->SetActive(false);
  // A1 comes before B because each branch is finished before the next child; the inactive child is
  // left out, and a null root gives an empty list.
  EXPECT_EQ(GameManager::FindAllChild(root), (std::vector<engine::GameObject*>{root, a, a1, b}));
  EXPECT_TRUE(GameManager::FindAllChild(nullptr).empty());
}

TEST_F(WalletStartupTest, TheReviewPromptOpensUntilThePlayerHasReviewed) {
  data().FirstDumpLoad();
  StandInPopup::Register("Review");
  // The refused case goes first, since an open popup from the other case would spoil the check
  // that none is visible.
  data().PlayerData()->IsReview = true;
  game().OnReview();
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Review"));
  data().PlayerData()->IsReview = false;
  game().OnReview();
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Review"));
}

TEST_F(WalletStartupTest, APackageWindowStartsOnceAndIsUploaded) {
  ASSERT_TRUE(BindAllTables());
  data().FirstDumpLoad();
  engine::Engine::Get().clock.SetNow(engine::DateTime(2027, 3, 1, 12, 0, 0));
  ASSERT_FALSE(data().Model_ShopPackageList.empty());
  const Json_Model_ShopPackage row = data().Model_ShopPackageList.front();
  auto record = DataFinder::Shop().FindClientShopPackageBy(row.Index);
  ASSERT_TRUE(record);
  // An empty time marks a window not yet started; OpenPackage then writes its end, which is now
  // plus LimitTime seconds.
  record->VariableTime.clear();
  game().OpenPackage(row.CodeName);
  const std::string started = record->VariableTime;
  EXPECT_EQ(started, engine::text::FormatDateTime(ServerTime::Now().AddSeconds(row.LimitTime)));
  EXPECT_TRUE(OxtelService::DumpLists.contains("ShopPackage"));

  OxtelService::DumpLists.clear();
  // A day later a restart would give another end time, so equal text shows that the first one was
  // kept.
  engine::Engine::Get().clock.SetNow(engine::DateTime(2027, 3, 2, 12, 0, 0));
  game().OpenPackage(row.CodeName);
  EXPECT_EQ(record->VariableTime, started) << "a window once started is never restarted";
  EXPECT_FALSE(OxtelService::DumpLists.contains("ShopPackage"));
}

}  // namespace
