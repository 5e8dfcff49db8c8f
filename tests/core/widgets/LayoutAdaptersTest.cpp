// The layout and screen adapters: the safe area, the resolution and box scalers, the grid cell
// fitter, a canvas's own sorting, a row of buttons scaled and the panel tints.
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/layout/BoxSizeFitter.h"
#include "core/widgets/layout/CellSizeFitter.h"
#include "core/widgets/layout/PanelColorSetter.h"
#include "core/widgets/layout/ResizeButtonScale.h"
#include "core/widgets/layout/ResolutionScaler.h"
#include "core/widgets/layout/ScreenSafeArea.h"
#include "core/widgets/layout/UI_OverrideSorting.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

// Checks small layout components by building a canvas and panels in code, adding the component and
// reading back anchors, scales, sizes or colours. When a component acts decides the shape of its
// test: some act as they are added and are checked at once, others act in the first frame, which
// lets a test change fields or sizes in between. Screen size and safe area are static state shared
// by the tests, so a test sets the values it depends on before adding the component.
class LayoutAdaptersTest : public testing_support::GameTest {
 protected:
  // The safe area belongs to Screen and would outlive the test, so it is cleared here.
  void TearDown() override {
    engine::Screen::ClearSafeArea();
    GameTest::TearDown();
  }
  static GameObject* MakeCanvas(float scaleFactor = 1) {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<ui::Canvas>()->scaleFactor = scaleFactor;
    go->AddComponent<ui::GraphicRaycaster>();
    go->AddComponent<ui::RectTransform>();
    return go;
  }
  // Sets sizeDelta, which is the rectangle's size as long as its anchors coincide.
  static ui::RectTransform* Rect(GameObject* parent, const char* name, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    return rt;
  }
};

TEST_F(LayoutAdaptersTest, TheSafeAreaBecomesThePanelsAnchors) {
  struct Case {
    const char* what;
    bool hasArea;
    engine::Rect area;
    Vector2 min, max;
  };
  // The area is x, y, width, height, divided by the 1080 x 1920 screen. The notch gives 1800 /
  // 1920 = 0.9375. The rounded corners give 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95 across,
  // and 96 / 1920 = 0.05 and (96 + 1728) / 1920 = 0.95 upwards.
  const Case cases[] = {
      {"the whole screen", false, {}, {0, 0}, {1, 1}},
      {"a notch at the top", true, {0, 0, 1080, 1800}, {0, 0}, {1, 0.9375f}},
      {"rounded corners all round", true, {54, 96, 972, 1728}, {0.05f, 0.05f}, {0.95f, 0.95f}},
  };
  engine::Screen::SetSize(1080, 1920);
  GameObject* canvas = MakeCanvas();
  for (const Case& c : cases) {
    if (c.hasArea) engine::Screen::SetSafeArea(c.area);
    else engine::Screen::ClearSafeArea();
    ui::RectTransform* panel = Rect(canvas, "Panel", {10, 20});
    // The anchors are read with no frame in between, so the component must set them as it is
    // added; the safe area therefore has to be set before this line.
    panel->gameObject()->AddComponent<ScreenSafeArea>();
    EXPECT_FLOAT_EQ(panel->anchorMin.x, c.min.x) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMin.y, c.min.y) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMax.x, c.max.x) << c.what;
    EXPECT_FLOAT_EQ(panel->anchorMax.y, c.max.y) << c.what;
    EXPECT_EQ(panel->sizeDelta, (Vector2{10, 20})) << "the offsets stay";
  }
}

TEST_F(LayoutAdaptersTest, TheResolutionScalerTakesTheLargerRatioOfItsCanvas) {
  struct Case {
    int width, height;
    float canvasScale;
    float scale;
  };
  // Ratios are taken against 1920 x 1080 after dividing by the canvas scale. 2400 x 1080 gives
  // 1.25 and 1, so 1.25 wins; 1920 x 1440 gives 1 and 4/3, so 4/3 wins. 3840 x 2160 on a canvas
  // scaled by 2 counts as 1920 x 1080 and stays at 1.
  const Case cases[] = {{2400, 1080, 1, 1.25f}, {1920, 1440, 1, 4.0f / 3.0f}, {1920, 1080, 1, 1.0f},
                        {3840, 2160, 2, 1.0f},  {1280, 720, 1, 2.0f / 3.0f}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    GameObject* canvas = MakeCanvas(c.canvasScale);
    auto* scaler = Rect(canvas, "Content", {100, 100})->gameObject()->AddComponent<ResolutionScaler>();
    RunFrames(1);
    EXPECT_NEAR(scaler->transform().localScale().x, c.scale, 1e-5) << c.width << " x " << c.height;
    EXPECT_NEAR(scaler->transform().localScale().y, c.scale, 1e-5);
    EXPECT_FLOAT_EQ(scaler->transform().localScale().z, 1);
  }
}

TEST_F(LayoutAdaptersTest, TheBoxScalesWithItsParentOnlyWhenBothAxesChanged) {
  struct Case {
    Vector2 grown;
    Vector3 scale;
  };
  // The parent starts at 400 x 300. The first two cases change one axis and leave the scale alone;
  // 600 x 450 gives 1.5 on both axes, and 200 x 600 gives 0.5 and 2, each axis by its own ratio.
  const Case cases[] = {{{400, 450}, {1, 1, 1}}, {{600, 300}, {1, 1, 1}}, {{600, 450}, {1.5f, 1.5f, 1}},
                        {{200, 600}, {0.5f, 2, 1}}};
  GameObject* canvas = MakeCanvas();
  for (const Case& c : cases) {
    ui::RectTransform* parent = Rect(canvas, "Parent", {400, 300});
    ui::RectTransform* box = Rect(parent->gameObject(), "Box", {50, 50});
    // Stretches the anchors as it is added and takes the parent's size then as its basis; the
    // comparison with the new size comes in the first frame.
    box->gameObject()->AddComponent<BoxSizeFitter>();
    EXPECT_EQ(box->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(box->anchorMax, (Vector2{1, 1}));
    parent->sizeDelta = c.grown;  // between creation and start
    RunFrames(1);
    EXPECT_EQ(box->transform().localScale(), c.scale) << c.grown.x << " x " << c.grown.y;
  }
}

TEST_F(LayoutAdaptersTest, TheCellFitterScalesEachAxisByTheOtherAxissRatio) {
  engine::Screen::SetSize(2400, 1080);
  GameObject* canvas = MakeCanvas();
  GameObject* grid = Rect(canvas, "Grid", {800, 800})->gameObject();
  auto* group = grid->AddComponent<ui::GridLayoutGroup>();
  group->cellSize = {200, 100};
  auto* fitter = grid->AddComponent<CellSizeFitter>();
  // 2400 / 1920 = 1.25 across and 1080 / 1080 = 1 upwards. The cell's width takes the height ratio
  // and stays 200, and its height takes the width ratio, 100 x 1.25 = 125.
  fitter->_standardWidth = 1920;
  fitter->_standardHeight = 1080;
  RunFrames(1);
  EXPECT_FLOAT_EQ(group->cellSize.x, 200) << "the height ratio is 1";
  EXPECT_FLOAT_EQ(group->cellSize.y, 125) << "the width ratio is 1.25";
}

TEST_F(LayoutAdaptersTest, OwnSortingFollowsTheFlagAndTheButtonRowTakesOneScale) {
  for (bool own : {true, false}) {
    // Built detached so that _overrideSort is set before the component comes alive in Attach.
    auto detached = GameObject::CreateDetached("Nested");
    auto* canvas = detached->AddComponent<ui::Canvas>();
    detached->AddComponent<ui::GraphicRaycaster>();
    // Starts at the opposite of the expected value, so the result has to come from the component.
    canvas->overrideSorting = !own;
    detached->AddComponent<UI_OverrideSorting>()->_overrideSort = own;
    GameObject* go = GameObject::Attach(std::move(detached), nullptr);
    EXPECT_EQ(go->GetComponent<ui::Canvas>()->overrideSorting, own);
  }
  GameObject* row = GameObject::Create("Buttons");
  GameObject* inner = nullptr;
  // After the loop inner is the last button, C, and the icon goes below it.
  for (const char* name : {"A", "B", "C"}) inner = GameObject::Create(name, row);
  GameObject* grandchild = GameObject::Create("Icon", inner);
  auto* resize = row->AddComponent<ResizeButtonScale>();
  resize->scaleFactor = 0.8f;
  resize->ResizeButtons();
  for (std::size_t i = 0; i < row->childCount(); ++i)
    EXPECT_EQ(row->child(i)->transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(grandchild->transform().localScale(), (Vector3{1, 1, 1})) << "only direct children";
}

TEST_F(LayoutAdaptersTest, APanelTintThatIsNotAColourLogsAndKeepsTheColour) {
  GameObject* panel = GameObject::Create("Panel");
  auto* setter = panel->AddComponent<PanelColorSetter>();
  setter->_panelImage = GameObject::Create("Fill", panel)->AddComponent<ui::Image>();
  setter->_panelOutline = GameObject::Create("Outline", panel)->AddComponent<ui::Image>();
  setter->SetOuterColor("#FF0000");
  // Eight digits carry alpha last: hex 80 is 128, so alpha is 128 / 255, about 0.502. The
  // six-digit colour above leaves alpha at 1.
  setter->SetInnerColor("#00FF0080");
  EXPECT_EQ(setter->_panelOutline->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_NEAR(setter->_panelImage->color.a, 128.0f / 255.0f, 1e-6);
  // Among the rejected values are one without the hash, one with too few digits and one with
  // letters outside hex. The log line is the kBadHex prefix followed by the rejected text, and the
  // outline keeps the red set earlier.
  for (const char* bad : {"FF0000", "#12", "#GGGGGG", ""}) {
    setter->SetOuterColor(bad);
    EXPECT_TRUE(LogContains(std::string(PanelColorSetter::kBadHex) + bad)) << bad;
    EXPECT_EQ(setter->_panelOutline->color, (engine::Color{1, 0, 0, 1})) << bad << ": kept, not white";
  }
  // This overload takes a colour directly, so no text is parsed.
  setter->SetInnerColor(engine::Color{0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(setter->_panelImage->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
