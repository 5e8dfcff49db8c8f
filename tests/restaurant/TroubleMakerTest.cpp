// Trouble-making guests in the town: the cool-down before one may come, the stay beside a station
// and the frowns around it, the taps that defeat it and what a defeat pays, the event skin, the
// police-package offer and the endless tour.
#include "restaurant/TroubleMakerFixture.h"

#include <regex>

#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "housing/furniture/Rides.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "core/TimeManager.h"
#include "engine/navigation/NavigationAgent.h"
#include "core/TimeKeeper.h"
#include "engine/random/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Time.h"
#include "merge/MergeEventManager.h"
#include "missions/TutorialManager.h"
#include "restaurant/FoodMarketManager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_Pass.h"
#include "data/handlers/LibraryDataHandler.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/EnemyTimer.h"
#include "restaurant/paths/PathFinder.h"
#include "restaurant/stations/CookwareWaitingHandler.h"
#include "server/EventLogic.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_EventMergeData.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterManager.h"
#include "world/characters/CharacterEmotion.h"
#include "world/characters/Movement.h"
#include "world/characters/SpineController.h"

namespace {

// Brings trouble-makers into the town, taps or times them and checks what the town does in return.
// Most tests let one arrive through the shared fixture, defeat it with as many taps as it has hit
// points and compare the audit lines written since a remembered index. The character manager holds
// the one current trouble-maker and its cool-down timer, and a defeat releases the first and
// restarts the second. Events come from a shared list, which has to be filled before a
// trouble-maker arrives because its skin and event tokens depend on it.
class TroubleMakerTest : public testing_support::TroubleMakerSceneTest {
 protected:
  void SetUp() override {
    TroubleMakerSceneTest::SetUp();
    // A fixed seed makes the reward amounts the same in each run.
    engine::Random::Seed(5);
    LoadTable("EventMergeData", Managers::Data().Model_EventMergeDataList);
    LoadRecords("EventMergeData", Managers::Data().Client_EventMergeDataList);
    Managers::Data().PlayerData()->Level = 3;
  }

  static EnemyTimer* Timer() { return characters().EnemyTimer.Get(); }

  // Seconds of the periodic tick that counts saved timers.
  static void Tick(int seconds) {
    // Raises the periodic event directly, once per second, so 180 seconds of cool-down pass
    // without running a frame.
    for (int i = 0; i < seconds; ++i) ObserverManager::Raise(Managers::Time().ePeriodicUpdate);
  }

  // Builds a bare guest at a chosen point and registers it. It has no table row and does not walk,
  // so its distance to the trouble-maker stays as set.
  PurchaserController* GuestAt(engine::Vector2 at) {
    auto* go = engine::GameObject::Create("Purchaser_001");
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SortingGroup>();
    go->AddComponent<engine::NavigationAgent>();
    go->AddComponent<Movement>();
    auto* guest = go->AddComponent<PurchaserController>();
    guest->Register();
    return guest;
  }

  static bool ShowsEmotion(const PurchaserController* guest) {
    // A guest that has not shown an emotion may have no icon, which counts as not frowning.
    const PurchaserEmotion* emotion = guest->EmotionIcon();
    return emotion && emotion->gameObject()->activeSelf();
  }

  // The change of the audit lines of type and value with the cause "Enemy_Dead" since `from`.
  static std::vector<int> Earned(std::size_t from, const std::string& type, const std::string& value) {
    std::vector<int> out;
    const auto& lines = ServerManager::AuditLines();
    // The amount must stand before the cause in the line. The pattern takes digits directly after
    // the quote, so a negative change does not match.
    static const std::regex change(R"re("change_value":"(\d+)".*"cause":"Enemy_Dead")re");
    for (std::size_t i = from; i < lines.size(); ++i) {
      std::smatch m;
      // Type and value select the currency, and the pattern then limits the result to payments for
      // a defeat and captures the amount.
      if (lines[i].type == type && lines[i].value == value && std::regex_search(lines[i].data, m, change))
        out.push_back(std::stoi(m[1]));
    }
    return out;
  }

  static void Defeat(EnemyController* enemy) {
    // Taps exactly as often as there are hit points at the start, so it expects a trouble-maker
    // that has not been hit yet.
    for (int i = 0; i < enemy->_maxHp; ++i) enemy->Selected();
  }
};

// Two conditions must hold together before another may come: the timer has run out and no
// trouble-maker is present.
TEST_F(TroubleMakerTest, TheCoolDownKeepsTroubleMakersAwayFor180SecondsAndWhileOneIsPresent) {
  ASSERT_NE(Timer(), nullptr) << "the town's timer registers itself";
  EXPECT_FALSE(characters().CanSpawnEnemy());
  // One second short of 180 the answer must still be no, with 1 second remaining.
  Tick(179);
  EXPECT_FALSE(characters().CanSpawnEnemy());
  EXPECT_EQ(Timer()->RemainingTime(), 1);
  Tick(1);
  EXPECT_LE(Timer()->RemainingTime(), 0);
  EXPECT_TRUE(characters().CanSpawnEnemy());

  // Arrive fetches a trouble-maker directly and does not ask whether one may come, so the test has
  // to check that answer itself.
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(characters().CurrentEnemy.Get(), enemy);
  EXPECT_FALSE(characters().CanSpawnEnemy()) << "one at a time, even with the cool-down over";

  Defeat(enemy);
  EXPECT_EQ(characters().CurrentEnemy.Get(), nullptr);
  // The defeat sets the full time again, so being alone in the town is not enough for the next
  // one.
  EXPECT_EQ(Timer()->RemainingTime(), EnemyTimer::kTargetTime) << "a defeat starts the cool-down again";
  EXPECT_FALSE(characters().CanSpawnEnemy());
  Tick(180);
  EXPECT_TRUE(characters().CanSpawnEnemy());
}

// Three hit points give a bar of 1, 2/3, 1/3 and 0. The last tap disables the trouble-maker and
// hands its bar back for reuse.
TEST_F(TroubleMakerTest, ThreeTapsDefeatItAndAFourthDoesNothing) {
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  EnemyHPBar* bar = enemy->HPBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->_fill.Get(), nullptr);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount, 1.0f);
  // The bar takes its place above the trouble-maker during a frame, so one has to run before the
  // height is compared.
  RunFrames(1);
  EXPECT_NEAR(bar->transform().position().y, enemy->transform().position().y + EnemyHPBar::kHeight, 1e-4);

  // Pairs of hit points left and bar fill after the first and second tap; the third is checked
  // separately because it ends the fight.
  const std::vector<std::pair<int, float>> afterTap = {{2, 2.0f / 3}, {1, 1.0f / 3}};
  for (const auto& [hp, fill] : afterTap) {
    enemy->Selected();
    EXPECT_EQ(enemy->CurHp(), hp);
    EXPECT_FLOAT_EQ(bar->_fill->fillAmount, fill);
    EXPECT_NE(enemy->State, CharacterState::Disabled);
  }
  // Remembers the number of audit lines before the deciding tap, to show later that this tap did
  // pay.
  const std::size_t audit = ServerManager::AuditLines().size();
  enemy->Selected();
  EXPECT_EQ(enemy->CurHp(), 0);
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount, 0.0f);
  EXPECT_EQ(enemy->State, CharacterState::Disabled);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_TRUE(bar->IsPoolable());
  EXPECT_NE(std::find(reports.begin(), reports.end(), "Catching_Enemy:1"), reports.end());

  const std::size_t after = ServerManager::AuditLines().size();
  // Hit is called directly instead of through a tap. With no hit points left it must not pay the
  // rewards again.
  enemy->Hit();
  EXPECT_EQ(ServerManager::AuditLines().size(), after) << "no hit points left: nothing more";
  // Confirms that the defeat itself wrote lines; otherwise an unchanged count after the extra hit
  // would prove little.
  EXPECT_GT(after, audit);
}

// A running tutorial leaves all 3 hit points in place. Once the None key is added, the same tap
// counts and 2 are left.
TEST_F(TroubleMakerTest, ATutorialIgnoresTapsUnlessItAdmitsFreeTaps) {
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  enemy->Selected();
  EXPECT_EQ(enemy->CurHp(), 3);
  tutorial.AddKey(TutorialKey::None);
  enemy->Selected();
  EXPECT_EQ(enemy->CurHp(), 2);
}

// Both kinds pay fish coins. Enemy_001 adds catnip, Enemy_002 adds recipe pieces, and tokens come
// from Enemy_002 while the event runs.
TEST_F(TroubleMakerTest, EachKindPaysItsOwnRewards) {
  struct Case {
    EnemyType type;
    bool xmas;
    std::string skin;
    bool catnip, pieces, tokens;
  };
  // The first row has the event running and still expects no skin and no tokens, so the event
  // alone is not enough: the kind matters too.
  const std::vector<Case> cases = {
      {EnemyType::Enemy_001, true, "", true, false, false},
      {EnemyType::Enemy_002, false, "Skin_01", false, true, false},
      {EnemyType::Enemy_002, true, "Skin_02", false, true, true},
  };
  for (const Case& c : cases) {
    // Combines kind and event into one number, so a failure message tells the rows apart.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.xmas);
    EventData xmas;
    xmas.payload = "MergeEvent:Event_Xmas25";
    const int64_t now = ServerTime::Now().ToUnixSeconds();
    // The window reaches a minute to either side of the server's time, which leaves room for the
    // four rounds.
    xmas.start_at = now - 60;
    xmas.end_at = now + 60;
    EventLogic::EventList = c.xmas ? std::vector<EventData>{xmas} : std::vector<EventData>{};
    // The merge event manager is initialised again after the list has changed, so that it works
    // with the event of this row.
    Managers::MergeEvent().Init();
    // The amounts are random, so four defeats test the ranges more than once.
    for (int round = 0; round < 4; ++round) {
      EnemyController* enemy = Arrive(c.type);
      ASSERT_NE(enemy, nullptr);
      EXPECT_EQ(enemy->CurSkinName(), c.skin);
      // The index is taken after the arrival and before the defeat, which keeps earlier rounds out
      // of the result.
      const std::size_t from = ServerManager::AuditLines().size();
      Defeat(enemy);
      const auto catnip = Earned(from, "item_earn", "Catnip");
      const auto fish = Earned(from, "item_earn", "FishCoin");
      std::vector<int> pieces;
      // The piece is drawn, so all three names are searched and their amounts gathered. Exactly
      // one of them may have been paid.
      for (const char* piece : {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"})
        for (int n : Earned(from, "item_earn", piece)) pieces.push_back(n);
      const auto tokens = Earned(from, "eventtoken_earn", "Event_Xmas25_Token");
      // The size is asserted before the first element is read.
      ASSERT_EQ(fish.size(), 1u);
      // Both ends belong to the range: 10 and 20 are valid, as are 1 and 5 for catnip.
      EXPECT_TRUE(fish[0] >= 10 && fish[0] <= 20) << fish[0];
      ASSERT_EQ(catnip.size(), c.catnip ? 1u : 0u);
      if (c.catnip) { EXPECT_TRUE(catnip[0] >= 1 && catnip[0] <= 5) << catnip[0]; }
      ASSERT_EQ(pieces.size(), c.pieces ? 1u : 0u);
      if (c.pieces) { EXPECT_TRUE(pieces[0] >= 1 && pieces[0] <= 3) << pieces[0]; }
      ASSERT_EQ(tokens.size(), c.tokens ? 1u : 0u);
      if (c.tokens) { EXPECT_TRUE(tokens[0] >= 5 && tokens[0] <= 10) << tokens[0]; }
    }
  }
}

// Looks at what the player sees after a defeat. Pieces and tokens float up as texts and tokens
// also fly to the pass button, while the fish coins add no floating text here.
TEST_F(TroubleMakerTest, ADefeatCountsInTheEncyclopediaFloatsItsDropsAndFliesTheTokensToThePass) {
  DataManager& data = Managers::Data();
  LoadTable("Collect_Friend", data.Model_CollectFriendList);
  LoadRecords("Collect_Friend", data.Client_FriendEncycList);
  engine::GameObject* texts = engine::GameObject::FindGlobal("UI_MoneyText");
  ASSERT_NE(texts, nullptr) << "the town scene holds the money texts' parent";
  // Collects the active texts in the order of their parent's children. Inactive texts can remain
  // under the parent, so their presence alone does not count.
  auto shownTexts = [texts] {
    std::vector<const MoneyTextUI*> out;
    for (std::size_t i = 0; i < texts->transform().childCount(); ++i)
      if (auto* text = texts->transform().GetChild(i)->gameObject()->GetComponent<MoneyTextUI>(); text && text->IsActivated)
        out.push_back(text);
    return out;
  };
  EventData xmas;
  xmas.payload = "MergeEvent:Event_Xmas25";
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  xmas.start_at = now - 60;
  xmas.end_at = now + 60;
  EventLogic::EventList = std::vector<EventData>{xmas};
  Managers::MergeEvent().Init();
  // The sprite names below need the atlases, so the test waits for the loading to finish before
  // the defeat.
  Managers::Resource().Load();  // the icon atlases, over a second
  RunFor(2);
  UI_Pass* pass = Managers::UI().Pass.Get();
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(pass->_attractedEffect.Get(), nullptr);
  pass->Enable();  // shown from level 3

  EnemyController* enemy = Arrive(EnemyType::Enemy_002);
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->CurSkinName(), "Skin_02");
  const std::size_t from = ServerManager::AuditLines().size();
  Defeat(enemy);
  std::vector<int> pieces;
  // Keeps the name of the piece that was drawn, because the expected icon is built from it.
  std::string pieceName;
  for (const char* piece : {"RecipePiece_01", "RecipePiece_02", "RecipePiece_03"})
    for (int n : Earned(from, "item_earn", piece)) {
      pieces.push_back(n);
      pieceName = piece;
    }
  const auto tokens = Earned(from, "eventtoken_earn", "Event_Xmas25_Token");
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(tokens.size(), 1u);
  // The pieces' icon and count, then the tokens' icon and count, above the trouble-maker.
  const auto floating = shownTexts();
  // Exactly two texts, pieces first and tokens second; the checks below rely on this order.
  ASSERT_EQ(floating.size(), 2u);
  EXPECT_EQ(floating[0]->_itemImage->sprite, "Icon_" + pieceName);
  EXPECT_EQ(floating[0]->_itemTMP->text(), std::to_string(pieces[0]));
  EXPECT_EQ(floating[1]->_itemImage->sprite, "Icon_EventCurrency_Xmas25");
  EXPECT_EQ(floating[1]->_itemTMP->text(), std::to_string(tokens[0]));
  // These texts use their item part, so the money label must be switched off.
  for (const MoneyTextUI* text : floating) EXPECT_FALSE(text->_moneyTMP->gameObject()->activeSelf());
  // The pass button takes the tokens' flying icons.
  EXPECT_EQ(pass->_attractedEffect->sprite, "Icon_EventCurrency_Xmas25");
  EXPECT_TRUE(pass->_attractedEffect->isPlaying());
  // The encyclopedia counts the defeated kind.
  EXPECT_EQ(DataFinder::Library().FindClientFriendBy("Enemy_002")->CurrentCount, 1);
  // The other kind's entry stays at 0, so the defeat is counted for the kind and not for
  // trouble-makers in general.
  EXPECT_EQ(DataFinder::Library().FindClientFriendBy("Enemy_001")->CurrentCount, 0);

  // An Enemy_001 pays catnip through the wallet's own effect: no floating text, no fly-in.
  RunFor(2);
  EXPECT_TRUE(shownTexts().empty());
  EventLogic::EventList = std::vector<EventData>{};
  EnemyController* plain = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(plain, nullptr);
  // Stopping the effect by hand means that it could play afterwards only if this defeat had
  // started it.
  pass->_attractedEffect->Stop();
  Defeat(plain);
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_FALSE(pass->_attractedEffect->isPlaying());
  EXPECT_EQ(DataFinder::Library().FindClientFriendBy("Enemy_001")->CurrentCount, 1);
}

// The skin depends on the first entry whose payload holds the code, and on that entry's time
// window.
TEST_F(TroubleMakerTest, TheEventSkinNeedsARunningEventHoldingTheCode) {
  const int64_t now = ServerTime::Now().ToUnixSeconds();
  auto event = [](std::string payload, int64_t start, int64_t end) {
    EventData e;
    e.payload = std::move(payload);
    e.start_at = start;
    e.end_at = end;
    return e;
  };
  struct Case {
    const char* what;
    std::vector<EventData> list;
    bool running;
    bool logged;
  };
  // A prefix before the code does not matter, as the second row shows. In the last row the first
  // entry ended a second ago, and the running one behind it is not considered. The log line
  // appears when no entry holds the code, not when its time is over.
  const std::vector<Case> cases = {
      {"no entry", {event("Event_Halloween25", now - 10, now + 10)}, false, true},
      {"running", {event("MergeEvent:Event_Xmas25", now - 10, now + 10)}, true, false},
      {"over", {event("Event_Xmas25", now - 20, now - 1)}, false, false},
      {"the first holder decides", {event("Event_Xmas25", now - 20, now - 1), event("Event_Xmas25", now - 1, now + 1)},
       false, false},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, or the message of the first would satisfy the later ones.
    engine::Debug::ClearLines();
    EventLogic::EventList = c.list;
    EXPECT_EQ(EnemyController::CheckEvent("Event_Xmas25"), c.running) << c.what;
    EXPECT_EQ(LogContains("[Banner] No Event"), c.logged) << c.what;
    EnemyController* enemy = Arrive(EnemyType::Enemy_002);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->CurSkinName(), c.running ? "Skin_02" : "Skin_01") << c.what;
    ASSERT_NE(enemy->_spineController->_skeleton(), nullptr);
    // The name stored in the controller and the skin on the skeleton must agree, as setting one
    // does not prove the other.
    EXPECT_EQ(enemy->_spineController->_skeleton()->skin(), enemy->CurSkinName()) << c.what;
    // Removes the trouble-maker without a defeat, so that the next case starts without one.
    enemy->Deregister();
    enemy->Disable();
  }
  // Both ends of the window count.
  const EventData window = event("Event_Xmas25", now - 10, now + 10);
  for (const int64_t at : {now - 10, now + 10})
    EXPECT_TRUE(EventLogic::IsWithin(window, engine::DateTime::FromUnixSeconds(at))) << at - now;
  for (const int64_t at : {now - 11, now + 11})
    EXPECT_FALSE(EventLogic::IsWithin(window, engine::DateTime::FromUnixSeconds(at))) << at - now;
}

// The count goes on to 6 and the flag stays set from the fifth defeat. The popup shows at the
// fifth and not again at the sixth.
TEST_F(TroubleMakerTest, TheFifthDefeatOffersThePolicePackageOnce) {
  Json_Client_Player& player = *Managers::Data().PlayerData();
  for (int defeat = 1; defeat <= 6; ++defeat) {
    EnemyController* enemy = Arrive(EnemyType::Enemy_001);
    ASSERT_NE(enemy, nullptr);
    Defeat(enemy);
    // The offer is given a few frames to appear before its visibility is checked.
    RunFrames(5);
    EXPECT_EQ(player.IAP_Count_Enemy, defeat);
    EXPECT_EQ(player.IAP_Open_Officer, defeat >= 5) << defeat;
    EXPECT_EQ(Managers::UI().IsPopupVisible("IAPOpen"), defeat == 5) << defeat;
    StandInPopup* offer = StandInPopup::Find("IAPOpen");
    if (defeat != 5) continue;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::get<0>(offer->InitArgs<int32_t, std::function<void()>>(0)), 1007);
    // The offer is hidden and gets frames to go away. If it stayed open, the sixth round could not
    // tell it from a second offer.
    offer->ForcedHide();
    RunFrames(8);
  }
}

// Guests within reach frown when the stay begins, and the trouble-maker goes back to finding its
// path after 5 seconds.
TEST_F(TroubleMakerTest, BesideAStationItStays5SecondsAndTheGuestsNearbyFrown) {
  // Spawned but not on its tour, so that no station of the town starts its stay again.
  engine::Random::Script({0.0f});
  EnemyController* enemy = characters().GetVisitableEnemy();
  ASSERT_NE(enemy, nullptr);
  enemy->Disable();
  enemy->Register();
  // Enter is left out here, unlike in Arrive, so the stay begins just where the test calls for it.
  enemy->Spawn(Managers::FoodMarket().GetPositionBy(MovePath::MovePath_001));
  const engine::Vector3 at = enemy->transform().position();
  // One guest stands 9.5 units away. The other is 6 across and 8.1 up, about 10.08 in a straight
  // line, so the two lie on either side of a reach of 10.
  PurchaserController* near = GuestAt({at.x + 9.5f, at.y});
  PurchaserController* far = GuestAt({at.x + 6, at.y + 8.1f});  // 10.0 away in the ground plane
  enemy->StartEating();
  EXPECT_EQ(enemy->State, CharacterState::Eating);
  EXPECT_TRUE(enemy->IsTroubling());
  EXPECT_EQ(enemy->Spine()->PlayingAnimName, "Wait");
  EXPECT_TRUE(ShowsEmotion(near));
  EXPECT_FALSE(ShowsEmotion(far));
  RunFor(4.9);
  EXPECT_EQ(enemy->State, CharacterState::Eating);
  // 4.9 and 0.2 seconds add up to 5.1, which brackets the end of the stay closely.
  RunFor(0.2);
  EXPECT_EQ(enemy->State, CharacterState::PathFinding);
  EXPECT_FALSE(enemy->IsTroubling());
}

// With no ride in the town the search gives null. A trouble-maker at the end of the exit path is
// sent back to the first waypoint instead of leaving.
TEST_F(TroubleMakerTest, WithoutRidesItSkipsTheRideAndAtTheEndItStartsTheTourAgain) {
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  // The town may have rides of its own, so the list is emptied to force the case without one.
  Managers::FoodMarket().RidesList.clear();
  EXPECT_EQ(enemy->FindRides(), nullptr);

  PathFinder* finder = enemy->GetPathFinder();
  ASSERT_NE(finder, nullptr);
  // Teleporting to the last exit point and setting the state by hand replaces the long walk there.
  enemy->Teleport(Managers::FoodMarket().GetPositionBy(ExitPath::Exit_013));
  finder->SetCurrentState(PathState::ExitPath);
  enemy->Exit();
  EXPECT_EQ(finder->CurrentState(), PathState::MovePath);
  EXPECT_EQ(finder->CurrentMovePath(), MovePath::MovePath_001);
  EXPECT_EQ(enemy->State, CharacterState::PathFinding);
  // It was not deregistered on the way, so it still blocks the arrival of another.
  EXPECT_EQ(characters().CurrentEnemy.Get(), enemy) << "still the town's trouble-maker";
}

// The first seat serves as a landmark: the trouble-maker stops a fixed distance below it and
// annoys the guests from there.
TEST_F(TroubleMakerTest, AtARideItStandsBelowTheFirstSeatFor10SecondsWithoutTakingIt) {
  EnemyController* enemy = Arrive(EnemyType::Enemy_001);
  ASSERT_NE(enemy, nullptr);
  const engine::Vector3 at = enemy->transform().position();
  auto* rideGo = engine::GameObject::Create("Rides_ArmRope_01");
  rideGo->transform().SetPosition({at.x + 3, at.y + 2, 0});
  // The seat gets no position of its own, so it lies at the ride's: 3 to the right of the start
  // and 2 above it.
  engine::GameObject::Create("Use_ArmRope", rideGo)->AddComponent<Seat>();
  rideGo->AddComponent<SeatGroup>();
  auto* ride = rideGo->AddComponent<Rides>();
  // The list is replaced by this one ride, so the search has a single possible result.
  Managers::FoodMarket().RidesList = {engine::Handle<Rides>(ride)};
  PurchaserController* near = GuestAt({at.x + 3, at.y - 3});

  Seat* seat = enemy->FindRides();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat, ride->GetSeatGroup()->Seats().front().Get());
  enemy->GotoFurniture();
  EXPECT_EQ(enemy->State, CharacterState::PlayingWithFurniture);
  // Troubling begins on arrival and not when the walk starts. Waiting for it lets the 10 seconds
  // below be measured from the right moment.
  ASSERT_TRUE(RunUntil([&] { return enemy->IsTroubling(); }, 10));
  const engine::Vector3 stand = enemy->transform().position();
  // The tolerance of 0.35 allows for a walk that ends near the target and not exactly on it.
  EXPECT_NEAR(stand.x, at.x + 3, 0.35);
  EXPECT_NEAR(stand.y, at.y + 2 - EnemyController::kSeatDrop, 0.35);
  // A seat that stays empty remains free for a guest while the trouble-maker stands there.
  EXPECT_EQ(seat->State, SeatState::Empty) << "the seat is neither checked nor reserved";
  EXPECT_TRUE(ShowsEmotion(near));
  // The stay is still on after 9.9 seconds and over after 10.1, twice as long as beside a station.
  RunFor(9.9);
  EXPECT_EQ(enemy->State, CharacterState::PlayingWithFurniture);
  RunFor(0.2);
  EXPECT_EQ(enemy->State, CharacterState::PathFinding);
  EXPECT_FALSE(enemy->IsTroubling());
}

}  // namespace
