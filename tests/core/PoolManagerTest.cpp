// Object pools: reuse rules per kind, parents, failures, Clear and the fit-size cache.
#include "core/ScreenComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "restaurant/guests/TroubleMakerTypes.h"
#include "restaurant/stations/StationTypes.h"
#include "world/WorldTypes.h"
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "core/PoolTemplates.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "housing/FitSizeData.h"
#include "housing/furniture/Furniture.h"
#include "housing/residents/ResidentController.h"
#include "world/dialog/DialogTypes.h"
#include "restaurant/fairies/FairyController.h"
#include "restaurant/fairies/FairyKinds.h"
#include "restaurant/guests/CelebController.h"
#include "restaurant/guests/EnemyController.h"
#include "restaurant/guests/EnemyHPBar.h"
#include "restaurant/guests/FillCircle.h"
#include "restaurant/guests/PoliceController.h"
#include "restaurant/guests/PurchaserController.h"
#include "restaurant/guests/PurchaserEmotion.h"
#include "restaurant/guests/TipCollectorController.h"
#include "world/ui/UI_GuestLevel.h"
#include "world/ui/UI_GuestSpeech.h"
#include "restaurant/payment/MoneyTextUI.h"
#include "restaurant/payment/Tip_Coin.h"
#include "restaurant/payment/Tip_Pocket.h"
#include "shop/salesman/SalesmanController.h"
#include "support/EngineFixture.h"
#include "world/characters/CharacterEmotion.h"
#include "world/grid/Btn_FloorArea.h"
#include "world/ui/UI_CharacterStateSpeech.h"
#include "world/ui/UI_Item.h"

namespace {

using engine::Component;
using engine::GameObject;

// Created anew for each test by SetUp. The scene text below lists the same names, and the two have
// to stay in step: a pool whose parent is missing logs a warning, and several tests demand a log
// without warnings.
const char* const kParents[] = {"UI_Inventory",     "UI_GuestLevel",        "Furniture Parent",
                                "UI_PlacementArea", "UI_MoneyText",         "UI_WaitingFoodCircle",
                                "ObjectPool Parent", "UI_EnemyHPBar",       "UI_CharacterStateSpeechParent",
                                "Fairy Parent",     "Purchaser Parent",     "Resident Parent",
                                "Salesman Parent",  "BusCountText Parent",  "UI_GuestSpeech"};

// The scene with every pool parent, as the town scene has them.
constexpr const char* kSceneWithParents = R"({"name": "PoolScene", "objects": [
  {"name": "UI_Inventory"}, {"name": "UI_GuestLevel"}, {"name": "Furniture Parent"},
  {"name": "UI_PlacementArea"}, {"name": "UI_MoneyText"}, {"name": "UI_WaitingFoodCircle"},
  {"name": "ObjectPool Parent"}, {"name": "UI_EnemyHPBar"}, {"name": "UI_CharacterStateSpeechParent"},
  {"name": "Fairy Parent"}, {"name": "Purchaser Parent"}, {"name": "Resident Parent"},
  {"name": "Salesman Parent"}, {"name": "BusCountText Parent"}, {"name": "UI_GuestSpeech"}]})";

// Gives "" for an object at the scene root, which is how KindCase::parent writes "no parent".
std::string ParentName(const Component* c) {
  const GameObject* p = c->gameObject()->parent();
  return p ? p->name() : "";
}

// A missing parent gives -1, so an expected count of 0 also proves that the parent is there.
int ChildCount(const char* parentName) {
  GameObject* p = GameObject::FindGlobal(parentName);
  return p ? static_cast<int>(p->childCount()) : -1;
}

// Compares the levels as integers, so it relies on LogLevel being declared from mild to severe.
// The lines are copied, and later logging does not change the result.
std::vector<engine::LogLine> LinesAtLeast(engine::LogLevel level) {
  std::vector<engine::LogLine> out;
  for (const auto& l : engine::Debug::Lines())
    if (static_cast<int>(l.level) >= static_cast<int>(level)) out.push_back(l);
  return out;
}

// Gives each test a new pool, templates for the kinds it asks for and every pool parent. Tests of
// failures then take something away or register a template of their own on top of this.
class PoolTest : public testing_support::EngineTest {
 protected:
  // The base class comes first because everything after it registers with the running engine. The
  // parents are created last, as plain objects with nothing under them, so ChildCount starts at 0.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterPoolTemplates();
    // The types the content's character and widget templates carry.
    engine::ComponentRegistry::Register<engine::SortingGroup>("SortingGroup");
    engine::ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D");
    engine::RegisterNavigationComponents();
    RegisterScreenComponents();
    RegisterWorldTypes();
    RegisterStationTypes();
    RegisterTroubleMakerTypes();
    RegisterDialogTypes();
    // Bare furniture templates (content's carry the housing types).
    for (const char* name : {"Sofa_01", "Sofa_05"})
      engine::Engine::Get().templates.Register(std::string("Prefabs/GameObject/Furniture/Sofa/") + name, [name] {
        auto go = GameObject::CreateDetached(name);
        // ClientDataName is left unset, as the pool matches furniture by that name and not by the
        // template. A test has to bind it before it can expect the piece to be reused.
        go->AddComponent<Furniture>();
        return go;
      });
    // Bare tip and money-text templates (content's are layout files, out of reach of the scenes
    // these tests write).
    BareTemplate<MoneyTextUI>("UI/Popup/Utility/MoneyTextUI");
    BareTemplate<Tip_Coin>("GameObject/Object/Tip_Coin");
    BareTemplate<Tip_Pocket>("GameObject/Object/Tip_Pocket");
    // Bare fairy templates too (content's carry the world types); one kind serves every name.
    for (int i = 1; i <= 10; ++i) {
      // Pads to three digits: 9 gives "Fairy_009" and 10 gives "Fairy_010".
      const std::string name = (i < 10 ? "Fairy_00" : "Fairy_0") + std::to_string(i);
      engine::Engine::Get().templates.Register("Prefabs/GameObject/Fairy/" + name, [name] {
        auto go = GameObject::CreateDetached(name);
        go->AddComponent<Fairy_001>();
        return go;
      });
    }
    // Bare celebrity templates (content's carry the town's walking and skeleton types).
    for (const auto& [kind, value] : Murkhollow::Utils::EnumNames<CelebType>::values) {
      // Copied into a string that the lambda below can own; kind is a structured binding, which a
      // C++17 lambda cannot capture.
      const std::string name(kind);
      engine::Engine::Get().templates.Register("Prefabs/GameObject/Celeb/" + name, [name] {
        auto go = GameObject::CreateDetached(name);
        // Set to the kind's name because ExpectEveryKindServed compares the two.
        go->AddComponent<CelebController>()->CharacterName = name;
        return go;
      });
    }
    // Tests that need a parent to be missing destroy it again themselves.
    for (const char* name : kParents) GameObject::Create(name);
  }
  // Registers a template that carries nothing but a T, enough for the pool to find its component.
  template <class T>
  static void BareTemplate(const std::string& path) {
    // The object is named after the last part of the path, so "GameObject/Object/Tip_Coin" gives
    // "Tip_Coin" and the pool's copy is "Tip_Coin(Clone)". For a path without a slash, npos + 1
    // wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    engine::Engine::Get().templates.Register("Prefabs/" + path, [name] {
      auto go = GameObject::CreateDetached(name);
      go->AddComponent<T>();
      return go;
    });
  }

  // Declared before pool_, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse, so the pool never outlives its resources.
  ResourceManager resource_;
  PoolManager pool_{&resource_};
};

// ---- Every kind: where a new object goes, and when it is handed out again.

struct KindCase {
  // Names the test, and is also compared with "CountText" in the reuse test, so renaming that case
  // changes what is expected of it.
  const char* label;
  // Asks for the same kind on each call, so two results differ only if the pool made a new object.
  std::function<Component*(PoolManager&)> get;
  const char* objectName;  // the template's name plus "(Clone)"
  const char* parent;      // "" for the scene root
  std::function<void(Component*)> occupy;  // what the owner does when it takes the object
  std::function<void(Component*)> retire;  // what the owner does when it is done
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.label; }

// Ends the use of the kinds whose sign of being taken is that the object is active.
void Deactivate(Component* c) { c->gameObject()->SetActive(false); }
// For kinds that count as taken from the moment they are created, since a new object is active or
// its State is not Disabled.
void Nothing(Component*) {}
// Ends the use of the characters, which the pool judges by State and not by whether the object is
// active. The cast is unchecked, so T has to be the type the case's getter returns.
template <class T>
void Disable(Component* c) {
  static_cast<T*>(c)->State = CharacterState::Disabled;
}

// A function and not a constant, because both the parameterized test and the scene-load test walk
// through the cases. The kinds tell "in use" in three ways: the object is active, a flag or target
// set by the owner, or the character's State. Furniture and residents also need their name bound,
// or the pool would not recognise them when they are free.
std::vector<KindCase> KindCases() {
  return {
      {"ItemFood", [](PoolManager& p) { return p.GetItem_Food(); }, "Item_Food(Clone)", "UI_Inventory", Nothing,
       Deactivate},
      {"Emotion", [](PoolManager& p) { return p.GetEmotion(); }, "Emotion(Clone)", "", Nothing, Deactivate},
      {"PurchaserEmotion", [](PoolManager& p) { return p.GetPurchaserEmotion(); }, "Purchaser Emotion(Clone)", "",
       [](Component* c) { static_cast<PurchaserEmotion*>(c)->_hasOwner = true; },
       [](Component* c) { static_cast<PurchaserEmotion*>(c)->_hasOwner = false; }},
      {"GuestLevel", [](PoolManager& p) { return p.GetGuestLevel(); }, "UI_GuestLevel(Clone)", "UI_GuestLevel",
       [](Component* c) { static_cast<UI_GuestLevel*>(c)->IsActivated = true; },
       [](Component* c) { static_cast<UI_GuestLevel*>(c)->IsActivated = false; }},
      {"GuestSpeech", [](PoolManager& p) { return p.GetGuestSpeech(); }, "UI_GuestSpeech(Clone)", "UI_GuestSpeech",
       [](Component* c) { static_cast<UI_GuestSpeech*>(c)->IsActivated = true; },
       [](Component* c) { static_cast<UI_GuestSpeech*>(c)->IsActivated = false; }},
      {"PlacementAreaButton", [](PoolManager& p) { return p.GetPlacementAreaButton(); }, "Btn_PlacementArea(Clone)",
       "UI_PlacementArea", Nothing, Deactivate},
      {"MoneyText", [](PoolManager& p) { return p.GetMoneyTextUI(); }, "MoneyTextUI(Clone)", "UI_MoneyText",
       [](Component* c) { static_cast<MoneyTextUI*>(c)->IsActivated = true; },
       [](Component* c) { static_cast<MoneyTextUI*>(c)->IsActivated = false; }},
      {"WaitingFoodCircle", [](PoolManager& p) { return p.GetWaitingFoodCircle(); }, "Fill Circle(Clone)",
       "UI_WaitingFoodCircle", Nothing, Deactivate},
      {"TipCoin", [](PoolManager& p) { return p.GetTipCoin(); }, "Tip_Coin(Clone)", "ObjectPool Parent",
       [](Component* c) { static_cast<Tip_Coin*>(c)->_isConnected = true; },
       [](Component* c) { static_cast<Tip_Coin*>(c)->_isConnected = false; }},
      {"TipPocket", [](PoolManager& p) { return p.GetTipPocket(); }, "Tip_Pocket(Clone)", "ObjectPool Parent",
       [](Component* c) { static_cast<Tip_Pocket*>(c)->_isConnected = true; },
       [](Component* c) { static_cast<Tip_Pocket*>(c)->_isConnected = false; }},
      {"EnemyHPBar", [](PoolManager& p) { return p.GetEnemyHPBar(); }, "EnemyHPBar(Clone)", "UI_EnemyHPBar",
       [](Component* c) {
         // Each bar gets an enemy of its own. With a shared one, disabling the first bar's target
         // would free the second bar too.
         auto* enemy = GameObject::Create("Enemy")->AddComponent<EnemyController>();
         static_cast<EnemyHPBar*>(c)->_target = enemy;
       },
       [](Component* c) { static_cast<EnemyHPBar*>(c)->_target->State = CharacterState::Disabled; }},
      {"CharacterStateSpeech", [](PoolManager& p) { return p.GetCharacterStateSpeech(); },
       "UI_CharacterStateSpeech(Clone)", "UI_CharacterStateSpeechParent",
       [](Component* c) {
         // This bubble is released by clearing its target, where the health bar is released by the
         // state its target is in.
         auto* character = GameObject::Create("Player")->AddComponent<CharacterController>();
         static_cast<UI_CharacterStateSpeech*>(c)->_target = character;
       },
       [](Component* c) { static_cast<UI_CharacterStateSpeech*>(c)->_target.Reset(); }},
      {"Furniture", [](PoolManager& p) { return p.GetFurniture("Sofa_05"); }, "Sofa_05(Clone)", "Furniture Parent",
       [](Component* c) { static_cast<Furniture*>(c)->ClientDataName = "Sofa_05"; }, Deactivate},
      {"Fairy", [](PoolManager& p) { return p.GetFairy("Fairy_004"); }, "Fairy_004(Clone)", "Fairy Parent", Nothing,
       Deactivate},
      {"Purchaser", [](PoolManager& p) { return p.GetPurchaser(PurchaserType::Purchaser_003); },
       "Purchaser_003(Clone)", "Purchaser Parent", Nothing, Disable<PurchaserController>},
      {"Celeb", [](PoolManager& p) { return p.GetCeleb(CelebType::Celeb_002); }, "Celeb_002(Clone)",
       "Purchaser Parent", Nothing, Disable<CelebController>},
      {"Resident", [](PoolManager& p) { return p.GetResident(ResidentType::Resident_201); }, "Resident_201(Clone)",
       "Resident Parent", [](Component* c) { static_cast<ResidentController*>(c)->ModelCodeName = "Resident_201"; },
       Deactivate},
      {"Salesman", [](PoolManager& p) { return p.GetSalesman(SalesmanType::Salesman_002); }, "Salesman_002(Clone)",
       "Salesman Parent", Nothing, Disable<SalesmanController>},
      {"Enemy", [](PoolManager& p) { return p.GetEnemy(EnemyType::Enemy_002); }, "Enemy_002(Clone)",
       "Purchaser Parent", Nothing, Disable<EnemyController>},
      {"TipCollector", [](PoolManager& p) { return p.GetTipCollector(); }, "NPC_007(Clone)", "Purchaser Parent",
       Nothing, Disable<TipCollectorController>},
      {"Police", [](PoolManager& p) { return p.GetPolice(); }, "NPC_006(Clone)", "Purchaser Parent", Nothing,
       Disable<PoliceController>},
      {"CountText", [](PoolManager& p) { return p.GetCountText(); }, "CountText (TMP)(Clone)", "BusCountText Parent",
       Nothing, Deactivate},
  };
}

class PoolKindTest : public PoolTest, public ::testing::WithParamInterface<KindCase> {};

// Follows two objects of one kind: the first is taken, the second has to be new, and after the
// first is retired the third request has to return the first.
TEST_P(PoolKindTest, NewUnderItsParentThenReusedOnlyOnceRetired) {
  const KindCase& k = GetParam();
  Component* first = k.get(pool_);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), k.objectName);
  EXPECT_EQ(ParentName(first), k.parent);
  // Has to run before the next request: for kinds with a flag or a target, only the owner's mark
  // tells the pool that the object is taken.
  k.occupy(first);

  // While the first is in use, a request creates a second object.
  Component* second = k.get(pool_);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // With the second object taken as well, the retired first one is the only free object the third
  // request can find.
  k.occupy(second);

  // Once retired, the first is handed out again; only the count labels are activated by the request.
  k.retire(first);
  // Read between the retirement and the next request, to show what the request itself changes.
  const bool activeWhenRetired = first->gameObject()->activeSelf();
  Component* third = k.get(pool_);
  EXPECT_EQ(third, first);
  // A reused object comes back as it was left. A hidden emotion is still hidden and its caller has
  // to activate it, while a released tip coin was never hidden. For the count label the left side
  // of the || makes the expected value true.
  EXPECT_EQ(first->gameObject()->activeSelf(), std::string(k.label) == "CountText" || activeWhenRetired);

  // The message is put together only if the check fails, and then there is at least one line, so
  // front() is valid.
  EXPECT_TRUE(LinesAtLeast(engine::LogLevel::Warning).empty()) << engine::Debug::Lines().front().text;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PoolKindTest, ::testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// Walks an enumeration by its names and asks the pool for each value. It ties three things
// together: the enumerator's name, the template of that name and the CharacterName inside it. A
// new enumerator without a template fails here.
template <class Kind, class Get>
void ExpectEveryKindServed(const char* prefix, Get get) {
  for (const auto& [name, value] : Murkhollow::Utils::EnumNames<Kind>::values) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(PoolManager::Prefix(name), prefix);
    // The name table holds plain values, so they are cast back to the enumeration before the
    // request.
    auto* c = get(static_cast<Kind>(value));
    // Leaves only this helper; the calling test goes on with the next enumeration.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), std::string(name) + "(Clone)");
    EXPECT_EQ(c->CharacterName, name);
  }
}

TEST_F(PoolTest, EveryKindOfEveryEnumerationHasItsTemplate) {
  // Each request creates a new object: the earlier ones are still in use.
  ExpectEveryKindServed<PurchaserType>("Purchaser", [&](PurchaserType t) { return pool_.GetPurchaser(t); });
  ExpectEveryKindServed<CelebType>("Celeb", [&](CelebType t) { return pool_.GetCeleb(t); });
  ExpectEveryKindServed<ResidentType>("Resident", [&](ResidentType t) { return pool_.GetResident(t); });
  ExpectEveryKindServed<SalesmanType>("Salesman", [&](SalesmanType t) { return pool_.GetSalesman(t); });
  ExpectEveryKindServed<EnemyType>("Enemy", [&](EnemyType t) { return pool_.GetEnemy(t); });
  // Guests, celebrities and enemies share this parent, so the three counts add up to 19. A new
  // enumerator in one of them changes the sum.
  EXPECT_EQ(ChildCount("Purchaser Parent"), 10 + 7 + 2);
  EXPECT_EQ(ChildCount("Resident Parent"), 9);
  EXPECT_EQ(ChildCount("Salesman Parent"), 4);
  // Stricter than a check for warnings: serving every kind must not log a line at any level.
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

// ---- Which free objects a request may take.

TEST_F(PoolTest, GuestAndCelebrityPoolsReuseAFreeObjectOfAnyKind) {
  // Purchaser_002 is freed and then returned for Purchaser_007, so for guests the requested type
  // matters only when a new object has to be made.
  auto* guest = pool_.GetPurchaser(PurchaserType::Purchaser_002);
  guest->State = CharacterState::Disabled;
  PurchaserController* again = pool_.GetPurchaser(PurchaserType::Purchaser_007);
  EXPECT_EQ(again, guest);
  EXPECT_EQ(again->gameObject()->name(), "Purchaser_002(Clone)");  // the caller re-binds it

  auto* celeb = pool_.GetCeleb(CelebType::Celeb_001);
  // The same rule for celebrities: a free Celeb_001 serves a request for Celeb_007.
  celeb->State = CharacterState::Disabled;
  EXPECT_EQ(pool_.GetCeleb(CelebType::Celeb_007), celeb);
}

TEST_F(PoolTest, GuestPoolsAreSeparateFromEachOther) {
  // A disabled celebrity is no guest, and a disabled guest no celebrity.
  auto* celeb = pool_.GetCeleb(CelebType::Celeb_003);
  // Both pools place their objects under "Purchaser Parent", so a shared parent must not be what
  // decides who is free.
  celeb->State = CharacterState::Disabled;
  PurchaserController* guest = pool_.GetPurchaser(PurchaserType::Purchaser_001);
  EXPECT_NE(guest, celeb);
  guest->State = CharacterState::Disabled;
  // A guest and a celebrity are both free by now, and the request still returns the celebrity.
  EXPECT_EQ(pool_.GetCeleb(CelebType::Celeb_005), celeb);
}

// For the pools that look at the requested kind as well as at whether an object is free. getA and
// getB ask the same pool for two different kinds, and nameB is the name a new object of the second
// kind must have.
struct KindFilterCase {
  const char* label;
  std::function<Component*(PoolManager&)> getA;
  std::function<Component*(PoolManager&)> getB;
  std::function<void(Component*)> bind;  // what the owner binds after taking an object of kind A
  std::function<void(Component*)> retire;
  const char* nameB;
};

void PrintTo(const KindFilterCase& c, std::ostream* out) { *out << c.label; }

class PoolKindFilterTest : public PoolTest, public ::testing::WithParamInterface<KindFilterCase> {};

// Frees an object of kind A and then asks for kind B. A pool that ignored the kind, as the guest
// pool does, would return the free one here.
TEST_P(PoolKindFilterTest, OnlyAFreeObjectOfTheRequestedKindIsReused) {
  const KindFilterCase& k = GetParam();
  Component* a = k.getA(pool_);
  ASSERT_NE(a, nullptr);
  // Comes before the retirement, as with a real owner. Residents and furniture are matched by the
  // name bound here; for salesmen and enemies the step does nothing.
  k.bind(a);
  k.retire(a);

  Component* b = k.getB(pool_);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->gameObject()->name(), k.nameB);

  // The free object of kind A is still there for the next request of kind A.
  EXPECT_EQ(k.getA(pool_), a);
}

// The four pools that filter by kind. Two compare a name their owner binds, and two can tell the
// kind with nothing bound.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PoolKindFilterTest,
    ::testing::Values(
        KindFilterCase{"Resident", [](PoolManager& p) { return p.GetResident(ResidentType::Resident_001); },
                       [](PoolManager& p) { return p.GetResident(ResidentType::Resident_003); },
                       [](Component* c) { static_cast<ResidentController*>(c)->ModelCodeName = "Resident_001"; },
                       Deactivate, "Resident_003(Clone)"},
        KindFilterCase{"Salesman", [](PoolManager& p) { return p.GetSalesman(SalesmanType::Salesman_001); },
                       [](PoolManager& p) { return p.GetSalesman(SalesmanType::Salesman_004); }, Nothing,
                       Disable<SalesmanController>, "Salesman_004(Clone)"},
        KindFilterCase{"Enemy", [](PoolManager& p) { return p.GetEnemy(EnemyType::Enemy_001); },
                       [](PoolManager& p) { return p.GetEnemy(EnemyType::Enemy_002); }, Nothing,
                       Disable<EnemyController>, "Enemy_002(Clone)"},
        KindFilterCase{"Furniture", [](PoolManager& p) { return p.GetFurniture("Sofa_05"); },
                       [](PoolManager& p) { return p.GetFurniture("Sofa_01"); },
                       [](Component* c) { static_cast<Furniture*>(c)->ClientDataName = "Sofa_05"; }, Deactivate,
                       "Sofa_01(Clone)"}),
    [](const auto& info) { return std::string(info.param.label); });

// The object's own name plays no part: an object made from the Resident_002 template ends up
// serving Resident_005.
TEST_F(PoolTest, AResidentIsMatchedByItsBoundRowNotByItsTemplate) {
  // A new resident has no row yet: until the caller binds one, it matches no kind.
  auto* unbound = pool_.GetResident(ResidentType::Resident_002);
  // Free, but with an empty ModelCodeName, so the same request just below has to create another
  // object.
  unbound->gameObject()->SetActive(false);
  auto* next = pool_.GetResident(ResidentType::Resident_002);
  EXPECT_NE(next, unbound);

  // Bound to another kind's row, it serves that kind.
  unbound->ModelCodeName = "Resident_005";
  // Only the bound name has changed since the object was passed over, which shows that the name is
  // what the pool compares.
  EXPECT_EQ(pool_.GetResident(ResidentType::Resident_005), unbound);
}

TEST_F(PoolTest, ASecondTipCollectorReusesTheDisabledOne) {
  TipCollectorController* first = pool_.GetTipCollector();
  ASSERT_NE(first, nullptr);
  first->State = CharacterState::Disabled;
  EXPECT_EQ(pool_.GetTipCollector(), first);
  // Still one child, so the second request made nothing behind the scenes.
  EXPECT_EQ(ChildCount("Purchaser Parent"), 1);

  // Back at work, it is not handed out again; a new one is made and kept.
  first->State = CharacterState::Moving;
  // The first collector is busy again, so the pool has to grow to two.
  TipCollectorController* second = pool_.GetTipCollector();
  EXPECT_NE(second, first);
  EXPECT_EQ(ChildCount("Purchaser Parent"), 2);
  // Now only the second is free; getting it back shows that it was added to the pool's list when
  // it was made.
  second->State = CharacterState::Disabled;
  EXPECT_EQ(pool_.GetTipCollector(), second);
}

// The other way a health bar becomes free: its enemy is destroyed, not disabled, so there is no
// State left to read.
TEST_F(PoolTest, EnemyHPBarIsFreeOnceItsTargetIsGone) {
  EnemyHPBar* bar = pool_.GetEnemyHPBar();
  auto* enemyObject = GameObject::Create("Enemy");
  bar->_target = enemyObject->AddComponent<EnemyController>();
  // The enemy is alive and not disabled, so this request makes a second bar, which is never given
  // a target.
  EXPECT_NE(pool_.GetEnemyHPBar(), bar);

  // Destroys at once and not at the end of a frame, so the bar's target is already gone at the
  // next request. That request has to return the older bar.
  engine::DestroyImmediate(enemyObject);
  EXPECT_EQ(pool_.GetEnemyHPBar(), bar);
}

// Every fairy here has the same component type, so the type cannot tell them apart; the name has
// to.
TEST_F(PoolTest, FairiesHaveOneListPerName) {
  for (int i = 1; i <= 10; ++i) {
    const std::string name = (i < 10 ? "Fairy_00" : "Fairy_0") + std::to_string(i);
    SCOPED_TRACE(name);
    FairyController* fairy = pool_.GetFairy(name);
    ASSERT_NE(fairy, nullptr);
    EXPECT_EQ(fairy->gameObject()->name(), name + "(Clone)");
    // Hidden, and so free, before the next name is asked for. With one common list, the request
    // for Fairy_002 would get Fairy_001 back.
    fairy->gameObject()->SetActive(false);
  }
  // A hidden Fairy_001 is no Fairy_002.
  FairyController* two = pool_.GetFairy("Fairy_002");
  EXPECT_EQ(two->gameObject()->name(), "Fairy_002(Clone)");
  // Ten and not eleven: the last request reused the hidden Fairy_002.
  EXPECT_EQ(ChildCount("Fairy Parent"), 10);
}

// The names lie just past the last fairy, just before the first, in the wrong letter case, and
// empty.
TEST_F(PoolTest, UnknownFairyNameGivesNoneAndCreatesNothing) {
  for (const char* name : {"Fairy_011", "Fairy_000", "fairy_001", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pool_.GetFairy(name), nullptr);
  }
  EXPECT_EQ(ChildCount("Fairy Parent"), 0);
  // An unknown name is turned away without a log line, while an unknown furniture name gets as far
  // as loading and logs two.
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

// ---- Failures.

TEST_F(PoolTest, MissingParentWarnsAndCreatesAtTheSceneRootOnEveryRequest) {
  // Takes away the parent that SetUp created. The missing parent costs a warning and the
  // placement, but the guest is still made.
  engine::DestroyImmediate(GameObject::FindGlobal("Purchaser Parent"));
  PurchaserController* guest = pool_.GetPurchaser(PurchaserType::Purchaser_001);
  ASSERT_NE(guest, nullptr);
  EXPECT_EQ(guest->gameObject()->parent(), nullptr);
  EXPECT_EQ(LogCount("Purchaser Parent"), 1);

  // The look-up runs again when an object is reused.
  guest->State = CharacterState::Disabled;
  EXPECT_EQ(pool_.GetPurchaser(PurchaserType::Purchaser_001), guest);
  // One warning for each request, so a caller that asks often also logs often while the parent is
  // missing.
  EXPECT_EQ(LogCount("Purchaser Parent"), 2);
  // The level is checked on every line, so a missing parent must not be logged as an error.
  for (const auto& l : engine::Debug::Lines()) EXPECT_EQ(l.level, engine::LogLevel::Warning) << l.text;
}

// The label's getter returns a plain Text and not a character or widget type, so the rule is
// checked for it separately.
TEST_F(PoolTest, MissingParentForACountLabelWarnsToo) {
  engine::DestroyImmediate(GameObject::FindGlobal("BusCountText Parent"));
  engine::ui::Text* label = pool_.GetCountText();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject()->parent(), nullptr);
  EXPECT_EQ(LogCount("BusCountText Parent"), 1);
}

TEST_F(PoolTest, MissingTemplateLogsBothLinesAndAddsNothing) {
  // The folder comes from the text before the first underscore: "Chair_09" is looked for under
  // "GameObject/Furniture/Chair/".
  EXPECT_EQ(pool_.GetFurniture("Chair_09"), nullptr);
  std::vector<std::string> lines = LogLines();
  // Has to stop the test if the count is wrong, because the lines are read by index next.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Failed to load prefab : GameObject/Furniture/Chair/Chair_09");
  EXPECT_EQ(lines[1], "Failed to instantiate object from path 'GameObject/Furniture/Chair/Chair_09'. Returning default value.");
  EXPECT_EQ(engine::Debug::Lines()[1].level, engine::LogLevel::Error);
  // The failed request leaves no empty object under the parent.
  EXPECT_EQ(ChildCount("Furniture Parent"), 0);

  // Once the template exists, the first request creates the first object.
  engine::Engine::Get().templates.Register("Prefabs/GameObject/Furniture/Chair/Chair_09", [] {
    auto go = GameObject::CreateDetached("Chair_09");
    // This template brings its own ClientDataName, so the piece is matched on the second request
    // without a caller binding it first.
    go->AddComponent<Furniture>()->ClientDataName = "Chair_09";
    return go;
  });
  Furniture* chair = pool_.GetFurniture("Chair_09");
  ASSERT_NE(chair, nullptr);
  chair->gameObject()->SetActive(false);
  // A null kept from the failed request would get in the way here; the pool has to return the one
  // real chair.
  EXPECT_EQ(pool_.GetFurniture("Chair_09"), chair);
}

TEST_F(PoolTest, MissingCountLabelTemplateGivesNone) {
  // Removes every template at once, the one for the label among them.
  engine::Engine::Get().templates.Clear();
  EXPECT_EQ(pool_.GetCountText(), nullptr);
  EXPECT_TRUE(LogContains("Failed to load prefab : UI/CountText (TMP)"));
}

TEST_F(PoolTest, TemplateWithoutTheComponentLogsTheTypeAndAddsNothing) {
  engine::Engine::Get().templates.Register("Prefabs/UI/Guest/UI_GuestLevel", [] {
    auto go = GameObject::CreateDetached("UI_GuestLevel");
    go->AddComponent<UI_GuestSpeech>();  // the wrong widget
    return go;
  });
  EXPECT_EQ(pool_.GetGuestLevel(), nullptr);
  // Asked twice on purpose: if the first failure had left something in the list, the second
  // request could return it or log differently. Two errors show that both requests ran the full
  // course.
  EXPECT_EQ(pool_.GetGuestLevel(), nullptr);
  const auto errors = LinesAtLeast(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  // The error has to name the component type looked for as well as the path, so that a wrong
  // template can be told from a missing one.
  EXPECT_NE(errors[0].text.find("'UI_GuestLevel'"), std::string::npos) << errors[0].text;
  EXPECT_NE(errors[0].text.find("UI/Guest/UI_GuestLevel"), std::string::npos) << errors[0].text;
}

TEST_F(PoolTest, CountLabelTemplateWithoutALabelGivesNone) {
  engine::Engine::Get().templates.Register("Prefabs/UI/CountText (TMP)",
                                           [] { return GameObject::CreateDetached("CountText (TMP)"); });
  EXPECT_EQ(pool_.GetCountText(), nullptr);
  EXPECT_EQ(pool_.GetCountText(), nullptr);  // nothing broken was kept in the list
  EXPECT_EQ(LinesAtLeast(engine::LogLevel::Error).size(), 2u);
}

// ---- Scene changes.

TEST_F(PoolTest, ClearForgetsEveryObjectButTouchesNone) {
  // One object from each style of pool: judged by State, by activity within a list per name, by a
  // flag, and the count label.
  auto* guest = pool_.GetPurchaser(PurchaserType::Purchaser_001);
  auto* fairy = pool_.GetFairy("Fairy_001");
  auto* coin = pool_.GetTipCoin();
  auto* label = pool_.GetCountText();
  // Guest, fairy and label are freed, and the coin was never connected, so without Clear each of
  // them could be handed out again below.
  guest->State = CharacterState::Disabled;
  fairy->gameObject()->SetActive(false);
  label->gameObject()->SetActive(false);

  pool_.Clear();
  EXPECT_NE(pool_.GetPurchaser(PurchaserType::Purchaser_001), guest);
  EXPECT_NE(pool_.GetFairy("Fairy_001"), fairy);
  EXPECT_NE(pool_.GetTipCoin(), coin);
  EXPECT_NE(pool_.GetCountText(), label);
  // The forgotten objects stay as their owners left them.
  EXPECT_EQ(guest->State, CharacterState::Disabled);
  // Clear drops the pool's references and nothing more: the objects still exist and keep their
  // state, so they can be read here.
  EXPECT_FALSE(fairy->gameObject()->activeSelf());
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(PoolTest, AfterASceneLoadTheFirstRequestOfEveryKindCreatesANewObject) {
  // Loads a scene from text so that the pooled objects belong to it and go away with it on the
  // next load.
  LoadSceneText(kSceneWithParents, "PoolSceneA");
  // Handles and not raw pointers, because the objects are destroyed by the second load and a
  // handle can be asked whether its object still exists.
  std::vector<engine::Handle<Component>> old;
  for (const auto& k : KindCases()) {
    Component* c = k.get(pool_);
    ASSERT_NE(c, nullptr) << k.label;
    k.occupy(c);
    // Left free on purpose: an object still in use would not be handed out again anyway, and the
    // test would prove nothing.
    k.retire(c);
    old.emplace_back(c);
  }
  LoadSceneText(kSceneWithParents, "PoolSceneB");
  // Comes after the load, so at this point the pool's lists hold only references to destroyed
  // objects.
  pool_.Clear();  // the registry's scene-change step
  for (const auto& h : old) EXPECT_FALSE(h) << "the old scene's objects are gone";

  const auto cases = KindCases();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Component* c = cases[i].get(pool_);
    ASSERT_NE(c, nullptr) << cases[i].label;
    // The scene's name proves that the object is new and was also placed in the scene now running,
    // not in the old one.
    EXPECT_EQ(c->gameObject()->scene()->name(), "PoolSceneB") << cases[i].label;
  }
  EXPECT_TRUE(LinesAtLeast(engine::LogLevel::Warning).empty());
}

// Covers the gap between a scene load and Clear, when the pool still lists objects that are gone.
TEST_F(PoolTest, ObjectsDestroyedBeforeClearAreNeverHandedOut) {
  LoadSceneText(kSceneWithParents, "PoolSceneA");
  auto* guest = pool_.GetPurchaser(PurchaserType::Purchaser_004);
  guest->State = CharacterState::Disabled;
  auto* bubble = pool_.GetEmotion();
  bubble->gameObject()->SetActive(false);
  // Keeps a way to ask about the guest after the load, when the raw pointer can no longer be used.
  engine::Handle<PurchaserController> oldGuest(guest);
  LoadSceneText(kSceneWithParents, "PoolSceneB");  // no Clear yet
  // If the old guest were still alive, the requests below would not test what they are meant to.
  ASSERT_FALSE(oldGuest);

  PurchaserController* fresh = pool_.GetPurchaser(PurchaserType::Purchaser_004);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->scene()->name(), "PoolSceneB");
  CharacterEmotion* freshBubble = pool_.GetEmotion();
  ASSERT_NE(freshBubble, nullptr);
  // The old bubble was hidden and requests leave hidden emotions hidden, so an active one has to
  // be a new object.
  EXPECT_TRUE(freshBubble->gameObject()->activeSelf());
}

// ---- Fit-size cache.

std::vector<FitCell> Cells(std::initializer_list<FitCell> cells) { return cells; }

TEST_F(PoolTest, FitSizeRecordsAreCachedByDataName) {
  auto sofa = pool_.GetFitSizeData("Sofa_05");
  ASSERT_NE(sofa, nullptr);
  // Dropping the fraction gives -1 for -1.7, where rounding down would give -2. Cells() keeps the
  // braces inside parentheses, since their commas would otherwise split the macro's arguments.
  EXPECT_EQ(sofa->FitSize(), Cells({{0, 0}, {2, 1}, {2, -1}}));  // 2.9, -1.7 truncate toward zero
  // Flipping negates x and leaves y alone: (2, 1) becomes (-2, 1), and the origin cell stays where
  // it is.
  EXPECT_EQ(sofa->FlipFitSize(), Cells({{0, 0}, {-2, 1}, {-2, -1}}));
  // Compares pointers and not contents, so the second request has to return the very same record.
  EXPECT_EQ(pool_.GetFitSizeData("Sofa_05"), sofa);
  EXPECT_NE(pool_.GetFitSizeData("Sofa_01"), sofa);

  // The cache survives the scene change.
  pool_.Clear();
  // Unlike the pooled objects, the records belong to no scene, so Clear keeps them.
  EXPECT_EQ(pool_.GetFitSizeData("Sofa_05"), sofa);
  EXPECT_TRUE(engine::Debug::Lines().empty());
}

TEST_F(PoolTest, FieldAndTileNamesShareTheirGroupsRecord) {
  struct Case {
    const char* name;
    const char* sharesWith;
  };
  // Whatever follows the first underscore is ignored for these two groups, and the bare group name
  // leads to the same record.
  const Case cases[] = {{"Field_01", "Field"}, {"Field_Grass_7", "Field"}, {"Field", "Field"},
                        {"Tile_03", "Tile"},   {"Tile_Stone", "Tile"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = pool_.GetFitSizeData(c.name);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, pool_.GetFitSizeData(c.sharesWith));
  }
  // The two groups stay apart from each other even with the same number at the end.
  EXPECT_NE(pool_.GetFitSizeData("Field_01"), pool_.GetFitSizeData("Tile_01"));
  // "Fields_01" is a group of its own.
  EXPECT_EQ(pool_.GetFitSizeData("Fields_01"), nullptr);
  // The whole name is reported, so "Fields_01" was looked up as it stands and not shortened to
  // "Field".
  EXPECT_EQ(LogLines(), std::vector<std::string>{"not found data : Fields_01"});
}

TEST_F(PoolTest, MissingFitSizeRecordWarnsAndIsNotCached) {
  EXPECT_EQ(pool_.GetFitSizeData("Chair_09"), nullptr);
  ASSERT_EQ(engine::Debug::Lines().size(), 1u);
  EXPECT_EQ(engine::Debug::Lines()[0].text, "not found data : Chair_09");
  EXPECT_EQ(engine::Debug::Lines()[0].level, engine::LogLevel::Warning);

  // Adds the record only after the failed request. A cached failure would still give null on the
  // next line.
  WriteContent("scriptable/Furniture/Chair/Chair_09.json", R"({"_fitSize": [{"x": 0, "y": 0}, {"x": 0, "y": 1}]})");
  auto chair = pool_.GetFitSizeData("Chair_09");
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->FitSize(), Cells({{0, 0}, {0, 1}}));
}

TEST_F(PoolTest, MissingFieldRecordWarnsWithTheGroupName) {
  // Writes a content folder of the test's own that holds a sofa and no Field record, so the
  // look-up for the group has to fail.
  WriteContent("scriptable/Furniture/Sofa/Sofa_05.json", R"({"_fitSize": []})");  // a root without Field
  EXPECT_EQ(pool_.GetFitSizeData("Field_02"), nullptr);
  // The warning names "Field" and not the requested "Field_02", since the name is shortened to its
  // group before the search.
  EXPECT_EQ(LogLines(), std::vector<std::string>{"not found data : Field"});
}

TEST_F(PoolTest, PrefixIsTheTextBeforeTheFirstUnderscore) {
  EXPECT_EQ(PoolManager::Prefix("Purchaser_003"), "Purchaser");
  // The cut is at the first underscore and not the last, which would give "Field_Grass".
  EXPECT_EQ(PoolManager::Prefix("Field_Grass_7"), "Field");
  // Without an underscore the whole name is its own prefix.
  EXPECT_EQ(PoolManager::Prefix("Lamp"), "Lamp");
  // An underscore in first place leaves nothing before it, so the prefix is empty.
  EXPECT_EQ(PoolManager::Prefix("_x"), "");
}

}  // namespace
