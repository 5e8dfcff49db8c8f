// Special decorations: unlock conditions by kind, binding to the own or the visited player's
// record (and which list a decoration joins), the found and locked looks with the open button,
// the silhouette preview and the reveal after a purchase.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "housing/decorations/SpecialDeco.h"
#include "housing/decorations/SpecialDecoOpenButton.h"
#include "restaurant/FoodMarketManager.h"
#include "restaurant/StationSceneFixture.h"
#include "world/camera/CameraController.h"
#include "world/scenes/SceneController.h"

namespace {

using testing_support::StationSceneTest;

// Builds decorations by hand in a loaded town and checks which record they bind to, which list
// they join and which of object, silhouette and open button is active. MakeDeco wires the parts,
// Record reaches the player's own rows, and the visited player's rows go into
// PlayerLogic::OtherPlayer_SpecialDeco. The scene type and the rows a look depends on are set
// before MakeDeco, since the look is checked right after it. Listed and PopupShown answer the two
// lookups the tests repeat, the first by comparing the object behind each handle.
bool Listed(const std::vector<engine::Handle<SpecialDeco>>& list, const SpecialDeco* deco) {
  for (const auto& h : list)
    if (h.Get() == deco) return true;
  return false;
}

// A popup that has no instance counts as not shown, so the null check comes before the visibility
// query.
bool PopupShown(const char* name) {
  engine::GameObject* popup = Managers::UI().Popups().Instance(std::string("Popup_") + name);
  return popup && Managers::UI().Popups().IsVisible(popup);
}

class SpecialDecoTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    LoadTable("SpecialDeco", Managers::Data().Model_SpecialDecoList);
    LoadRecords("SpecialDeco", Managers::Data().Client_SpecialDecoList);
    StandInPopup::Register("Management_Infodesk");
    // Main stands for the player's own town. The visiting test switches this before it makes any
    // decoration.
    Managers::Scene().CurrentSceneType = SceneType::Main;
  }
  void TearDown() override {
    // The visited player's rows are static and would otherwise carry over into the next test.
    PlayerLogic::OtherPlayer_SpecialDeco.clear();
    StationSceneTest::TearDown();
  }

  // Returns the shared record itself, so setting IsFound on it is seen by a decoration already
  // bound to it.
  static std::shared_ptr<Json_Client_SpecialDeco> Record(int32_t index) {
    return DataFinder::Upgrade().FindClientSpecialDecoIdxBy(index);
  }

  // A decoration of kind T for the index, with one object, one silhouette and an open button.
  template <class T = SpecialDeco>
  T* MakeDeco(int32_t index) {
    auto* go = engine::GameObject::Create("Deco_" + std::to_string(index));
    // The object stays inactive until its fields are filled, so the component is first activated
    // with its index, parts and button in place. Activating it earlier would let it run on empty
    // fields.
    go->SetActive(false);
    auto* object = engine::GameObject::Create("Object", go);
    auto* silhouette = engine::GameObject::Create("Silhouette", go);
    silhouette->SetActive(false);
    auto* buttonGo = engine::GameObject::Create("OpenButton", go);
    buttonGo->SetActive(false);
    auto* deco = go->AddComponent<T>();
    deco->_index = index;
    deco->_objects = {object};
    deco->_silhouettes = {silhouette};
    deco->_openBtn = buttonGo->AddComponent<SpecialDecoOpenButton>();
    go->SetActive(true);
    // One frame lets the component start, so callers can check the look at once.
    RunFrames(1);
    return deco;
  }
  static bool ObjectShown(const SpecialDeco* deco) { return deco->_objects[0]->activeSelf(); }
  static bool SilhouetteShown(const SpecialDeco* deco) { return deco->_silhouettes[0]->activeSelf(); }
  static bool ButtonShown(const SpecialDeco* deco) { return deco->_openBtn->gameObject()->activeSelf(); }
};

TEST_F(SpecialDecoTest, EveryKindButTheBaseWaitsForTheBrickOven) {
  struct Case {
    const char* kind;
    // AddComponent needs its type at compile time, so each kind brings its own small factory.
    std::function<SpecialDeco*(engine::GameObject*)> make;
    bool gated;
  };
  const std::vector<Case> cases = {
      {"SpecialDeco", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco>(); }, false},
      {"ArmRope", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_ArmRope>(); }, true},
      {"Chair", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_Chair>(); }, true},
      {"JungleGym", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_JungleGym>(); }, true},
      {"Millstone", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_Millstone>(); }, true},
      {"Mortar", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_Mortar>(); }, true},
      {"Rockinghorse", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_Rockinghorse>(); }, true},
      {"SkyWalking", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_SkyWalking>(); }, true},
      {"Tire", [](engine::GameObject* g) { return g->AddComponent<SpecialDeco_Tire>(); }, true},
  };
  LoadTown();
  std::vector<SpecialDeco*> decos;
  // The decorations are kept in the order of the cases, so index i means the same kind in both
  // lists below.
  for (const auto& c : cases) decos.push_back(c.make(engine::GameObject::Create(c.kind)));

  // The cauldron and the fish grill open are not enough.
  SetFound({"Cookware_FishGrill"});
  Station("Cookware_FishGrill")->Enable();
  // The base kind answers true here and the eight gated kinds false.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(decos[i]->IsUnlockable(), !cases[i].gated) << cases[i].kind;

  SetFound({"Cookware_BrickOven"});
  Station("Cookware_BrickOven")->Enable();
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(decos[i]->IsUnlockable()) << cases[i].kind;

  // The oven is still found but no longer enabled, and the gated kinds lock again. The answer
  // follows the station's present state and is not remembered from an earlier call.
  Station("Cookware_BrickOven")->Disable();
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(decos[i]->IsUnlockable(), !cases[i].gated) << cases[i].kind;
}

TEST_F(SpecialDecoTest, TheOwnRecordDecidesTheLookAndTheListAndWithoutOneNothingHappens) {
  LoadTown();
  // The town may bring decorations of its own, so the later count is taken relative to this one.
  const std::size_t townDecos = Managers::FoodMarket().SpecialDecoList.size();
  Record(1)->IsFound = true;
  SpecialDeco* found = MakeDeco(1);
  SpecialDeco* locked = MakeDeco(2);
  SpecialDeco* stranger = MakeDeco(99);  // no record of that index

  EXPECT_TRUE(ObjectShown(found));
  EXPECT_FALSE(ButtonShown(found));
  EXPECT_FALSE(ObjectShown(locked));
  EXPECT_TRUE(ButtonShown(locked));
  EXPECT_EQ(found->Index(), 1);
  EXPECT_FALSE(found->OtherPlayer);

  EXPECT_TRUE(ObjectShown(stranger)) << "left as the scene set it";
  EXPECT_FALSE(ButtonShown(stranger));
  EXPECT_EQ(stranger->Data(), nullptr);
  // The field _index holds 99, yet Index() gives 0: without a record the number set in the scene
  // is not reported.
  EXPECT_EQ(stranger->Index(), 0);

  // Held by reference, so the removal further down shows in it without fetching the list again.
  const auto& list = Managers::FoodMarket().SpecialDecoList;
  EXPECT_TRUE(Listed(list, found));
  EXPECT_TRUE(Listed(list, locked));
  EXPECT_FALSE(Listed(list, stranger));
  EXPECT_FALSE(Listed(OtherPlayerSceneController::SpecialDecoList(), found));

  // A destroyed decoration leaves the list.
  engine::Destroy(locked->gameObject());
  // The destruction is given a frame to take effect before the list is read.
  RunFrames(1);
  // Two decorations had joined, `found` and `locked`, and one has left, so the town's count plus
  // one remains. The one without a record never joined.
  EXPECT_EQ(list.size(), townDecos + 1);
  EXPECT_TRUE(Listed(list, found));
}

TEST_F(SpecialDecoTest, TheOpenButtonAsksForTheDeskAndTheSilhouettePreviewGivesItBack) {
  LoadTown();
  SpecialDeco* locked = MakeDeco(2);
  ASSERT_TRUE(ButtonShown(locked));
  // This button belongs to no decoration and starts active, so only its own start could hide it.
  auto* sceneButton = engine::GameObject::Create("Btn_Open")->AddComponent<SpecialDecoOpenButton>();
  RunFrames(1);
  EXPECT_TRUE(sceneButton->gameObject()->activeSelf()) << "the own town keeps it";

  // Called directly in place of a touch; the half second after it gives the popup and the camera
  // time to arrive.
  locked->_openBtn->OnSelected();
  RunFor(0.5);
  EXPECT_TRUE(PopupShown("Management_Infodesk"));
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  // The request also zooms the camera, which must have settled at size 15 by now.
  EXPECT_NEAR(camera->CurrentOrthographicSize(), 15, 1e-3);

  // The preview swaps the button for the silhouette, and ending it swaps them back as long as the
  // record is not found.
  locked->EnableSilhouette();
  EXPECT_FALSE(ButtonShown(locked));
  EXPECT_TRUE(SilhouetteShown(locked));
  locked->DisableSilhouette();
  EXPECT_TRUE(ButtonShown(locked)) << "not found: the button comes back";
  EXPECT_FALSE(SilhouetteShown(locked));

  // Only the record changes and the decoration is not told. The button stays hidden afterwards
  // because DisableSilhouette goes by the record at the time of the call.
  Record(2)->IsFound = true;  // bought while previewed
  locked->EnableSilhouette();
  locked->DisableSilhouette();
  EXPECT_FALSE(ButtonShown(locked));
}

TEST_F(SpecialDecoTest, ThePurchaseRevealUnlocksHalfASecondAfterTheCameraArrivesWithTouchesBlocked) {
  LoadTown();
  // A block left over from the scene start would blur the touch checks below, which must see only
  // the block of the reveal.
  RunFor(0.6);  // past the scene start's own touch block
  SpecialDeco* deco = MakeDeco(2);
  ASSERT_FALSE(ObjectShown(deco));
  // Set after the decoration took its locked look, so the object stays hidden until the sequence
  // shows it.
  Record(2)->IsFound = true;

  deco->StartPurchaseSequence();
  // The reveal is due at about 0.2 + 0.5 = 0.7 s. The checks fall on either side of it, at 0.6 s
  // and at 0.8 s.
  RunFor(0.6);  // the camera's 0.2 s and most of the first half second
  EXPECT_FALSE(ObjectShown(deco));
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFor(0.2);
  EXPECT_TRUE(ObjectShown(deco));
  EXPECT_FALSE(ButtonShown(deco));
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // This brings the total to 1.8 s. The block outlasts the reveal by another half second, to about
  // 1.2 s, and must be gone by now.
  RunFor(1.0);  // the second half second and the focus clearing
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
}

TEST_F(SpecialDecoTest, AVisitedTownShowsTheVisitedPlayersDecorationsWithoutOpenButtons) {
  LoadTown();
  // Switched after the town has loaded but before the decorations are made, so they bind as those
  // of a visited town.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  auto visited = std::make_shared<Json_Client_SpecialDeco>();
  visited->Index = 2;
  visited->IsFound = true;
  visited->SpecialDecoLv = 4;
  auto visitedLocked = std::make_shared<Json_Client_SpecialDeco>();
  visitedLocked->Index = 1;
  PlayerLogic::OtherPlayer_SpecialDeco = {visitedLocked, visited};
  ASSERT_FALSE(Record(2)->IsFound);
  // The own records are set to the opposite of the visited ones: own 1 found and 2 not, visited 2
  // found and 1 not. Reading the wrong side would turn both looks around.
  Record(1)->IsFound = true;

  SpecialDeco* shown = MakeDeco(2);
  SpecialDeco* hidden = MakeDeco(1);
  SpecialDeco* stranger = MakeDeco(3);  // the visited player has no row of it

  EXPECT_TRUE(shown->OtherPlayer);
  // Compares pointers, so the decoration must hold the visited row itself and not a copy.
  EXPECT_EQ(shown->Data(), visited);
  EXPECT_TRUE(ObjectShown(shown)) << "the visited player's row, not the own";
  EXPECT_FALSE(ObjectShown(hidden)) << "the visited player's row, not the own";
  EXPECT_FALSE(ButtonShown(hidden));
  // In the own town this call brings the button back for a decoration not yet found; in a visited
  // one it must not.
  hidden->DisableSilhouette();
  EXPECT_FALSE(ButtonShown(hidden));

  // A button shown by the scene hides itself when it starts.
  auto* button = engine::GameObject::Create("Btn_Open")->AddComponent<SpecialDecoOpenButton>();
  RunFrames(1);
  EXPECT_FALSE(button->gameObject()->activeSelf());

  const auto& visitedList = OtherPlayerSceneController::SpecialDecoList();
  EXPECT_TRUE(Listed(visitedList, shown));
  EXPECT_TRUE(Listed(visitedList, hidden));
  // As in the own town, a decoration without a row joins no list.
  EXPECT_FALSE(Listed(visitedList, stranger));
  EXPECT_FALSE(Listed(Managers::FoodMarket().SpecialDecoList, shown));
}

}  // namespace
