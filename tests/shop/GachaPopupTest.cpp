// The reward reveal: the wardrobe or the mail box by kind, the grant when the reveal starts (the
// reveal shows it and runs the opener's action), the bonus advert's second furniture granted when
// the advert completes, the buttons per kind and in a tutorial, and a close before the reveal
// granting nothing more.
#include "support/RecordFixture.h"

#include <memory>
#include <string>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "engine/ui/Selectable.h"
#include "missions/TutorialManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "shop/SalesmanManager.h"
#include "shop/gacha/GachaAnimations.h"
#include "shop/gacha/Popup_Gacha.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"

namespace {

using testing_support::RecordTest;

// Opens the real reveal popup and follows one furniture from the grant to the closing button.
// Three independent counts show a double or missing grant: the quantity held, the audit lines and
// the gain events. The opener's action is counted apart, because it runs later than the grant.
class GachaPopupTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    Popup_Gacha::Register();
    StandInPopup::Register("MainHousing");
    // Audit lines are kept outside the fixture, so lines from earlier tests would otherwise be
    // counted by Earned.
    ServerManager::ClearAuditLines();
    // The fixture's address is the key of this subscription, and TearDown removes it by the same
    // key. A callback left behind would write to a fixture that no longer exists.
    Managers::Observer().eGainFurniture.Add(this, [this] { ++gainEvents; });
  }
  void TearDown() override {
    Managers::Observer().eGainFurniture.Remove(this);
    // The tutorial flag is shared by the whole process, and it changes which buttons the popup
    // shows, so it is put back even though one test sets it.
    Managers::Tutorial().IsTutorial = false;
    RecordTest::TearDown();
  }
  Popup_Gacha* Open(GachaType type, const std::string& furniture = {}) {
    Popup_Gacha* popup = Managers::UI().ShowPopup<Popup_Gacha>("Gacha");
    if (!popup) return nullptr;
    // Init chooses the kind and the furniture, and StartGacha then makes the grant and starts the
    // animation, so the order matters. By the time Open returns, the furniture is already held.
    popup->Init(type, furniture);
    popup->StartGacha([this] { ++actions; });
    return popup;
  }
  static int Held(const std::string& name) {
    // A player who has not had the piece may have no record, which counts as 0.
    const auto record = DataFinder::Furniture().FindClientFurnitureBy(name, false);
    return record ? record->HeldQty : 0;
  }
  // Counts furniture audit lines whose data contains the cause anywhere, so a cause that is part
  // of another one would match both.
  static int Earned(const std::string& cause) {
    int n = 0;
    for (const auto& line : ServerManager::AuditLines())
      if (line.type == "furniture_earn" && line.data.find(cause) != std::string::npos) ++n;
    return n;
  }
  static bool Shown(const engine::ui::Button* b) { return b->gameObject()->activeSelf(); }
  // Until the item has popped in and the buttons show.
  bool RunUntilButtons(Popup_Gacha* popup) {
    // The name panel turns on together with the buttons, so it serves as the sign that they can be
    // checked or clicked.
    return RunUntil([popup] { return popup->_namePanel->activeSelf(); }, 10);
  }

  // Counts the gain events since SetUp, and a single grant should raise it by one.
  int gainEvents = 0;
  // Counts runs of the action given to StartGacha, over all popups opened in a test.
  int actions = 0;
};

TEST_F(GachaPopupTest, CostumeKindsOpenTheWardrobeAndTheOthersTheMailBox) {
  // Runs through the kinds by number. Kinds 3, 7 and 12 use the wardrobe and the other twelve use
  // the mail box, and exactly one of the two objects may be active.
  for (int kind = 0; kind <= 14; ++kind) {
    const auto type = static_cast<GachaType>(kind);
    Popup_Gacha* popup = Open(type);
    ASSERT_NE(popup, nullptr);
    const bool closet = kind == 3 || kind == 7 || kind == 12;
    EXPECT_EQ(popup->_closetAnimation->gameObject()->activeSelf(), closet) << kind;
    EXPECT_EQ(popup->_postmanAnimation->gameObject()->activeSelf(), !closet) << kind;
    popup->ForcedHide();
    RunFrames(3);
  }
}

TEST_F(GachaPopupTest, ABoughtFurnitureIsGrantedWhenTheRevealStartsAndTheActionRunsAtTheReveal) {
  const int before = Held("Sofa_05");
  const auto record = DataFinder::Furniture().FindClientFurnitureBy("Sofa_05", false);
  // The label for a new piece is checked later, so the piece must not be owned at the start. The
  // record is tested first because it may be null.
  ASSERT_FALSE(record && record->Owned) << "a piece new to the player";
  Popup_Gacha* popup = Open(GachaType::Furniture, "Sofa_05");
  ASSERT_NE(popup, nullptr);
  // Granted in the opener's frame, so a quit or a crash while the box plays keeps it.
  EXPECT_EQ(Held("Sofa_05"), before + 1);
  EXPECT_EQ(Earned("Purchase_Furniture"), 1);
  EXPECT_EQ(gainEvents, 1);
  ASSERT_TRUE(popup->ClientFurniture());
  EXPECT_EQ(popup->ClientFurniture()->CodeName, "Sofa_05");
  RunFrames(2);
  // Two frames in, the grant is done but the action has not run, which separates the two moments.
  EXPECT_EQ(actions, 0);
  ASSERT_TRUE(RunUntil([&] { return actions == 1; }, 3));
  EXPECT_EQ(Held("Sofa_05"), before + 1) << "the reveal grants nothing more";
  EXPECT_EQ(Earned("Purchase_Furniture"), 1);
  EXPECT_EQ(gainEvents, 1);
  // The piece is owned by now, so the popup must have noted before its grant whether it was new.
  EXPECT_TRUE(popup->_newTMP->activeSelf()) << "new: the player did not own it before this purchase";

  ASSERT_TRUE(RunUntilButtons(popup));
  // Button 1 closes the popup, button 0 offers the bonus advert and button 2 leads to the housing
  // popup.
  EXPECT_TRUE(Shown(popup->_buttons[1]));
  EXPECT_FALSE(Shown(popup->_buttons[0])) << "only the gacha kind offers the bonus";
  EXPECT_FALSE(Shown(popup->_buttons[2])) << "no housing widget in this scene";
  ASSERT_TRUE(popup->_buttons[1]->Click());
  EXPECT_TRUE(RunUntil([] { return !Managers::UI().IsPopupVisible("Gacha"); }, 2));
  EXPECT_EQ(Held("Sofa_05"), before + 1);
  EXPECT_EQ(actions, 1);
}

TEST_F(GachaPopupTest, AnEarlyCloseGrantsExactlyOnce) {
  struct Case {
    const char* name;
    bool forced;
  };
  for (const Case c : {Case{"back key", false}, Case{"forced", true}}) {
    // Read again in each round, because the first round has already added one Sofa_05.
    const int before = Held("Sofa_05");
    Popup_Gacha* popup = Open(GachaType::Furniture, "Sofa_05");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Held("Sofa_05"), before + 1) << c.name;
    RunFrames(1);
    if (c.forced)
      Managers::UI().ForcedHideAllPopup();
    else
      popup->Hide();
    EXPECT_EQ(Held("Sofa_05"), before + 1) << c.name;
    // Runs long enough for the cut-off animation to have ended, so a late second grant would be
    // seen.
    RunFor(4);
    EXPECT_EQ(Held("Sofa_05"), before + 1) << c.name << ": the animation's end grants nothing more";
  }
  // Two rounds, two runs: the action is still carried out once for each popup, even when the close
  // comes before the reveal.
  EXPECT_EQ(actions, 2);
}

TEST_F(GachaPopupTest, TheGachaKindWalksThePostmanAndItsBonusAdvertGrantsASecondFurniture) {
  // With adverts removed, the bonus counts as watched within the click itself, which is why the
  // second grant can be checked right after it.
  Managers::IAP().Apply_RemoveAD = true;
  Popup_Gacha* popup = Open(GachaType::Gacha);
  ASSERT_NE(popup, nullptr);
  GachaPostmanAnimation* postman = popup->_postmanAnimation;
  const engine::Vector3 start = postman->_postman->transform().position();
  RunFor(0.5);
  EXPECT_NE(postman->_postman->transform().position().x, start.x) << "the postman walks in";
  ASSERT_TRUE(RunUntilButtons(popup));
  EXPECT_EQ(Earned("Gacha"), 1);
  ASSERT_TRUE(Shown(popup->_buttons[0]));

  ASSERT_TRUE(popup->_buttons[0]->Click());
  // The name panel is hidden again when the second reveal begins, so the next wait for the buttons
  // cannot succeed on the first reveal's state.
  EXPECT_FALSE(popup->_namePanel->activeSelf());
  EXPECT_EQ(Earned("Gacha"), 2) << "the advert paid: the second furniture is granted before its walk";
  ASSERT_TRUE(RunUntilButtons(popup));
  // The second reveal only shows what the click has granted, so the count stays at two.
  EXPECT_EQ(Earned("Gacha"), 2);
  EXPECT_FALSE(Shown(popup->_buttons[0])) << "the bonus is offered once";
}

TEST_F(GachaPopupTest, InATutorialTheMoveButtonIsTheOnlyOneAndOpensTheHousingPopup) {
  // The move button shows only where the town's housing widget exists.
  engine::GameObject::Create("UI_MainHousing")->AddComponent<UI_MainHousing>();
  // Adding the component is enough for the UI manager to know it. Without that the move button
  // would stay hidden and the test would fail for the wrong reason.
  ASSERT_TRUE(Managers::UI().MainHousing);
  Managers::Tutorial().IsTutorial = true;
  Popup_Gacha* popup = Open(GachaType::Tutorial);
  ASSERT_NE(popup, nullptr);
  popup->Skip_Animation();
  ASSERT_TRUE(RunUntilButtons(popup));
  EXPECT_FALSE(Shown(popup->_buttons[0]));
  // The tutorial hides the closing button too, which leaves the player one way on.
  EXPECT_FALSE(Shown(popup->_buttons[1]));
  ASSERT_TRUE(Shown(popup->_buttons[2]));
  ASSERT_TRUE(popup->_buttons[2]->Click());
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("MainHousing"));
  EXPECT_FALSE(Shown(popup->_buttons[2]));
}

TEST_F(GachaPopupTest, SalesmanGoodsAreGrantedAndTheSelectionClearsOnClose) {
  SalesmanManager& salesman = Managers::Salesman();
  // The salesman kind gets no furniture name from Open and takes the piece from this selection, so
  // it has to be set before the popup opens.
  salesman.SelectedFurniture = *DataFinder::Furniture().FindServerFurnitureBy("Sofa_05");
  const int before = Held("Sofa_05");
  Popup_Gacha* popup = Open(GachaType::Salesman_Furniture);
  ASSERT_NE(popup, nullptr);
  popup->Skip_Animation();
  ASSERT_TRUE(RunUntilButtons(popup));
  EXPECT_EQ(Held("Sofa_05"), before + 1);
  EXPECT_EQ(Earned("Purchase_Salesman"), 1);
  popup->Confirm();
  // Confirm empties the selection, so the piece does not stay chosen after it has been handed
  // over.
  EXPECT_FALSE(salesman.SelectedFurniture.has_value());
}

}  // namespace
