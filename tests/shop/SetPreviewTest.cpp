// The set preview: a tap picks the frontmost piece on layer 5 and opens its purchase popup, UI
// drawn above the preview and a second finger refuse the tap, the owned look, and the landmark's
// icon.
#include "shop/SetPopupFixture.h"

#include <string>

#include "core/popups/PopupFacility.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shop/preview/PreviewFurniture.h"
#include "shop/preview/PreviewFurnitureController.h"
#include "shop/preview/PreviewLandmarkIcon.h"

namespace {

using engine::TouchInjector;
using engine::Vector2;

class SetPreviewTest : public testing_support::SetPopupTest {
 protected:
  // The camera is kept in a field because Tap needs it to turn world positions into screen
  // positions. The base SetUp runs first, as the scene object is created on top of what it
  // prepares.
  void SetUp() override {
    SetPopupTest::SetUp();
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 18;
    RunFrames(1);
  }

  // A preview of our own as a scene root: pieces named after furniture, boxes on layer 5.
  PreviewFurnitureController* MakePreview() {
    auto* root = engine::GameObject::Create("FurnitureSetPreview_Test");
    root->SetLayer(PreviewFurnitureController::kPreviewLayer);
    return root->AddComponent<PreviewFurnitureController>();
  }
  // PreviewFurniture is added last, so the name, layer, sorting group, sprite and collider are
  // already there when it is created. The 2 by 2 box reaches one unit from the centre on both
  // axes: a piece at (0, 0) is hit from -1 to 1. Passing another layer puts a piece outside the
  // controller's mask.
  static PreviewFurniture* AddPiece(PreviewFurnitureController* controller, const std::string& name, Vector2 at,
                                    int order, int layer = PreviewFurnitureController::kPreviewLayer) {
    auto* go = engine::GameObject::Create(name, controller->gameObject());
    go->SetLayer(layer);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SortingGroup>()->sortingOrder = order;
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return go->AddComponent<PreviewFurniture>();
  }
  // Takes a world position, so tests can aim with the same numbers they placed the pieces with.
  // The three frames give the touch time to be handled and the purchase popup time to record its
  // arguments.
  void Tap(Vector2 world) {
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    TouchInjector::Tap({screen.x, screen.y});
    RunFrames(3);
  }
  void TapPiece(const PreviewFurniture* piece) {
    const engine::Vector3 p = piece->transform().position();
    Tap({p.x, p.y});
  }
  // The check for zero also guards the index: 0 - 1 on an unsigned count would wrap to a huge
  // number.
  std::string LastPurchase() const { return PurchaseInits() ? PurchasedName(PurchaseInits() - 1) : ""; }

  engine::Camera* camera = nullptr;
};

// Both boxes contain the tap at (0.1, -0.2) in all three cases. With the lamp at (0.3, -0.5), for
// example, its box spans x -0.7 to 1.3 and y -1.5 to 0.5, so the result depends on the ordering
// rule and not on which box was hit.
TEST_F(SetPreviewTest, TheFrontmostPieceOpensItsPurchase) {
  struct Case {
    const char* what;
    int orderA, orderB;
    float yA, yB;
    const char* expected;
  };
  // The rules apply in turn. In the first row 12 beats 11 although the lamp stands lower; in the
  // second both are 11 and y -0.5 beats 0; in the third nothing differs, and the bench, added
  // first, wins.
  const Case cases[] = {
      {"higher sorting order", 12, 11, 0.0f, -0.5f, "Sunflower_Bench_01"},
      {"equal order: lower on screen", 11, 11, 0.0f, -0.5f, "Sunflower_Lamp_01"},
      {"equal order and y: the first found", 11, 11, 0.0f, 0.0f, "Sunflower_Bench_01"},
  };
  for (const Case& c : cases) {
    PreviewFurnitureController* controller = MakePreview();
    AddPiece(controller, "Sunflower_Bench_01", {0, c.yA}, c.orderA);
    AddPiece(controller, "Sunflower_Lamp_01", {0.3f, c.yB}, c.orderB);
    RunFrames(1);
    // Counted afresh for each case, because calls recorded by an earlier case may still be in the
    // list.
    const std::size_t before = PurchaseInits();
    Tap({0.1f, -0.2f});
    ASSERT_EQ(PurchaseInits(), before + 1) << c.what;
    EXPECT_EQ(LastPurchase(), c.expected) << c.what;
    // The popup and the old pieces must both be gone before the next case, or they could cover the
    // new preview or take its tap. The extra frames let the hide finish.
    StandInPopup::Find("Shop_Purchase_Furniture")->ForcedHide();
    engine::DestroyImmediate(controller->gameObject());
    RunFrames(PopupFacility::kHideFrames + 2);
  }
}

TEST_F(SetPreviewTest, OnlyTouchablesOnLayerFiveCount) {
  PreviewFurnitureController* controller = MakePreview();
  AddPiece(controller, "Sunflower_Bench_01", {0, 0}, 11);
  // Order 30 would beat the bench's 11 if this piece counted, so a bench purchase proves that
  // layer 0 was left out.
  AddPiece(controller, "Sunflower_Lamp_01", {0, -0.5f}, 30, /*layer=*/0);
  auto* plain = engine::GameObject::Create("Plain", controller->gameObject());
  // This box is on the right layer but carries no PreviewFurniture, so it must neither be picked
  // nor block the bench behind the same point.
  plain->SetLayer(PreviewFurnitureController::kPreviewLayer);
  plain->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  RunFrames(1);
  // One bit for layer 5: 1 << 5 = 32.
  EXPECT_EQ(controller->Mask(), 32);
  Tap({0, -0.2f});
  ASSERT_EQ(PurchaseInits(), 1u);
  EXPECT_EQ(LastPurchase(), "Sunflower_Bench_01");
  // The boxes reach no further than 1 from x = 0, so (5, 5) misses all of them.
  Tap({5, 5});
  EXPECT_EQ(PurchaseInits(), 1u) << "nothing under the pointer";
}

TEST_F(SetPreviewTest, UiAboveThePreviewAndASecondFingerRefuseTheTap) {
  PreviewFurnitureController* controller = MakePreview();
  PreviewFurniture* bench = AddPiece(controller, "Sunflower_Bench_01", {0, 0}, 11);
  RunFrames(1);

  // A full-screen UI object carrying its own canvas.
  auto* overlay = engine::GameObject::Create("Overlay");
  overlay->SetLayer(engine::ui::kUILayer);
  overlay->AddComponent<engine::ui::RectTransform>();
  auto* canvas = overlay->AddComponent<engine::ui::Canvas>();
  overlay->AddComponent<engine::ui::GraphicRaycaster>();
  overlay->AddComponent<engine::ui::Image>();
  // The bench has order 11. A canvas at 12 lies above it and takes the tap, while one at 11 lets
  // it through, so the UI has to be strictly higher to refuse.
  for (const auto& [order, opens] : {std::pair{12, false}, std::pair{11, true}}) {
    canvas->sortingOrder = order;
    const std::size_t before = PurchaseInits();
    TapPiece(bench);
    EXPECT_EQ(PurchaseInits(), before + (opens ? 1 : 0)) << "canvas order " << order;
    // After a refused tap there may be no instance to hide, hence the check. Waiting out the hide
    // keeps this popup from covering the bench on the next pass.
    if (StandInPopup* p = StandInPopup::Find("Shop_Purchase_Furniture")) p->ForcedHide();
    RunFrames(PopupFacility::kHideFrames + 2);
  }
  // Removed so that the second finger is the one thing that can refuse the next tap.
  engine::DestroyImmediate(overlay);

  const std::size_t before = PurchaseInits();
  engine::Input::SetMultiTouchEnabled(true);
  const engine::Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
  TouchInjector::Down(0, {s.x, s.y});
  // The second finger lands 300 pixels away on both axes and stays down while the first is lifted,
  // so the first finger's release on the bench happens with two touches active.
  TouchInjector::Down(1, {s.x + 300, s.y + 300});
  RunFrames(2);
  TouchInjector::Up(0);
  RunFrames(2);
  TouchInjector::Up(1);
  RunFrames(2);
  EXPECT_EQ(PurchaseInits(), before) << "two fingers";
  TapPiece(bench);
  EXPECT_EQ(PurchaseInits(), before + 1) << "one finger again";
}

TEST_F(SetPreviewTest, APopupOverTheSetPopupCoversItsPreview) {
  auto* popup = OpenSet(Slot(kSunflowerSet));
  // Waits until the opening is over, so that the tap meets the popup in its settled state.
  RunFrames(PopupFacility::kShowFrames + 2);
  PreviewFurniture* bench = popup->Controller()->FindPiece("Sunflower_Bench_01");
  ASSERT_NE(bench, nullptr);
  TapPiece(bench);
  ASSERT_EQ(PurchaseInits(), 1u) << "the set popup's own UI lies under its preview";
  EXPECT_EQ(LastPurchase(), "Sunflower_Bench_01");
  StandInPopup::Find("Shop_Purchase_Furniture")->ForcedHide();
  RunFrames(PopupFacility::kHideFrames + 2);

  // The ability popup is shown after the set popup and therefore lies over the preview. Once it is
  // hidden and its hide frames have passed, the same tap on the same piece works again, which
  // shows that the cover was the cause.
  Managers::UI().ShowPopup("Shop_FurnitureAbility");
  RunFrames(PopupFacility::kShowFrames + 2);
  TapPiece(bench);
  EXPECT_EQ(PurchaseInits(), 1u) << "a popup shown later is drawn above";
  Managers::UI().HidePopup("Shop_FurnitureAbility");
  RunFrames(PopupFacility::kHideFrames + 2);
  TapPiece(bench);
  EXPECT_EQ(PurchaseInits(), 2u);

  Managers::Tutorial().IsTutorial = true;
  TapPiece(bench);
  EXPECT_EQ(PurchaseInits(), 2u) << "tutorial";
}

TEST_F(SetPreviewTest, UnownedPiecesAreTranslucentExceptTheLandmarkWhoseIconBuysIt) {
  // Owned before the popup opens, so the first look of the pieces already reflects it.
  Own("Sunflower_Pot_01");
  auto* popup = OpenSet(Slot(kSunflowerSet));
  RunFrames(PopupFacility::kShowFrames + 2);
  PreviewFurnitureController* controller = popup->Controller();
  ASSERT_NE(controller, nullptr);
  // The name must belong to a piece of the open set, since the result of FindPiece is used
  // directly.
  const auto alpha = [controller](const char* name) {
    return controller->FindPiece(name)->gameObject()->GetComponent<engine::SpriteRenderer>()->color.a;
  };
  EXPECT_FLOAT_EQ(alpha("Sunflower_Pot_01"), 1);
  EXPECT_FLOAT_EQ(alpha("Sunflower_Lamp_01"), PreviewFurniture::kUnownedAlpha);
  EXPECT_FLOAT_EQ(alpha("Landmark_Lighthouse"), 1) << "a landmark keeps its look";

  // Ownership gained while the popup is open shows after UpdatePreviewFurniture, which moves the
  // lamp from the unowned alpha to 1.
  Own("Sunflower_Lamp_01");
  controller->UpdatePreviewFurniture();
  EXPECT_FLOAT_EQ(alpha("Sunflower_Lamp_01"), 1);
  // ForcedPreview gives full alpha to House_Sunflower, a piece this test never marks as owned.
  controller->ForcedPreview();
  EXPECT_FLOAT_EQ(alpha("House_Sunflower"), 1);

  auto* icon = controller->gameObject()->GetComponentInChildren<PreviewLandmarkIcon>();
  ASSERT_NE(icon, nullptr);
  // The icon shares the landmark's y, but the tap below aims at the icon's own position, so the
  // purchase is shown to come through the icon.
  EXPECT_FLOAT_EQ(icon->GetYPos(), controller->FindPiece("Landmark_Lighthouse")->transform().position().y);
  const engine::Vector3 at = icon->transform().position();
  Tap({at.x, at.y});
  ASSERT_EQ(PurchaseInits(), 1u);
  EXPECT_EQ(LastPurchase(), "Landmark_Lighthouse");

  controller->SetupFurniture();
  // The argument true asks for inactive children as well, so hidden pieces must also end up on the
  // UI layer at order 11.
  for (engine::SortingGroup* group : controller->gameObject()->GetComponentsInChildren<engine::SortingGroup>(true)) {
    EXPECT_EQ(group->sortingLayerName, "UI");
    EXPECT_EQ(group->sortingOrder, 11);
  }
}

}  // namespace
