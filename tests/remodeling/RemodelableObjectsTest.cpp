// The remodelable town objects: registration, the look each kind shows for its equipped
// decoration, the station-count rules of the floors, the tree sets and the names from rows that
// must stay inside the packaged resources.
#include "remodeling/RemodelingWorldFixture.h"

#include <set>

#include "core/EffectManager.h"
#include "core/ObserverManager.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/host/Engine.h"
#include "engine/io/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "remodeling/objects/RemodelableFloors.h"
#include "remodeling/objects/RemodelablePictures.h"
#include "remodeling/objects/RemodelableSkeletons.h"
#include "remodeling/objects/Remodelable_BlockingRod.h"
#include "remodeling/objects/Remodelable_Tree.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/PlayerLogic.h"

namespace {

using testing_support::RemodelingWorldTest;

// An open station as the floors count it.
class CountedStation : public CookwareStation {
 public:
  const Json_Model_Cookware& ModelCookware() const override { return _model; }
  // There is no client record behind this station, so it serves only code that counts stations or
  // copes with a null record.
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return nullptr; }
  int32_t EnabledDecoCount() const override { return 0; }

 private:
  Json_Model_Cookware _model;
};

class RemodelableObjectsTest : public RemodelingWorldTest {
 protected:
  static RemodelingManager& Manager() { return Managers::Remodeling(); }

  // n open stations in the town's list.
  static void SetEnabledStations(int n) {
    // Only the list is emptied. Station objects made by an earlier call stay in the scene but no
    // longer count, so the list's size is the number of open stations.
    auto& list = Managers::Cookware().EnabledCookwareList;
    list.clear();
    for (int i = 0; i < n; ++i)
      list.emplace_back(engine::GameObject::Create("Station")->AddComponent<CountedStation>());
  }
  // Places 2 x 2 areas 20 units apart along x, so their cells never overlap: firstX 0 and count 3
  // give areas at 0, 20 and 40. Each area covers four cells, which is what the tile counts in the
  // tests rest on.
  static std::vector<engine::Handle<GridArea>> Areas(const char* prefix, int count, int firstX) {
    std::vector<engine::Handle<GridArea>> areas;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* go = engine::GameObject::Create(prefix);
      go->transform().SetLocalPosition({static_cast<float>(firstX + 20 * i), 0, 0});
      GridArea* area = go->AddComponent<GridArea>();
      area->_row = 2;
      area->_column = 2;
      areas.emplace_back(area);
    }
    return areas;
  }
  static engine::Tilemap* NewTilemap(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Tilemap>();
  }
  // Whether every cell of the area holds a tile named tileName (empty: no tile at all).
  static bool AreaHolds(GridArea* area, const engine::Tilemap* map, const std::string& tileName) {
    // One wrong cell fails the area. An area with no cells would pass for any name, so the result
    // means something only for areas with a size.
    for (const IntVector2& c : area->GridList()) {
      engine::TilePtr tile = map->GetTile({c.x, c.y, 0});
      if (tileName.empty() ? tile != nullptr : (!tile || tile->name != tileName)) return false;
    }
    return true;
  }
  // A food-market floor and a way on their own tilemaps, with marketAreas and four way areas.
  struct StationFloors {
    // The struct owns none of these objects. They live in the scene, and a test that builds
    // several sets destroys the market and the way itself.
    engine::Tilemap* ground;
    engine::Tilemap* wayMap;
    std::vector<engine::Handle<GridArea>> markets, ways;
    Remodelable_Floor_Market* market;
    Remodelable_Way* way;
  };
  static StationFloors MakeStationFloors(int marketAreas) {
    // The two floors start as null because their setup functions below read the maps and areas
    // already stored here. The market areas begin at x 0 and the ways at x 200.
    StationFloors f{NewTilemap("Ground"), NewTilemap("WayMap"), Areas("Market", marketAreas, 0), Areas("Way", 4, 200),
                    nullptr, nullptr};
    f.market = Make<Remodelable_Floor_Market>("Market", [&](Remodelable_Floor_Market& m, auto*) {
      m._foodMarkets = f.markets;
      m._groundTileMap = f.ground;
    });
    f.way = Make<Remodelable_Way>("Way", [&](Remodelable_Way& w, auto*) {
      w._ways = f.ways;
      w._wayMap = f.wayMap;
    });
    return f;
  }
  static engine::SpriteRenderer* Renderer(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
  }
  // Counts the effects of one kind by the scale they were started with, which tells one
  // decoration's effect from another's of the same type. The comparison is exact, so a caller
  // passes the very value the effect uses. A type with no list yet counts as zero, and handles to
  // destroyed particles are skipped.
  static int Playing(EffectType type, float scale) {
    int n = 0;
    if (const auto* list = Managers::Effect().ParticleList(type))
      for (const auto& h : *list)
        if (const engine::ParticleSystem* ps = h.Get(); ps && ps->isPlaying() && ps->transform().localScale().x == scale)
          ++n;
    return n;
  }
};

TEST_F(RemodelableObjectsTest, TheTownRegistersTwelveObjectsThatShowTheirEquippedLook) {
  // Set before the scene loads, so the floors find no open station when they first show their
  // look.
  SetEnabledStations(0);
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  // Types 0 to 11 must each return an object. Together with the list size of 12 checked after the
  // loop, this leaves no room for a type registered twice.
  for (int t = 0; t < 12; ++t) {
    const auto type = static_cast<RemodelingDecoType>(t);
    RemodelableObject* obj = Manager().GetRemodelableObject(type);
    ASSERT_NE(obj, nullptr) << t;
    EXPECT_EQ(obj->Type, type);
  }
  EXPECT_EQ(Manager().RemodelableList().size(), 12u);

  auto find = [](const char* path) {
    engine::GameObject* go = engine::GameObject::FindGlobal(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  };
  auto* tunnel = find("Remodeling/Tunnel/Tunnel_Back")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(tunnel->spriteName(), "Tunnel_001_01");
  EXPECT_EQ(find("Remodeling/Statues/Statue_01")->GetComponent<engine::SkeletonRenderer>()->skeleton().skin(), "Skin_A");
  auto* bus = static_cast<Remodelable_Bus*>(Manager().GetRemodelableObject(RemodelingDecoType::Bus));
  // Stops the test here if a bus is absent; a loop over an empty list would pass without checking
  // any skin.
  ASSERT_EQ(bus->_busSpines.size(), 2u);
  for (const auto& spine : bus->_busSpines) EXPECT_EQ(spine->skeleton().skin(), "Skin_A") << "both buses";
  auto* wall = find("Remodeling/OuterWall/Wall_01")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(wall->sprite, nullptr) << "the default wall shows no picture";
  EXPECT_FALSE(Logged("Tile not found at path: OuterWall_001")) << "and is never looked up";

  // Clearing the managers empties the registry, and a lookup by type then returns null instead of
  // a stale object.
  Managers::Clear();
  EXPECT_TRUE(Manager().RemodelableList().empty());
  for (int t = 0; t < 12; ++t) EXPECT_EQ(Manager().GetRemodelableObject(static_cast<RemodelingDecoType>(t)), nullptr);
}

TEST_F(RemodelableObjectsTest, TheRegistryKeepsOrderAndDuplicatesAndForgetsDestroyedObjects) {
  // Takes its first parameter as auto, so the same empty setup fits whichever component type Make
  // builds.
  auto noSetup = [](auto&, engine::GameObject*) {};
  auto* first = Make<Remodelable_OuterWall>("WallA", noSetup);
  auto* second = Make<Remodelable_OuterWall>("WallB", noSetup);
  // Two walls share the type and the lookup returns the one registered first, so registration
  // order decides which object a type stands for.
  EXPECT_EQ(Manager().GetRemodelableObject(RemodelingDecoType::OuterWall), first);
  EXPECT_EQ(Manager().GetRemodelableObject(RemodelingDecoType::Tunnel), nullptr);

  // The list is now A, B, A. Removing A takes out the one at the front and leaves B, A, which is
  // why B comes first in the checks.
  Manager().AddRemodelableObject(first);  // no duplicate check
  EXPECT_EQ(Manager().RemodelableList().size(), 3u);
  Manager().RemoveRemodelableObject(first);  // the first occurrence only
  ASSERT_EQ(Manager().RemodelableList().size(), 2u);
  EXPECT_EQ(Manager().RemodelableList()[0].Get(), second);
  EXPECT_EQ(Manager().RemodelableList()[1].Get(), first);

  // Destroying B has to take it out of the registry. The lookup that would have returned B now
  // moves on to the remaining A.
  engine::Destroy(second->gameObject());
  RunFrames(1);
  EXPECT_EQ(Manager().GetRemodelableObject(RemodelingDecoType::OuterWall), first);
}

TEST_F(RemodelableObjectsTest, FoodMarketAndWayTileTheAreasTheStationCountOpens) {
  struct Case {
    int stations;
    std::size_t marketAreas;
    std::size_t wayAreas;
  };
  // Each floor opens one area more than there are stations, up to a limit of 3 for the market and
  // 4 for the way. With 2 stations both open 3; with 3 stations the market stays at 3 while the
  // way reaches 4.
  const Case cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 3, 4}, {4, 3, 4}};
  // The second row of each type is used because the first is the one equipped by default, so a
  // change that did nothing would be noticed.
  const auto marketRow = Rows(RemodelingDecoType::Floor_Market)[1];
  const auto wayRow = Rows(RemodelingDecoType::Way)[1];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stations);
    SetEnabledStations(c.stations);
    // Four market areas are built although at most three may open, so the fourth proves the limit:
    // it must stay empty in every case.
    auto [ground, wayMap, markets, ways, market, way] = MakeStationFloors(4);
    market->ChangeAppearance(marketRow.Index);
    way->ChangeAppearance(wayRow.Index);
    // Areas past the expected count are checked for having no tile at all, not just for lacking
    // this one.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(AreaHolds(markets[i].Get(), ground, i < c.marketAreas ? marketRow.DecoName : ""), true) << "market " << i;
      EXPECT_EQ(AreaHolds(ways[i].Get(), wayMap, i < c.wayAreas ? wayRow.DecoName : ""), true) << "way " << i;
    }
    EXPECT_TRUE(Record(marketRow.Index)->IsEquipped);
    // Equipping a row takes the equipped mark off the other row of the same type.
    EXPECT_FALSE(Record(Rows(RemodelingDecoType::Floor_Market)[0].Index)->IsEquipped);
    // The floors are removed between cases so that the next round's pair is the only one
    // registered.
    engine::Destroy(market->gameObject());
    engine::Destroy(way->gameObject());
    RunFrames(1);
  }
}

TEST_F(RemodelableObjectsTest, OpeningAStationTilesTheNextAreasAndTheEmptyWayClearsThem) {
  // One station opens two areas of each floor, so the third way area has to be empty until more
  // stations open.
  SetEnabledStations(1);
  auto [ground, wayMap, markets, ways, market, way] = MakeStationFloors(3);
  RunFrames(1);  // both show the equipped first rows
  const auto wayRows = Rows(RemodelingDecoType::Way);
  way->ChangeAppearance(wayRows[1].Index);
  ASSERT_TRUE(AreaHolds(ways[1].Get(), wayMap, wayRows[1].DecoName));
  EXPECT_TRUE(AreaHolds(ways[2].Get(), wayMap, ""));

  // The list grows before the event is raised, because the floors count the stations while
  // handling it. With 4 stations the market fills its 3 areas and the way its 4, each with the row
  // it was already showing.
  SetEnabledStations(4);
  ObserverManager::Raise(Managers::Observer().eCookwareEnabled, CookwareType::Cookware_Kalguksu);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_TRUE(AreaHolds(markets[i].Get(), ground, Rows(RemodelingDecoType::Floor_Market)[0].DecoName)) << i;
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(AreaHolds(ways[i].Get(), wayMap, wayRows[1].DecoName)) << i;

  // Ties the first row to the name that means no way. If the data changed, the clearing below
  // would be testing an ordinary tile.
  ASSERT_EQ(wayRows[0].DecoName, Remodelable_Way::kNoWay);
  way->ChangeAppearance(wayRows[0].Index);
  EXPECT_EQ(wayMap->tileCount(), 0u) << "\"Way_001\" clears every selected way cell";
  // The name is recognised before any lookup, so no missing-tile line may appear in the log.
  EXPECT_FALSE(Logged("Tile not found at path: Prefabs/Remodeling/WayTile/Way_001"));
}

TEST_F(RemodelableObjectsTest, ASquareTileNamedRemodelingTileComesFromItsOwnFolder) {
  struct Case {
    std::string deco;
    const char* tile;  // the loaded tile's path, or null when missing
  };
  const Case cases[] = {
      {"RemodelingTile_Square_002", "Prefabs/Tile/RemodelingTile/RemodelingTile_Square_002"},
      {"Floor_Stone", "Prefabs/Tile/Floor_Stone"},
      {"Square_Missing", nullptr},
  };
  // A reference to the shared table, so renaming row 102 here is what ChangeAppearance(102) later
  // reads.
  auto& rows = Managers::Data().Model_RemodelingList;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deco);
    for (auto& row : rows)
      if (row.Index == 102) row.DecoName = c.deco;
    engine::Tilemap* ground = NewTilemap("Ground");
    auto squares = Areas("Square", 2, 0);
    auto* square = Make<Remodelable_Floor_Square>("Square", [&](Remodelable_Floor_Square& s, auto*) {
      s._squares = squares;
      s._groundTileMap = ground;
    });
    // Log lines are kept across rounds. Clearing them ties the missing-tile messages to the case
    // being run.
    engine::Debug::ClearLines();
    square->ChangeAppearance(102);
    if (c.tile) {
      // Looks at the second area, so a floor that tiled only its first would fail. The map takes
      // three coordinates, and the area's cells lie at z 0.
      const engine::TilePtr tile = ground->GetTile({squares[1]->GridList()[0].x, squares[1]->GridList()[0].y, 0});
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->path, c.tile);
      // Two areas of 2 x 2 cells make 8 tiles.
      EXPECT_EQ(ground->tileCount(), 8u);
    } else {
      // A missing tile leaves the map empty and is logged twice: once by the lookup with the full
      // path, once by the floor with its type.
      EXPECT_EQ(ground->tileCount(), 0u);
      EXPECT_TRUE(Logged("Tile not found at path: Prefabs/Tile/Square_Missing"));
      EXPECT_TRUE(Logged("[RemodelingTile] TileBase set not found or invalid for: Square"));
    }
    engine::Destroy(square->gameObject());
    RunFrames(1);
  }
}

TEST_F(RemodelableObjectsTest, NamesFromRowsNeverLeaveThePackagedResources) {
  // Each name holds a slash, a backslash, a colon or a parent step. The first is the telling one:
  // appended to Prefabs/Tile/ it would resolve to Prefabs/Tile/Floor_Stone, a tile that does
  // exist, so only the check on the name keeps it off the map.
  const char* names[] = {"../Tile/Floor_Stone", "..", "Tile/Floor_Stone", "/Prefabs/Tile/Floor_Stone",
                         "C:Floor_Stone", "Floor\\Stone"};
  auto& rows = Managers::Data().Model_RemodelingList;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(engine::Resources::IsPlainName(name));
    // Rows 102 and 202 are the ones the square and the tree are asked to show below, so the name
    // reaches each of them through its own row.
    for (auto& row : rows)
      if (row.Index == 102 || row.Index == 202 || row.Index == 1202) row.DecoName = name;
    engine::Tilemap* ground = NewTilemap("Ground");
    auto squares = Areas("Square", 1, 0);
    auto* square = Make<Remodelable_Floor_Square>("Square", [&](Remodelable_Floor_Square& s, auto*) {
      s._squares = squares;
      s._groundTileMap = ground;
    });
    square->ChangeAppearance(102);
    EXPECT_EQ(ground->tileCount(), 0u);

    auto* tree = Make<Remodelable_Tree>("Trees", [](Remodelable_Tree& t, engine::GameObject* go) { t._treeParent = go; });
    tree->ChangeAppearance(202);
    // Nothing may be created under the tree, and there is no current tilemap either, so code that
    // asks for one must be ready for null.
    EXPECT_EQ(tree->gameObject()->childCount(), 0u);
    EXPECT_EQ(tree->CurrentTilemap(), nullptr);

    engine::GameObject* rodHost = engine::GameObject::Create("Rods");
    auto* controller = rodHost->AddComponent<BlockingRodController>();
    // The rod controller takes the name directly instead of through a row, so it has to refuse it
    // by itself and leave its host without children.
    EXPECT_EQ(controller->GetBlockingRod(name), nullptr);
    EXPECT_EQ(rodHost->childCount(), 0u);
    engine::Destroy(square->gameObject());
    engine::Destroy(tree->gameObject());
    engine::Destroy(rodHost);
    RunFrames(1);
  }
  // The opposite case: letters, digits and underscores pass, so the check does not simply refuse
  // everything.
  for (const char* plain : {"Floor_Stone", "Tree_002", "OuterWall_101"}) EXPECT_TRUE(engine::Resources::IsPlainName(plain));
}

TEST_F(RemodelableObjectsTest, ANewTreeSetKeepsTheCellsFelledInThePreviousOne) {
  auto* tree = Make<Remodelable_Tree>("Trees", [](Remodelable_Tree& t, engine::GameObject* go) { t._treeParent = go; });
  // This frame shows the equipped set, the first of the three that are counted at the end of the
  // test.
  RunFrames(1);
  const auto rows = Rows(RemodelingDecoType::Tree);
  tree->ChangeAppearance(rows[1].Index);
  engine::Tilemap* previous = tree->CurrentTilemap();
  ASSERT_NE(previous, nullptr);
  // The limits start far outside any cell, so the first cell visited replaces all four. They are
  // measured before the tree is felled, while the set is still whole.
  int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
  for (const auto& [cell, tile] : previous->tiles()) {
    minX = std::min(minX, cell.x), maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y), maxY = std::max(maxY, cell.y);
  }
  engine::Vector3Int felled{};
  // Takes a cell strictly between the outermost columns, so felling it cannot narrow the set's
  // width. If no cell qualified, felled would stay at the origin.
  for (const auto& [cell, tile] : previous->tiles())
    if (cell.x > minX && cell.x < maxX) felled = cell;
  previous->SetTile(felled, nullptr);  // a tree cut down in the shown set, inside its bounds

  // A separate copy of the next set, made only to read which cells it holds before the change
  // removes some of them.
  engine::GameObject* fresh = Managers::Resource().Instantiate("Remodeling/Tree/@" + rows[2].DecoName);
  ASSERT_NE(fresh, nullptr);
  const auto template3 = fresh->GetComponent<engine::Tilemap>()->tiles();
  // Without a tree at this cell in the next set, its absence after the change would prove nothing.
  ASSERT_TRUE(template3.contains(felled)) << "the fixture's next set has a tree there";
  // Taken after the felling and before the change, so the felled cell is missing from it.
  const std::set<engine::Vector3Int> before = [&] {
    std::set<engine::Vector3Int> s;
    for (const auto& [cell, tile] : previous->tiles()) s.insert(cell);
    return s;
  }();

  tree->ChangeAppearance(rows[2].Index);
  engine::Tilemap* next = tree->CurrentTilemap();
  ASSERT_NE(next, previous);
  EXPECT_FALSE(previous->gameObject()->activeSelf());
  EXPECT_TRUE(next->gameObject()->activeSelf());
  int outside = 0, removed = 0;
  for (const auto& [cell, tile] : template3) {
    const bool inside = cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY;
    // The rule for each tree of the new set: outside the previous set's bounds it stays, and
    // inside them it stays only where the previous set still has a tree. The felled cell lies
    // inside and is not in the snapshot, so its tree must go.
    const bool expected = !inside || before.contains(cell);
    EXPECT_EQ(next->HasTile(cell), expected) << cell.x << "," << cell.y;
    outside += !inside;
    removed += !expected;
  }
  // These two counts guard the loop above, since with no cell outside, or with only the felled one
  // removed, half of the rule would pass untested.
  EXPECT_GT(outside, 0) << "the fixture has a tree outside the previous bounds";
  EXPECT_GT(removed, 1) << "the felled tree and cells the previous set never had";
  EXPECT_FALSE(next->HasTile(felled));

  tree->ChangeAppearance(rows[1].Index);  // back: the kept set, not a second copy
  EXPECT_EQ(tree->CurrentTilemap(), previous);
  // The three children are the first set, the previous one and the next one. Going back reused the
  // hidden set, which also keeps the trees felled in it.
  EXPECT_EQ(tree->gameObject()->childCount(), 3u) << "one set per decoration shown";
}

TEST_F(RemodelableObjectsTest, TreeDustRisesOnlyNearTheCamera) {
  auto* tree = Make<Remodelable_Tree>("Trees", [](Remodelable_Tree& t, engine::GameObject* go) { t._treeParent = go; });
  RunFrames(1);
  engine::Tilemap* trees = tree->CurrentTilemap();
  ASSERT_NE(trees, nullptr);
  // Empties the shown set so that the three trees placed below are the only sources of dust.
  trees->ClearAllTiles();
  const engine::TilePtr tile = engine::Assets::Load<engine::TileBase>("Prefabs/Tile/Remodeling_Tree");
  trees->SetTile({0, 0, 0}, tile);   // centre (0.5, 0.5): within 30 of the camera at the origin
  trees->SetTile({29, 0, 0}, tile);  // centre (29.5, 0.5): within
  trees->SetTile({40, 0, 0}, tile);  // centre (40.5, 0.5): beyond
  tree->PlayChangedEffect();
  // Two of the three trees are close enough, and each gives one dust effect at scale 2.5.
  EXPECT_EQ(Playing(EffectType::Dust, 2.5f), 2);
}

TEST_F(RemodelableObjectsTest, SmallDecorationsRepeatTheirTwoPicturesInAFixedPattern) {
  auto& model = Managers::Data().Model_RemodelingList;
  Json_Model_Remodeling missing = Rows(RemodelingDecoType::Deco1)[0];
  // The added model row and client record carry the same index, so the decoration can be found and
  // equipped like any other and only its pictures are missing.
  missing.Index = 1099;
  missing.DecoName = "Deco1_Missing";
  model.push_back(missing);
  auto record = std::make_shared<Json_Client_Remodeling>();
  record->Index = 1099;
  Managers::Data().Client_RemodelingList.push_back(record);

  std::vector<engine::SpriteRenderer*> renderers;
  auto* deco = Make<Remodelable_Deco1>("Deco", [&](Remodelable_Deco1& d, auto*) {
    // The inner emplace_back returns the element it has just added, so each renderer goes into the
    // decoration and into the test's own list in the same order.
    for (int i = 0; i < 7; ++i) d._decoRenderers.emplace_back(renderers.emplace_back(Renderer("D")));
  });
  RunFrames(1);
  const auto rows = Rows(RemodelingDecoType::Deco1);
  // Reads the names anew at each call, so one function serves before and after every change.
  auto shown = [&] {
    std::vector<std::string> names;
    for (auto* r : renderers) names.push_back(r->spriteName());
    return names;
  };
  const std::string a = rows[0].DecoName + "_01", b = rows[0].DecoName + "_02";
  // The pattern is tied to the position: renderers 0, 3 and 5 take the first picture, and 1, 2, 4
  // and 6 the second.
  EXPECT_EQ(shown(), (std::vector<std::string>{a, b, b, a, b, a, b}));

  const std::string single = rows[8].DecoName + "_01";  // the last set has one picture
  deco->ChangeAppearance(rows[8].Index);
  // With a single picture the pattern has nothing to alternate, and all seven renderers show it.
  EXPECT_EQ(shown(), std::vector<std::string>(7, single));

  deco->ChangeAppearance(1099);
  // A set without pictures is logged and the renderers keep what they had, so a bad row does not
  // blank the decoration.
  EXPECT_EQ(shown(), std::vector<std::string>(7, single)) << "no picture changes nothing";
  EXPECT_TRUE(Logged("Unsupported sprite count (0) for: Deco1_Missing"));

  deco->PlayChangedEffect();
  // One dust effect at scale 2 for each of the seven renderers.
  EXPECT_EQ(Playing(EffectType::Dust, 2), 7);
}

TEST_F(RemodelableObjectsTest, PictureKindsShowTheGivenRowsPictures) {
  auto* floor = Make<Remodelable_Floor_Cookware>("Floors", [](Remodelable_Floor_Cookware& f, auto*) {
    for (int i = 0; i < 7; ++i) f._cookwareFloorRenderers.emplace_back(Renderer("F"));
  });
  auto* playground = Make<Remodelable_Floor_Playground>("Playground", [](Remodelable_Floor_Playground& p, auto*) {
    for (int i = 0; i < 3; ++i) p._playgroundFloorRenderers.emplace_back(Renderer("P"));
  });
  auto* tunnel = Make<Remodelable_Tunnel>("Tunnel", [](Remodelable_Tunnel& t, auto*) {
    t._tunnel = Renderer("Back");
    t._tunnelFront = Renderer("Front");
  });
  auto* wall = Make<Remodelable_OuterWall>("Wall", [](Remodelable_OuterWall& w, auto*) {
    w._outerWallRenderers = {Renderer("W1"), Renderer("W2")};
  });
  RunFrames(1);

  const auto floorRow = Rows(RemodelingDecoType::Floor_Cookware)[4];
  floor->ChangeAppearance(floorRow.Index);
  // The row's name is a common prefix followed by a number. The floor drops the prefix and puts
  // the number behind a picture name of its own for each station, so the order of the renderers
  // must match the order of kStationPictures.
  const std::string number = floorRow.DecoName.substr(Remodelable_Floor_Cookware::kPrefix.size());
  EXPECT_TRUE(Logged("floor num " + number));
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(floor->_cookwareFloorRenderers[i]->spriteName(),
              std::string(Remodelable_Floor_Cookware::kStationPictures[i]) + number);

  const auto playRow = Rows(RemodelingDecoType::Floor_Playground)[1];
  playground->ChangeAppearance(playRow.Index);
  // The third renderer takes the picture ending in _03: the suffix is the renderer's position
  // counted from one.
  EXPECT_EQ(playground->_playgroundFloorRenderers[2]->spriteName(), playRow.DecoName + "_03");

  const auto tunnelRow = Rows(RemodelingDecoType::Tunnel)[2];
  tunnel->ChangeAppearance(tunnelRow.Index);
  // The back takes _01 and the front _02, so swapping the two renderers would swap the pictures.
  EXPECT_EQ(tunnel->_tunnel->spriteName(), tunnelRow.DecoName + "_01");
  EXPECT_EQ(tunnel->_tunnelFront->spriteName(), tunnelRow.DecoName + "_02");
  tunnel->PlayChangedEffect();
  // The tunnel plays one effect of each kind for the whole object, not one for each renderer.
  EXPECT_EQ(Playing(EffectType::Dust, 4), 1);
  EXPECT_EQ(Playing(EffectType::StarBurst, 6), 1);

  const auto walls = Rows(RemodelingDecoType::OuterWall);
  wall->ChangeAppearance(walls[1].Index);
  EXPECT_EQ(wall->_outerWallRenderers[1]->spriteName(), walls[1].DecoName);
  // Unlike the small decorations, a wall without its picture is blanked instead of keeping the
  // previous one, and the lookup is logged.
  wall->ChangeAppearance(walls[8].Index);  // the last wall has no picture
  EXPECT_EQ(wall->_outerWallRenderers[0]->sprite, nullptr);
  EXPECT_TRUE(Logged("Tile not found at path: " + walls[8].DecoName));
  wall->ChangeAppearance(walls[0].Index);
  EXPECT_EQ(wall->_outerWallRenderers[0]->sprite, nullptr);
  // The equipped mark moves back to the default wall even though neither of the last two walls
  // shows a picture, so the record follows the choice and not the sprite.
  EXPECT_TRUE(Record(walls[0].Index)->IsEquipped);
  EXPECT_FALSE(Record(walls[8].Index)->IsEquipped);
}

TEST_F(RemodelableObjectsTest, StatuesShareOneIdleAndBusesTakeTheirSkinFromTheName) {
  // The data path has to be set before Initialize, which builds the skeleton from it.
  auto skeleton = [](const char* name, const char* data) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::SkeletonRenderer>();
    r->skeletonDataPath = data;
    r->Initialize(true);
    return r;
  };
  std::vector<engine::SkeletonRenderer*> statues;
  auto* statue = Make<Remodelable_Statue>("Statue", [&](Remodelable_Statue& s, auto*) {
    for (int i = 0; i < 3; ++i)
      s._statueSpines.emplace_back(statues.emplace_back(skeleton("S", "Spine/Remodeling/Statue_SkeletonData")));
  });
  auto* bus = Make<Remodelable_Bus>("Bus", [&](Remodelable_Bus& b, auto*) {
    b._busSpines.emplace_back(skeleton("B", "Spine/Object/Bus_SkeletonData"));
  });
  RunFrames(1);
  const auto rows = Rows(RemodelingDecoType::Statue);
  std::set<std::string> idles;
  // Rows 1, 2 and 3 are taken in turn: round 0 uses row 1, round 2 uses row 3 and round 3 is back
  // at row 1. Twelve rounds give the idle many draws.
  for (int round = 0; round < 12; ++round) {
    const auto& row = rows[1 + round % 3];
    statue->ChangeAppearance(row.Index);
    std::string skin = row.DecoName;
    // The first six letters, Statue, give way to Skin, so Statue_A asks for Skin_A. Both names end
    // alike, and only the front part differs.
    skin.replace(0, 6, "Skin");
    // The first statue's idle is the reference. Were each statue to draw its own, the comparison
    // would soon fail in one of the rounds.
    const std::string idle = statues[0]->state().GetCurrent(0)->animationName();
    for (auto* s : statues) {
      EXPECT_EQ(s->skeleton().skin(), skin);
      EXPECT_EQ(s->state().GetCurrent(0)->animationName(), idle) << "one draw for every statue";
      EXPECT_TRUE(s->state().GetCurrent(0)->loop());
    }
    idles.insert(idle);
  }
  // Checks only that each idle seen is one of the three. It does not ask for all three, because a
  // draw may leave one out.
  for (const std::string& idle : idles) EXPECT_TRUE(idle == "Idle_01" || idle == "Idle_02" || idle == "Idle_03") << idle;
  statue->PlayChangedEffect();
  // One burst at scale 5 for each of the three statues.
  EXPECT_EQ(Playing(EffectType::StarBurst, 5), 3);

  const auto busRow = Rows(RemodelingDecoType::Bus)[3];
  bus->ChangeAppearance(busRow.Index);
  std::string busSkin = busRow.DecoName;
  // The same exchange with the three letters of Bus: Bus_D would become Skin_D.
  busSkin.replace(0, 3, "Skin");
  EXPECT_EQ(bus->_busSpines[0]->skeleton().skin(), busSkin);
}

TEST_F(RemodelableObjectsTest, InAnotherPlayersTownAChangeShowsTheirLookAndKeepsEveryRecord) {
  auto* tunnel = Make<Remodelable_Tunnel>("Tunnel", [](Remodelable_Tunnel& t, auto*) {
    t._tunnel = Renderer("Back");
    t._tunnelFront = Renderer("Front");
  });
  RunFrames(1);
  const auto tunnels = Rows(RemodelingDecoType::Tunnel);
  const auto statues = Rows(RemodelingDecoType::Statue);
  // The records are copied by value. The list holds shared pointers, and keeping those would
  // compare every record with itself.
  std::vector<Json_Client_Remodeling> before;
  for (const auto& r : Managers::Data().Client_RemodelingList) before.push_back(*r);

  // This list is static and outlives the test, so it is emptied before use and again at the end.
  PlayerLogic::OtherPlayer_Remodeling.clear();
  for (const auto& row : statues) {
    auto theirs = std::make_shared<Json_Client_Remodeling>();
    theirs->Index = row.Index;
    // The chained assignment sets both flags from one comparison, so the fourth statue is the only
    // one they own and equip.
    theirs->Owned = theirs->IsEquipped = row.Index == statues[3].Index;
    PlayerLogic::OtherPlayer_Remodeling.push_back(theirs);
  }
  // The flag is global to the managers. It is taken back before the checks, so a failed ASSERT
  // that leaves the test early cannot leave it set.
  Managers::Instance()->IsOtherPlayer = true;
  tunnel->ChangeAppearance(tunnels[2].Index);
  engine::GameObject* statueGo = engine::GameObject::Create("StatueSkeleton");
  auto* spine = statueGo->AddComponent<engine::SkeletonRenderer>();
  spine->skeletonDataPath = "Spine/Remodeling/Statue_SkeletonData";
  spine->Initialize(true);
  auto* statue = Make<Remodelable_Statue>("Statue", [&](Remodelable_Statue& st, auto*) { st._statueSpines = {spine}; });
  RunFrames(1);
  // Asks for the second statue while their records equip the fourth, so the skin shown tells which
  // of the two was followed. The tunnel has no record in their list and shows the row it was
  // given.
  statue->ChangeAppearance(statues[1].Index);
  Managers::Instance()->IsOtherPlayer = false;

  EXPECT_EQ(tunnel->_tunnel->spriteName(), tunnels[2].DecoName + "_01") << "the tunnel shows the given row";
  std::string theirSkin = statues[3].DecoName;
  theirSkin.replace(0, 6, "Skin");
  EXPECT_EQ(spine->skeleton().skin(), theirSkin) << "the statue shows what their records equip";
  // Their records stay as they were too: the fourth statue is still equipped and the requested
  // second one is not.
  EXPECT_TRUE(PlayerLogic::OtherPlayer_Remodeling[3]->IsEquipped);
  EXPECT_FALSE(PlayerLogic::OtherPlayer_Remodeling[1]->IsEquipped);
  // The loop indexes both lists together, so their sizes must agree first.
  ASSERT_EQ(before.size(), Managers::Data().Client_RemodelingList.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].IsEquipped, Managers::Data().Client_RemodelingList[i]->IsEquipped) << before[i].Index;
    EXPECT_EQ(before[i].Owned, Managers::Data().Client_RemodelingList[i]->Owned) << before[i].Index;
  }
  PlayerLogic::OtherPlayer_Remodeling.clear();
}

TEST_F(RemodelableObjectsTest, BarrierRodsWaitForTheirStationsAndChangeOnlyOnRequest) {
  auto* rods = Make<Remodelable_BlockingRod>("Rods", [](auto&, auto*) {});
  const auto rows = Rows(RemodelingDecoType::BlockingRod);
  // The mark is taken off by hand before the first frame. A start call that applied the first row
  // would put it back, so finding it still off shows that rods do nothing on their own.
  Record(rows[0].Index)->IsEquipped = false;
  RunFrames(1);
  EXPECT_FALSE(Record(rows[0].Index)->IsEquipped) << "no start call";
  // An explicit request does move the mark, even with no rod set up on the object.
  rods->ChangeAppearance(rows[1].Index);
  EXPECT_TRUE(Record(rows[1].Index)->IsEquipped);
  EXPECT_FALSE(Record(rows[0].Index)->IsEquipped);
}

}  // namespace
