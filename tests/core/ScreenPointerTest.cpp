// The pointers over town characters: the arrow kept inside the view (never in its top tenth), the
// in-view flag, the arrow's turn, the town-only frame step, the touch and the bubble states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/UpdateManager.h"
#include "core/popups/StandInPopup.h"
#include "core/widgets/UIRedeemer.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "support/StandInObject.h"
#include "world/npc/NPC.h"

namespace {

using testing_support::ScreenTest;

// Counts selections and doesn't call the base class, so a touch can be checked without the effects
// of really selecting a character.
class ProbeNPC : public NPC {
 public:
  int selected = 0;
  void Selected() override { ++selected; }
};

// Counts the condition checks in place of making them, so a check can't switch the bubble or the
// arrow behind a test's back.
class ProbePointer : public UIRedeemer {
 public:
  int checks = 0;
  void CheckCondition() override { ++checks; }
};

// Takes the place of the object that shows toasts and keeps each text it is given, in order.
class MessageProbe : public engine::Component {
 public:
  std::vector<std::string> messages;
  void ShowMessage(std::string m) { messages.push_back(std::move(m)); }
};

// A town scene with nothing but a camera. The camera stands at z -10, so a viewport point at depth
// 10 lies at z 0.
constexpr const char* kTown = R"({"name": "Main", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 10}}]}
]})";

// Each test builds its pointer with MakePointer after choosing its scene: the ones that need the
// town load kTown first, the others stay in the scene the fixture starts with.
class ScreenPointerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTown();
    // The toast is sent to an operation by its name, so the probe's method has to be registered
    // under that name before a touch can reach it.
    engine::ComponentRegistry::RegisterOperation<MessageProbe, std::string>("ShowMessage", &MessageProbe::ShowMessage);
  }
  // The character, and its pointer with a bubble, an arrow and the arrow's turning part.
  void MakePointer() {
    npc = engine::GameObject::Create("NPC_Probe")->AddComponent<ProbeNPC>();
    auto* go = engine::GameObject::Create("Pointer");
    pointer = go->AddComponent<ProbePointer>();
    // The character and the parts are assigned before a frame runs, because the pointer makes its
    // first check on its first frame.
    pointer->_targetNPC = npc;
    pointer->_speech = engine::GameObject::Create("Speech", go);
    pointer->_speech->SetActive(false);
    pointer->_arrow = engine::GameObject::Create("Arrow", go);
    // The turning part is a child of the arrow, so the arrow's place and its turn can be read
    // separately.
    pointer->_arrowRot = engine::GameObject::Create("Rot", pointer->_arrow.Get());
  }
  // Puts the character at a viewport point and runs a frame.
  void PlaceAt(float x, float y) {
    engine::Camera* camera = engine::Camera::main();
    npc->transform().SetPosition(camera->ViewportToWorldPoint({x, y, 10}));
    // The arrow is moved by the pointer's frame step, so it lags behind the character until a
    // frame has run.
    RunFrames(1);
  }
  // Goes back from world to viewport coordinates, so the arrow can be compared with the same 0 to
  // 1 scale that PlaceAt takes.
  engine::Vector3 ArrowInView() const {
    return engine::Camera::main()->WorldToViewportPoint(pointer->_arrow->transform().position());
  }

  ProbeNPC* npc = nullptr;
  ProbePointer* pointer = nullptr;
};

TEST_F(ScreenPointerTest, TheArrowStaysInsideTheViewAndOutOfItsTopTenth) {
  LoadSceneText(kTown, "Main");
  MakePointer();
  RunFrames(2);
  struct Case {
    float x, y;
    float arrowX, arrowY;
    bool inCamera;
    float turn;
  };
  // A character past an edge pulls the arrow in to a tenth from that edge: x 1.05 gives 0.9, not
  // 1. A coordinate within bounds is kept, so x 0.95 stays 0.95 while y 0.95 drops to 0.9. In the
  // first row the arrow lies to the left of the character, at 180 degrees, which makes a turn of
  // 90. When the two coincide the angle is 0 and the turn -90.
  const Case cases[] = {
      // The turn is the angle from the character to the arrow, less 90 degrees.
      {1.05f, 0.5f, 0.9f, 0.5f, false, 90},      // right of the view
      {0.95f, 0.95f, 0.95f, 0.9f, false, -180},  // in the top tenth
      {-0.2f, 0.05f, 0.1f, 0.05f, false, -90},   // left of the view
      {0.5f, -0.3f, 0.5f, 0.1f, false, 0},       // below the view
      {0.5f, 0.5f, 0.5f, 0.5f, true, -90},       // in view: on the character
      {1.0f, 0.9f, 1.0f, 0.9f, true, -90},       // the bounds count as in view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    PlaceAt(c.x, c.y);
    const engine::Vector3 at = ArrowInView();
    EXPECT_NEAR(at.x, c.arrowX, 1e-4);
    EXPECT_NEAR(at.y, c.arrowY, 1e-4);
    EXPECT_EQ(pointer->_inCamera, c.inCamera);
    EXPECT_NEAR(pointer->_arrowRot->transform().localEulerAngles().z, c.turn, 1e-3);
    EXPECT_FLOAT_EQ(pointer->_arrow->transform().position().z, npc->transform().position().z) << "same depth";
  }
  // While the bubble shows the arrow still moves but is not turned.
  pointer->EnableSpeech();
  // The last case left the turn at -90, and this place gave 90 in the first case. A turn that is
  // still -90 shows that the turning was skipped, while x 0.9 shows that the move was not.
  PlaceAt(1.05f, 0.5f);
  EXPECT_NEAR(ArrowInView().x, 0.9f, 1e-4);
  EXPECT_NEAR(pointer->_arrowRot->transform().localEulerAngles().z, -90, 1e-3);
}

TEST_F(ScreenPointerTest, OutsideTheTownTheArrowIsNotMoved) {
  // The fixture's scene is the title.
  MakePointer();
  RunFrames(2);
  EXPECT_TRUE(Managers::Updater().Contains(pointer)) << "it joins the per-frame dispatch on its first frame";
  // The character moves far off, so an arrow that followed it would leave the origin where it was
  // created.
  npc->transform().SetPosition({30, 0, 0});
  RunFrames(3);
  EXPECT_EQ(pointer->_arrow->transform().position(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(pointer->_inCamera);
}

TEST_F(ScreenPointerTest, ItChecksOnItsFirstFrameAndOnTutorialsAndLevelUps) {
  MakePointer();
  // Creating the pointer makes no check; that waits for the first frame.
  EXPECT_EQ(pointer->checks, 0);
  RunFrames(1);
  EXPECT_EQ(pointer->checks, 1);
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eStartTutorial);
  ObserverManager::Raise(hub.eEndTutorial);
  ObserverManager::Raise(hub.ePlayerLevelUp);
  // One check from the first frame and one for each of the three events make 4.
  EXPECT_EQ(pointer->checks, 4);
  // The destroyed pointer must have left both the observer events and the per-frame dispatch. A
  // listener left behind would be called on a dead object by the level-up raised below.
  engine::Destroy(pointer->gameObject());
  RunFrames(1);
  ObserverManager::Raise(hub.ePlayerLevelUp);
  EXPECT_FALSE(Managers::Updater().Contains(pointer));
}

TEST_F(ScreenPointerTest, ATouchSelectsTheCharacterButNotOverAPopupAndDuringATutorialShowsTheToast) {
  LoadSceneText(kTown, "Main");
  auto* messages = testing_support::CreateStandInObject("UI_GameMessage")->AddComponent<MessageProbe>();
  StandInPopup::Register("Probe");
  MakePointer();
  RunFrames(2);

  // With no popup open and no tutorial running, the touch goes straight to the character.
  pointer->Touched();
  EXPECT_EQ(npc->selected, 1);

  Managers::UI().ShowPopup("Probe");
  RunFrames(3);
  ASSERT_TRUE(Managers::UI().AnyPopupVisible());
  // The tutorial flag is set while the popup is still open. The missing toast proves that the
  // popup is tested first and ends the touch there.
  Managers::Tutorial().IsTutorial = true;
  pointer->Touched();
  EXPECT_EQ(npc->selected, 1);
  EXPECT_TRUE(messages->messages.empty()) << "a popup is open: nothing at all";

  StandInPopup::Find("Probe")->Close();
  RunFrames(10);
  ASSERT_FALSE(Managers::UI().AnyPopupVisible());
  // The popup is gone and the tutorial flag is still set, so this touch shows the toast and leaves
  // the selection count at 1.
  pointer->Touched();
  EXPECT_EQ(npc->selected, 1);
  EXPECT_EQ(messages->messages, std::vector<std::string>{TranslateHandler::ReadText("Message_Tutorial")});
}

TEST_F(ScreenPointerTest, TheBubbleAndTheArrowEachActOnceUntilTheirStateIsLeft) {
  MakePointer();
  RunFrames(1);
  engine::GameObject& speech = *pointer->_speech;
  engine::GameObject& arrow = *pointer->_arrow;

  pointer->EnableSpeech();
  EXPECT_TRUE(speech.activeSelf());
  EXPECT_FALSE(arrow.activeSelf()) << "the bubble hides the arrow";
  // Showing the arrow doesn't leave the bubble's state, so the EnableSpeech that follows finds it
  // already entered and returns without hiding the arrow again.
  pointer->EnableArrow();
  pointer->EnableSpeech();
  EXPECT_TRUE(arrow.activeSelf()) << "a second EnableSpeech does nothing";

  pointer->DisableAll();
  EXPECT_FALSE(speech.activeSelf());
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_TRUE(pointer->_isDisableAll);
  // The arrow is switched on directly, without telling the pointer. A second DisableAll that acted
  // would hide it.
  arrow.SetActive(true);
  pointer->DisableAll();
  EXPECT_TRUE(arrow.activeSelf()) << "a second DisableAll does nothing";

  // EnableArrow leaves the everything-hidden state; DisableSpeech hides only a shown bubble.
  pointer->EnableArrow();
  EXPECT_FALSE(pointer->_isDisableAll);
  // DisableAll has already ended the bubble's state, so a bubble switched on directly is not one
  // the pointer counts as shown, and DisableSpeech leaves it alone.
  speech.SetActive(true);
  pointer->DisableSpeech();
  EXPECT_TRUE(speech.activeSelf()) << "the bubble was not shown by EnableSpeech";
  pointer->EnableSpeech();
  pointer->DisableSpeech();
  EXPECT_FALSE(speech.activeSelf());
  EXPECT_FALSE(pointer->_speechActivated);
}

}  // namespace
