// The small screen widgets with logic of their own: the wallpaper cursor's painting tap, the
// spotlight's hole and touch block, and the weather icon's pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/widgets/UI_SpotLight.h"
#include "core/widgets/UI_Weater.h"
#include "core/widgets/UI_WallPaperCursor.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LayerMask.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "state/GameManager.h"

namespace {

using testing_support::ScreenTest;

// The sprite carries a name and nothing else, because the tests tell pictures apart through
// spriteName() alone.
std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// The fixture builds a 4 by 4 wall around the world's origin, a camera looking at it and a cursor
// wired to both. A test drives two things side by side: the finger, through TouchInjector, and the
// cursor, through direct calls to SetCursor and Move. The painting itself then runs on frames, so
// its result shows after RunFor.
class WallPaperCursorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    EnterTown();
    auto* cam = engine::GameObject::Create("Main Camera");
    // Screen() converts points through Camera::main(), so this camera carries the main camera's
    // tag.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 10;
    // A wall over (-2..2, -2..2) on the wall-painting layer.
    auto* wall = engine::GameObject::Create("Wall");
    // The wall takes its layer from the cursor's own constant, so the wall and the mask the cursor
    // searches with can't drift apart.
    wall->SetLayer(engine::LayerMask::NameToLayer(UI_WallPaperCursor::kMaskLayer));
    wall->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
    origin = wall->AddComponent<engine::SpriteRenderer>();
    origin->sprite = SpriteNamed("Myhome_Wall_001");
    front = engine::GameObject::Create("Front")->AddComponent<engine::SpriteRenderer>();
    auto* go = engine::GameObject::Create("UI_WallPaperCursor");
    go->AddComponent<engine::ui::Image>();
    paint = engine::GameObject::Create("Paint");
    // The paint object starts hidden, so finding it active later proves that the cursor switched
    // it on.
    paint->SetActive(false);
    cursor = go->AddComponent<UI_WallPaperCursor>();
    // The references are set before the first frame runs, so whatever the cursor does on that
    // frame finds them in place.
    cursor->_originWallPaper = origin;
    cursor->_frontWallPaper = front;
    cursor->_paint = paint;
    RunFrames(1);
    cursor->SetWallPaper(SpriteNamed("WallPaper_02"));
  }
  static engine::Vector2 Screen(engine::Vector2 world) {
    return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
  }
  // The finger goes down at a world point, the cursor shows and follows it there.
  void Press(engine::Vector2 world) {
    // The finger is down and a frame has passed before the cursor is shown. What ends the tap is
    // therefore the later Release, not this press.
    engine::TouchInjector::Down(0, Screen(world));
    RunFrames(1);
    cursor->SetCursor("Cursor_WallPaper");
    cursor->Move({world.x, world.y, 0});
  }
  void Release() {
    // The lifted finger is noticed in the frame that follows, so the results of a tap can be
    // checked as soon as this returns.
    engine::TouchInjector::Up(0);
    RunFrames(1);
  }
  bool CursorShown() const { return cursor->gameObject()->GetComponent<engine::ui::Image>()->enabled(); }

  UI_WallPaperCursor* cursor = nullptr;
  engine::SpriteRenderer* origin = nullptr;
  engine::SpriteRenderer* front = nullptr;
  engine::GameObject* paint = nullptr;
};

TEST_F(WallPaperCursorTest, ATapOverAWallPaintsItInHalfASecond) {
  // With a mask of 0 no layer would be searched and every later check would fail for the wrong
  // reason, so the test stops here.
  ASSERT_NE(cursor->WallPaperMask(), 0) << "the layer is named";
  Press({1, 1});
  EXPECT_TRUE(CursorShown());
  EXPECT_TRUE(cursor->HasCollider());
  EXPECT_TRUE(paint->activeSelf());
  // The cursor floats above the finger by an offset that the game state holds. Reading it here
  // keeps the test valid for any offset: a press at (1, 1) puts the cursor at (1, 1 + lift).
  const float lift = Managers::Game().CursorPosition;
  EXPECT_EQ(cursor->transform().position(), (engine::Vector3{1, 1 + lift, 0}));
  EXPECT_EQ(paint->transform().position(), cursor->transform().position());
  Release();
  EXPECT_FALSE(CursorShown());
  // Hiding the cursor and painting are separate states: the cursor goes at the release while the
  // painting goes on without it.
  EXPECT_TRUE(cursor->IsPainting());
  // While painting nothing moves and the wallpaper to paint with stays.
  cursor->Move({9, 9, 0});
  cursor->SetWallPaper(SpriteNamed("WallPaper_03"));
  EXPECT_EQ(front->spriteName(), "WallPaper_02");
  // The two waits lie on either side of half a second. After about 0.45 s the wall still has its
  // old picture and the paint has grown past ten times its size; after about 0.55 s the wall has
  // the new picture.
  RunFor(0.45);
  EXPECT_EQ(origin->spriteName(), "Myhome_Wall_001");
  EXPECT_GT(paint->transform().localScale().x, 10);
  RunFor(0.1);
  EXPECT_EQ(origin->spriteName(), "WallPaper_02");
  EXPECT_FALSE(paint->activeSelf());
  // The paint goes back to scale 1 as it is hidden, so the next painting starts from the same size
  // as this one.
  EXPECT_EQ(paint->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_FALSE(cursor->IsPainting());
}

TEST_F(WallPaperCursorTest, ATapOutsideEveryWallHidesTheCursorAndPaintsNothing) {
  // The wall ends at 2 on both axes, so (6, 6) misses it. The cursor still shows there, but with
  // no collider under it the paint stays hidden.
  Press({6, 6});
  EXPECT_TRUE(CursorShown());
  EXPECT_FALSE(cursor->HasCollider());
  EXPECT_FALSE(paint->activeSelf());
  Release();
  EXPECT_FALSE(CursorShown());
  EXPECT_FALSE(cursor->IsPainting());
  // A second is twice the painting's length, so a painting started by mistake would have changed
  // the wall by now.
  RunFor(1);
  EXPECT_EQ(origin->spriteName(), "Myhome_Wall_001");

  // Over a wall and off it again before the tap.
  Press({0, 0});
  ASSERT_TRUE(paint->activeSelf());
  cursor->Move({6, 6, 0});
  // The finger follows the cursor off the wall, and the second Move repeats the position once a
  // frame has taken in the finger's new place.
  engine::TouchInjector::Move(0, Screen({6, 6}));
  RunFrames(1);
  cursor->Move({6, 6, 0});
  EXPECT_FALSE(cursor->HasCollider());
  EXPECT_FALSE(paint->activeSelf());
}

TEST_F(WallPaperCursorTest, ATapDuringThePaintingHidesTheCursorAndThePaintingCompletes) {
  Press({0, 0});
  Release();
  ASSERT_TRUE(cursor->IsPainting());
  // The painting is 0.2 s into its half second here, so the tap below lands in the middle of it,
  // over the same wall.
  RunFor(0.2);
  cursor->SetCursor("Cursor_WallPaper");
  ASSERT_TRUE(CursorShown());
  engine::TouchInjector::Tap(Screen({0, 0}));
  RunFrames(2);
  EXPECT_FALSE(CursorShown());
  // About 0.65 s have passed since the first release when this wait ends, but less than half a
  // second since the second tap. A tap that restarted the painting would leave it unfinished here,
  // and one that cancelled it would leave the old picture.
  RunFor(0.4);
  EXPECT_EQ(origin->spriteName(), "WallPaper_02");
  EXPECT_FALSE(cursor->IsPainting());
}

// The canvas holds the overlay, and the overlay holds the hole and the touch block. The tests call
// SpotLight and then read the result off these objects, since the anchors, the position, the scale
// and the blocked size end up on different ones.
class SpotLightTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::RectTransform>();
    auto* go = engine::GameObject::Create("UI_SpotLight", canvas);
    spot = go->AddComponent<UI_SpotLight>();
    overlay = engine::GameObject::Create("Overlay", canvas);
    overlayRect = overlay->AddComponent<engine::ui::RectTransform>();
    overlay->SetActive(false);
    auto* holeObject = engine::GameObject::Create("Hole", overlay);
    holeRect = holeObject->AddComponent<engine::ui::RectTransform>();
    // The hole gets an uneven size so that a touch block with width and height swapped would be
    // caught.
    holeRect->sizeDelta = {300, 200};
    hole = holeObject->AddComponent<engine::ui::Image>();
    block = engine::GameObject::Create("TouchBlock", overlay)->AddComponent<engine::ui::RectTransform>();
    // This sibling comes after the overlay, so the overlay starts out not being the last child and
    // a move to the front can be seen.
    engine::GameObject::Create("Later", canvas);
    spot->_spotLightObj = overlay;
    spot->_spotLightMask = hole;
    spot->_touchBlock = block;
  }
  // UI children are drawn in sibling order, so the last child of the canvas is the one in front.
  bool OverlayOnTop() const {
    const engine::GameObject* parent = overlay->parent();
    return parent->child(parent->childCount() - 1) == overlay;
  }

  UI_SpotLight* spot = nullptr;
  engine::GameObject* overlay = nullptr;
  engine::ui::RectTransform* overlayRect = nullptr;
  engine::ui::RectTransform* holeRect = nullptr;
  engine::ui::Image* hole = nullptr;
  engine::ui::RectTransform* block = nullptr;
};

TEST_F(SpotLightTest, TheHolesScaleIsHeldWithinOneToFiveInTheWorldAndHalfToThreeOnTheScreen) {
  auto* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({3, 4, 0});
  auto* element = engine::GameObject::Create("Element")->AddComponent<engine::ui::RectTransform>();
  element->anchorMin = {0.2f, 0.1f};
  element->anchorMax = {0.3f, 0.4f};
  element->anchoredPosition = {50, -60};
  struct Case {
    float size;
    float world;
    float screen;
  };
  // A size of 0.2 lies below both ranges and is raised to 1 or 0.5, 9 lies above both and is cut
  // to 5 or 3, and 2 lies inside both and passes unchanged.
  for (const Case& c : {Case{0.2f, 1, 0.5f}, Case{9, 5, 3}, Case{2, 2, 2}}) {
    SCOPED_TRACE(c.size);
    // The overloads for an object and for a world point share the world range, while the one for a
    // UI element uses the screen range. Each call overwrites the scale and position left by the
    // one before.
    spot->SpotLight(target, c.size, "circle");
    EXPECT_EQ(hole->transform().localScale(), (engine::Vector3{c.world, c.world, c.world}));
    EXPECT_EQ(hole->transform().position(), (engine::Vector3{3, 4, 0}));
    spot->SpotLight(engine::Vector3{-1, 2, 0}, c.size, "oval");
    EXPECT_EQ(hole->transform().localScale(), (engine::Vector3{c.world, c.world, c.world}));
    EXPECT_EQ(hole->transform().position(), (engine::Vector3{-1, 2, 0}));
    spot->SpotLight(element, c.size, "rectangle");
    EXPECT_EQ(hole->transform().localScale(), (engine::Vector3{c.screen, c.screen, c.screen}));
  }
}

TEST_F(SpotLightTest, TheOverlayTakesTheElementsAnchorsComesToTheFrontAndBlocksTheHolesRectangle) {
  auto* element = engine::GameObject::Create("Element")->AddComponent<engine::ui::RectTransform>();
  element->anchorMin = {0.2f, 0.1f};
  element->anchorMax = {0.3f, 0.4f};
  element->anchoredPosition = {50, -60};
  ASSERT_FALSE(OverlayOnTop());
  // A shape name that isn't known must not stop the spotlight: the overlay is still shown and
  // placed.
  spot->SpotLight(element, 1, "unknown shape");
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_TRUE(OverlayOnTop());
  // The element's placement is split up: its anchors go to the overlay, and its anchored position
  // goes to both the hole and the block.
  EXPECT_EQ(overlayRect->anchorMin, (engine::Vector2{0.2f, 0.1f}));
  EXPECT_EQ(overlayRect->anchorMax, (engine::Vector2{0.3f, 0.4f}));
  EXPECT_EQ(holeRect->anchoredPosition, (engine::Vector2{50, -60}));
  EXPECT_EQ(block->anchoredPosition, (engine::Vector2{50, -60}));
  EXPECT_EQ(block->sizeDelta, (engine::Vector2{300, 200}));

  spot->HideSpotLight();
  EXPECT_FALSE(overlay->activeSelf());
  // Hiding also centres the anchors again, so those of one element don't carry over into the next
  // spotlight.
  EXPECT_EQ(overlayRect->anchorMin, (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(overlayRect->anchorMax, (engine::Vector2{0.5f, 0.5f}));
}

using WeatherIconTest = ScreenTest;

TEST_F(WeatherIconTest, EachChangeShowsTheNextPictureAndWrapsToTheFirst) {
  auto* go = engine::GameObject::Create("UI_Weater");
  engine::ui::Image* icon = go->AddComponent<engine::ui::Image>();
  UI_Weater* weather = go->AddComponent<UI_Weater>();
  weather->_icon = icon;
  weather->_allWeather = {"Weather_Sun", "Weather_Cloud", "Weather_Rain"};
  std::vector<int> shown;
  // The number starts at 0 and is stepped before the picture is shown, so the first change already
  // shows the second picture. Four changes over three pictures give 1, 2, 0, 1.
  for (int i = 0; i < 4; ++i) {
    weather->WeatherChange();
    shown.push_back(weather->_weatherNum);
    EXPECT_EQ(icon->sprite, weather->_allWeather[static_cast<std::size_t>(weather->_weatherNum)]);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));

  // An empty list has no index to wrap to, so a change must leave the number at 0.
  UI_Weater* empty = engine::GameObject::Create("Empty")->AddComponent<UI_Weater>();
  empty->WeatherChange();
  EXPECT_EQ(empty->_weatherNum, 0) << "no pictures: nothing to step through";
}

}  // namespace
