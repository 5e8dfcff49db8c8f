// The walking characters' behaviour loop, conversations and emotion bubbles, the character
// registry, and the player, partner and house figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/popups/StandInPopup.h"
#include "core/ResourceManager.h"
#include "data/DataManager.h"
#include "engine/random/Random.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "world/CharacterFixture.h"
#include "world/CharacterManager.h"
#include "world/characters/CharacterEmotion.h"
#include "world/characters/ConversationRoom.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"
#include "world/characters/PlayerHouseCharacter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlayerHouseWalkableFinder.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vector2;

// A character that registers like the town's characters and counts its loop's restarts.
class Walker : public CharacterController {
 public:
  // Raised before the base call, so it counts requests to restart the loop, including those the
  // base class answers by scheduling nothing, as in the travel scene.
  int starts = 0;
  void Register() override { Managers::Character().Register(this); }
  void StartBehaviour() override {
    ++starts;
    CharacterController::StartBehaviour();
  }
};

// Same counter over the house class. It has no Register of its own, and the tests that use it
// expect the town's CharacterList to stay empty.
class HouseFigure : public PlayerHouseCharacter {
 public:
  int starts = 0;
  void StartBehaviour() override {
    ++starts;
    PlayerHouseCharacter::StartBehaviour();
  }
};

class CharacterBehaviourTest : public testing_support::CharacterTest {
 protected:
  // Registers at once instead of leaving it to a frame, so the registry's order is the order of
  // these calls. The search test depends on that order. The caller still has to run a frame before
  // using the character.
  Walker* Registered(const std::string& name, Vector2 at, float speed = 4) {
    Walker* w = MakeCharacter<Walker>(name, at, speed);
    w->Register();
    return w;
  }
  // Passing true lists hidden bubbles as well, so a caller that wants only the visible ones must
  // filter by activeSelf.
  static std::vector<CharacterEmotion*> Bubbles(CharacterController* c) {
    return c->gameObject()->GetComponentsInChildren<CharacterEmotion>(true);
  }
  static bool ShowsBubble(CharacterController* c) {
    for (CharacterEmotion* e : Bubbles(c))
      if (e->gameObject()->activeSelf()) return true;
    return false;
  }
  // The icons of the bubbles shown over the character, "/" between two; empty for none.
  static std::string ShownEmotions(CharacterController* c) {
    // The result tells three cases apart: an empty string when nothing shows, "(no sprite)" for a
    // visible bubble without an icon, and "Hi/LOL" if two showed at once. A leftover bubble
    // therefore fails a comparison with a single icon name.
    std::string shown;
    for (CharacterEmotion* e : Bubbles(c)) {
      if (!e->gameObject()->activeSelf()) continue;
      if (!shown.empty()) shown += "/";
      shown += e->_icon && e->_icon->sprite ? e->_icon->spriteName() : std::string("(no sprite)");
    }
    return shown;
  }
};

TEST_F(CharacterBehaviourTest, PlayerAndPartnerStartFromTheFirstQueueAndThenCycleThroughEveryBehaviour) {
  // Seven cells on the row y = 1, at x = -6, -4, -2, 0, 2, 4 and 6, which gives both characters
  // somewhere to walk and to meet.
  for (int x = -6; x <= 6; x += 2) finder->AddWalkablePosition({x, 1});
  // The seats stand at (0, -3) and (1, -3). A seat's object name carries its animations, with a
  // slash between alternatives.
  MakeSeatGroup("Bench", {0, -3}, {"Sit", "Sit_Left/Sit_Right"});
  Player* player = MakeCharacter<Player>("Player", {-2, 0});
  Partner* partner = MakeCharacter<Partner>("Partner", {2, 0}, 4, "Spine/Character/Partner_SkeletonData");
  RunFrames(1);
  EXPECT_EQ(Managers::Character().Player.Get(), player);
  EXPECT_EQ(Managers::Character().Partner.Get(), partner);
  EXPECT_EQ(player->CharacterName, "Player");
  EXPECT_EQ(partner->CharacterName, "Partner");
  ASSERT_EQ(Managers::Character().CharacterList.size(), 2u);
  // A frame alone must not set the loop going: until AfterStart runs, the player is idle and
  // cannot move.
  EXPECT_EQ(player->State, CharacterState::Idle);
  EXPECT_FALSE(player->GetMovement()->IsMovable());
  Managers::Game().AfterStart();
  RunFrames(3);
  EXPECT_EQ(player->State, CharacterState::Moving);
  EXPECT_EQ(partner->State, CharacterState::Moving);

  // Both characters feed one set, sampled until it holds four states or the limit of 300 runs out.
  // The result of RunUntil is not checked, because after a timeout the comparison below fails and
  // prints the states that were reached.
  std::set<CharacterState> seen;
  RunUntil([&] {
    seen.insert(player->State);
    seen.insert(partner->State);
    return seen.size() >= 4;
  }, 300);
  EXPECT_EQ(seen, (std::set<CharacterState>{CharacterState::Idle, CharacterState::Moving,
                                            CharacterState::PlayingWithFurniture, CharacterState::Conversation}));
}

TEST_F(CharacterBehaviourTest, StandingWaitsFiveSecondsAndAHiddenOrTravellingCharacterSchedulesNothing) {
  Walker* w = Registered("W", {0, 0});
  RunFrames(1);
  w->StandStill();
  EXPECT_EQ(w->State, CharacterState::Idle);
  EXPECT_TRUE(w->HasPendingShift());
  // 4.9 and then 0.2 more bracket the five-second wait: no restart at 4.9 s, exactly one by 5.1 s.
  RunFor(4.9);
  EXPECT_EQ(w->starts, 0);
  RunFor(0.2);
  EXPECT_EQ(w->starts, 1);

  // Stopping first drops whatever the restarted loop had scheduled, so a pending shift seen below
  // could only come from StandStill on the hidden object.
  w->StopBehaviour();
  w->gameObject()->SetActive(false);
  w->StandStill();
  EXPECT_FALSE(w->HasPendingShift());
  w->gameObject()->SetActive(true);

  Managers::Scene().CurrentSceneType = SceneType::Travel;
  w->StopBehaviour();
  // Selected serves as a marker here. StartBehaviour would replace it on choosing a behaviour, so
  // finding it unchanged shows that the travel scene made it return without choosing one.
  w->SetCharacterState(CharacterState::Selected);
  w->StartBehaviour();
  EXPECT_EQ(w->State, CharacterState::Selected);
  EXPECT_FALSE(w->HasPendingShift());
  EXPECT_FALSE(w->GetMovement()->IsMovable());
}

// One exchange's expected animations and emotion bubbles ("" for none) at sample times after the
// second arrival.
struct Sample {
  double at;
  const char* first;
  const char* second;
  const char* firstEmotion;
  const char* secondEmotion;
};

TEST_F(CharacterBehaviourTest, TwoCharactersMeetBesideTheNearestCellAndPlayTheDrawnExchange) {
  Managers::Resource().Load();  // the emotion icons
  // Gives the load time to finish before the first bubble needs its icon; a bubble without a
  // sprite would read "(no sprite)" in the samples.
  RunFor(2);
  // From A at the origin this cell is about 2.2 away and the other one 13, so the pair has to meet
  // here.
  finder->AddWalkablePosition({2, 1});
  finder->AddWalkablePosition({12, 5});
  // A bubble shows for 2.6 s from its emotion: grown in 0.4 s, held 2 s, shrunk in 0.2 s.
  const std::vector<Sample> hello{{0.5, "Idle", "Idle", "", ""},
                                  {1.5, "Hello", "Hello", "Hi", "Hi"},
                                  {3.5, "Hello", "Hello", "Hi", "Hi"},
                                  {4.5, "Idle_1", "Idle_1", "", ""}};
  const std::vector<Sample> talk{{0.5, "Idle", "Idle", "", ""},
                                 {1.5, "Talk", "Idle", "Interaction_02", ""},
                                 {4.5, "Idle_1", "Talk", "", "LOL"},
                                 {7.5, "Talk", "Idle_1", "Interaction_01", ""},
                                 {10.5, "Idle_1", "Talk", "", "LOL"}};
  // The kind of exchange is drawn at random, so rounds repeat until both kinds have been checked.
  // After twelve rounds the loop gives up, and the final expectation reports that one kind did not
  // come up.
  std::set<SelectedConversationType> checked;
  for (int round = 0; round < 12 && checked.size() < 2; ++round) {
    SCOPED_TRACE(round);
    Walker* a = Registered("A" + std::to_string(round), {0, 0});
    // A walks about 1.2 at speed 4 and B about 2.9 at speed 2, roughly 0.3 s against 1.4 s. That
    // gap leaves a moment in which exactly one of them is ready.
    Walker* b = Registered("B" + std::to_string(round), {6, 0}, 2);
    RunFrames(1);
    a->FindInterlocutor();
    ASSERT_EQ(a->Interlocutor(), b);
    ASSERT_EQ(b->Interlocutor(), a);
    EXPECT_EQ(a->State, CharacterState::Conversation);
    EXPECT_EQ(b->State, CharacterState::Conversation);
    // Held by the test so that the room can still be read after the exchange is over and the
    // registry has been cleared.
    std::shared_ptr<ConversationRoom> room = a->CurrentConversationRoom();
    ASSERT_TRUE(room && room->IsRunning);
    EXPECT_EQ(a->GetMovement()->DestPos(), (Vector2{2 - 1.3f, 1}));  // A is on the left
    EXPECT_EQ(b->GetMovement()->DestPos(), (Vector2{2 + 1.3f, 1}));
    // A (faster) arrives first; the exchange waits for B.
    ASSERT_TRUE(RunUntil([&] { return room->ReadyCount() == 1; }, 5));
    EXPECT_FALSE(room->HasRoutine());
    ASSERT_TRUE(RunUntil([&] { return room->HasRoutine(); }, 5));
    const bool isTalk = room->ConversationType() == SelectedConversationType::Talk;
    // Sample times count from the start of the exchange, while RunFor takes a duration, so each
    // step runs only the difference. For the greeting that is 0.5, 1, 2 and 1 s.
    double t = 0;
    for (const Sample& s : isTalk ? talk : hello) {
      RunFor(s.at - t);
      t = s.at;
      SCOPED_TRACE(s.at);
      EXPECT_EQ(Playing(a), s.first);
      EXPECT_EQ(Playing(b), s.second);
      EXPECT_EQ(ShownEmotions(a), s.firstEmotion);
      EXPECT_EQ(ShownEmotions(b), s.secondEmotion);
    }
    // The two kinds end differently. After a talk both loops have restarted by 14.1 s; after a
    // greeting A restarts by 5.1 s and B only within the following second.
    if (isTalk) {
      RunFor(14.1 - t);
      EXPECT_EQ(a->starts, 1);
      EXPECT_EQ(b->starts, 1);
    } else {
      RunFor(5.1 - t);
      EXPECT_EQ(a->starts, 1);
      EXPECT_EQ(b->starts, 0);
      RunFor(1);
      EXPECT_EQ(b->starts, 1);
    }
    EXPECT_FALSE(room->IsRunning);
    checked.insert(room->ConversationType());
    // The registry is emptied before the objects go, so the next round's search cannot pick a
    // character of this one. The extra frame lets the destruction take effect.
    Managers::Character().Clear();
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
    RunFrames(1);
  }
  EXPECT_EQ(checked.size(), 2u);
}

TEST_F(CharacterBehaviourTest, AStuckWalkCountsAsAnArrival) {
  finder->AddWalkablePosition({2, 1});
  Walker* a = Registered("A", {0, 0});
  // At speed 0.1 it covers 0.2 in two seconds, below the 0.5 that counts as progress, while its
  // spot at (3.3, 1) is almost 2.9 away.
  Walker* b = Registered("B", {6, 0}, 0.1f);  // never gets more than 0.5 away in 2 s
  RunFrames(1);
  a->PromiseToConversation(b);
  std::shared_ptr<ConversationRoom> room = a->CurrentConversationRoom();
  // After 1.5 s only the fast walker is ready. The stuck one must be counted within the next 1.5
  // s, although it is still far from its spot.
  RunFor(1.5);
  EXPECT_EQ(room->ReadyCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return room->HasRoutine(); }, 1.5));
}

TEST_F(CharacterBehaviourTest, TappingOneTalkerEndsTheRoomAndRestartsTheOther) {
  finder->AddWalkablePosition({0, 1});
  // The spots lie 1.3 to either side of the cell (0, 1), exactly where these two stand. Neither
  // has to walk, so the exchange begins inside PromiseToConversation.
  Walker* a = Registered("A", {-1.3f, 1});
  Walker* b = Registered("B", {1.3f, 1});
  RunFrames(1);
  a->PromiseToConversation(b);
  std::shared_ptr<ConversationRoom> room = a->CurrentConversationRoom();
  ASSERT_TRUE(room->HasRoutine());  // both were already on their spots
  RunFor(2);
  // All that follows is checked without running a frame: the tap itself must close the room,
  // unlink both sides and restart B. A stays selected and is not restarted.
  a->Selected();
  EXPECT_EQ(a->State, CharacterState::Selected);
  EXPECT_EQ(a->PrevState, CharacterState::Conversation);
  EXPECT_FALSE(room->IsRunning);
  EXPECT_FALSE(room->HasRoutine());
  EXPECT_EQ(b->starts, 1);
  EXPECT_EQ(b->Interlocutor(), nullptr);
  EXPECT_EQ(a->Interlocutor(), nullptr);
  // A room that finished is handed out again.
  EXPECT_EQ(Managers::Character().GetConversationRoom(), room);
}

TEST_F(CharacterBehaviourTest, TheBubbleGrowsHoldsAndShrinksAndReadsRightOverAMirroredCharacter) {
  Managers::Resource().Load();
  RunFor(2);
  Walker* w = Registered("W", {0, 0});
  RunFrames(1);
  // A mirrored character would mirror its child bubble too, so the icon has to be flipped once
  // more to read the right way round.
  w->Look(true);
  w->ExpressingEmotions(Emotion::LOL);
  std::vector<CharacterEmotion*> bubbles = Bubbles(w);
  ASSERT_EQ(bubbles.size(), 1u);
  CharacterEmotion* bubble = bubbles.front();
  EXPECT_EQ(bubble->transform().localPosition(), (engine::Vector3{2, 3, 0}));
  EXPECT_EQ(bubble->_icon->spriteName(), "LOL");
  EXPECT_TRUE(bubble->_icon->flipX);
  // The bubble is already active but has no size yet, as growing starts with the following frames.
  EXPECT_EQ(bubble->transform().localScale().x, 0);
  // 0.45 s lies just past the growth of 0.4 s. The next steps reach 2.45 s, still within the 2.6 s
  // of the whole show, and 2.65 s, just after it.
  RunFor(0.45);
  EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 1.5f);
  RunFor(2.0);
  EXPECT_TRUE(bubble->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(bubble->gameObject()->activeSelf());
  w->Look(false);
  w->ExpressingEmotions(Emotion::Hi);
  EXPECT_EQ(Bubbles(w).size(), 1u);  // the pooled bubble is reused
  EXPECT_FALSE(bubble->_icon->flipX);
}

TEST_F(CharacterBehaviourTest, TheSearchTakesTheFirstRegisteredWithinFifteenNotTheNearest) {
  // A is registered first but stands 14 from C, while B is only 5 away. Picking A shows that order
  // decides among those within range.
  Walker* a = Registered("A", {14, 0});
  Walker* b = Registered("B", {5, 0});
  Walker* c = Registered("C", {0, 0});
  RunFrames(1);
  CharacterManager& registry = Managers::Character();
  EXPECT_EQ(registry.FindNearestCharacter(c), a);
  EXPECT_EQ(registry.FindNearestCharacter(a), b);
  // A character already in a conversation is passed over, and the search goes on to the next one
  // in the list.
  a->SetCharacterState(CharacterState::Conversation);
  EXPECT_EQ(registry.FindNearestCharacter(c), b);
  // With this flag set B is not offered, and as A is still in a conversation, nobody is left for
  // C.
  b->SetEnableSpeech(true);
  EXPECT_EQ(registry.FindNearestCharacter(c), nullptr);
  b->SetEnableSpeech(false);
  // Housing mode turns the search off altogether. B is available again at this point, so only this
  // flag can cause the null result.
  Managers::Housing().IsHousing = true;
  EXPECT_EQ(registry.FindNearestCharacter(c), nullptr);
  // When no partner is found the character does not stay where it is but falls back to walking.
  c->FindInterlocutor();
  EXPECT_EQ(c->State, CharacterState::Moving);
  Managers::Housing().IsHousing = false;
  // The limit is exclusive: at a distance of exactly 15 A is out of range. It is made idle again
  // so that distance alone rules it out.
  a->transform().SetPosition({15, 0, 0});
  a->SetCharacterState(CharacterState::Idle);
  EXPECT_EQ(registry.FindNearestCharacter(c), b);
}

TEST_F(CharacterBehaviourTest, ClearStopsEveryCharacterAndExchangeAndNamedEntriesEmptyWithTheirObjects) {
  finder->AddWalkablePosition({0, 1});
  Walker* a = Registered("A", {-1.3f, 1});
  Walker* b = Registered("B", {1.3f, 1});
  Walker* c = Registered("C", {9, 9});
  Player* player = MakeCharacter<Player>("Player", {4, 4});
  RunFrames(1);
  a->PromiseToConversation(b);
  std::shared_ptr<ConversationRoom> room = a->CurrentConversationRoom();
  // C is sent on a long walk, so that Clear meets a moving character as well as a running
  // exchange.
  c->MoveTo({-9, -9}, nullptr);
  CharacterManager& registry = Managers::Character();
  registry.Clear();
  EXPECT_FALSE(room->HasRoutine());
  EXPECT_TRUE(registry.CharacterList.empty());
  EXPECT_TRUE(registry.ConversationRooms().empty());
  // Stopping A cancels its conversation, which restarts B, and B is stopped after it in turn.
  for (Walker* w : {a, b, c}) {
    EXPECT_FALSE(w->GetMovement()->IsMovable()) << w->name();
    EXPECT_FALSE(w->HasPendingShift()) << w->name();
  }
  // Taken after Clear, so the restart that B got from the cancelled conversation is already
  // included. Twelve seconds outlast the five-second wait, and a surviving timer would raise the
  // sum.
  const int starts = a->starts + b->starts + c->starts;
  RunFor(12);
  EXPECT_EQ(a->starts + b->starts + c->starts, starts);
  // Clear empties the list but leaves the named entry, which turns null only once its object has
  // been destroyed.
  EXPECT_EQ(registry.Player.Get(), player);
  engine::Destroy(player->gameObject());
  RunFrames(1);
  EXPECT_EQ(registry.Player.Get(), nullptr);
}

TEST_F(CharacterBehaviourTest, AnExchangeWhoseCharactersAreGoneDoesNothing) {
  finder->AddWalkablePosition({0, 1});
  Walker* a = Registered("A", {-1.3f, 1});
  Walker* b = Registered("B", {1.3f, 1});
  RunFrames(1);
  a->PromiseToConversation(b);
  std::shared_ptr<ConversationRoom> room = a->CurrentConversationRoom();
  engine::Destroy(a->gameObject());
  RunFrames(1);
  // Longer than either kind of exchange, the talk being over by 14.1 s. B is neither restarted nor
  // moved out of its conversation state when its partner's object disappears.
  RunFor(15);
  EXPECT_EQ(b->starts, 0);
  EXPECT_EQ(b->State, CharacterState::Conversation);
}

TEST_F(CharacterBehaviourTest, PartnerTapsPunchOnceStopInVisitedTownsAndAdvanceTheTutorial) {
  Partner* partner = MakeCharacter<Partner>("Partner", {0, 0});
  RunFrames(1);
  // Already walking when tapped, so the expectation below shows that a tap in a visited town stops
  // the walk.
  partner->MoveTo({5, 0}, nullptr);
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  partner->Selected();
  EXPECT_EQ(partner->State, CharacterState::Selected);
  EXPECT_FALSE(partner->GetMovement()->IsMovable());
  EXPECT_TRUE(partner->IsTouched());
  RunFor(0.1);
  partner->Selected();  // still punching: no new punch
  // This reaches 0.17 s after the first tap. The punch was still running at 0.1 s, so one
  // restarted there would last beyond 0.2 s and IsTouched would still be true.
  RunFor(0.07);
  EXPECT_FALSE(partner->IsTouched());
  // The scale must return exactly to its origin, or repeated taps would gradually change the
  // partner's size.
  EXPECT_EQ(partner->transform().localScale(), partner->OriginScale());
  EXPECT_EQ(Managers::Tutorial().NextTutorialCount(), 0);

  Managers::Scene().CurrentSceneType = SceneType::Main;
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  tutorial.AddKey(TutorialKey::RandomPlayer);
  partner->Selected();
  EXPECT_EQ(tutorial.NextTutorialCount(), 1);
  partner->Deselected();
  EXPECT_EQ(partner->State, CharacterState::Selected);  // the tutorial keeps it
  tutorial.IsTutorial = false;
  partner->Deselected();
  EXPECT_EQ(partner->State, CharacterState::Moving);
}

TEST_F(CharacterBehaviourTest, HouseFiguresPauseFiveSecondsStandingAndThreeAfterAWalk) {
  finder->AddWalkablePosition({0, 0});
  // It stands 0.1 from the cell's position, close enough to count as arrived, so the pause after a
  // walk begins without any walking.
  HouseFigure* figure = MakeCharacter<HouseFigure>("Figure", {0.1f, 0});
  RunFrames(1);
  figure->MoveToEmpty();  // the only cell is under it: arrives at once
  EXPECT_TRUE(figure->HasPendingShift());
  // 2.9 s and 3.1 s bracket the three-second pause after a walk; 4.9 s and 5.1 s below bracket the
  // five seconds of standing.
  RunFor(2.9);
  EXPECT_EQ(figure->starts, 0);
  RunFor(0.2);
  EXPECT_EQ(figure->starts, 1);
  // Ends what the restart began, so the next count measures the standing pause alone.
  figure->StopBehaviour();
  figure->StandStill();
  RunFor(4.9);
  EXPECT_EQ(figure->starts, 1);
  RunFor(0.2);
  EXPECT_EQ(figure->starts, 2);
  EXPECT_NE(figure->State, CharacterState::Conversation);
  EXPECT_NE(figure->State, CharacterState::PlayingWithFurniture);
  EXPECT_TRUE(Managers::Character().CharacterList.empty());
}

TEST_F(CharacterBehaviourTest, WithoutWalkableCellsHouseFiguresStandAtTheStandbyPointFacingRight) {
  HouseFigure* figure = MakeCharacter<HouseFigure>("Figure", {3, 3});
  auto* standby = engine::GameObject::Create("Standby");
  standby->transform().SetPosition({-2, 1, 0});
  figure->_standbyPoint = standby;
  RunFrames(1);
  // Without a cell, Spawn only places and turns the figure: facing right is a negative x scale,
  // and the behaviour loop is not started.
  figure->Spawn();
  EXPECT_EQ(At(figure), (Vector2{-2, 1}));
  EXPECT_TRUE(figure->GetMovement()->FlipX());
  EXPECT_LT(figure->transform().localScale().x, 0);
  EXPECT_EQ(figure->starts, 0);
  // With a single cell the choice is certain. The second Spawn moves the figure there and this
  // time starts its loop.
  finder->AddWalkablePosition({4, 1});
  figure->Spawn();
  EXPECT_EQ(At(figure), (Vector2{4, 1}));
  EXPECT_EQ(figure->starts, 1);
}

}  // namespace

namespace {

TEST_F(CharacterBehaviourTest, TheTownSceneBringsThePlayerThePartnerAndTheirSeats) {
  // Drops what the fixture had set up, so that the counts below belong to the loaded scene.
  Managers::Clear();
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  CharacterManager& registry = Managers::Character();
  ASSERT_TRUE(registry.Player);
  ASSERT_TRUE(registry.Partner);
  EXPECT_EQ(registry.CharacterList.size(), 2u);
  const auto& groups = Managers::Housing().SeatGroupList();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->Seats().size(), 2u);
  EXPECT_EQ(groups[0]->Seats()[1]->AnimList(), (std::vector<SpineAnim>{SpineAnim::Sit_Left, SpineAnim::Sit_Right}));
  EXPECT_EQ(groups[1]->Seats()[0]->AnimList(), (std::vector<SpineAnim>{SpineAnim::Use_Swing}));
  EXPECT_EQ(registry.Player->Spine()->CharacterName(), "Player");
  Managers::Game().AfterStart();
  RunFrames(3);
  EXPECT_EQ(registry.Player->State, CharacterState::Moving);
  EXPECT_EQ(registry.Partner->State, CharacterState::Moving);
  // A minute of free behaviour with random choices. No exact place can be expected, only that both
  // are still inside the town's bounds.
  RunFor(60);
  for (CharacterController* c : {static_cast<CharacterController*>(registry.Player.Get()),
                                 static_cast<CharacterController*>(registry.Partner.Get())}) {
    const engine::Vector3 p = c->transform().position();
    EXPECT_TRUE(p.x >= -8 && p.x <= 26 && p.y >= -4 && p.y <= 12) << c->CharacterName;
  }
}

TEST_F(CharacterBehaviourTest, TheHouseSceneSpawnsItsTwoFiguresInTheFocusedRoom) {
  Managers::Clear();
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("PlayerHouse"));
  RunFrames(2);
  // Hides the fixture's member of the same name: this is the house scene's own finder, and the
  // cast is needed to reach its figures.
  auto* finder = dynamic_cast<PlayerHouseWalkableFinder*>(Managers::Grid().WalkableSlotFinder.Get());
  ASSERT_NE(finder, nullptr);
  ASSERT_EQ(finder->_characters.size(), 2u);
  // The focused room is set before the cells are collected, as the figures are expected under that
  // room's furniture group.
  Managers::Housing().CurHousingLocation = HousingLocation::Room_01;
  finder->SetWalkablePosition();
  const engine::Vector3 standby = engine::GameObject::FindGlobal("StandbyPoint")->transform().position();
  for (const auto& h : finder->_characters) {
    PlayerHouseCharacter* figure = h.Get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject()->parent()->name(), "FurnitureGroup_01");
    const engine::Vector2 at = figure->transform().position().xy();
    const auto& cells = finder->WalkableSlotList();
    // Either outcome is valid, depending on whether the room has free cells: with none both
    // figures stand at the standby point, otherwise each is on a listed cell.
    if (cells.empty()) {
      EXPECT_EQ(at, standby.xy());
    } else {
      EXPECT_NE(std::find(cells.begin(), cells.end(), IntVector2{static_cast<int>(at.x), static_cast<int>(at.y)}), cells.end());
    }
  }
  EXPECT_TRUE(Managers::Character().CharacterList.empty());
}

}  // namespace

namespace {

TEST_F(CharacterBehaviourTest, ThePartnersNoticeAndTravelChoiceOpenTheVisitFromLevelSixUntilTheDaysVisit) {
  StandInPopup::Register("OtherPlayer_Move");
  Partner* partner = MakeCharacter<Partner>("Partner", {0, 0});
  auto* notice = engine::GameObject::Create("Notice", partner->gameObject());
  partner->_noticeRandomPlayer = notice;
  RunFrames(1);
  // A reference to the live row, so the edits in the loop are what the partner reads on its next
  // check.
  Json_Client_Player& row = *Managers::Data().PlayerData();
  struct Case {
    int level;
    bool visited;
    bool open;
  };
  // Level 5 fails on the level and level 6 with a visit made fails on the visit; only the last
  // case passes both. It comes last because its popup would otherwise still be open when a closed
  // case is checked.
  for (const Case c : {Case{5, false, false}, Case{6, true, false}, Case{6, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.visited);
    row.Level = c.level;
    row.IsVisitOtherPlayer = c.visited;
    partner->Check_MoveableRandomPlayer();
    EXPECT_EQ(notice->activeSelf(), c.open);
    partner->ChooseTravel();
    RunFrames(3);
    StandInPopup* popup = StandInPopup::Find("OtherPlayer_Move");
    EXPECT_EQ(popup != nullptr && popup->gameObject()->activeInHierarchy(), c.open);
  }
}

TEST_F(CharacterBehaviourTest, TheHighlightRaisesThePlayersSkeletonAndLeavingResetsIt) {
  Player* player = MakeCharacter<Player>("Player", {0, 0});
  RunFrames(1);
  SpineController* skeleton = player->Spine();
  skeleton->SetSortingOrder(2);
  // The order changes only when the third argument is set as well: it stays 2 here, then becomes 2
  // + 5 = 7.
  Managers::Game().HighLight(nullptr, true, false);
  EXPECT_EQ(skeleton->SortingOrder(), 2);
  Managers::Game().HighLight(nullptr, true, true);
  EXPECT_EQ(skeleton->SortingOrder(), 7);
  // Leaving sets the order to 0 instead of taking the 5 back, which would have given 6 from this
  // 11.
  skeleton->SetSortingOrder(11);
  Managers::Game().HighLight(nullptr, false, false);
  EXPECT_EQ(skeleton->SortingOrder(), 0);
}

}  // namespace
