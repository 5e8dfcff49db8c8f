// A guest's ride on the town's rocking horse and its pay, the ride search's refusals, the emotion
// icon, the collection count of a guest kind, the re-rating on an ability change and taps.
#include <limits>
#include <memory>

#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "data/DataFinder.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/navigation/NavigationAgent.h"
#include "housing/decorations/SpecialDeco.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/scene/Scene.h"
#include "housing/furniture/Rides.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "restaurant/TownGuestFixture.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "world/characters/SpineController.h"

namespace {

using testing_support::TownGuestTest;

constexpr int32_t kHorse = 2;  // the rocking horse's decoration index in the town
// Goes into the player's record and into the expected pay, so the two must stay the same value.
constexpr int32_t kHorseLevel = 3;

// The player's records are prepared in BeforeTown, ahead of the town itself, because whether a
// decoration shows its ride depends on its found mark. The helpers then reach the one ride and its
// seat, and give null when a link is missing.
class GuestRideTest : public TownGuestTest {
 protected:
  void BeforeTown() override {
    // The cauldron (open by default) before the ride stop, the griddle after it (opened in the test).
    SetFound({"Cookware_Griddle"});
    auto record = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(kHorse);
    // The found mark makes the horse appear, and the level decides how much a ride pays.
    record->IsFound = true;
    record->SpecialDecoLv = kHorseLevel;
  }

  // Answers only when there is exactly one ride, so a second ride in town would fail the tests and
  // not be picked by accident.
  static Rides* Horse() {
    const auto& rides = Managers::FoodMarket().RidesList;
    return rides.size() == 1 ? rides[0].Get() : nullptr;
  }
  // Follows ride, seat group and first seat, checking each link, so a caller needs a single null
  // check.
  static Seat* HorseSeat() {
    Rides* horse = Horse();
    return horse && horse->GetSeatGroup() && !horse->GetSeatGroup()->Seats().empty()
               ? horse->GetSeatGroup()->Seats()[0].Get()
               : nullptr;
  }
};

TEST_F(GuestRideTest, AGuestRidesOnceAVisitAtTheRideStopAndPaysTheDecorationsCoinsAtItsLevel) {
  ASSERT_NE(Horse(), nullptr) << "the found decoration shows its ride";
  ASSERT_NE(Horse()->SpecialDeco(), nullptr);
  EXPECT_EQ(Horse()->SpecialDeco()->Index(), kHorse);
  Seat* seat = HorseSeat();
  ASSERT_NE(seat, nullptr);

  Station("Cookware_Griddle")->Enable();
  PurchaserController* guest = MakeGuest();
  ASSERT_NE(guest, nullptr);
  guest->Enter();
  // A negative result means the state was not reached in time, so each wait is asserted to be at
  // least 0.
  ASSERT_GE(SecondsUntil(guest, CharacterState::PlayingWithFurniture), 0);
  EXPECT_EQ(guest->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_012);
  EXPECT_TRUE(guest->GetPathFinder()->IsPlayed());
  EXPECT_EQ(guest->CurrentRides(), Horse());
  // The guest's state changes before it sits down: at this point the seat is only reserved, and it
  // turns to Using later.
  EXPECT_EQ(seat->State, SeatState::Reserved);
  EXPECT_EQ(seat->Reserver(), guest);
  ASSERT_NE(guest->Spine(), nullptr);
  EXPECT_EQ(guest->GetLayer(), guest->Spine()->SortingOrder()) << "a reserved seat counts";

  ASSERT_GE(SecondsUntil([seat] { return seat->State == SeatState::Using; }, 30), 0);
  EXPECT_EQ(seat->SeatCharacter.Get(), guest);
  // While riding, the guest hangs under the seat object; after the ride it must be off it again.
  EXPECT_EQ(guest->gameObject()->parent(), seat->gameObject());

  // Read during the ride, so coins earned earlier in the visit do not count towards the
  // difference.
  const engine::BigNumber before = Managers::Game().Coin();
  ASSERT_GE(SecondsUntil(guest, CharacterState::PathFinding, 30), 0);
  const engine::BigNumber paid = DataFinder::Upgrade().CalculateSpecialDecoCoinValue(kHorse, kHorseLevel);
  ASSERT_GT(paid, engine::BigNumber(0));
  EXPECT_EQ(Managers::Game().Coin() - before, paid);
  EXPECT_EQ(GainsWithCause("Rides"), 1);
  // The pay floats above the guest as a coin amount.
  const std::string payText = TranslateHandler::GetPriceText(MoneyType::Coin, paid);
  // Counts the active money texts in all loaded scenes that show exactly the expected amount, so
  // texts with other amounts do not disturb the check.
  int floating = 0;
  for (engine::Scene* scene : engine::Engine::Get().scenes.LoadedScenes())
    for (const auto& root : scene->roots())
      for (MoneyTextUI* text : root->GetComponentsInChildren<MoneyTextUI>(false))
        if (text->IsActivated && text->_moneyTMP && text->_moneyTMP->text() == payText) ++floating;
  EXPECT_EQ(floating, 1) << payText;
  EXPECT_EQ(seat->State, SeatState::Empty);
  EXPECT_EQ(guest->CurrentRides(), nullptr);
  EXPECT_NE(guest->gameObject()->parent(), seat->gameObject());
  // Without a seat the guest's layer is the largest int32, whereas with a reserved seat it was the
  // skeleton's sorting order.
  EXPECT_EQ(guest->GetLayer(), std::numeric_limits<int32_t>::max());

  // Back at the ride stop it walks on to the griddle, eats and leaves without a second ride.
  ASSERT_GE(SecondsUntil(guest, CharacterState::Eating, 60), 0);
  EXPECT_EQ(guest->GetPathFinder()->CurrentMovePath(), MovePath::MovePath_017);
  ASSERT_GE(SecondsUntil(guest, CharacterState::Disabled, 120), 0);
  // Still one gain after the whole visit: the guest left the seat near the same stop but did not
  // ride again.
  EXPECT_EQ(GainsWithCause("Rides"), 1);
  EXPECT_EQ(seat->State, SeatState::Empty);
}

TEST_F(GuestRideTest, TheRideSearchOffersOnlyAVacantSeatThatSuitsTheGuest) {
  Seat* seat = HorseSeat();
  ASSERT_NE(seat, nullptr);
  PurchaserController* guest = MakeGuest();
  PurchaserController* other = MakeGuest(PurchaserType::Purchaser_002);
  ASSERT_NE(other, guest);

  // The search also reserves what it finds, so the caller becomes the seat's reserver and the next
  // guest is turned away.
  ASSERT_EQ(other->FindRides(), seat);
  EXPECT_EQ(seat->Reserver(), other);
  EXPECT_EQ(guest->FindRides(), nullptr) << "reserved by another guest";
  EXPECT_EQ(guest->CurrentRides(), nullptr);

  // The reservation is dropped before the state is set by hand, so the refusal that follows comes
  // from the Using state alone.
  seat->CancelReserve(false);
  seat->State = SeatState::Using;
  EXPECT_EQ(guest->FindRides(), nullptr) << "in use";
  seat->State = SeatState::Empty;

  // Without a skeleton a guest has no motion that fits.
  engine::Destroy(guest->Spine()->gameObject());
  // Lets the destruction of the skeleton take effect before the search asks for it.
  RunFrames(1);
  EXPECT_EQ(guest->FindRides(), nullptr);
  // The seat was vacant all along: a guest that has its skeleton gets it, so the refusal above was
  // due to the guest.
  EXPECT_EQ(other->FindRides(), seat);
}

TEST_F(GuestRideTest, ARideWhoseDecorationIsNotFoundStaysHidden) {
  // The carousel's decoration (index 1) is not found and holds no ride; the horse is the only one.
  EXPECT_EQ(Managers::FoodMarket().RidesList.size(), 1u);
  // Both decorations are listed whether found or not, while only the found one adds a ride.
  EXPECT_EQ(Managers::FoodMarket().SpecialDecoList.size(), 2u);
}

// ---- icons, the collection, abilities and taps

class GuestIconsTest : public TownGuestTest {
 protected:
  void SetUp() override {
    TownGuestTest::SetUp();
    Managers::Resource().Load();  // the atlases, one after another
    // The atlases load over several frames, and the icon tests need their sprites to be there.
    RunFor(2);
  }
};

TEST_F(GuestIconsTest, TheEmotionIconIsBoundOnceAndShowsTheSpriteOfItsEmotion) {
  PurchaserController* guest = MakeGuest();
  // The icon does not exist until the guest shows its first emotion.
  EXPECT_EQ(guest->EmotionIcon(), nullptr);
  struct Case {
    float draw;  // the scripted value the frown draws
    bool frown;
    const char* sprite;
  };
  // A frown draws one value: 0.7 is above one half and gives sprite 02, while 0.5 is not and gives
  // 03. The satisfied face is fixed, so its 0.9 stays undrawn.
  const Case cases[] = {{0.7f, true, "Icon_UI_NPC_02"},
                        {0.5f, true, "Icon_UI_NPC_03"},  // not above one half
                        {0.9f, false, "Icon_UI_NPC_01"}};
  PurchaserEmotion* first = nullptr;
  for (const Case& c : cases) {
    engine::Random::Script({c.draw});
    // The counter is read before the emotion, so the difference is the number of draws this one
    // emotion made.
    const uint64_t draws = engine::Random::DrawCount();
    if (c.frown) guest->Frown();
    else guest->Satisfied();
    EXPECT_EQ(engine::Random::DrawCount() - draws, c.frown ? 1u : 0u) << c.sprite;
    PurchaserEmotion* icon = guest->EmotionIcon();
    ASSERT_NE(icon, nullptr);
    if (!first) first = icon;
    EXPECT_EQ(icon, first) << "one icon for the guest's life";
    EXPECT_TRUE(icon->_hasOwner);
    // The icon stays with its guest and does not go back to a pool, which is why the same object
    // can be expected each time.
    EXPECT_FALSE(icon->IsPoolable());
    EXPECT_EQ(icon->gameObject()->parent(), guest->gameObject());
    EXPECT_FLOAT_EQ(icon->transform().localPosition().y, PurchaserEmotion::kHeight);
    EXPECT_TRUE(icon->gameObject()->activeSelf());
    ASSERT_NE(icon->_emotionIcon->sprite, nullptr) << c.sprite;
    EXPECT_EQ(icon->_emotionIcon->sprite->name, c.sprite);
  }
  // Growing and holding take 1.3 s, so at 1.4 s the icon is already shrinking but still active. At
  // 1.7 s it is hidden, though still bound to the guest.
  RunFor(1.4);
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "grown 0.3 s, held 1 s";
  RunFor(0.3);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "shrunk away and hidden";
  EXPECT_EQ(guest->EmotionIcon(), first);
}

TEST_F(GuestIconsTest, EveryGettingOffCountsTheKindAndAKindWithoutACollectionRowCountsNothing) {
  auto row = DataFinder::Library().FindClientFriendBy("Purchaser_001");
  ASSERT_NE(row, nullptr);
  // Taken before any guest of this kind is made, as MakeGuest already counts once.
  const int32_t count = row->CurrentCount;
  // A timed package named as the kind's collection row.
  Json_Model_ShopPackage package;
  package.Index = 4242;
  package.CodeName = "Purchaser_001";
  package.LimitTime = 3600;
  // The package and the player's offer share index 4242, and the package carries the kind's name,
  // so counting the kind should also start the offer's time.
  Managers::Data().Model_ShopPackageList.push_back(package);
  auto offer = std::make_shared<Json_Client_ShopPackage>();
  offer->Index = 4242;
  Managers::Data().Client_ShopPackageList.push_back(offer);
  // Forgets earlier saves, so the check below sees only those this guest causes.
  OxtelService::DumpLists.clear();

  PurchaserController* guest = MakeGuest();
  EXPECT_EQ(guest->gameObject()->name(), "Purchaser_001(Clone)");
  EXPECT_EQ(row->CurrentCount, count + 1);
  EXPECT_TRUE(Saved(StorableDataType::Collect_Friend));
  EXPECT_FALSE(offer->VariableTime.empty());
  // Spawning the same guest again counts again: the count follows the gettings off and not the
  // number of different guests.
  guest->Spawn({0, -2});
  EXPECT_EQ(row->CurrentCount, count + 2);

  // The row is looked up by the object's name without "(Clone)", so this guest now searches for
  // "Stranger", which has no row.
  guest->gameObject()->SetName("Stranger(Clone)");
  const auto before = DataFinder::Library().FindClientFriendBy("Purchaser_001")->CurrentCount;
  engine::Debug::ClearLines();
  guest->Spawn({0, -2});
  bool warned = false;
  for (const auto& l : engine::Debug::Lines()) warned |= l.text == "Not Found Stranger.";
  EXPECT_TRUE(warned);
  EXPECT_EQ(row->CurrentCount, before);
  // No row may stand above the count the kind had before, which would show if the stranger had
  // been added to it.
  for (const auto& r : Managers::Data().Client_FriendEncycList) EXPECT_LE(r->CurrentCount, before) << r->Index;
}

TEST_F(GuestIconsTest, AnAbilityChangeReRatesEveryEnabledGuestOnly) {
  PurchaserController* walking = MakeGuest();
  PurchaserController* pooled = MakeGuest(PurchaserType::Purchaser_002);
  // Disabled before the event is raised, so it must keep its old speed.
  pooled->Disable();
  auto speed = [](const PurchaserController* g) {
    return g->gameObject()->GetComponent<engine::NavigationAgent>()->speed;
  };
  // The speed before the random offset, against which both draws are measured.
  const float base = static_cast<float>(Managers::Purchaser().GetSpeed(walking->Model.Speed));
  const float pooledSpeed = speed(pooled);

  // The draw decides the offset around the base speed: 1.0 gives +0.09 and 0.0 gives -0.09.
  engine::Random::Script({1.0f});
  ObserverManager::Raise(Managers::Observer().eCheckAbility);
  EXPECT_NEAR(speed(walking), base + 0.09f, 1e-5);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << "one draw: the enabled guest's";
  EXPECT_EQ(speed(pooled), pooledSpeed);

  // Two values are scripted so that a draw by the disabled guest would show: one must be left
  // over.
  engine::Random::Script({0.0f, 0.5f});
  ObserverManager::Raise(Managers::Observer().eCheckAbility);
  EXPECT_NEAR(speed(walking), base - 0.09f, 1e-5);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
}

TEST_F(GuestIconsTest, ATapBouncesTheGuestWithoutStoppingIt) {
  PurchaserController* guest = MakeGuest();
  guest->Enter();
  RunFrames(5);
  ASSERT_EQ(guest->State, CharacterState::PathFinding);
  EXPECT_EQ(guest->GetLayer(), std::numeric_limits<int32_t>::max());
  EXPECT_FLOAT_EQ(guest->GetYPos(), guest->transform().position().y);
  // The starting point for showing, half a second later, that the tap did not hold the guest up.
  const engine::Vector3 at = guest->transform().position();

  // The tap arrives through the selection event, so the guest has to subscribe before it is
  // raised.
  guest->Subscribe();
  ObserverManager::RaiseSlot(Managers::Observer().eSelected);
  EXPECT_TRUE(guest->IsTouched());
  // The tap sets only the touched mark; the walking state stays as it was, and the mark is gone
  // again within half a second.
  EXPECT_EQ(guest->State, CharacterState::PathFinding);
  RunFor(0.5);
  EXPECT_FALSE(guest->IsTouched());
  EXPECT_GT(engine::Vector2::Distance(guest->transform().position().xy(), at.xy()), 0.5f) << "still walking";
}

}  // namespace
