// The runner's screen check: the label rules on texts, the blank, covered and faraway controls of
// screens built here (with a popup and a full-screen block over them), the controls over the world
// and the lesson guides drawn under what they point at.
#include "app/town/ScreenCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/popups/PopupLayout.h"
#include "core/popups/PopupFacility.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_DragGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "missions/guides/UI_TutorialGuideText.h"
#include "server/OxtelService.h"
#include "support/EngineFixture.h"

namespace {

using town::ScreenFinding;

// Code to text. The entries are picked to clash: "Gift" is a code reading "Gifts" and also the
// text of "Present", "Close" reads the same as its code, and "Empty" has a blank text on purpose.
const std::map<std::string, std::string> kTexts = {
    {"Merge_Complete", "Serve"}, {"Close", "Close"}, {"Gift", "Gifts"}, {"Present", "Gift"}, {"Empty", ""}};

// Joins the kinds with spaces, in the order found, and gives "" for no findings. One string
// comparison thus checks the number, the kinds and the order together.
std::string Kinds(const std::vector<ScreenFinding>& findings) {
  std::string out;
  for (const ScreenFinding& f : findings) out += (out.empty() ? "" : " ") + f.kind;
  return out;
}

TEST(ScreenCheckTest, LabelTextsThatReadWrongly) {
  // hasCode is kept apart from code because a blank label is judged by it: "" with the code
  // "Merge_Complete" is a finding, "" without a code is none.
  struct Case {
    const char* text;
    bool hasCode;
    const char* code;
    const char* kinds;
  };
  // The kinds must match exactly, so "-1 hours (5/5)" has to give plural and no time finding
  // beside it, while "-18s" gives time. "11 hours" and "2.1 days" hold a 1 right before the unit
  // that belongs to a larger number, and must not be taken for a single hour or day.
  const Case cases[] = {
      {"Serve", true, "Merge_Complete", ""},
      {"", true, "Merge_Complete", "label"},     // never read
      {"", false, "", ""},                       // a plain label the popup fills (or leaves blank)
      {"", true, "Empty", ""},                   // its text is blank
      {"Merge_Complete", false, "", "label"},    // a code shown as it stands
      {"Food_FishSoup", false, "", "label"},     // code-shaped, with no text
      {"Gift", false, "", ""},                   // a code's name, but also another code's text
      {"Gift", true, "Gift", "label"},           // its own code, never translated
      {"Biscuit", false, "", ""},
      {"<sprite=12>+4", false, "", ""},
      {"9.999a", false, "", ""},
      {"-18s", false, "", "time"},
      {"Ends in -00:05", false, "", "time"},
      {"-1 hours (5/5)", false, "", "plural"},
      {"-30 min (5/5)", false, "", ""},
      {"1 hours", false, "", "plural"},
      {"Day 2: 1 days", false, "", "plural"},
      {"1 hour", false, "", ""},
      {"11 hours", false, "", ""},
      {"2.1 days", false, "", ""},
      {"x-1", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Kinds(town::CheckLabelText(c.text, c.hasCode, c.code, kTexts)), c.kinds);
  }
}

TEST(ScreenCheckTest, TextAndPictureLookupsThatFoundNone) {
  using engine::LogLevel;
  // The code is what stands before " is not found", so the first line, which starts with the
  // space, is a lookup of the empty code. The words must also end the line: "Popup_Nope is not
  // found popup name." has them in the middle and gives nothing.
  const std::vector<engine::LogLine> lines = {
      {LogLevel::Warning, " is not found"},
      {LogLevel::Warning, "Food_Soup is not found"},
      {LogLevel::Warning, "Popup_Nope is not found popup name."},  // a popup, not a text
      {LogLevel::Info, "Gift is not found"},                       // not the text handler's warning
      {LogLevel::Warning, "Close"},
      {LogLevel::Warning, "ResourceManager is Not Found Sprite : Icon_"},
      {LogLevel::Warning, "ResourceManager is Not Found : Character/NPC_SkeletonData"},  // not a picture
  };
  // Flattens the findings to one string apiece, with path holding the code or the picture's name
  // here, since a log line has no place on a screen.
  std::vector<std::string> found;
  for (const ScreenFinding& f : town::CheckLookups(lines)) found.push_back(f.kind + " \"" + f.path + "\": " + f.what);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "text \"\": the text of the empty code was looked up: a label without a code looks none up",
                       "text \"Food_Soup\": the text of \"Food_Soup\" was looked up, and it has none",
                       "sprite \"Icon_\": the picture \"Icon_\" was looked up, and no atlas holds it",
                   }));
}

// Builds small screens by hand and runs the real check over them. The text table is static state
// shared with other tests, so it is swapped for kTexts before a test and put back after it.
class ScreenCheckScreenTest : public testing_support::UISceneTest {
 protected:
  void SetUp() override {
    // The base goes up first and comes down last, so the texts are saved and restored while its
    // scene stands.
    UISceneTest::SetUp();
    savedTexts = OxtelService::codeDict;
    OxtelService::codeDict = kTexts;
  }
  void TearDown() override {
    OxtelService::codeDict = savedTexts;
    UISceneTest::TearDown();
  }
  // A root canvas over the whole screen. order decides which canvas lies on top where two overlap;
  // raycaster false makes one that draws but takes no touch. It starts on the UI layer, and a test
  // that wants a world canvas changes the layer afterwards.
  engine::GameObject* Canvas(const std::string& name, int order, bool raycaster = true) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(engine::ui::kUILayer);
    go->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
    if (raycaster) go->AddComponent<engine::ui::GraphicRaycaster>();
    go->AddComponent<engine::ui::RectTransform>()->StretchToParent();
    return go;
  }
  // Takes size before position, the reverse of AddPanel. Both are Vector2, so a swapped pair
  // compiles and merely puts the panel in the wrong place.
  engine::GameObject* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size, engine::Vector2 pos) {
    return popup_layout::AddPanel(parent, name, pos, size);
  }
  // A plain code-built button reading label (blank without one).
  engine::GameObject* Button(const char* name, engine::GameObject* parent, engine::Vector2 pos, const std::string& code = {}) {
    // The click handler does nothing: these tests look at where a button lies and what it shows,
    // and never press it.
    return popup_layout::AddButton(parent, name, pos, code, [] {})->gameObject();
  }
  // Checks the screens as they stand at the call, with the texts SetUp installed, and gives "kind
  // path: what" strings in the order found. The tests compare whole lists, so an extra finding
  // fails them as a missing one does.
  std::vector<std::string> Found() {
    std::vector<std::string> out;
    for (const ScreenFinding& f : town::CheckScreens(OxtelService::codeDict)) out.push_back(f.kind + " " + f.path + ": " + f.what);
    return out;
  }
  std::map<std::string, std::string> savedTexts;
};

TEST_F(ScreenCheckScreenTest, BlankCoveredAndFarawayControlsAreFoundWhereAPlayerMeetsThem) {
  engine::GameObject* hud = Canvas("Canvas - HUD", 0);
  Button("Btn_Serve", hud, {-300, 600}, "Merge_Complete");
  Button("Btn_Blank", hud, {0, 600});
  // A bare touch area, an image and a button with no text object added. It is absent from the list
  // expected below: having no label is not the same as having a blank one.
  Rect("Area", hud, {200, 200}, {300, 600})->AddComponent<engine::ui::Image>()->gameObject()->AddComponent<engine::ui::Button>();
  Button("Btn_UnderLog", hud, {-300, 300}, "Close");
  // A list that runs past the screen's edge cuts its last cell off; a panel of the screen itself
  // wholly past the edge has slid away.
  engine::GameObject* list = Rect("List", hud, {600, 200}, {0, 0});
  // The list is 600 wide and centred, so it ends at x 300, and a cell at x 900 lies well past it.
  Button("Btn_Far", list, {900, 0}, "Close");
  // As far out as Btn_Far, but a direct child of the canvas: the same distance gives no finding
  // here.
  Button("Btn_SlidAway", hud, {-900, -300}, "Close");
  // The log canvas takes touches: its small text lies over a button.
  engine::GameObject* logs = Canvas("Canvas - Logs", 10);
  // Same position as Btn_UnderLog, on a canvas of order 10 over the HUD's 0. A text with no image
  // behind it is enough to cover the button's centre.
  Rect("Log", logs, {100, 50}, {-300, 300})->AddComponent<engine::ui::Text>()->SetText("Burn 1 piece");
  // A canvas without a raycaster takes no touch, whatever it draws.
  engine::GameObject* quiet = Canvas("Canvas - Quiet", 10, false);
  Rect("Note", quiet, {100, 50}, {0, 300})->AddComponent<engine::ui::Image>();
  Button("Btn_UnderNote", hud, {0, 300}, "Close");
  RunFrames(1);
  // The order is that in which the controls were added to the HUD. Btn_Serve, Btn_SlidAway and
  // Btn_UnderNote must stay out of the list.
  EXPECT_EQ(Found(), (std::vector<std::string>{
                         "label Canvas - HUD/Btn_Blank: blank: it shows no text and no picture",
                         "touch Canvas - HUD/Btn_UnderLog: Canvas - Logs/Log lies over its centre",
                         "touch Canvas - HUD/List/Btn_Far: its centre is off the screen",
                     }));
}

TEST_F(ScreenCheckScreenTest, APopupOrAFullScreenBlockOverTheScreenIsNoFaultOfTheScreens) {
  engine::GameObject* hud = Canvas("Canvas - HUD", 0);
  Button("Btn_UnderPopup", hud, {-300, 0}, "Close");
  Button("Btn_UnderBlock", hud, {300, 0}, "Close");
  // Order 1000 lies over the HUD's 0 and under the popup canvas's 2000, so the block covers both
  // HUD buttons and leaves the popup's own controls in reach.
  engine::GameObject* block = Canvas("Touch Block", 1000);
  engine::GameObject* cover = Rect("Cover", block, {0, 0}, {0, 0});
  cover->GetComponent<engine::ui::RectTransform>()->StretchToParent();
  cover->AddComponent<engine::ui::Image>();
  // A popup's own image over its close button is the popup's fault.
  engine::GameObject* popups = Canvas(std::string(PopupFacility::kPopupCanvasName), 2000);
  // 600 wide around x -300, the popup spans x -600 to 0. It lies over Btn_UnderPopup at -300 and
  // misses Btn_UnderBlock at 300, which the block alone covers.
  engine::GameObject* popup = Rect("Popup_X", popups, {600, 600}, {-300, 0});
  popup->AddComponent<engine::ui::Image>();
  Button("Btn_Close", popup, {0, 0}, "Close");
  // Added after Btn_Close under the same parent and at the same spot, so it is drawn later and
  // takes the touch meant for the button's centre.
  Rect("Badge", popup, {50, 50}, {0, 0})->AddComponent<engine::ui::Image>()->sprite = "Notice_Dot";
  RunFrames(1);
  // Both names start at the popup and leave its canvas out, unlike the HUD paths of the test
  // above.
  EXPECT_EQ(Found(), (std::vector<std::string>{"touch Popup_X/Btn_Close: Popup_X/Badge lies over its centre"}));
}

TEST_F(ScreenCheckScreenTest, ControlsOverTheWorldAreHitAsTheRunnersTouchesAreAndCopiesAreToldApart) {
  // The two world canvases move to this named layer from the UI layer that Canvas() puts them on;
  // the HUD stays where it is.
  constexpr int kWorldLayer = 7;
  engine::LayerMask::SetLayerName(kWorldLayer, "GameObject");
  engine::GameObject* world = Canvas("Canvas - World", 0);
  world->SetLayer(kWorldLayer);
  // Three copies of one cell stacked where a layout should have set them apart: the last drawn
  // takes every touch.
  engine::GameObject* content = Rect("Content", world, {600, 200}, {0, 0});
  // The copies share one name, so paths number them from the second on: Box, Box#2, Box#3. Box#3
  // is drawn last and gets no finding, while the two beneath it each name it as the cover.
  for (int i = 0; i < 3; ++i) Button("Box", content, {0, 0}, "Close");
  // A host's button under the bubble of another canvas over the world; another under the HUD's
  // button, which moves off it as the camera does.
  Button("Btn_Host", world, {-300, 500}, "Close");
  // Both world canvases have order 0, so the order numbers do not settle the overlap; the bubble
  // of the canvas made later is expected on top of Btn_Host.
  engine::GameObject* speech = Canvas("Canvas - Speech", 0);
  speech->SetLayer(kWorldLayer);
  Rect("Bubble", speech, {60, 60}, {-300, 500})->AddComponent<engine::ui::Image>();
  Button("Btn_Plot", world, {300, 500}, "Close");
  engine::GameObject* hud = Canvas("Canvas - HUD", 10);
  Rect("Badge", hud, {60, 60}, {300, 500})->AddComponent<engine::ui::Image>();
  RunFrames(1);
  EXPECT_EQ(Found(), (std::vector<std::string>{
                         "touch Canvas - World/Content/Box: Canvas - World/Content/Box#3 lies over its centre",
                         "touch Canvas - World/Content/Box#2: Canvas - World/Content/Box#3 lies over its centre",
                         "touch Canvas - World/Btn_Host: Canvas - Speech/Bubble lies over its centre",
                     }));
  // A canvas whose hit test is switched off (the town being furnished) takes no touch on purpose.
  world->GetComponent<engine::ui::GraphicRaycaster>()->SetEnabled(false);
  // No frame runs in between: the check reads the raycaster's state at the call, and all three
  // findings go with it, the stacked copies included.
  EXPECT_TRUE(Found().empty());
}

TEST_F(ScreenCheckScreenTest, AGuideDrawnUnderTheControlItPointsAtIsFound) {
  // Three canvas orders matter here: the HUD at 10, the lesson at 55 and the popups at 100. A
  // guide on the lesson's canvas therefore shows over a HUD button and is hidden by a popup.
  engine::GameObject* hud = Canvas("Canvas - HUD", 10);
  engine::GameObject* btnHud = Button("Btn_Shop", hud, {300, -800}, "Close");
  engine::GameObject* popups = Canvas(std::string(PopupFacility::kPopupCanvasName), PopupFacility::kPopupCanvasOrder);
  engine::GameObject* popup = Rect("Popup_X", popups, {800, 800}, {0, 0});
  engine::GameObject* btnGo = Button("Btn_Go", popup, {0, -300}, "Close");
  // Two slots of the same name, so that the drag guide's ends can be told apart in the findings as
  // Slot and Slot#2.
  engine::GameObject* slotA = Rect("Slot", popup, {100, 100}, {-200, 0});
  engine::GameObject* slotB = Rect("Slot", popup, {100, 100}, {200, 0});
  // The lesson's canvas takes no touch; its guides point into the popup and at the HUD.
  engine::GameObject* lesson = Canvas("Canvas - Tutorial", 55, false);
  engine::GameObject* layer = engine::GameObject::Create(TutorialManager::kTouchGuideName, lesson);
  layer->AddComponent<engine::ui::RectTransform>()->StretchToParent();
  auto* touches = layer->AddComponent<UI_TouchGuide>();
  // Two touch guides on one layer: the first points into the popup (100 over 55) and is a finding,
  // the second at the HUD (10 under 55) and is none.
  touches->SetGuide(btnGo, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  touches->SetGuide(btnHud, 1, 1, 0, 0, "", false, false, true, TouchGuideDir::Right);
  engine::GameObject* drag = Rect(TutorialManager::kDragGuideName, lesson, {0, 0}, {0, 0});
  auto* dragGuide = drag->AddComponent<UI_DragGuide>();
  dragGuide->_hand = Rect("Hand", drag, {50, 50}, {0, 0})->AddComponent<engine::ui::Image>();
  dragGuide->Set({}, {}, nullptr, 1);
  // Both ends lie in the popup and are judged one by one, which makes two findings for a single
  // drag guide.
  dragGuide->SetEnds(slotA, slotB);
  engine::GameObject* textObject = Rect(TutorialManager::kGuideTextName, lesson, {640, 200}, {0, 0});
  auto* text = textObject->AddComponent<UI_TutorialGuideText>();
  text->_child.emplace_back(Rect("Box", textObject, {640, 200}, {0, 0}));
  // Ties the text to btnGo, which gives the check a control to compare it with; the SetAnchorPos
  // call further down takes that tie away.
  text->SetTargetPos(btnGo, 0, 200);
  RunFrames(1);
  // Keeps the guide findings alone, so that a touch or label finding of this scene does not upset
  // the comparison.
  std::vector<std::string> guides;
  for (const std::string& f : Found())
    if (f.rfind("guide ", 0) == 0) guides.push_back(f);
  EXPECT_EQ(guides, (std::vector<std::string>{
                        "guide Canvas - Tutorial/UI_TouchGuide/TouchGuide: the touch guide is drawn under "
                        "Canvas - Popup/Popup_X/Btn_Go (canvas order 100 over 55), which it points at",
                        "guide Canvas - Tutorial/UI_DragGuide: the drag guide is drawn under Canvas - Popup/Popup_X/Slot "
                        "(canvas order 100 over 55), which it points at",
                        "guide Canvas - Tutorial/UI_DragGuide: the drag guide is drawn under Canvas - Popup/Popup_X/Slot#2 "
                        "(canvas order 100 over 55), which it points at",
                        "guide Canvas - Tutorial/UI_TutorialGuideText: the guide text is drawn under "
                        "Canvas - Popup/Popup_X/Btn_Go (canvas order 100 over 55), which it points at",
                    }));
  // Above the popups every guide shows over what it points at; so does a text placed by a position.
  lesson->GetComponent<engine::ui::Canvas>()->sortingOrder = 200;
  // 200 is over the popups' 100, so the same guides with the same targets give no guide finding.
  for (const std::string& f : Found()) EXPECT_NE(f.rfind("guide ", 0), 0u) << f;
  // Back to 55, where the guides were at fault, so that the silence checked next comes from the
  // guides having let go of their targets and not from the canvas order.
  lesson->GetComponent<engine::ui::Canvas>()->sortingOrder = 55;
  text->SetAnchorPos({0, 0});
  touches->Disable(false);
  dragGuide->Disable();
  for (const std::string& f : Found()) EXPECT_NE(f.rfind("guide ", 0), 0u) << f;
}

TEST_F(ScreenCheckScreenTest, AFindingIsReportedOnceAndAKnownOneMustStillShow) {
  engine::GameObject* hud = Canvas("Canvas - HUD", 0);
  Button("Btn_Blank", hud, {0, 600});
  Button("Btn_Far", Rect("List", hud, {600, 200}, {0, 0}), {900, 0}, "Close");
  RunFrames(1);
  // The first entry matches a finding that shows, the second one that does not, and the third
  // belongs to another script: it must neither excuse Btn_Blank here nor be reported as gone.
  const std::vector<town::KnownScreenFinding> known = {
      {"play.txt", "touch", "Canvas - HUD/List/Btn_Far", "the list is not built to scroll yet"},
      {"play.txt", "touch", "Canvas - HUD/Btn_Gone", "was mended"},
      {"other.txt", "label", "Canvas - HUD/Btn_Blank", "another script's"},
  };
  town::ScreenCheck check("play.txt", known);
  // A known finding is still printed, marked "(known)", so the log shows it although it is not
  // counted as a fault.
  EXPECT_EQ(check.AfterStep(3), (std::vector<std::string>{
                                    "screen check after script line 3: label \"Canvas - HUD/Btn_Blank\": blank: it "
                                    "shows no text and no picture",
                                    "screen check after script line 3: touch \"Canvas - HUD/List/Btn_Far\": its centre "
                                    "is off the screen (known)",
                                }));
  // The screen has not changed since step 3, so both findings are old and nothing is printed
  // again.
  EXPECT_TRUE(check.AfterStep(4).empty());
  EXPECT_EQ(check.Faults(), (std::vector<std::string>{
                                "label \"Canvas - HUD/Btn_Blank\" after script line 3: blank: it shows no text and no picture",
                                "the known finding touch \"Canvas - HUD/Btn_Gone\" no longer shows: take it off the list",
                            }));
}

TEST_F(ScreenCheckScreenTest, ATextLookupWithoutATextIsAFindingOfTheStepThatLoggedIt) {
  town::ScreenCheck check("play.txt", {});
  // A step with nothing logged and no screen built gives nothing, so what step 2 reports comes
  // from the warning logged in between.
  EXPECT_TRUE(check.AfterStep(1).empty());
  // The text before " is not found" is empty, which makes this the lookup of an empty code.
  engine::Debug::LogWarning(" is not found");
  EXPECT_EQ(check.AfterStep(2), (std::vector<std::string>{
                                    "screen check after script line 2: text \"\": the text of the empty code was looked "
                                    "up: a label without a code looks none up",
                                }));
  // A new log line with the same code: findings are told apart by what they say and not by the
  // line they came from, so step 3 stays silent and the fault count stays at 1.
  engine::Debug::LogWarning(" is not found");
  EXPECT_TRUE(check.AfterStep(3).empty()) << "reported once";
  EXPECT_EQ(check.Faults().size(), 1u);
}

}  // namespace
