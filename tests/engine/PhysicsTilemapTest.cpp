// Point queries on named layers, tilemaps, sprite bounds from the size manifest, and smoothing.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Smoothing.h"
#include "engine/physics/Collider2D.h"
#include "engine/camera/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;

// Checks layer names, 2D point queries, tilemap cells, sprite bounds and smoothing against values
// worked out by hand. Each test builds its own objects inside the engine that the base fixture
// provides, and the query test places its shapes through one shared helper. Tests that need assets
// write the manifests first and load afterwards, since the loads are expected to find what the
// manifests list. Bad content is expected to show up in the log while the good entries beside it
// still load.
class PhysicsTilemapTest : public testing_support::EngineTest {
 protected:
  // The component goes on last, so the object already has its position and layer when C is added.
  template <class C>
  C* Collider(const char* name, Vector2 at, int layer) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->SetLayer(layer);
    return go->AddComponent<C>();
  }
};

TEST_F(PhysicsTilemapTest, LayersByName) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Mask"), -1);
  // Until this call "Mask" has no layer and looks up as -1, so the lookup below can return 10 only
  // because of it.
  engine::LayerMask::SetLayerName(10, "Mask");
  engine::LayerMask::SetLayerName(12, "Other");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Mask"), 10);
  EXPECT_EQ(engine::LayerMask::LayerToName(12), "Other");
  // An unknown name adds no bit: the result is 1024 + 4096 = 5120, with nothing for "Nowhere".
  EXPECT_EQ(engine::LayerMask::GetMask({"Mask", "Other", "Nowhere"}), (1 << 10) | (1 << 12));
  engine::LayerMask::SetLayerName(11, "Mask");  // a name lives on one layer
  EXPECT_EQ(engine::LayerMask::NameToLayer("Mask"), 11);
  EXPECT_EQ(engine::LayerMask::LayerToName(10), "");
}

TEST_F(PhysicsTilemapTest, OverlapPointByShapeLayerAndState) {
  auto* box = Collider<engine::BoxCollider2D>("Box", {0, 0}, 10);
  box->size = {4, 2};
  auto* circle = Collider<engine::CircleCollider2D>("Circle", {1, 0}, 10);
  circle->radius = 1;
  auto* polygon = Collider<engine::PolygonCollider2D>("Polygon", {0, 0}, 3);
  // In world space the box covers x -2 to 2 and y -1 to 1, the circle has its center at (1, 0),
  // and the diamond holds the points where |x| + |y| is at most 2.
  polygon->points = {{-2, 0}, {0, 2}, {2, 0}, {0, -2}};
  const int mask10 = 1 << 10;

  struct Case {
    Vector2 point;
    int mask;
    std::vector<engine::Collider2D*> hits;
  };
  // The circle rows sit close to its rim: at x = 1.5 the distance from the center is 0.5, so y =
  // -0.8 gives 0.25 + 0.64 = 0.89, inside, and y = -0.9 gives 1.06, outside. For the diamond,
  // (1.9, 0.9) sums to 2.8 and misses.
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, Physics2D::kAllLayers, {box, circle, polygon}},  // creation order
      {{0.5f, 0.5f}, mask10, {box, circle}},
      {{2, 1}, mask10, {box}},                   // box edges count as inside
      {{1.9f, 0.9f}, 1 << 3, {}},                // outside the diamond
      {{1, 1}, 1 << 3, {polygon}},               // on the diamond's edge
      {{1.5f, -0.8f}, mask10, {box, circle}},
      {{1.5f, -0.9f}, mask10, {box}},           // just outside the circle
      {{5, 5}, Physics2D::kAllLayers, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    // Whole vectors are compared, so the order of the hits counts as well as their number.
    EXPECT_EQ(Physics2D::OverlapPointAll(c.point, c.mask), c.hits);
    EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.mask), c.hits.empty() ? nullptr : c.hits.front());
  }
  // A disabled collider, an inactive object and a destroyed one are not found.
  box->SetEnabled(false);
  circle->gameObject()->SetActive(false);
  EXPECT_TRUE(Physics2D::OverlapPointAll({0.5f, 0.5f}, mask10).empty());
  // The queried point is inside the diamond (0.5 + 0.5 is under 2), so the null result below needs
  // the destruction to take effect at once, with no frame run between.
  engine::DestroyImmediate(polygon->gameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
  // Scale and offset move and grow the shapes; the collider leads to its object.
  auto* scaled = Collider<engine::BoxCollider2D>("Scaled", {10, 0}, 0);
  // The offset is scaled too: 10 + 1 * 2 puts the center at x = 12. The size keeps its default; a
  // 1 by 1 box would grow to span 11 to 13, which fits the hit at 12.9 and the miss at 10.9. The
  // negative y scale must not turn the box into an empty one.
  scaled->gameObject()->transform().SetLocalScale({2, -2, 1});
  scaled->offset = {1, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({12.9f, 0.9f})->gameObject()->name(), "Scaled");
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), nullptr);
}

TEST_F(PhysicsTilemapTest, TilemapCellsAndTiles) {
  WriteContent("manifests/tiles.json", R"(["Prefabs/Tile/Grass", "Prefabs/Tile/Stone"])");
  GameObject* go = GameObject::Create("Tilemap");
  auto* tilemap = go->AddComponent<engine::Tilemap>();
  auto grass = engine::Assets::Load<engine::TileBase>("Prefabs/Tile/Grass");
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->name, "Grass");
  EXPECT_EQ(grass->path, "Prefabs/Tile/Grass");

  struct Cell {
    engine::Vector3 local;
    engine::Vector3Int cell;
  };
  // Cells round down, not toward zero: -0.5 falls in cell -1 and -3.01 in cell -4, while a value
  // exactly on a border, such as -2, belongs to the cell that starts there.
  const Cell cells[] = {{{0.5f, 0.5f, 0}, {0, 0, 0}}, {{-0.5f, 2, 0}, {-1, 2, 0}}, {{-2, -3.01f, 0}, {-2, -4, 0}}};
  for (const Cell& c : cells) EXPECT_EQ(tilemap->LocalToCell(c.local), c.cell);
  // 3.9 / 2 = 1.95 gives cell 1. The zero depth must still yield cell z 0.
  tilemap->cellSize = {2, 1, 0};
  EXPECT_EQ(tilemap->LocalToCell({3.9f, 1, 0}), (engine::Vector3Int{1, 1, 0}));
  go->transform().SetPosition({10, 0, 0});
  // The object's position comes off first: 9 - 10 = -1, then -1 / 2 = -0.5, which rounds down to
  // -1.
  EXPECT_EQ(tilemap->WorldToCell({9, 0.5f, 0}), (engine::Vector3Int{-1, 0, 0}));

  tilemap->SetTile({1, 2, 0}, grass);
  // Setting an occupied cell replaces its tile, so three calls leave two tiles.
  tilemap->SetTile({1, 2, 0}, engine::Assets::Load<engine::TileBase>("Prefabs/Tile/Stone"));
  tilemap->SetTile({0, 0, 0}, grass);
  EXPECT_EQ(tilemap->tileCount(), 2u);
  EXPECT_EQ(tilemap->GetTile({1, 2, 0})->name, "Stone");
  // A null tile empties the cell; the one at (1, 2) stays for ClearAllTiles to remove.
  tilemap->SetTile({0, 0, 0}, nullptr);
  EXPECT_FALSE(tilemap->HasTile({0, 0, 0}));
  EXPECT_EQ(tilemap->GetTile({0, 0, 0}), nullptr);
  tilemap->ClearAllTiles();
  EXPECT_EQ(tilemap->tileCount(), 0u);

  // Tiles as scene data; an unknown tile is reported and left out.
  engine::ComponentRegistry::Register<engine::Tilemap>("Tilemap");
  // The scene names its component by the string registered just above, so registration has to come
  // first. The entries give no z, and the tile is looked up at z 0.
  LoadSceneText(R"({"name": "T", "objects": [{"name": "Map", "components": [{"type": "Tilemap", "fields":
    {"tiles": [{"x": 2, "y": -1, "tile": "Prefabs/Tile/Grass"}, {"x": 0, "y": 0, "tile": "Prefabs/Tile/Lava"}]}}]}]})");
  auto* loaded = GameObject::FindGlobal("Map")->GetComponent<engine::Tilemap>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->tileCount(), 1u);
  // Compared with the tile loaded earlier, so the scene has to end up with that same asset.
  EXPECT_EQ(loaded->GetTile({2, -1, 0}), grass);
  EXPECT_TRUE(LogContains("Prefabs/Tile/Lava"));
}

TEST_F(PhysicsTilemapTest, SpriteBoundsFromTheSizeManifest) {
  WriteContent("manifests/atlases.json", R"({"SpriteAtlas/F": ["Sofa", "Plain", "Bad"]})");
  WriteContent("manifests/sprite_sizes.json",
               R"({"SpriteAtlas/F": {"Sofa": {"size": [4, 3], "pivot": [0.5, 0.2]}, "Bad": {"size": [1]}}})");
  auto atlas = engine::Assets::Load<engine::SpriteAtlas>("SpriteAtlas/F");
  ASSERT_NE(atlas, nullptr);
  auto sofa = atlas->GetSprite("Sofa");
  EXPECT_FLOAT_EQ(sofa->BoundsCenter().x, 0);
  // The center is measured from the pivot: (0.5 - 0.2) * 3 = 0.9 up, and (0.5 - 0.5) * 4 = 0
  // across.
  EXPECT_FLOAT_EQ(sofa->BoundsCenter().y, 0.9f);
  EXPECT_EQ(sofa->BoundsExtents(), (Vector2{2, 1.5f}));
  // A sprite without a size entry counts as 1 by 1 with its pivot in the middle.
  EXPECT_EQ(atlas->GetSprite("Plain")->BoundsCenter(), (Vector2{0, 0}));
  EXPECT_EQ(atlas->GetSprite("Plain")->BoundsExtents(), (Vector2{0.5f, 0.5f}));
  // A size with one number is refused: the sprite keeps 1 by 1 and its full path is logged.
  EXPECT_EQ(atlas->GetSprite("Bad")->size, (Vector2{1, 1}));
  EXPECT_TRUE(LogContains("SpriteAtlas/F/Bad"));

  GameObject* go = GameObject::Create("Sprite");
  go->transform().SetPosition({1, 1, 0});
  go->transform().SetLocalScale({2, 2, 1});
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = sofa;
  renderer->flipX = true;
  // Scale 2 doubles the offset and the half size: y = 1 + 0.9 * 2 = 2.8, extents (4, 3). The flip
  // leaves x at 1 because the pivot is centered across.
  const engine::Bounds b = renderer->bounds();
  EXPECT_FLOAT_EQ(b.center.x, 1);
  EXPECT_FLOAT_EQ(b.center.y, 2.8f);
  EXPECT_EQ(b.extents, (engine::Vector3{4, 3, 0}));
}

TEST_F(PhysicsTilemapTest, SmoothDampSettlesWithoutOvershoot) {
  engine::Vector3 position{0, 0, 0}, velocity{};
  const engine::Vector3 target{4, 2.5f, 0};
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    // The velocity is carried from call to call, so one variable must serve the whole motion. 120
    // steps make 2 seconds, over 26 smooth times.
    position = engine::SmoothDamp(position, target, velocity, 0.075f, engine::kNoSpeedLimit, 1.0f / 60);
    EXPECT_LE(position.x, 4.0f + 1e-5f);
    // Together with the upper bound this rules out both overshoot and stepping back, apart from
    // rounding.
    EXPECT_GE(position.x, last - 1e-6f);
    last = position.x;
  }
  EXPECT_NEAR(position.x, 4, 1e-4);
  EXPECT_NEAR(position.y, 2.5f, 1e-4);
  // About 90% of the way within the smooth time's few multiples; a speed limit slows it.
  engine::Vector3 limited{0, 0, 0}, v2{};
  limited = engine::SmoothDamp(limited, {100, 0, 0}, v2, 0.5f, 1.0f, 0.1f);
  // At speed 1 for 0.1 s the move should be near 0.1 at most, far short of the target at 100.
  EXPECT_LT(limited.x, 0.2f);
  float scalarVelocity = 0;
  EXPECT_GT(engine::SmoothDamp(0.0f, 10.0f, scalarVelocity, 0.1f, engine::kNoSpeedLimit, 0.05f), 0.0f);
}

}  // namespace
